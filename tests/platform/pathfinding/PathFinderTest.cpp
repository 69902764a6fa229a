/*
 * Sends requests to a PathFinder over small grids and checks the answers. Walls are placed, Scan
 * turns them into blocked nodes, a request is queued, and the next Step answers it through its
 * callback. A wall placed after Scan has no effect until a graph update or another scan. The
 * fixture's answers list holds a reference to each path it receives, so the tests on reuse have to
 * clear it before a path counts as let go.
 */
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "PathFixture.h"
#include "platform/scene/Time.h"

using namespace platform;

namespace {

class PathFinderTest : public testsupport::PathFixture {
protected:
    // Every step moves to one of the eight neighbours, onto a walkable node, never across the
    // corner of an unwalkable one.
    void ExpectWalkable(const Path& path) const {
        const auto& points = path.Points();
        for (size_t i = 0; i < points.size(); ++i) {
            // Nodes are one unit apart with their centres on whole coordinates, so rounding a
            // point gives its node indices. A graph centred elsewhere would break this.
            const int x = static_cast<int>(std::lround(points[i].x));
            const int y = static_cast<int>(std::lround(points[i].y));
            EXPECT_TRUE(real->IsWalkable(x, y)) << x << "," << y;
            if (i == 0) continue;
            const int px = static_cast<int>(std::lround(points[i - 1].x));
            const int py = static_cast<int>(std::lround(points[i - 1].y));
            EXPECT_LE(std::abs(x - px), 1);
            EXPECT_LE(std::abs(y - py), 1);
            // A diagonal step needs both nodes beside it free: going from (4, 7) to (5, 8)
            // requires (4, 8) and (5, 7).
            if (x != px && y != py) {
                EXPECT_TRUE(real->IsWalkable(px, y) && real->IsWalkable(x, py))
                    << "corner cut at " << x << "," << y;
            }
        }
    }
};

TEST_F(PathFinderTest, PathGoesAroundAWallAndIsAnsweredOnALaterFrame) {
    // Leaves only rows 8 and 9 open at x = 5, so each route to the other side crosses there.
    for (int y = 0; y <= 7; ++y) Wall(5, y);
    finder->Scan();
    EXPECT_FALSE(real->IsWalkable(5, 3));
    EXPECT_TRUE(real->IsWalkable(4, 3));  // the wall's neighbours stay free

    const auto path = Request({2.2f, 2.1f}, {{8.0f, 2.0f}});
    ASSERT_TRUE(path);
    // The request is only queued here, so the caller has the path in hand before its callback can
    // run.
    EXPECT_FALSE(path->IsDone());
    Step();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], path);
    ASSERT_FALSE(path->Failed()) << path->Error();
    ExpectWalkable(*path);
    // The search answers in node centres: the start (2.2, 2.1) became node (2, 2).
    EXPECT_EQ(path->Points().front(), Vector3(2.0f, 2.0f, 0.0f));
    EXPECT_EQ(path->Points().back(), Vector3(8.0f, 2.0f, 0.0f));
    bool crossedAboveTheWall = false;
    for (const Vector3& p : path->Points()) crossedAboveTheWall |= (p.x == 5.0f && p.y >= 8.0f);
    EXPECT_TRUE(crossedAboveTheWall);

    // Puts the exact requested start back in place of the node centre. The end does not change,
    // since (8, 2) already is a node centre.
    StartEndModifier::Apply(*path);
    EXPECT_EQ(path->Points().front(), Vector3(2.2f, 2.1f, 0.0f));
    EXPECT_EQ(path->Points().back(), Vector3(8.0f, 2.0f, 0.0f));
}

TEST_F(PathFinderTest, RequestsMadeDuringAFrameWaitForTheNextOne) {
    // Asks for a path in frame 2 only and notes the frame in which each answer arrives.
    struct Asker : Component {
        std::vector<int64_t> answeredIn;
        void Update() override {
            if (Time::FrameCount() != 2) return;
            PathRequest request;
            request.start = {1.0f, 1.0f};
            request.targets = {{3.0f, 1.0f}};
            request.callback = [this](const std::shared_ptr<Path>&) {
                answeredIn.push_back(Time::FrameCount());
            };
            PathFinder::Active()->StartPath(std::move(request));
        }
    };
    // The asker updates before this path finder, which then already sees its frame-2 request.
    auto* asker = GameObject::Create("asker")->AddComponent<Asker>();
    auto* late = GameObject::Create("late")->AddComponent<PathFinder>();
    // The finder created last is the active one, so the asker's request goes to it and not to the
    // fixture's finder.
    ASSERT_EQ(PathFinder::Active(), late);
    GridGraph* graph = late->AddGridGraph("g");
    graph->SetCenter({4.5f, 4.5f});
    graph->SetDimensions(10, 10, 1.0f);
    late->Scan();
    Step(4);
    // Asked in frame 2 and answered once, in frame 3, although the finder had its own update in
    // frame 2 after the request was made.
    EXPECT_EQ(asker->answeredIn, (std::vector<int64_t>{3}));
}

