/*
 * Tests the stage's path finding on a small field with a known water cell, wall and hole. The
 * fixture builds the stage, a manager, a finder with the two graphs "Real" and "Ideal", and the
 * component under test, then lets Ready run. A full scan sizes both graphs from the stage and
 * publishes their masks, and entity searches are refused until that has happened. Later changes go
 * through per-graph countdowns that delay and merge rescans, and failed rescans are tried again
 * after a wait while a battle is active. Step advances one frame, so the timing checks count
 * frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/manager/GameManager.h"
#include "battle/stage/GamePathFinding.h"
#include "battle/stage/StageFixture.h"
#include "foundation/FakeShell.h"
#include "platform/device/Log.h"
#include "platform/scene/Time.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/Seeker.h"
#include "platform/physics/LayerMask.h"
#include "platform/tilemap/Tilemap.h"

namespace {

using platform::GridGraph;

// A 22 x 14 field of ground in a one-cell border, water at cell (7, 5), a wall at cell (10, 6) and a hole
// without any tile at cell (16, 10), the top right node (a field object taken off the map leaves one). Its
// world bounds are 24 x 16 centred on (11.5, 7.5), so each graph is 12 x 8 nodes whose node (x, y)
// stands on cell (5 + x, 3 + y).
std::string FieldLayout() {
    std::vector<std::string> ground(14, std::string(22, 'g'));
    std::vector<std::string> walls(14, std::string(22, '.'));
    // Rows are written from the top down, so cell y is at index 13 - y: the water at (7, 5) goes
    // into row 8. In graph terms the water is node (2, 2), the wall (5, 3) and the hole (11, 7).
    ground[13 - 5][7] = '~';
    walls[13 - 6][10] = 'w';
    ground[13 - 10][16] = ' ';
    // Two cells wider and higher than the ground and placed at origin (-1, -1), so the ring
    // surrounds the field without covering it.
    std::vector<std::string> border(16, "#" + std::string(22, '.') + "#");
    border.front() = border.back() = std::string(24, '#');
    // Turns the lines into the inside of a JSON array, with a comma before every line but the
    // first.
    const auto rows = [](const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += (text.empty() ? "\"" : ", \"") + line + "\"";
        return text;
    };
    // Plain ground has no collider, so on the Ground layer the border and the water block, while
    // the wall sits on a layer of its own. The grid offset of 0.5 puts the centre of cell (x, y)
    // at world (x + 1, y + 1).
    return R"({
      "tiles": {"g": {"class": "StairsTile", "colliderType": "None"},
                "water_down": {"class": "StairsTile", "colliderType": "Grid"},
                "border": {"class": "Tile", "colliderType": "Grid"},
                "wall": {"class": "StairsTile", "colliderType": "Grid"}},
      "grid": {"path": "Field", "position": [0.5, 0.5, 0]},
      "tilemaps": [
        {"path": "Field/Background", "layer": "Ground",
         "blocks": [{"origin": [-1, -1], "legend": {"#": "border"}, "rows": [)" +
           rows(border) + R"(]}]},
        {"path": "Field/Ground", "layer": "Ground",
         "blocks": [{"origin": [0, 0], "legend": {"g": "g", "~": "water_down"}, "rows": [)" +
           rows(ground) + R"(]}]},
        {"path": "Field/Wall", "layer": "Wall",
         "blocks": [{"origin": [0, 0], "legend": {"w": "wall"}, "rows": [)" +
           rows(walls) + R"(]}]}],
      "stage": {"type": "Protection"}})";
}

class GamePathFindingTest : public stagetest::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        shell = std::make_unique<testsupport::FakeShell>();
        stage = stagetest::BuildStage(FieldLayout());
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the stage
        // without a null check.
        ASSERT_NE(stage, nullptr);

        auto* managerObject = platform::GameObject::Create("GameManager");
        manager = managerObject->AddComponent<GameManager>();
        manager->SetEnabled(false); // only its state is read here
        manager->Stage = stage;
        manager->StageType = MasterStageType::Protection;

        auto* finderObject = platform::GameObject::Create("PathFinder");
        finder = finderObject->AddComponent<platform::PathFinder>();
        // The order matters: "Real" becomes graph index 0 and "Ideal" index 1, and the masks
        // expected after a scan are built from these indices.
        for (const char* name : {"Real", "Ideal"}) {
            GridGraph* graph = finder->AddGridGraph(name);
            graph->SetCenter({11.5f, 7.5f});
            // A 1 x 1 size is a placeholder that the scan must replace, so a scan that forgot to
            // size the graphs would show up.
            graph->SetDimensions(1, 1, 1.0f);
            graph->Collision().mask = platform::LayerMask::GetMask("Ground", "Wall");
            // Smaller than the node size of 1: a probe reaches 0.25 from the node's centre while
            // the next cell begins at 0.5, so a wall blocks its own node and not its neighbours.
            graph->Collision().diameter = 0.5f;
        }

        auto* object = platform::GameObject::Create("GamePathFinding");
        pathFinding = object->AddComponent<GamePathFinding>();
        const auto child = [object](const char* name, bool active) {
            auto* made = platform::GameObject::Create(name, &object->GetTransform());
            made->SetActive(active);
            return made;
        };
        // Created active so that the hiding done by Ready can be seen; the plane and the collider
        // start inactive, as the scan is what turns them on.
        pathFinding->pathBlocker = child("PathBlocker", true);
        pathFinding->plane = child("Plane", false);
        pathFinding->colliderTemplate = child("Collider", false);
        // Comes last because Ready works on the objects assigned above.
        pathFinding->StartRoutine(pathFinding->Ready(*manager));
    }
    void TearDown() override {
        // GameManager holds static state such as IsActivate, which some tests set and which would
        // otherwise outlive their objects.
        GameManager::ResetForTests();
        shell.reset();
        StageTest::TearDown();
    }

    // Runs the full scan to its end; false when it did not end within a second.
    bool FullScan() {
        bool done = false;
        // The handle is kept in a local so that the coroutine lives while the loop steps it. It is
        // declared after done, so it is destroyed first and the callback cannot write to a dead
        // variable.
        OrvAsset::SafeCoroutine scan = pathFinding->Scan([&done] { done = true; });
        for (int frame = 0; frame < 60 && !done; ++frame) Step();
        return done;
    }
    GridGraph* Real() const { return finder->FindGraph("Real"); }
    GridGraph* Ideal() const { return finder->FindGraph("Ideal"); }

    std::unique_ptr<testsupport::FakeShell> shell;
    GameStage* stage = nullptr;
    GameManager* manager = nullptr;
    platform::PathFinder* finder = nullptr;
    GamePathFinding* pathFinding = nullptr;
};

} // namespace

TEST(GamePathFindingSizeTest, GraphsCoverTheStageWithoutItsOuterBand) {
    struct Case {
        float x, y, nodeSize;
        bool battleTest;
        platform::Vector2Int expected;
    };
    // Outside a battle test 12 is taken off the width and 8 off the height before dividing by the
    // node size: 46 x 28 with nodes of 2 gives 34 / 2 = 17 and 20 / 2 = 10. Halves go to the even
    // number, so 32.5 becomes 32 and 33.5 becomes 34. A battle test keeps the whole stage.
    const Case cases[] = {
        {45.0f, 19.0f, 1.0f, true, {45, 19}}, {45.0f, 19.0f, 1.0f, false, {33, 11}},
        {44.5f, 25.0f, 1.0f, false, {32, 17}}, {45.5f, 25.0f, 1.0f, false, {34, 17}},
        {46.0f, 28.0f, 2.0f, false, {17, 10}}, {60.0f, 40.0f, 1.0f, false, {48, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " x " + std::to_string(c.y));
        EXPECT_EQ(GamePathFinding::GraphDimensions(c.x, c.y, c.nodeSize, c.battleTest), c.expected);
    }
}

TEST_F(GamePathFindingTest, TheFullScanSizesBothGraphsAndReadsTheStagesBlockingCells) {
    EXPECT_FALSE(pathFinding->PathBlocker()->ActiveSelf()) << "Ready hides the path blocker template";
    EXPECT_EQ(pathFinding->GraphMask_Real, platform::GraphMask::Nothing());

    bool done = false;
    OrvAsset::SafeCoroutine scan = pathFinding->Scan([&done] { done = true; });
    // Checked before any Step: the part of Scan up to its first wait runs inside the call.
    EXPECT_FALSE(pathFinding->Enabled()) << "no rescan starts during the full scan";
    EXPECT_TRUE(pathFinding->plane->ActiveSelf());
    EXPECT_TRUE(pathFinding->colliderTemplate->ActiveSelf());
    // A tenth of the stage's full 24 x 16 bounds, not of the smaller 12 x 8 graph.
    EXPECT_EQ(pathFinding->plane->GetTransform().LocalScale(), (platform::Vector3{2.4f, 0.0f, 1.6f}));
    for (int frame = 0; frame < 60 && !done; ++frame) Step();
    ASSERT_TRUE(done);

    EXPECT_TRUE(pathFinding->Enabled());
    EXPECT_FALSE(pathFinding->plane->ActiveSelf());
    EXPECT_FALSE(pathFinding->colliderTemplate->ActiveSelf());
    EXPECT_EQ(pathFinding->GraphMask_Real, platform::GraphMask::FromGraphIndex(0));
    EXPECT_EQ(pathFinding->GraphMask_Ideal, platform::GraphMask::FromGraphIndex(1));
    EXPECT_EQ(pathFinding->RealGraph(), Real());
    EXPECT_EQ(pathFinding->IdealGraph(), Ideal());
    for (GridGraph* graph : {Real(), Ideal()}) {
        EXPECT_EQ(graph->ScannedWidth(), 12);
        EXPECT_EQ(graph->ScannedDepth(), 8);
        // The graph's centre less half its size plus half a node: 11.5 - 6 + 0.5 = 6 and 7.5 - 4 +
        // 0.5 = 4, which is the centre of cell (5, 3).
        EXPECT_EQ(graph->NodePosition(0, 0), (platform::Vector2{6.0f, 4.0f})) << "nodes stand on cell centres";
        EXPECT_TRUE(graph->IsWalkable(0, 0));
        EXPECT_FALSE(graph->IsWalkable(2, 2)) << "water";
        EXPECT_FALSE(graph->IsWalkable(5, 3)) << "a wall";
        // The node right below the wall; it would be blocked if the probe were too wide or the
        // graph were shifted by half a cell.
        EXPECT_TRUE(graph->IsWalkable(5, 2));
        EXPECT_FALSE(graph->IsWalkable(11, 7)) << "a hole has no ground to walk on";
        EXPECT_TRUE(graph->IsWalkable(10, 7));
    }
}

TEST_F(GamePathFindingTest, RealCanBeScannedAtOnceBeforeTheLanding) {
    // Works without a single Step, so the graph can be used in the same frame. It sizes the graph
    // as the full scan does but leaves the mask unpublished.
    ASSERT_TRUE(pathFinding->ScanRealGraphNow());
    ASSERT_EQ(pathFinding->RealGraph(), Real());
    EXPECT_TRUE(Real()->IsScanned());
    EXPECT_EQ(Real()->ScannedWidth(), 12);
    EXPECT_FALSE(Real()->IsWalkable(5, 3)) << "a wall";
    EXPECT_TRUE(Real()->IsWalkable(5, 2));
    EXPECT_FALSE(Ideal()->IsScanned());
    EXPECT_EQ(pathFinding->GraphMask_Real, platform::GraphMask::Nothing()) << "entities search after the landing";
    ASSERT_TRUE(FullScan()) << "the landing's full scan still runs";
    EXPECT_TRUE(Ideal()->IsScanned());
}

TEST_F(GamePathFindingTest, OnASpaceshipStageTheGroundLayerBlocksNothing) {
    // Set after Ready and before the scan, so the scan itself must look at the stage type when it
    // picks the collision mask.
    manager->StageType = MasterStageType::Spaceship;
    ASSERT_TRUE(FullScan());
    for (GridGraph* graph : {Real(), Ideal()}) {
        EXPECT_EQ(graph->Collision().mask, platform::LayerMask::GetMask("Wall"));
        EXPECT_TRUE(graph->IsWalkable(2, 2)) << "water lies on the ground layer";
        // The hole is open here because, with the ground layer out of the mask, missing ground no
        // longer counts against a node.
        EXPECT_TRUE(graph->IsWalkable(11, 7)) << "ships dock over open space";
        EXPECT_FALSE(graph->IsWalkable(5, 3)) << "a wall still blocks";
    }
}

TEST_F(GamePathFindingTest, RescansWaitTwoStepsAndNeverRunTogether) {
    ASSERT_TRUE(FullScan());
    // Both asked for in one frame: "Real" on the second step, "Ideal" on the first step after it.
    pathFinding->UpdateRealGraph();
    // A request sets its graph's countdown to 2 and each step takes one off; the rescan starts
    // when it reaches 0.
    pathFinding->UpdateIdealGraph();
    Step();
    EXPECT_FALSE(pathFinding->IsRealGraphScanning());
    EXPECT_EQ(pathFinding->IdealGraphUpdate(), 1);
    Step();
    EXPECT_TRUE(pathFinding->IsRealGraphScanning());
    // "Ideal" would have reached 0 in this step too, but its countdown is held at 1 while "Real"
    // is scanning.
    EXPECT_FALSE(pathFinding->IsIdealGraphScanning());
    int frames = 0;
    while (pathFinding->IsRealGraphScanning() && frames++ < 60) {
        Step();
        EXPECT_FALSE(pathFinding->IsIdealGraphScanning());
    }
    EXPECT_EQ(pathFinding->IdealGraphUpdate(), 1) << "still waiting";
    Step();
    EXPECT_TRUE(pathFinding->IsIdealGraphScanning());
    while (pathFinding->IsIdealGraphScanning() && frames++ < 120) Step();

    // Ten requests in ten frames: one rescan, on the second step after the last.
    for (int i = 0; i < 10; ++i) {
        // Every request puts the countdown back to 2, and the step after it brings it to 1, so it
        // cannot reach 0 as long as requests keep coming. A burst of map changes thus costs a
        // single scan.
        pathFinding->UpdateRealGraph();
        Step();
        EXPECT_FALSE(pathFinding->IsRealGraphScanning());
    }
    Step();
    EXPECT_TRUE(pathFinding->IsRealGraphScanning());
    EXPECT_EQ(pathFinding->RealGraphUpdate(), 0);
}

TEST_F(GamePathFindingTest, ARescanAskedForDuringTheFullScanIsServedAfterIt) {
    // A graph has 12 x 8 = 96 nodes, so at 16 a step the scan lasts long enough for requests to
    // arrive in the middle of it.
    finder->SetScanNodesPerStep(16); // a scan of some frames
    bool done = false;
    OrvAsset::SafeCoroutine scan = pathFinding->Scan([&done] { done = true; });
    Step();
    // Makes sure the requests below really fall within the scan; without this the test could pass
    // for the wrong reason.
    ASSERT_FALSE(done);
    pathFinding->UpdateRealGraph();
    pathFinding->UpdateIdealGraph();
    for (int frame = 0; frame < 60 && !done; ++frame) Step();
    ASSERT_TRUE(done);
    // The component is disabled during the full scan, so the countdown has not moved; it starts to
    // run once the scan enables the component again.
    EXPECT_EQ(pathFinding->RealGraphUpdate(), 2) << "kept, not dropped";
    Step(2);
    EXPECT_TRUE(pathFinding->IsRealGraphScanning());
    int frames = 0;
    while (!pathFinding->IsIdealGraphScanning() && frames++ < 60) Step();
    EXPECT_TRUE(pathFinding->IsIdealGraphScanning());
}

TEST_F(GamePathFindingTest, FailedRescansAreRetriedAfterAGrowingWait) {
    ASSERT_TRUE(FullScan());
    // Retries happen only while a battle is active; the next test covers the other case.
    GameManager::IsActivate = true;
    // A rescan keeps the size it finds, so the failure repeats until the test restores the size.
    Real()->SetDimensions(0, 0, 1.0f); // the next scans of "Real" fail

    platform::LogCapture log;
    std::vector<float> starts;
    std::vector<float> failures;
    bool scanning = false;
    pathFinding->UpdateRealGraph();
    // The waits below add up to 15 s, so the cap of 30 s leaves ample room and still ends the loop
    // if the retries stop.
    for (int frame = 0; frame < 60 * 30 && failures.size() < 9; ++frame) {
        Step();
        const bool now = pathFinding->IsRealGraphScanning();
        // Start and failure times are taken from the changes of the scanning flag, compared with
        // its value in the frame before. Unscaled time is used for both.
        if (now && !scanning) starts.push_back(platform::Time::UnscaledTime());
        if (!now && scanning) failures.push_back(platform::Time::UnscaledTime());
        scanning = now;
    }
    ASSERT_EQ(failures.size(), 9u);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 18) << "\"Scan Graph Error.\" and the reason, each time";
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[Game] Scan Graph Error."));
    EXPECT_EQ(pathFinding->RealGraphUpdateError(), 9);
    // Past the end of the table the wait is 0 again.
    const float waits[] = {0, 1, 2, 2, 2, 3, 5, 0};
    for (size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // The wait, then the two steps of a request (and the frame the failure is seen in).
        const float gap = starts[i + 1] - failures[i];
        // The two steps of a request take 2 / 60 s; the bounds of 1.5 and 4.5 frames allow for
        // rounding and for the frame in which the failure is noticed. For a wait of 2 s the gap
        // must lie between 2.025 and 2.075 s.
        EXPECT_GE(gap, waits[i] + 1.5f / 60.0f);
        EXPECT_LE(gap, waits[i] + 4.5f / 60.0f);
    }

    // No new request is made: the retry already pending after the ninth failure finds a valid size
    // and succeeds.
    Real()->SetDimensions(12, 8, 1.0f);
    for (int frame = 0; frame < 120 && pathFinding->RealGraphUpdateError() != 0; ++frame) Step();
    EXPECT_EQ(pathFinding->RealGraphUpdateError(), 0) << "a success resets the count";
    EXPECT_FALSE(pathFinding->IsRealGraphScanning());
}

TEST_F(GamePathFindingTest, AFailureOutsideABattleIsNotRetried) {
    ASSERT_TRUE(FullScan());
    GameManager::IsActivate = false;
    Ideal()->SetDimensions(0, 0, 1.0f);
    platform::LogCapture log;
    pathFinding->UpdateIdealGraph();
    // Two seconds are longer than the first retry waits, so a retry would have run and added to
    // the two log entries of the single failure.
    Step(120);
    EXPECT_EQ(pathFinding->IdealGraphUpdateError(), 0);
    EXPECT_EQ(pathFinding->IdealGraphUpdate(), 0);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2);
}

TEST_F(GamePathFindingTest, TheObstacleMeshHasABoxForEveryBlockedCell) {
    // The offset is taken off every side, so a cell of size 1 reaches 0.4 from its centre instead
    // of 0.5; zOffset gives the box its half depth.
    pathFinding->sizeOffset = 0.1f;
    pathFinding->zOffset = 0.5f;
    const platform::Mesh mesh = pathFinding->GenerateMesh(*stage);
    EXPECT_EQ(mesh.Name(), "stageMesh");
    // The border (24 x 16 ring), the water cell and the wall cell.
    const size_t boxes = 2 * 24 + 2 * 14 + 2;
    ASSERT_EQ(mesh.Vertices().size(), boxes * 8);
    // A box has 8 corners and 6 faces of two triangles, hence 36 indices.
    ASSERT_EQ(mesh.Triangles().size(), boxes * 36);
    // The first box is the border's lowest-left cell (-1, -1).
    EXPECT_EQ(mesh.Vertices()[0], (platform::Vector3{-0.4f, -0.4f, -0.5f}));
    EXPECT_EQ(mesh.Vertices()[3], (platform::Vector3{0.4f, 0.4f, -0.5f}));
    // Vertices 3 and 7 differ only in z: the first four corners lie on the near side and the last
    // four on the far one, which the index order below relies on.
    EXPECT_EQ(mesh.Vertices()[7], (platform::Vector3{0.4f, 0.4f, 0.5f}));
    const std::vector<int> first(mesh.Triangles().begin(), mesh.Triangles().begin() + 36);
    EXPECT_EQ(first, (std::vector<int>{0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6, 2, 0, 6, 0, 4, 6,
                                       1, 3, 5, 3, 7, 5, 3, 2, 7, 2, 6, 7, 0, 1, 4, 1, 5, 4}));
    EXPECT_EQ(mesh.Triangles()[36], 8) << "each box numbers its own vertices";
}

TEST_F(GamePathFindingTest, EntitySearchesAnswerOnALaterFrameAndKeepOnlyTheirTurns) {
    auto* seeker = platform::GameObject::Create("Walker")->AddComponent<platform::Seeker>();
    // Both targets can be reached; the first is straight along the bottom row, the second is also
    // six units higher, so the search should end at index 0.
    const platform::Vector2 targets[] = {{16.5f, 3.5f}, {16.5f, 9.5f}};
    GamePathRequest request;
    request.seeker = seeker;
    request.start = {5.5f, 3.5f};
    request.targets = targets;
    std::shared_ptr<platform::Path> answer;
    const auto keep = [&answer](const std::shared_ptr<platform::Path>& path) { answer = path; };
    // The answer comes back through the callback, while the return value only tells whether the
    // search was accepted. A refused request must not leave a caller waiting.
    EXPECT_FALSE(pathFinding->StartPath(request, keep)) << "no graph is published before the scan";
    ASSERT_TRUE(FullScan());
    GamePathRequest noSeeker = request;
    noSeeker.seeker = nullptr;
    EXPECT_FALSE(pathFinding->StartPath(noSeeker, keep));

    ASSERT_TRUE(pathFinding->StartPath(request, keep));
    EXPECT_EQ(answer, nullptr) << "never in the frame of the request";
    Step();
    ASSERT_NE(answer, nullptr);
    ASSERT_FALSE(answer->Failed()) << answer->Error();
    EXPECT_EQ(answer->TargetIndex(), 0) << "the first target reached";
    // Read before PostProcess, which shortens the point list in place.
    const size_t raw = answer->Points().size();
    pathFinding->PostProcess(*answer);
    const std::vector<platform::Vector3>& points = answer->Points();
    EXPECT_EQ(points.size(), 2u) << "a straight run keeps its ends, of " << raw;
    EXPECT_FLOAT_EQ(points.front().x, 5.5f);
    EXPECT_FLOAT_EQ(points.back().x, 16.5f);

    // Claims are counted per path: after two claims one release still leaves it held, and the
    // second lets it go. The third release has nothing to undo and must not push the count below
    // zero.
    pathFinding->Claim(answer);
    pathFinding->Claim(answer);
    pathFinding->Release(answer);
    EXPECT_EQ(pathFinding->ClaimedPathCount(), 1u);
    pathFinding->Release(answer);
    pathFinding->Release(answer);
    EXPECT_EQ(pathFinding->ClaimedPathCount(), 0u);
}
