#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "GenerationFixture.h"

using namespace generationtest;
using OrvAsset::Point;
using Draw = GenerationRandom::Draw;

namespace {

const Draw kDouble{Draw::Kind::Double, 0, 0};

}  // namespace

// The pocket of a U fills from the first corner that sees it; cells with more than three ground
// neighbours draw nothing, the others two doubles each.
TEST(GroundShapingTest, SparseGroundGrowsByOneCellPerVisit) {
    GenerationRun run = FieldRun({"#.#", "###"});
    run.asset.spaceExpand = {1.0f, 1.0f};
    run.neutralWallPositions.Add({0, 0});
    std::vector<Draw> trace;
    run.rand.SetTrace(&trace);
    run.ExpandSpaces();
    EXPECT_EQ(Picture(run.landscapeTiles), Rows({"###", "###"}));
    EXPECT_EQ(trace, std::vector<Draw>(8, kDouble));
    // The cell grown from a planned neutral-wall cell is planned too.
    EXPECT_TRUE(run.neutralWallPositions.Contains({1, 1}));
}

// A 3 x 3 block: only its corners have three ground neighbours or fewer; none of their empty
// neighbours has two ground sides, so nothing grows, but each corner shuffles its five candidates.
TEST(GroundShapingTest, GrowthNeedsTwoGroundSidesBesideTheCell) {
    const std::vector<std::string_view> block{".....", ".###.", ".###.", ".###.", "....."};
    GenerationRun run = FieldRun(block);
    run.asset.spaceExpand = {1.0f, 1.0f};
    std::vector<Draw> trace;
    run.rand.SetTrace(&trace);
    run.ExpandSpaces();
    EXPECT_EQ(Picture(run.landscapeTiles), Rows(block));
    std::vector<Draw> corner{kDouble, kDouble};
    for (int n = 5; n >= 2; --n) corner.push_back({Draw::Kind::Below, 0, n});
    std::vector<Draw> expected;
    for (int i = 0; i < 4; ++i) expected.insert(expected.end(), corner.begin(), corner.end());
    EXPECT_EQ(trace, expected);
}

TEST(GroundShapingTest, TheRemovalFactorFollowsTheGroundCount) {
    struct Case {
        int ground;
        bool near;
        int exponent;
        float factor;
    };
    const Case cases[] = {
        {25, false, 1, 0.9375f},
        {25, true, 1, 0.46875f},
        {25, false, 3, static_cast<float>(0.9375 * 0.9375 * 0.9375)},
        {10, false, 1, 0.0f},
        {18, true, 2, 0.0625f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GenerationRun::LargeSpaceRemovalFactor(c.ground, c.near, c.exponent), c.factor) << c.ground;
}

// A 7 x 7 open field and removal draws of 0.5: far from the portal every tested cell with more than 18
// ground cells around goes (a full 5 x 5 gives 0.5 > 1 - 0.9375); within two columns of the portal the
// halved ratio keeps them all.
TEST(GroundShapingTest, LargeOpenAreasLoseTheirMiddleExceptNearThePortal) {
    const std::vector<std::string_view> open(7, "#######");
    struct Case {
        Point portal;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{100, 100}, Rows({"#######", "##...##", "#.....#", "#.....#", "#.....#", "##...##", "#######"})},
        {{3, 100}, Rows(open)},
    };
    for (const Case& c : cases) {
        GenerationRun run = FieldRun(open, c.portal);
        run.asset.largeSpaceRemoval = {0.5f, 0.5f};
        run.neutralWallPositions.Add({3, 3});
        run.RemoveLargeSpace(1);
        EXPECT_EQ(Picture(run.landscapeTiles), c.expected);
        EXPECT_EQ(run.neutralWallPositions.Contains({3, 3}), c.portal.x == 3);
    }
}

TEST(GroundShapingTest, ABlockWithFewerThanTenGroundCellsAroundIsNeverTested) {
    GenerationRun run = FieldRun({".....", ".###.", ".###.", ".###.", "....."});
    run.asset.largeSpaceRemoval = {1.0f, 1.0f};
    std::vector<Draw> trace;
    run.rand.SetTrace(&trace);
    run.RemoveLargeSpaces();
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(Picture(run.landscapeTiles), Rows({".....", ".###.", ".###.", ".###.", "....."}));
}

TEST(GroundShapingTest, GroundThePortalCannotReachIsRemoved) {
    GenerationRun run = FieldRun({"##..#", "#...#", "##.##"}, {0, 2});
    run.neutralWallPositions.Add({4, 1});
    run.neutralWallPositions.Add({0, 1});
    run.RemoveUnreachableGround();
    EXPECT_EQ(Picture(run.landscapeTiles), Rows({"##...", "#....", "##..."}));
    EXPECT_EQ(run.neutralWallPositions.ToList(), (std::vector<Point>{{0, 1}}));
    EXPECT_TRUE(run.scratch.searchPoints.Empty());
    EXPECT_TRUE(run.scratch.searchPointSet.Empty());
}