TEST_F(PathFinderTest, FailuresAreReportedAsFailedPaths) {
    // A ring of walls around (8, 8) and a walled-in cell at (2, 8).
    for (int x = 6; x <= 9; ++x) Wall(x, 6);
    // The grid's edges close the other two sides, so the nine nodes from (7, 7) to (9, 9) are free
    // but cannot be reached. A request into them passes the nearest-node lookup and fails in the
    // search.
    for (int y = 7; y <= 9; ++y) Wall(6, y);
    // Blocks just this node; its neighbours stay free and can stand in for it.
    Wall(2, 8);

    auto unscanned = Request({1.0f, 1.0f}, {{3.0f, 3.0f}});
    Step();
    ASSERT_TRUE(unscanned->IsDone());
    EXPECT_TRUE(unscanned->Failed());
    // Before the first scan there is no node to find, and the start is looked up before the
    // target, so the error names the start.
    EXPECT_EQ(unscanned->Error(), "No walkable node near the start point");
    EXPECT_TRUE(unscanned->Points().empty());

    finder->Scan();
    NearestNodeConstraint near;
    // The free nodes beside (2, 8) are 1 away and out of reach. (-0.4, 1) is 0.4 from node (0, 1)
    // and is accepted, while (-2, 1) is 2 away and is not.
    near.maxDistance = 0.5f;
    struct Case {
        const char* what;
        Vector2 from;
        Vector2 to;
        NearestNodeConstraint constraint;
        std::string error;  // empty: the path succeeds
    };
    const Case cases[] = {
        {"target walled in", {1.0f, 1.0f}, {8.0f, 8.0f}, {}, "No path to the target"},
        {"target in a wall: its nearest free node", {1.0f, 1.0f}, {2.0f, 8.0f}, {}, ""},
        {"target in a wall, no free node close enough",
         {1.0f, 1.0f},
         {2.0f, 8.0f},
         near,
         "No walkable node near the target point"},
        {"start off the grid, within reach", {-0.4f, 1.0f}, {3.0f, 1.0f}, near, ""},
        {"start too far off the grid",
         {-2.0f, 1.0f},
         {3.0f, 1.0f},
         near,
         "No walkable node near the start point"},
    };
    for (const Case& c : cases) {
        PathRequest request;
        request.start = c.from;
        request.targets = {c.to};
        request.constraint = c.constraint;
        // No callback is set here; the returned path alone carries the answer.
        auto path = finder->StartPath(std::move(request));
        Step();
        ASSERT_TRUE(path->IsDone()) << c.what;
        EXPECT_EQ(path->Failed(), !c.error.empty()) << c.what;
        EXPECT_EQ(path->Error(), c.error) << c.what;
    }
}

// A path no one holds any more is handed out again for a later request, as a fresh answer; one still held
// keeps what it was answered.
TEST_F(PathFinderTest, APathLetGoIsTakenAgainFreshAndAHeldOneIsLeftAlone) {
    for (int x = 6; x <= 9; ++x) Wall(x, 6);
    for (int y = 7; y <= 9; ++y) Wall(6, y);
    finder->Scan();
    const auto held = Request({1.0f, 1.0f}, {{4.0f, 1.0f}});
    // Fails on purpose, so the path object carries an error that has to be gone when it is used
    // again.
    auto failed = Request({1.0f, 1.0f}, {{8.0f, 8.0f}});
    Step();
    ASSERT_TRUE(failed->Failed());
    const std::vector<Vector3> heldPoints = held->Points();
    const uint64_t heldId = held->Id();
    // Kept only to compare addresses; after the reset below it must not be dereferenced.
    const Path* letGo = failed.get();
    failed.reset();
    // The callback stored a second reference here. Unless both are dropped, the path still counts
    // as held and is not taken again.
    answers.clear();

    // Two diagonal steps to (3, 3) cost less than three straight ones to (1, 4), so the second
    // target wins.
    const auto again = Request({1.0f, 1.0f}, {{1.0f, 4.0f}, {3.0f, 3.0f}});
    EXPECT_EQ(again.get(), letGo);
    EXPECT_FALSE(again->IsDone());
    EXPECT_FALSE(again->Failed());
    EXPECT_TRUE(again->Error().empty());
    EXPECT_TRUE(again->Points().empty());
    // -1 means that no target has been chosen yet.
    EXPECT_EQ(again->TargetIndex(), -1);
    Step();
    ASSERT_TRUE(again->IsDone());
    EXPECT_FALSE(again->Failed()) << again->Error();
    EXPECT_NE(again->Id(), heldId);
    EXPECT_EQ(again->Points().back(), Vector3(3.0f, 3.0f, 0.0f));
    EXPECT_EQ(held->Id(), heldId);
    EXPECT_EQ(held->Points(), heldPoints);
}

