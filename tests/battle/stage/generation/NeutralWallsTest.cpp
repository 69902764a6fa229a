#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "GenerationFixture.h"

using namespace generationtest;
using OrvAsset::Point;
using Draw = GenerationRandom::Draw;

// Each case asks for one wall; the start chunk's centre is the bottom-left cell.
TEST(NeutralWallsTest, AWallStandsOnlyWhereEveryGroundSideStillReachesTheStart) {
    struct Case {
        const char* what;
        std::vector<std::string_view> rows;
        Point target;
        bool result;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"a one-cell corridor between two parts is refused",
         {"###.###", "#######", "###.###"},
         {3, 1},
         true,
         Rows({"###.###", "#######", "###.###"})},
        {"a cell at the edge of the open part is walled",
         {"###.###", "#######", "###.###"},
         {1, 2},
         true,
         Rows({"#W#.###", "#######", "###.###"})},
        {"a search from a wall side may leave that wall",
         {"###", "#W#", "###"},
         {1, 2},
         true,
         Rows({"#W#", "#W#", "###"})},
        {"every other wall stays impassable",
         {"...", "..#", "#WW"},
         {2, 1},
         true,
         Rows({"...", "..#", "#WW"})},
        {"the same without the far wall", {"...", "..#", "##W"}, {2, 1}, true, Rows({"...", "..W", "##W"})},
        {"a planned cell whose ground was removed is still walled",
         {"#.#", "#.#", "###"},
         {1, 2},
         true,
         Rows({"#W#", "#.#", "###"})},
        {"a target without a ground side", {"#..", "...", "#.#"}, {2, 2}, false, Rows({"#..", "...", "#.#"})},
        {"a planned cell moved off the map", {"##", "##"}, {2, 0}, false, Rows({"##", "##"})},
    };
    for (const Case& c : cases) {
        GenerationRun run = FieldRun(c.rows, {100, 100}, {0, 0});
        EXPECT_EQ(run.CreateNeutralWall(c.target), c.result) << c.what;
        EXPECT_EQ(FieldPicture(run), c.expected) << c.what;
        EXPECT_TRUE(run.pathSearchPositions.empty());
        EXPECT_TRUE(run.scratch.searchPoints.Empty());
        EXPECT_TRUE(run.scratch.searchPointSet.Empty());
    }
}

TEST(NeutralWallsTest, PlannedWallsTakeTheStartFromTheRecentredChunkCentre) {
    GenerationRun run = FieldRun({"###.###", "#######", "###.###"});
    run.cx = 2;
    run.cy = 1;
    run.chunkCenters = Grid2D<Point>(2, 1);
    run.chunkCenters(1, 0) = {6, 1};
    run.startChunkPoint = {1, 0};
    run.neutralWallPositionList = {{3, 1}, {5, 2}, {9, 9}};
    run.PlacePlannedWalls();
    EXPECT_EQ(run.startChunkCenter, Point(6, 1));
    EXPECT_EQ(FieldPicture(run), Rows({"###.#W#", "#######", "###.###"}));
}

// With the first portal drawn elsewhere the start chunk's centre can lie off the ground; walls that kept
// routes open towards it could still part the field (here the wall at (3, 2), whose two sides both touch
// the empty centre below it), so the routes lead to the portal instead.
TEST(NeutralWallsTest, AStartChunkCentreOffTheGroundGivesWayToThePortal) {
    for (bool startOnGround : {true, false}) {
        GenerationRun run = FieldRun({"#######", startOnGround ? "#######" : "###.###", "##.#.##"}, {0, 2});
        run.cx = 1;
        run.cy = 1;
        run.chunkCenters = Grid2D<Point>(1, 1, Point{3, 1});
        run.startChunkPoint = {0, 0};
        run.neutralWallPositionList = {{3, 2}};
        run.PlacePlannedWalls();
        EXPECT_EQ(run.startChunkCenter, startOnGround ? Point(3, 1) : Point(0, 2));
        EXPECT_EQ(FieldPicture(run)[0], startOnGround ? "###W###" : "#######");
    }
}

