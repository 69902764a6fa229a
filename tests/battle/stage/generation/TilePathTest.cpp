#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GenerationFixture.h"
#include "battle/stage/generation/GameStageGenerator.h"
#include "battle/stage/generation/GenerationRandom.h"
#include "battle/stage/generation/OrderedPointSet.h"

using namespace generationtest;
using OrvAsset::Point;
using Draw = GenerationRandom::Draw;
using PathLine = GameStageGenerator::PathLine;

namespace {

// Two chunks of a 2 x 2 grid of 5-cell chunks, centred at (2, 2) and (7, y).
Grid2D<Point> Centres(int secondY) {
    Grid2D<Point> centres(2, 2);
    centres(0, 0) = {2, 2};
    centres(1, 0) = {7, 2};
    centres(1, 1) = {7, secondY};
    centres(0, 1) = {2, 7};
    return centres;
}

// Straight routes: no curve points, no noise; every widening test passes (noise 0, chance 1.0 on the
// first segment) unless the noise is set below.
GameStageGenerationAsset Straight() {
    GameStageGenerationAsset asset;
    asset.pathBezierPoint = {0, 0};
    asset.pathBezierPointNoise = {0, 0};
    asset.pathExpandNoise = {0.0f, 0.0f};
    return asset;
}

// One curve point per segment and no sideways shift.
GameStageGenerationAsset UnshiftedCurve() {
    GameStageGenerationAsset asset = Straight();
    asset.pathBezierPoint = {1, 1};
    asset.pathBezierShift = {0.0f, 0.0f};
    asset.pathBezierShiftNoise = {0.0f, 0.0f};
    return asset;
}

int CountGround(const LandscapeTileGrid& grid) {
    int count = 0;
    for (int x = 0; x < grid.Width(); ++x)
        for (int y = 0; y < grid.Height(); ++y) count += IsGround(grid, {x, y});
    return count;
}

}  // namespace

// The first segment's rectilinear route from (2, 2) to (7, 2) is widened on both sides at every step;
// the start cell itself is not part of the route.
TEST(TilePathTest, TheFirstRectilinearSegmentIsWidenedOnBothSides) {
    GenerationRandom rand(5);
    std::vector<Draw> trace;
    rand.SetTrace(&trace);
    const auto grid = GameStageGenerator::BuildTilePath(Straight(), {{0, 0}, {1, 0}}, Centres(7), 5, nullptr,
                                                        nullptr, rand);
    EXPECT_EQ(Picture(grid), (std::vector<std::string>{
                                 "..........",
                                 "..........",
                                 "..........",
                                 "..........",
                                 "..........",
                                 "..........",
                                 "...#####..",
                                 "...#####..",
                                 "...#####..",
                                 "..........",
                             }));
    // Path draws (curve count, shift), the segment's noise and direction, the bend, then four doubles per
    // route cell (noise and test for each side).
    ASSERT_EQ(trace.size(), 2u + 3u + 5u * 4u);
    EXPECT_EQ(trace[0], (Draw{Draw::Kind::Range, 0, 1}));
    EXPECT_EQ(trace[1].kind, Draw::Kind::Double);
    EXPECT_EQ(trace[2], (Draw{Draw::Kind::Range, 0, 1}));
    EXPECT_EQ(trace[3].kind, Draw::Kind::Double);
    EXPECT_EQ(trace[4].kind, Draw::Kind::Range);
}

// One control point and no shift: the middle point of the quadratic curve is the start itself, so the
// curve is the straight line, start cell included.
TEST(TilePathTest, OneControlPointWithoutShiftLiesOnTheStart) {
    const GameStageGenerationAsset asset = UnshiftedCurve();
    GenerationRandom rand(5);
    const auto grid =
        GameStageGenerator::BuildTilePath(asset, {{0, 0}, {1, 0}}, Centres(7), 5, nullptr, nullptr, rand);
    EXPECT_EQ(Picture(grid), (std::vector<std::string>{
                                 "..........",
                                 "..........",
                                 "..........",
                                 "..........",
                                 "..........",
                                 "..........",
                                 "..######..",
                                 "..######..",
                                 "..######..",
                                 "..........",
                             }));
}

// A diagonal curve from (2, 2) to (7, 7) without widening: each diagonal step adds one corner cell, so
// the line stays 4-connected: 6 diagonal cells and 5 corners.
TEST(TilePathTest, EveryDiagonalStepAddsOneCornerCell) {
    GameStageGenerationAsset asset = UnshiftedCurve();
    asset.pathExpandNoise = {-2.0f, -2.0f};
    for (int seed : {1, 2, 3}) {
        GenerationRandom rand(seed);
        const auto grid =
            GameStageGenerator::BuildTilePath(asset, {{0, 0}, {1, 1}}, Centres(7), 5, nullptr, nullptr, rand);
        EXPECT_EQ(CountGround(grid), 11) << "seed " << seed;
        for (int i = 2; i < 7; ++i) {
            EXPECT_TRUE(IsGround(grid, {i, i}));
            EXPECT_NE(IsGround(grid, {i + 1, i}), IsGround(grid, {i, i + 1}))
                << "seed " << seed << " step " << i;
        }
    }
}

// A segment on a neutral-wall line marks the cells it sets, except the chunk centres and what is set
// with them; without lines, set cells leave the positions instead.
TEST(TilePathTest, SegmentsOnNeutralWallLinesMarkTheirCells) {
    struct Case {
        std::vector<PathLine> lines;
        bool withLines;
        std::vector<Point> expected;
    };
    // (4, 6) lies off the route; (4, 2) on it.
    std::vector<Point> lined{{4, 6}};
    for (int x = 3; x <= 6; ++x)
        for (int y = 1; y <= 3; ++y) lined.push_back({x, y});
    const Case cases[] = {
        // The line listed either way round: the route from (2, 2) to (7, 2) and its widenings, but not the
        // end centre (7, 2) and the cells widened from it.
        {{{{1, 0}, {0, 0}}}, true, lined},
        {{{{0, 0}, {1, 0}}}, true, lined},
        {{{{0, 0}, {0, 1}}}, true, {{4, 2}, {4, 6}}},
        {{}, false, {{4, 6}}},
    };
    const auto byXY = [](Point a, Point b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
    for (const Case& c : cases) {
        OrderedPointSet positions;
        positions.Add({4, 6});
        positions.Add({4, 2});
        GenerationRandom rand(5);
        GameStageGenerator::BuildTilePath(Straight(), {{0, 0}, {1, 0}}, Centres(7), 5,
                                          c.withLines ? &c.lines : nullptr, &positions, rand);
        std::vector<Point> marked = positions.ToList();
        std::vector<Point> expected = c.expected;
        std::sort(marked.begin(), marked.end(), byXY);
        std::sort(expected.begin(), expected.end(), byXY);
        EXPECT_EQ(marked, expected);
    }
}

TEST(TilePathTest, APathOfOneChunkDrawsItsPathValuesAndSetsNothing) {
    GenerationRandom rand(5);
    std::vector<Draw> trace;
    rand.SetTrace(&trace);
    const auto grid =
        GameStageGenerator::BuildTilePath(Straight(), {{0, 0}}, Centres(7), 5, nullptr, nullptr, rand);
    EXPECT_EQ(grid.Width(), 10);
    EXPECT_EQ(CountGround(grid), 0);
    EXPECT_EQ(trace.size(), 2u);
}