// Among many held paths, the one let go is found wherever it lies and taken again; no held one is.
TEST_F(PathFinderTest, AmongManyHeldPathsOnlyTheOneLetGoIsTakenAgain) {
    finder->Scan();
    std::vector<std::shared_ptr<Path>> held;
    for (int i = 0; i < 40; ++i) held.push_back(Request({1.0f, 1.0f}, {{static_cast<float>(1 + i % 8), 8.0f}}));
    Step();
    // Drops the references the callbacks stored, so held is the sole owner and resetting one entry
    // really lets that path go.
    answers.clear();
    const Path* letGo = held[5].get();
    held[5].reset();

    const auto again = Request({1.0f, 1.0f}, {{8.0f, 1.0f}});
    EXPECT_EQ(again.get(), letGo);
    const auto fresh = Request({1.0f, 1.0f}, {{7.0f, 1.0f}});
    // The one free path is already taken, so this request needs an object of its own. The entry
    // held[5] is null by now and compares unequal to it.
    for (const auto& path : held) EXPECT_NE(fresh.get(), path.get());
    EXPECT_NE(fresh.get(), again.get());
    Step();
    EXPECT_EQ(again->Points().back(), Vector3(8.0f, 1.0f, 0.0f));
    EXPECT_EQ(fresh->Points().back(), Vector3(7.0f, 1.0f, 0.0f));
    for (int i = 0; i < 40; ++i) {
        // This entry was reset and is null, so it must not be dereferenced.
        if (i == 5) continue;
        EXPECT_EQ(held[static_cast<size_t>(i)]->Points().back(), Vector3(static_cast<float>(1 + i % 8), 8.0f, 0.0f));
    }
}

// An answered request's target list is handed to the next request emptied, with its room, and a
// request filled from it searches for its own targets only.
TEST_F(PathFinderTest, AnAnsweredRequestsTargetListIsHandedOnEmptyWithItsRoom) {
    finder->Scan();
    // No request has been answered yet, so there is no used list to hand on and a new one without
    // room comes back.
    EXPECT_EQ(finder->TakeTargetList().capacity(), 0u);
    Request({1.0f, 1.0f}, {{8.0f, 8.0f}, {2.0f, 7.0f}, {7.0f, 2.0f}});
    EXPECT_EQ(finder->TakeTargetList().capacity(), 0u);  // not answered yet
    Step();
    ASSERT_EQ(answers.size(), 1u);

    std::vector<Vector2> kept = finder->TakeTargetList();
    EXPECT_TRUE(kept.empty());
    // The answered request had three targets, so the list has room for at least three.
    EXPECT_GE(kept.capacity(), 3u);
    kept.push_back({1.0f, 4.0f});
    platform::PathRequest request;
    request.start = {1.0f, 1.0f};
    request.targets = std::move(kept);
    request.callback = [this](const std::shared_ptr<Path>& path) { answers.push_back(path); };
    finder->StartPath(std::move(request));
    Step();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[1]->Failed()) << answers[1]->Error();
    // Entries left over from the old request would push the new target to index 3.
    EXPECT_EQ(answers[1]->TargetIndex(), 0);
    EXPECT_EQ(answers[1]->Points().back(), Vector3(1.0f, 4.0f, 0.0f));
}

