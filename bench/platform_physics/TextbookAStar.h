#pragma once

#include <cstdint>
#include <vector>

namespace benchsupport {

// The textbook A* the grid search is measured against, on the same grid and the same costs (1000 a
// straight step, 1414 a diagonal one, never across a blocked corner): the octile heuristic, a binary
// heap of (estimate, node) pairs, and every buffer allocated per call. Returns the nodes from start
// to goal (empty when there is no path) and their cost.
std::vector<int> TextbookAStar(const std::vector<uint8_t>& walkable, int width, int depth, int start,
                               int goal, uint64_t& cost);

// The cost of a path of nodes with those steps.
uint64_t PathCost(const std::vector<int>& nodes, int width);

}  // namespace benchsupport