// A 5 x 3 open field with its portal at (1, 1): the twelve rim cells are edges; only those whose 5 x 5
// surroundings hold six open cells outside the portal's 3 x 3 block are candidates. A share of 0 adds no
// wall but still draws its one double.
TEST(NeutralWallsTest, ThePortalsBlockNeverCountsTowardsACandidatesOpenness) {
    GenerationRun run = FieldRun({"#####", "#####", "#####"}, {1, 1}, {0, 0});
    run.asset.neutralWallAdd = {0.0f, 0.0f};
    std::vector<Draw> trace;
    run.rand.SetTrace(&trace);
    run.AddNeutralWalls();
    std::set<std::pair<int, int>> candidates;
    for (const auto& candidate : run.candidatePoints) {
        candidates.insert({candidate.point.x, candidate.point.y});
        EXPECT_EQ(candidate.weight, 25.0f);
    }
    EXPECT_EQ(candidates,
              (std::set<std::pair<int, int>>{{2, 0}, {2, 2}, {3, 0}, {3, 2}, {4, 0}, {4, 1}, {4, 2}}));
    EXPECT_EQ(trace, std::vector<Draw>{Draw{}});
    EXPECT_EQ(FieldPicture(run), Rows({"#####", "#####", "#####"}));
}

// With a share of 1 over an open field every attempt that finds a route side counts, so the loop stops
// once the count reaches the target, and no wall cuts the field.
TEST(NeutralWallsTest, AddedWallsKeepEveryOpenCellOnTheRoute) {
    for (int seed = 0; seed < 20; ++seed) {
        GenerationRun run =
            FieldRun({"##########", "##########", "##########", "##########", "##########", "##########"},
                     {1, 1}, {0, 0});
        run.rand = GenerationRandom(seed);
        run.asset.neutralWallAdd = {1.0f, 1.0f};
        run.AddNeutralWalls();
        EXPECT_GE(run.create, 1);
        GameStageData data;
        data.landscapeTiles = run.landscapeTiles;
        data.objectTiles = run.objectTiles;
        data.objectTiles(1, 1) = GameObjectTileData({1, 1}, GameObjectTileType::MonsterPortal);
        for (int x = 0; x < run.w; ++x) {
            for (int y = 0; y < run.h; ++y) {
                if (data.objectTiles(x, y) && data.objectTiles(x, y)->type == GameObjectTileType::NeutralWall)
                    data.landscapeTiles(x, y).reset();
            }
        }
        EXPECT_EQ(UnreachableGround(data), 0) << "seed " << seed;
    }
}

TEST(NeutralWallsTest, ExtraKindsGoToTheFirstShuffledWalls) {
    struct Case {
        bool withExtra;
        int count;
        int expected;
    };
    for (const Case& c : {Case{false, 0, 0}, Case{true, 2, 2}, Case{true, 5, 3}}) {
        GenerationRun run = FieldRun({"W#W", "###", "W##"});
        std::vector<Draw> trace;
        run.rand.SetTrace(&trace);
        if (c.withExtra) {
            GameStageGenerationExtra<MasterWallExtraType> extra;
            extra.count = {c.count, c.count};
            extra.values = std::vector<WeightValue<MasterWallExtraType>>{{MasterWallExtraType::Gold, 1.0f}};
            run.param.extraWall = extra;
        }
        run.GiveWallsExtraKinds();
        int gold = 0;
        for (Point wall : {Point{0, 0}, Point{0, 2}, Point{2, 2}}) {
            const MasterWallExtraType kind = run.objectTiles[wall]->wallExtraType;
            EXPECT_TRUE(kind == MasterWallExtraType::None || kind == MasterWallExtraType::Gold);
            gold += kind == MasterWallExtraType::Gold;
        }
        EXPECT_EQ(gold, c.expected);
        // The shuffle of three walls, the count, one pick per value.
        EXPECT_EQ(trace.size(), c.withExtra ? 3u + static_cast<std::size_t>(c.count) : 0u);
    }
}