TEST_F(PathFinderTest, NearestNodeHonoursWalkabilityTagsDistanceAndTies) {
    Wall(5, 5);
    finder->Scan();
    real->SetTag(4, 5, 3);

    auto nearest = finder->GetNearest({5.0f, 5.0f});  // four free neighbours at 1: the lowest index wins
    ASSERT_TRUE(nearest);
    // With index = x + 10 * y the free neighbours are 45, 54, 56 and 65, so (5, 4) comes first.
    EXPECT_EQ(nearest.x, 5);
    EXPECT_EQ(nearest.y, 4);
    EXPECT_FLOAT_EQ(nearest.distance, 1.0f);

    NearestNodeConstraint any;
    // With this off a blocked node is accepted too, so the wall's own node at distance 0 is the
    // answer.
    any.walkable = false;
    nearest = finder->GetNearest({5.0f, 5.0f}, any);
    EXPECT_EQ(nearest.x, 5);
    EXPECT_EQ(nearest.y, 5);

    NearestNodeConstraint notTag0;
    // The mask has one bit per tag. Only (4, 5) carries tag 3, so it wins over (5, 4), which has
    // the lower index but tag 0.
    notTag0.tags = 1u << 3;
    nearest = finder->GetNearest({5.0f, 5.0f}, notTag0);
    EXPECT_EQ(nearest.x, 4);
    EXPECT_EQ(nearest.y, 5);

    nearest = finder->GetNearest({20.0f, 4.0f});  // off the grid: the edge node
    EXPECT_EQ(nearest.x, 9);
    EXPECT_EQ(nearest.y, 4);
    // Measured to the centre of the edge node: 20 - 9 = 11.
    EXPECT_FLOAT_EQ(nearest.distance, 11.0f);
    // With no graph to look in, the result tests as false.
    EXPECT_FALSE(finder->GetNearest({5.0f, 5.0f}, {}, GraphMask::Nothing()));
}

TEST_F(PathFinderTest, MultiTargetEndsAtTheTargetCheapestToReach) {
    // Leaves (3, 9) as the only way through, so reaching (4, 1) means climbing to the top row and
    // coming down again.
    for (int y = 0; y <= 8; ++y) Wall(3, y);
    finder->Scan();
    // (4, 1) is nearer as the crow flies but lies behind the wall.
    auto path = Request({1.0f, 1.0f}, {{4.0f, 1.0f}, {1.0f, 6.0f}, {9.0f, 9.0f}});
    Step();
    ASSERT_FALSE(path->Failed()) << path->Error();
    // The index refers to the order of the targets in the request.
    EXPECT_EQ(path->TargetIndex(), 1);
    EXPECT_EQ(path->EndPoint(), Vector2(1.0f, 6.0f));
    EXPECT_EQ(path->Points().back(), Vector3(1.0f, 6.0f, 0.0f));
    // Five straight steps from y = 1 to y = 6 make six points, as the start node is included.
    EXPECT_EQ(path->Points().size(), 6u);
}

TEST_F(PathFinderTest, TagsLimitWherePathsGoAndPenaltiesMakeThemDetour) {
    finder->Scan();
    GraphUpdate update;
    // The area has no width, but it still takes in the nodes whose centres lie exactly on x = 5.
    update.min = {5.0f, -0.5f};
    update.max = {5.0f, 8.4f};  // the column x = 5 except y = 9
    update.updatePhysics = false;
    update.setTag = 3;
    finder->UpdateGraphs(update);
    EXPECT_EQ(real->Tag(5, 2), 0u);  // applied in the next frame
    // Applies the queued update at once, without waiting for a frame.
    finder->FlushGraphUpdates();
    EXPECT_EQ(real->Tag(5, 2), 3u);
    EXPECT_EQ(real->Tag(5, 9), 0u);

    // Returns the highest y on the route from (2, 2) to (8, 2): 2 for the straight line, 9 for the
    // way round through (5, 9). A failed path has no points and gives 0, which matches neither.
    auto via = [&](uint32_t tags, uint32_t penalty) {
        PathRequest request;
        request.start = {2.0f, 2.0f};
        request.targets = {{8.0f, 2.0f}};
        request.traversableTags = tags;
        request.tagPenalties[3] = penalty;
        auto path = finder->StartPath(std::move(request));
        Step();
        float highest = 0.0f;
        for (const Vector3& p : path->Points()) highest = std::max(highest, p.y);
        return highest;
    };
    // The straight line enters a single node with tag 3, so its penalty is paid once. The last two
    // calls place the extra cost of the detour between 1000 and 100000.
    EXPECT_EQ(via(0xFFFFFFFFu, 0), 2.0f);       // straight through
    EXPECT_EQ(via(~(1u << 3), 0), 9.0f);        // tag 3 not traversable: round the top
    EXPECT_EQ(via(0xFFFFFFFFu, 100000), 9.0f);  // traversable but dear
    EXPECT_EQ(via(0xFFFFFFFFu, 1000), 2.0f);    // cheaper than the detour
}

