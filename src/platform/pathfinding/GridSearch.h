#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class GridGraph;

// A* over a scanned grid graph, reusing its buffers from one search to the next.
//
// Costs are integers: 1000 per node size for a straight step, 1414 per node size for a diagonal
// one, plus the entered node's tag penalty. The heuristic is the octile (Manhattan for four
// neighbours) distance to the nearest goal, so the first goal taken off the open list is the
// cheapest to reach. The open list orders by estimated total, then by remaining estimate, then by
// node index, so equal paths always resolve the same way.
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
    struct Open {
        uint64_t f;
        uint64_t h;
        int node;
    };

    std::vector<uint64_t> g_;
    std::vector<int> parent_;
    std::vector<uint32_t> seen_;    // search number that last touched the node
    std::vector<uint32_t> closed_;  // search number that closed the node
    std::vector<int> goalOf_;       // for the current search: the goal's position, or -1
    std::vector<uint32_t> goalMark_;
    std::vector<uint8_t> pass_;  // walkable and of a traversable tag, for the current search
    std::vector<int> goalNodes_;
    std::vector<Open> open_;
    uint32_t search_ = 0;
    int stride_ = 0;
};

}  // namespace platform
