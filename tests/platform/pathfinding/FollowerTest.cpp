/*
 * Moves PathFollower and Seeker frame by frame over the fixture's grid. A path is requested, a
 * Step answers it, and later steps walk a plain transform or a Rigidbody2D along it. The Seeker
 * tests check which callbacks run, and in what order, when a request replaces another or the
 * seeker is destroyed. The expected positions count 60 frames as one second.
 */
#include <memory>
#include <string>
#include <vector>

#include "PathFixture.h"
#include "platform/pathfinding/PathFollower.h"
#include "platform/pathfinding/Seeker.h"

using namespace platform;

namespace {

class FollowerTest : public testsupport::PathFixture {
protected:
    // The base creates the finder, so it has to run first. Without the scan each request would be
    // answered as failed.
    void SetUp() override {
        PathFixture::SetUp();
        finder->Scan();
    }

    // Returns an answered path along y = 1 from x = 1 to x = 6, five units long; the Step is what
    // answers it.
    std::shared_ptr<Path> StraightPath() {
        auto path = Request({1.0f, 1.0f}, {{6.0f, 1.0f}});
        Step();
        return path;
    }
};

TEST_F(FollowerTest, WalksThePathAtItsSpeedAndStopsOnTheLastPoint) {
    const auto path = StraightPath();
    GameObject* walker = GameObject::Create("walker");
    walker->GetTransform().SetPosition({1.0f, 1.0f, -2.0f});
    auto* follower = walker->AddComponent<PathFollower>();
    follower->SetMaxSpeed(2.0f);
    follower->SetPath(path);

    // One second at speed 2 leads from x = 1 to x = 3.
    Step(60);
    EXPECT_NEAR(walker->GetTransform().Position().x, 3.0f, 1e-3f);
    EXPECT_FALSE(follower->ReachedEndOfPath());
    follower->SetCanMove(false);
    Step(30);
    EXPECT_NEAR(walker->GetTransform().Position().x, 3.0f, 1e-3f);
    follower->SetCanMove(true);
    // The last 3 units take 90 frames; the 30 to spare show that the follower stops on the point
    // and does not overshoot. Its z of -2 is kept throughout.
    Step(120);
    EXPECT_TRUE(follower->ReachedEndOfPath());
    EXPECT_EQ(walker->GetTransform().Position(), Vector3(6.0f, 1.0f, -2.0f));

    // Teleport drops the path unless its second argument is false, as in the body test below.
    follower->Teleport({2.0f, 5.0f});
    EXPECT_FALSE(follower->HasPath());
    EXPECT_EQ(walker->GetTransform().Position(), Vector3(2.0f, 5.0f, -2.0f));

    // An empty graph mask makes the request fail, and a failed path counts as no path for the
    // follower.
    auto failed = Request({8.0f, 8.0f}, {{40.0f, 40.0f}}, GraphMask::Nothing());
    Step();
    follower->SetPath(failed);
    EXPECT_FALSE(follower->HasPath());
}

TEST_F(FollowerTest, APathCutShortWhileFollowedIsWalkedToItsNewEndAndAnEmptiedOneStops) {
    const auto path = StraightPath();
    GameObject* walker = GameObject::Create("walker");
    walker->GetTransform().SetPosition({1.0f, 1.0f, 0.0f});
    auto* follower = walker->AddComponent<PathFollower>();
    follower->SetMaxSpeed(2.0f);
    follower->SetPath(path);
    Step(90);
    ASSERT_GE(path->Points().size(), 3u);
    // After 90 frames the walker is at x = 4, past the second point at x = 2. Shortening the
    // shared path in place leaves it beyond the new end, so it has to walk back 2 units, which
    // takes 60 frames.
    path->Points().resize(2);
    Step(120);
    EXPECT_TRUE(follower->ReachedEndOfPath());
    EXPECT_EQ(walker->GetTransform().Position().XY(), path->Points()[1].XY());

    follower->SetPath(path);
    path->Points().clear();
    const Vector3 before = walker->GetTransform().Position();
    Step(30);
    EXPECT_EQ(walker->GetTransform().Position(), before);
    // With no points left, the steering target is the walker's own position.
    EXPECT_EQ(follower->SteeringTarget(), before.XY());
}

TEST_F(FollowerTest, ABodyIsMovedThroughThePhysicsStep) {
    const auto path = StraightPath();
    Rigidbody2D* body = Body("walker", {1.0f, 1.0f}, 0.3f);
    body->SetDrag(128.0f);
    auto* follower = body->GetGameObject().AddComponent<PathFollower>();
    follower->SetMaxSpeed(2.0f);
    follower->SetPath(path);
    Step(60);  // 50 fixed steps; each move lands in the step after the one that asked for it
    // A fixed step is 0.02 s and covers 2 * 0.02 = 0.04 units. 49 moves have landed by now, giving
    // 1 + 1.96 = 2.96; the drag does not shorten them.
    EXPECT_NEAR(body->Position().x, 1.0f + 49 * 0.04f, 1e-3f);
    Step(120);
    EXPECT_TRUE(follower->ReachedEndOfPath());
    EXPECT_NEAR(body->Position().x, 6.0f, 1e-3f);

    follower->Teleport({2.0f, 5.0f}, false);
    EXPECT_EQ(body->Position(), Vector2(2.0f, 5.0f));
    EXPECT_TRUE(follower->HasPath());
}

TEST_F(FollowerTest, ASeekerHasOneRequestAtATimeAndNoAnswerOutlivesIt) {
    auto* seeker = GameObject::Create("seeker")->AddComponent<Seeker>();
    std::vector<std::string> results;
    auto record = [&results](const std::shared_ptr<Path>& path) {
        results.push_back(path->Failed() ? path->Error() : "ok");
    };
    auto first = seeker->StartPath({1.0f, 1.0f}, {5.0f, 5.0f}, record);
    // Starting the second request cancels the first. Both callbacks run in the next Step, the
    // cancelled one first.
    auto second = seeker->StartPath({1.0f, 1.0f}, {6.0f, 6.0f}, record);
    EXPECT_FALSE(seeker->IsDone());
    Step();
    EXPECT_EQ(results, (std::vector<std::string>{"Canceled because a new path was requested", "ok"}));
    EXPECT_TRUE(seeker->IsDone());

    const Vector2 targets[] = {{8.0f, 1.0f}, {2.0f, 1.0f}};
    auto multi = seeker->StartMultiTargetPath({1.0f, 1.0f}, targets, record);
    // The seeker goes while its request is pending, so the results stay at the two from before.
    Object::DestroyImmediate(&seeker->GetGameObject());
    Step();
    EXPECT_EQ(results.size(), 2u);
    EXPECT_EQ(finder->PendingPathCount(), 0u);

    Object::DestroyImmediate(&finder->GetGameObject());
    auto* orphan = GameObject::Create("orphan")->AddComponent<Seeker>();
    // Without a path finder StartPath returns null, not a failed path, so callers have to check
    // for it.
    EXPECT_EQ(orphan->StartPath({1.0f, 1.0f}, {2.0f, 2.0f}, record), nullptr);
}

// A request the seeker itself cancelled is still answered as failed, but not once the seeker is gone.
TEST_F(FollowerTest, ACancelledRequestOfASeekerGoneMeanwhileReachesNoOne) {
    auto* seeker = GameObject::Create("seeker")->AddComponent<Seeker>();
    int answers = 0;
    auto count = [&answers](const std::shared_ptr<Path>&) { ++answers; };
    auto cancelled = seeker->StartPath({1.0f, 1.0f}, {5.0f, 5.0f}, count);
    auto last = seeker->StartPath({1.0f, 1.0f}, {6.0f, 6.0f}, count);
    Object::DestroyImmediate(&seeker->GetGameObject());
    Step();
    EXPECT_EQ(answers, 0);
    // Only the callbacks are dropped; the path object is still finished, so code that holds it
    // sees it done and failed.
    EXPECT_TRUE(cancelled->IsDone());
    EXPECT_TRUE(cancelled->Failed());
    EXPECT_EQ(finder->PendingPathCount(), 0u);
}

}  // namespace