TEST_F(PathFinderTest, AreaUpdatesRetestOnlyTheirNodes) {
    finder->Scan();
    // Both walls come after the scan, so the grid does not know them yet.
    Wall(3, 3);
    Wall(7, 7);
    GraphUpdate update;
    // This area contains the centre of node (3, 3) only. The wall at (7, 7) lies outside, so its
    // node stays walkable although a collider is there.
    update.min = {2.6f, 2.6f};
    update.max = {3.4f, 3.4f};
    finder->UpdateGraphs(update);
    Step();
    EXPECT_FALSE(real->IsWalkable(3, 3));
    EXPECT_TRUE(real->IsWalkable(7, 7));
    EXPECT_TRUE(real->IsWalkable(2, 3));
}

TEST_F(PathFinderTest, EachGraphSeesItsOwnCollidersAndGround) {
    // The layer needs its name before GetMask can look it up in the next line.
    LayerMask::SetLayerName(11, "Building");
    real->Collision().mask = LayerMask::GetMask("Wall", "Building");
    GridGraph* ideal = AddGraph("Ideal", LayerMask::GetMask("Wall"));
    // A node whose centre fails the ground test is not walkable. The exact comparison works
    // because the centres are whole numbers.
    ideal->SetGroundTest([](Vector2 p) { return !(p.x == 0.0f && p.y == 0.0f); });
    for (int y = 0; y <= 8; ++y) Wall(5, y, 11);  // a row of buildings
    finder->Scan();
    EXPECT_FALSE(real->IsWalkable(5, 4));
    EXPECT_TRUE(ideal->IsWalkable(5, 4));
    EXPECT_TRUE(real->IsWalkable(0, 0));
    EXPECT_FALSE(ideal->IsWalkable(0, 0));

    auto throughReal = Request({2.0f, 4.0f}, {{8.0f, 4.0f}}, GraphMask::FromGraphName("Real"));
    auto throughIdeal = Request({2.0f, 4.0f}, {{8.0f, 4.0f}}, GraphMask::FromGraphName("Ideal"));
    // A name that no graph has gives a request that fails; it does not fall back to the other
    // graphs.
    auto throughNothing = Request({2.0f, 4.0f}, {{8.0f, 4.0f}}, GraphMask::FromGraphName("Other"));
    Step();
    EXPECT_EQ(throughReal->GraphIndex(), 0);
    // The straight line from x = 2 to x = 8 has seven nodes, so more than seven means a detour
    // round the buildings, through the open row 9.
    EXPECT_GT(throughReal->Points().size(), 7u);
    EXPECT_EQ(throughIdeal->GraphIndex(), 1);
    EXPECT_EQ(throughIdeal->Points().size(), 7u);
    EXPECT_TRUE(throughNothing->Failed());
    // The failed request gets its callback as well.
    EXPECT_EQ(answers.size(), 3u);
}

// The search's buffers are padded by one closed node on every side. A 10 x 20 and a 20 x 10 graph
// need buffers of the same size, but the cells of one's border lie inside the other.
TEST_F(PathFinderTest, GraphsOfTheSameSizeButAnotherShapeKeepPathsOnTheirGrid) {
    // Half of (10 - 1, 20 - 1), which keeps node (0, 0) centred on (0, 0); the wide graph does the
    // same.
    real->SetCenter({4.5f, 9.5f});
    real->SetDimensions(10, 20, 1.0f);
    GridGraph* wide = AddGraph("Wide", LayerMask::GetMask("Wall"));
    wide->SetCenter({9.5f, 4.5f});
    wide->SetDimensions(20, 10, 1.0f);
    for (int y = 0; y <= 8; ++y) Wall(16, y);
    finder->Scan();

    // Searched first, so the buffers hold the tall layout when the wide graph's turn comes. With
    // the border, 12 x 22 and 22 x 12 both make 264 cells, so a check of the size alone would miss
    // the change of shape.
    auto tall = Request({1.0f, 1.0f}, {{8.0f, 18.0f}}, GraphMask::FromGraphName("Real"));
    Step();
    ASSERT_FALSE(tall->Failed()) << tall->Error();

    // Right of the wall is reached only round its top: no path may dip below the grid.
    auto path = Request({14.0f, 0.0f}, {{18.0f, 0.0f}}, GraphMask::FromGraphName("Wide"));
    Step();
    ASSERT_FALSE(path->Failed()) << path->Error();
    for (const Vector3& p : path->Points()) {
        EXPECT_GE(p.x, 0.0f);
        EXPECT_GE(p.y, 0.0f) << "below the grid at x = " << p.x;
    }
    EXPECT_EQ(path->Points().back(), Vector3(18.0f, 0.0f, 0.0f));
}

}  // namespace
