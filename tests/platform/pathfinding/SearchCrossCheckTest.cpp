// Paths on random grids, folded into one digest per case and checked against the digests the
// first version of the search gave, so that work on its speed cannot change a single path. Each
// case scans a graph, searches, changes tags, re-tests an area and searches again, alternating with
// a graph of another shape on the same search.

#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "PathFixture.h"
#include "platform/math/Random.h"

using namespace platform;

namespace {

class SearchCrossCheckTest : public testsupport::PathFixture {
protected:
    struct Grid {
        GridGraph* graph = nullptr;
        std::vector<uint8_t> ground;  // what the ground test accepts, by node
    };

    void Fold(uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            digest ^= (value >> (8 * i)) & 0xFFu;
            digest *= 1099511628211ull;
        }
    }

    Grid& MakeGrid(const char* name) {
        Grid& grid = *grids.emplace_back(std::make_unique<Grid>());
        const int width = random.Next(1, 49);
        const int depth = random.Next(1, 33);
        const float sizes[] = {1.0f, 0.5f, 1.7f};
        const float size = sizes[random.Next(3)];
        grid.graph = finder->AddGridGraph(name);
        grid.graph->SetDimensions(width, depth, size);
        grid.graph->SetCenter({0.0f, 0.0f});
        if (random.Next(4) == 0) grid.graph->SetConnections(GridGraph::Neighbours::Four);
        const float blocked = random.NextFloat() * 0.45f;
        for (int i = 0; i < width * depth; ++i) grid.ground.push_back(random.NextFloat() < blocked ? 0 : 1);
        const Grid* self = &grid;
        grid.graph->SetGroundTest([self, width, depth, size](Vector2 p) {
            // The graph is centred on the origin.
            const int x = static_cast<int>(std::floor(p.x / size + static_cast<float>(width) * 0.5f));
            const int y = static_cast<int>(std::floor(p.y / size + static_cast<float>(depth) * 0.5f));
            return self->ground[static_cast<size_t>(y * width + x)] != 0;
        });
        finder->Scan(*grid.graph);
        RetagSome(grid, 10);
        return grid;
    }

    void RetagSome(const Grid& grid, int percent) {
        for (int y = 0; y < grid.graph->ScannedDepth(); ++y) {
            for (int x = 0; x < grid.graph->ScannedWidth(); ++x) {
                if (random.Next(100) < percent)
                    grid.graph->SetTag(x, y, static_cast<uint32_t>(random.Next(4)));
            }
        }
    }

    void Searches(const Grid& grid, int count) {
        const int nodes = grid.graph->NodeCount();
        for (int r = 0; r < count; ++r) {
            const int start = random.Next(nodes);
            std::vector<int> goals;
            const int kind = random.Next(10);
            const int goalCount = kind < 6   ? 1
                                  : kind < 9 ? random.Next(2, 6)
                                             : 70;  // 70: past the heuristic's limit
            for (int g = 0; g < goalCount; ++g) goals.push_back(random.Next(-1, nodes + 1));
            GridSearch::Costs costs;
            const uint32_t masks[] = {0xFFFFFFFFu, 0xFFFFFFFBu, 0x3u};
            costs.traversableTags = masks[random.Next(3)];
            // No penalties, small ones, or large ones (the search then takes its other open list).
            const int penalties[] = {0, 0, 3000, 200000};
            const int penaltyLimit = penalties[random.Next(4)];
            for (uint32_t& penalty : costs.tagPenalties)
                penalty = static_cast<uint32_t>(random.Next(penaltyLimit));
            std::vector<int> path;
            int reached = -2;
            const bool found = search.Run(*grid.graph, start, goals, costs, path, reached);
            Fold(found ? 1u : 0u);
            Fold(static_cast<uint64_t>(static_cast<int64_t>(reached)));
            Fold(path.size());
            for (int node : path) Fold(static_cast<uint64_t>(node));
        }
    }

    std::vector<std::unique_ptr<Grid>> grids;  // kept for their ground tests
    SeededRandom random{0};
    GridSearch search;
    uint64_t digest = 0;
};

TEST_F(SearchCrossCheckTest, RandomGridsGiveTheSamePathsAsBefore) {
    const uint64_t expected[] = {0x3da6bbac6fddfcba, 0x2a3aff37e13e901b, 0x6ac654fcbbabe6e3,
                                 0xa9730b24f817f544, 0xf2f876c12803ac6e, 0xd5506ba14d99a2d0,
                                 0xac54ab0e9f707acc, 0x8e888afde5ad5720, 0x5ec56fdee95dc8a9,
                                 0xccdafcbb1fc273c5, 0x30a5a92c8729bdee, 0xbdc008e3b963a692};
    for (size_t c = 0; c < std::size(expected); ++c) {
        random = SeededRandom(static_cast<int32_t>(1000 + c));
        digest = 14695981039346656037ull;
        Grid& first = MakeGrid("A");
        const Grid& second = MakeGrid("B");
        Searches(first, 20);
        Searches(second, 5);
        RetagSome(first, 20);
        Searches(first, 20);
        // The ground changes under an area, which is then re-tested.
        for (uint8_t& g : first.ground) {
            if (random.Next(5) == 0) g = static_cast<uint8_t>(1 - g);
        }
        GraphUpdate update;
        update.min = {-8.0f, -6.0f};
        update.max = {8.0f, 6.0f};
        update.graphs = GraphMask::FromGraphIndex(first.graph->Index());
        finder->UpdateGraphs(update);
        finder->FlushGraphUpdates();
        Searches(second, 5);
        Searches(first, 20);
        EXPECT_EQ(digest, expected[c]) << "case " << c << ": 0x" << std::hex << digest;
    }
}

}  // namespace
