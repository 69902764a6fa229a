/*
 * Checks how two chunk paths become a graph of connected chunks and which connections may then be
 * cut by neutral walls. The run is set up by hand: both paths are united into per-chunk nodes and
 * a list of lines, then BuildNeutralWallPaths tries to cut lines, and the tests read the cuts, the
 * node flags or the random draws.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GenerationFixture.h"

using namespace generationtest;
using OrvAsset::Point;
using Draw = GenerationRandom::Draw;
using PathLine = GameStageGenerator::PathLine;
using PathNode = GameStageGenerator::PathNode;

namespace {

// A run on a 2 x 2 chunk grid whose two chunk paths are given; End is their last chunk.
GenerationRun Paths(std::vector<Point> main, std::vector<Point> extra, float chance = 1.0f) {
    GenerationRun run(Param("t", 17));
    run.cx = 2;
    run.cy = 2;
    // Equal ends pin the chance: at 1 only the connectivity rule can spare a line, at 0 none is
    // cut.
    run.asset.neutralWallPath = {chance, chance};
    run.chunkPath = std::move(main);
    run.chunkPathExtra = std::move(extra);
    run.UniteChunkPaths(run.chunkPath, run.chunkPathExtra);
    // Read from the run, since main has been moved from; the main path must not be empty.
    run.endChunkPoint = run.chunkPath.back();
    return run;
}

}  // namespace

TEST(ChunkConnectionsTest, NodesPointTowardsTheirNeighbours) {
    struct Case {
        Point next;
        bool up, down, left, right;
    };
    // Up is y + 1: from (3, 3), the neighbour (3, 4) sets up alone.
    const Case cases[] = {
        {{3, 4}, true, false, false, false},
        {{3, 2}, false, true, false, false},
        {{2, 3}, false, false, true, false},
        {{4, 3}, false, false, false, true},
    };
    for (const Case& c : cases) {
        PathNode node({3, 3});
        node.Add(c.next);
        EXPECT_EQ(node.up, c.up);
        EXPECT_EQ(node.down, c.down);
        EXPECT_EQ(node.left, c.left);
        EXPECT_EQ(node.right, c.right);
        node.Remove(c.next);
        EXPECT_FALSE(node.up || node.down || node.left || node.right);
    }
    const PathLine line{{1, 2}, {3, 4}};
    EXPECT_NE(line, (PathLine{{3, 4}, {1, 2}}));
    // For this line: (9 * 397) ^ 19 = 3573 ^ 19 = 3558.
    EXPECT_EQ(line.GetHashCode(), ((1 ^ (2 << 2)) * 397) ^ (3 ^ (4 << 2)));
}

// The shared path is a chain of two lines, so cutting either would part start from end, even at
// chance 1.
TEST(ChunkConnectionsTest, IdenticalPathsCutNothing) {
    GenerationRun run = Paths({{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {1, 0}, {1, 1}});
    run.BuildNeutralWallPaths();
    EXPECT_TRUE(run.neutralWallPaths.empty());
    // Every connection is restored.
    EXPECT_TRUE(run.pathNodes(0, 0).right);
    EXPECT_TRUE(run.pathNodes(1, 0).left && run.pathNodes(1, 0).up);
    EXPECT_TRUE(run.pathNodes(1, 1).down);
    // A line listed once, whichever way the second path runs it.
    EXPECT_EQ(run.allPathLines.size(), 2u);
}

TEST(ChunkConnectionsTest, ALoopOfTwoPathsKeepsAtMostOneCut) {
    for (int seed = 0; seed < 20; ++seed) {
        GenerationRun run = Paths({{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {0, 1}, {1, 1}});
        run.rand = GenerationRandom(seed);
        run.BuildNeutralWallPaths();
        ASSERT_EQ(run.neutralWallPaths.size(), 1u) << "seed " << seed;
        // The loop's four connections less the cut one.
        int flags = 0;
        for (int x = 0; x < 2; ++x) {
            for (int y = 0; y < 2; ++y) {
                const PathNode& node = run.pathNodes(x, y);
                flags += node.up + node.down + node.left + node.right;
            }
        }
        // Each connection is flagged in the nodes at both its ends, so the three left count 6. A
        // second cut would part the chain that remains.
        EXPECT_EQ(flags, 2 * 3);
    }
}

TEST(ChunkConnectionsTest, ANeverChanceStillDrawsTwoDoublesPerLine) {
    GenerationRun run = Paths({{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {0, 1}, {1, 1}}, 0.0f);
    std::vector<Draw> trace;
    // Traced from here on, so the draws are those of BuildNeutralWallPaths alone.
    run.rand.SetTrace(&trace);
    run.BuildNeutralWallPaths();
    EXPECT_TRUE(run.neutralWallPaths.empty());
    // The shuffle of the four lines, then two doubles for each.
    std::vector<Draw> expected{
        {Draw::Kind::Below, 0, 4}, {Draw::Kind::Below, 0, 3}, {Draw::Kind::Below, 0, 2}};
    expected.insert(expected.end(), 8, Draw{Draw::Kind::Double, 0, 0});
    EXPECT_EQ(trace, expected);
}

// The end (5, 5) lies outside the 2 x 2 grid, so even this loop, which loses a line with a
// reachable end, stays whole.
TEST(ChunkConnectionsTest, AnEndOffThePathsCutsNothing) {
    GenerationRun run = Paths({{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {0, 1}, {1, 1}});
    run.endChunkPoint = {5, 5};
    run.BuildNeutralWallPaths();
    EXPECT_TRUE(run.neutralWallPaths.empty());
}