// A one-cell tip on the outer rim with three open sides goes, unless an object stands on it; its neutral
// wall plan stays listed.
TEST(GroundShapingTest, RimTipsAreRemovedUnlessAnObjectStandsOnThem) {
    for (bool withObject : {false, true}) {
        GenerationRun run = FieldRun({".....", ".###.", ".###.", "..#.."});
        if (withObject) run.objectTiles(2, 0) = GameObjectTileData({2, 0}, GameObjectTileType::Object);
        run.neutralWallPositions.Add({2, 0});
        run.RemoveCornerSpots();
        EXPECT_EQ(Picture(run.landscapeTiles),
                  Rows({".....", ".###.", ".###.", withObject ? "..#.." : "....."}));
        EXPECT_TRUE(run.neutralWallPositions.Contains({2, 0}));
    }
}

TEST(GroundShapingTest, AFieldOffCentreMovesWithItsChunkCentresPortalAndPlans) {
    GenerationRun run = FieldRun(
        {"..........", "..........", "..........", "..........", "####......", "####......"}, {1, 0});
    run.objectTiles(1, 0) = GameObjectTileData({1, 0}, GameObjectTileType::MonsterPortal);
    run.cx = 2;
    run.cy = 2;
    run.chunkCenters = Grid2D<Point>(2, 2, Point{1, 1});
    run.neutralWallPositionList = {{2, 1}};
    run.Recentre();
    // Margins: left 0, right 6, bottom 0, top 4: the field moves by (3, 2).
    EXPECT_EQ(Picture(run.landscapeTiles),
              Rows({"..........", "..........", "...####...", "...####...", "..........", ".........."}));
    ASSERT_TRUE(run.landscapeTiles(3, 2));
    EXPECT_EQ(run.landscapeTiles(3, 2)->position, Point(3, 2));
    ASSERT_TRUE(run.objectTiles(4, 2));
    EXPECT_EQ(run.objectTiles(4, 2)->position, Point(4, 2));
    EXPECT_EQ(run.portalPoint, Point(4, 2));
    EXPECT_EQ(run.chunkCenters(1, 1), Point(4, 3));
    EXPECT_EQ(run.neutralWallPositionList, (std::vector<Point>{{5, 3}}));
}

TEST(GroundShapingTest, AFieldCentredWithinOneCellStays) {
    const std::vector<std::string_view> rows{"......", "..###.", "..###.", "......", "......"};
    GenerationRun run = FieldRun(rows, {3, 2});
    run.Recentre();
    EXPECT_EQ(Picture(run.landscapeTiles), Rows(rows));
    EXPECT_EQ(run.portalPoint, Point(3, 2));
}

TEST(GroundShapingTest, TheLakeBrushGrowsWithTheWallCount) {
    const std::pair<int, int> cases[] = {{1, 1}, {255, 1}, {256, 2}, {511, 2}, {512, 3}, {1 << 20, 14}};
    for (const auto& [filled, brush] : cases)
        EXPECT_EQ(GenerationRun::LakeBrushSize(filled), brush) << filled;
}

TEST(GroundShapingTest, WallFillCountsTheCellsAndLakesPaintOnlyWalls) {
    GenerationRun run = FieldRun({"....", ".##.", "...."});
    EXPECT_EQ(run.FillWalls(), 10);
    EXPECT_EQ(Picture(run.landscapeTiles), Rows({"wwww", "w##w", "wwww"}));
    // A stroke whose three points coincide paints its brush square once.
    const platform::Vector2 point{1.5f, 1.5f};
    run.PaintLakeStroke(point, point, point, GameLandscapeTileType::Water, 2);
    EXPECT_EQ(Picture(run.landscapeTiles), Rows({"w~~w", "w##w", "wwww"}));
    run.PaintLakeStroke({0.5f, 0.5f}, {2.0f, 0.5f}, {3.5f, 0.5f}, GameLandscapeTileType::None, 1);
    EXPECT_EQ(Picture(run.landscapeTiles), Rows({"w~~w", "w##w", "nnnn"}));
}

// The portal gets its 3 x 3 clearing (its own object kept, others dropped); the room meant for the
// portal's chunk goes to the next chunk instead.
TEST(GroundShapingTest, ThePortalGetsAClearingAndNoRoom) {
    for (int seed = 0; seed < 10; ++seed) {
        GenerationRun run =
            FieldRun({"...............", "...............", "...............", "..............."}, {2, 2});
        run.rand = GenerationRandom(seed);
        run.objectTiles(2, 2) = GameObjectTileData({2, 2}, GameObjectTileType::MonsterPortal);
        run.objectTiles(1, 1) = GameObjectTileData({1, 1}, GameObjectTileType::Object);
        run.chunkPoints = {{0, 0}, {1, 0}, {2, 0}};
        run.chunkCenters = Grid2D<Point>(3, 1);
        run.chunkCenters(0, 0) = {2, 2};
        run.chunkCenters(1, 0) = {7, 2};
        run.chunkCenters(2, 0) = {12, 2};
        run.asset.roomCount = {1, 1};
        run.asset.roomSize = {1, 1};
        run.asset.roomSizeNoise = {0, 0};
        run.ClearPortal();
        run.AddRooms();
        const auto rows = Picture(run.landscapeTiles);
        EXPECT_TRUE(
            rows == Rows({".###...........", ".###...#.......", ".###...........", "..............."}) ||
            rows == Rows({".###...........", ".###........#..", ".###...........", "..............."}))
            << "seed " << seed;
        EXPECT_TRUE(run.objectTiles(2, 2));
        EXPECT_FALSE(run.objectTiles(1, 1));
    }
}
