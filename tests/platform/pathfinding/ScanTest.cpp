/*
 * Scans the fixture's 100 nodes a few per frame and checks when the result takes effect. The old
 * nodes stay in use until the last slice is done, so 30 nodes a step need four steps and 10 a step
 * need ten. Path requests wait until the scan has ended. A scan that cannot run, or whose path
 * finder is destroyed, still ends as done and failed, so whoever waits for it is released.
 */
#include <string>
#include <vector>

#include "PathFixture.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"

using namespace platform;

namespace {

class ScanTest : public testsupport::PathFixture {};

// Suspends on a scan and notes the frame in which it goes on; -1 means that it has not resumed.
struct Waiter : Component {
    int64_t resumedIn = -1;
    // Taking the pointer by value keeps the scan alive in the coroutine's frame while it is
    // suspended.
    Routine Wait(std::shared_ptr<ScanOperation> scan) {
        co_await *scan;
        resumedIn = Time::FrameCount();
    }
};

TEST_F(ScanTest, ARescanSeesAColliderAppearAndDisappearOverSeveralFrames) {
    finder->Scan();
    finder->SetScanNodesPerStep(30);
    CircleCollider2D* wall = Wall(3, 3);
    EXPECT_TRUE(real->IsWalkable(3, 3));

    auto scan = finder->ScanAsync(*real);
    auto* waiter = GameObject::Create("waiter")->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->Wait(scan));
    EXPECT_TRUE(finder->IsScanning());
    Step(3);  // 90 of 100 nodes: the old nodes still hold
    EXPECT_TRUE(finder->IsScanning());
    EXPECT_FALSE(scan->IsDone());
    EXPECT_NEAR(scan->Progress(), 0.9f, 1e-6f);
    EXPECT_TRUE(real->IsWalkable(3, 3));
    Step();
    EXPECT_TRUE(scan->IsDone());
    EXPECT_FALSE(scan->Failed());
    EXPECT_FALSE(finder->IsScanning());
    EXPECT_FALSE(real->IsWalkable(3, 3));
    // Resumed in frame 4, the same frame in which the last 10 nodes were scanned.
    EXPECT_EQ(waiter->resumedIn, 4);

    wall->SetEnabled(false);
    // This form finishes before it returns, so no Step is needed, and the disabled collider no
    // longer blocks.
    finder->Scan(*real);
    EXPECT_TRUE(real->IsWalkable(3, 3));
    wall->SetEnabled(true);
    wall->GetTransform().SetPosition({6.0f, 6.0f});  // moved by hand: the scan syncs it first
    finder->Scan();
    EXPECT_TRUE(real->IsWalkable(3, 3));
    EXPECT_FALSE(real->IsWalkable(6, 6));
}

TEST_F(ScanTest, AFinishedScanStillHeldStaysDoneWhileLaterRescansRun) {
    finder->Scan();
    const std::shared_ptr<ScanOperation> held = finder->Scan(*real);
    ASSERT_TRUE(held->IsDone());
    finder->Scan(*real);  // let go at once: its room serves the next rescan
    finder->SetScanNodesPerStep(30);
    Wall(3, 3);

    auto next = finder->ScanAsync(*real);
    // A scan someone still holds must not be reused, or its progress would fall from 1 back to 0.
    EXPECT_NE(next.get(), held.get());
    EXPECT_TRUE(held->IsDone());
    EXPECT_FLOAT_EQ(held->Progress(), 1.0f);
    EXPECT_FALSE(next->IsDone());
    EXPECT_FLOAT_EQ(next->Progress(), 0.0f);
    Step(3);
    EXPECT_TRUE(real->IsWalkable(3, 3));
    Step();
    EXPECT_TRUE(next->IsDone());
    EXPECT_FALSE(next->Failed());
    EXPECT_FALSE(real->IsWalkable(3, 3));
    EXPECT_TRUE(real->IsWalkable(4, 4));
}

TEST_F(ScanTest, RequestsDuringAScanWaitAndAreAllAnsweredAfterIt) {
    for (int y = 0; y <= 7; ++y) Wall(5, y);
    finder->SetScanNodesPerStep(10);
    auto scan = finder->ScanAsync();
    // No scan has finished before this one, so answering these at once would find no walkable node
    // and fail.
    for (int i = 0; i < 3; ++i) Request({2.0f, static_cast<float>(i)}, {{8.0f, 2.0f}});
    Step(9);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(finder->PendingPathCount(), 3u);
    Step();  // the scan's last step, then the waiting requests
    EXPECT_TRUE(scan->IsDone());
    ASSERT_EQ(answers.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The start's y is the number of the request, which shows that the answers come in request
        // order.
        EXPECT_EQ(answers[static_cast<size_t>(i)]->StartPoint().y, static_cast<float>(i));
        EXPECT_FALSE(answers[static_cast<size_t>(i)]->Failed());
        EXPECT_GT(answers[static_cast<size_t>(i)]->Points().size(), 7u);  // round the wall the scan found
    }
}

TEST_F(ScanTest, AGraphThatCannotBeScannedFailsAndKeepsItsNodes) {
    // Scanned once while the settings are valid; this blocked node later shows that the old nodes
    // were kept.
    Wall(3, 3);
    finder->Scan();
    struct Case {
        int width;
        int depth;
        float nodeSize;
        std::string error;
    };
    // 2000 * 2000 = 4000000 nodes, well above the limit.
    const Case cases[] = {
        {0, 10, 1.0f, "Grid graph \"Real\": width and depth must be at least 1, not 0 x 10"},
        {10, 10, 0.0f, "Grid graph \"Real\": node size must be above 0"},
        {2000, 2000, 1.0f, "Grid graph \"Real\": more than 1048576 nodes"},
    };
    for (const Case& c : cases) {
        real->SetDimensions(c.width, c.depth, c.nodeSize);
        auto scan = finder->ScanAsync();
        Step();
        EXPECT_TRUE(scan->IsDone());
        EXPECT_TRUE(scan->Failed());
        EXPECT_EQ(scan->Error(), c.error);
        EXPECT_FALSE(finder->IsScanning());
        // The scanned size is separate from the one set above: it stays 10 even when the width was
        // set to 0 or 2000.
        EXPECT_EQ(real->ScannedWidth(), 10);
        EXPECT_FALSE(real->IsWalkable(3, 3));
    }
}

TEST_F(ScanTest, AScanStillQueuedWhenThePathFinderGoesIsReleased) {
    finder->SetScanNodesPerStep(10);
    auto scan = finder->ScanAsync();
    // One slice of ten is done, so the scan is still under way when its path finder goes.
    Step();
    Object::DestroyImmediate(&finder->GetGameObject());
    EXPECT_EQ(PathFinder::Active(), nullptr);
    EXPECT_TRUE(scan->IsDone());
    EXPECT_TRUE(scan->Failed());
    // A routine that waits on this scan can go on and would otherwise be stuck, as no path finder
    // is left to finish it.
    EXPECT_FALSE(scan->KeepWaiting());
}

}  // namespace
