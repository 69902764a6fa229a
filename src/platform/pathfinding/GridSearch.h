#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/pathfinding/OpenList.h"

namespace platform {

class GridGraph;

// A* over a scanned grid graph, reusing its buffers from one search to the next.
//
// Costs are integers: 1000 per node size for a straight step, 1414 per node size for a diagonal
// one, plus the entered node's tag penalty. The heuristic is the octile (Manhattan for four
// neighbours) distance to the nearest goal, so the first goal taken off the open list is the
// cheapest to reach. The open list orders by estimated total, then by remaining estimate, then by
// node index, so equal paths always resolve the same way.
//
// Nothing proportional to the grid is done per search: the graph keeps the padded cells the search
// reads, and the search's own marks are stamped with a number that changes at every search.
class GridSearch {
public:
    struct Costs {
        uint32_t traversableTags = 0xFFFFFFFFu;
        std::array<uint32_t, 32> tagPenalties{};
    };

    // The nodes from start to the first goal reached, and that goal's position in goals; false
    // when no goal can be reached. Nodes must be walkable and of a traversable tag to be entered.
    bool Run(const GridGraph& graph, int start, std::span<const int> goals, const Costs& costs,
             std::vector<int>& path, int& reachedGoal);

private:
    // Per padded cell. stamp is openStamp_ once the cell is reached in this search (g and parent are
    // then this search's), closedStamp_ once it is expanded; anything else means not yet reached.
    struct Cell {
        uint64_t g;
        int32_t parent;
        uint32_t stamp;
    };
    struct Goal {
        int x;
        int y;
    };
    struct Setup;
    struct BucketEntries;
    struct HeapEntries;

    void NextStamps();
    template <class OpenList>
    bool Dispatch(const Setup& setup, OpenList& open, std::vector<int>& path, int& reachedGoal);
    template <class OpenList, bool kEight, bool kOneGoal>
    bool Search(const Setup& setup, OpenList& open, std::vector<int>& path, int& reachedGoal);

    std::vector<Cell> cells_;
    std::vector<uint32_t> goalMark_;  // openStamp_ where a cell is a goal of this search
    std::vector<int> goalOf_;         // for those cells: the goal's position
    std::vector<Goal> goalAt_;        // the goal cells' padded coordinates
    BucketOpenList buckets_;          // the open list of nearly every search
    HeapOpenList heap_;               // of the rest (see Run)
    uint32_t openStamp_ = 0;
    uint32_t closedStamp_ = 1;
};

}  // namespace platform
