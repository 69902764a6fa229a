#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "battle/stage/generation/GameStageGenerator.h"
#include "battle/stage/generation/GenerationRandom.h"
#include "battle/stage/generation/PointScratch.h"

using OrvAsset::Point;
using ChunkType = GameStageGenerator::ChunkType;

namespace {

Grid2D<ChunkType> Chunks(int columns, int rows, Point start, Point end) {
    Grid2D<ChunkType> chunks(columns, rows, ChunkType::None);
    chunks[start] = ChunkType::Start;
    chunks[end] = ChunkType::End;
    return chunks;
}

GameStageGenerationAsset PathLength(int min, int max) {
    GameStageGenerationAsset asset;
    asset.chunkPathLength = {min, max};
    return asset;
}

}  // namespace

// The length window: the minimum is raised to 3, the maximum cut to the chunk count - 1 (on 2 x 2, 6..8
// becomes 6 and 3, swapped to 3..6), then widened by offset / 4 below and offset above.
TEST(ChunkPathTest, AcceptsWalksWhoseLengthLiesInTheWindow) {
    struct Case {
        int columns, rows;
        Point end;
        int minLength, maxLength, lengthOffset;
        std::optional<size_t> count;  // none: no walk fits
    };
    const Case cases[] = {
        // 2 x 2, End beside Start: End may be entered from the third chunk on, so the only walk has 4.
        {2, 2, {1, 0}, 6, 8, 0, 4},
        // End across the diagonal: every walk is stuck after 2 chunks, below the minimum of 3 ...
        {2, 2, {1, 1}, 6, 8, 0, std::nullopt},
        {2, 2, {1, 1}, 6, 8, 3, std::nullopt},
        // ... until the slack below (offset >> 2) reaches 1.
        {2, 2, {1, 1}, 6, 8, 4, 2},
        {2, 2, {1, 1}, 6, 8, 8, 2},
        // One column of 6: the only walk has 6 chunks, over a window of 3..3 until the slack above is 3.
        {1, 6, {0, 5}, 3, 3, 2, std::nullopt},
        {1, 6, {0, 5}, 3, 3, 3, 6},
    };
    for (const Case& c : cases) {
        auto chunks = Chunks(c.columns, c.rows, {0, 0}, c.end);
        GenerationRandom rand(11);
        FloodScratch scratch;
        const auto path = GameStageGenerator::BuildChunkPath(PathLength(c.minLength, c.maxLength), chunks,
                                                             rand, c.lengthOffset, scratch);
        ASSERT_EQ(path.has_value(), c.count.has_value())
            << c.columns << "x" << c.rows << " offset " << c.lengthOffset;
        if (!path) continue;
        EXPECT_EQ(path->size(), *c.count);
        EXPECT_EQ(path->front(), Point(0, 0));
        EXPECT_TRUE(scratch.searchPoints.Empty());
        EXPECT_TRUE(scratch.searchPointSet.Empty());
    }
}

TEST(ChunkPathTest, TheReturnedPathStaysMarkedAsRoad) {
    auto chunks = Chunks(2, 2, {0, 0}, {1, 0});
    GenerationRandom rand(3);
    FloodScratch scratch;
    const auto path = GameStageGenerator::BuildChunkPath(PathLength(6, 8), chunks, rand, 0, scratch);
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, (std::vector<Point>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    EXPECT_EQ(chunks(0, 0), ChunkType::Start);
    EXPECT_EQ(chunks(0, 1), ChunkType::Road);
    EXPECT_EQ(chunks(1, 1), ChunkType::Road);
    EXPECT_EQ(chunks(1, 0), ChunkType::End);
}

// Start (1, 0), End (2, 1) on 3 x 2: after Start -> (1, 1) the chunk (0, 1) is free but walled in by Start
// and the road, so no walk may step there (it would then stop on (0, 0) with 4 chunks, inside the window).
TEST(ChunkPathTest, NeverStepsOntoAChunkFromWhichEndCannotBeReached) {
    int found = 0;
    for (int seed = 0; seed < 300; ++seed) {
        auto chunks = Chunks(3, 2, {1, 0}, {2, 1});
        GenerationRandom rand(seed);
        FloodScratch scratch;
        const auto path = GameStageGenerator::BuildChunkPath(PathLength(3, 5), chunks, rand, 0, scratch);
        if (!path) continue;
        ++found;
        EXPECT_EQ(path->back(), Point(2, 1)) << "seed " << seed;
        for (size_t i = 2; i < path->size(); ++i)
            EXPECT_FALSE((*path)[i - 1] == Point(1, 1) && (*path)[i] == Point(0, 1)) << "seed " << seed;
    }
    EXPECT_GT(found, 0);
}

TEST(ChunkPathTest, AGridWithoutAStartGivesNoPath) {
    Grid2D<ChunkType> chunks(3, 3, ChunkType::None);
    GenerationRandom rand(1);
    FloodScratch scratch;
    EXPECT_FALSE(GameStageGenerator::BuildChunkPath(PathLength(3, 5), chunks, rand, 0, scratch));
}
