/*
 * Finds a cheapest path on an eight-way grid with plain A*, and prices a given path by the same
 * step costs so that results of different searches can be compared. Nodes are indices counted row
 * by row, y * width + x. The search allocates its tables anew in each call and keeps no state
 * between calls.
 */
#include "TextbookAStar.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <queue>
#include <utility>

namespace benchsupport {

namespace {

// Integer costs in thousandths, with 1414 for the square root of 2, so sums are exact and can be
// compared with ==.
constexpr uint64_t kStraight = 1000;
constexpr uint64_t kDiagonal = 1414;

}  // namespace

std::vector<int> TextbookAStar(const std::vector<uint8_t>& walkable, int width, int depth, int start,
                               int goal, uint64_t& cost) {
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(depth);
    std::vector<uint64_t> g(count, std::numeric_limits<uint64_t>::max());
    std::vector<int> parent(count, -1);
    std::vector<uint8_t> closed(count, 0);
    using Entry = std::pair<uint64_t, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;

    const int gx = goal % width;
    const int gy = goal / width;
    // Cost on an empty grid: 5 across and 2 down is 3 straight and 2 diagonal steps, 5828. It
    // never overestimates.
    auto heuristic = [&](int node) {
        const uint64_t dx = static_cast<uint64_t>(std::abs(node % width - gx));
        const uint64_t dy = static_cast<uint64_t>(std::abs(node / width - gy));
        return kStraight * (std::max(dx, dy) - std::min(dx, dy)) + kDiagonal * std::min(dx, dy);
    };
    auto at = [&](int x, int y) { return walkable[static_cast<size_t>(y * width + x)] != 0; };

    g[static_cast<size_t>(start)] = 0;
    open.push({heuristic(start), start});
    while (!open.empty()) {
        const int node = open.top().second;
        open.pop();
        const size_t ni = static_cast<size_t>(node);
        // A node is pushed again whenever a cheaper way to it turns up, so older entries surface
        // later and are skipped here.
        if (closed[ni]) continue;
        closed[ni] = 1;
        if (node == goal) {
            std::vector<int> path;
            // The start keeps parent -1, which ends the walk back.
            for (int n = node; n >= 0; n = parent[static_cast<size_t>(n)]) path.push_back(n);
            std::reverse(path.begin(), path.end());
            cost = g[ni];
            return path;
        }
        const int x = node % width;
        const int y = node / width;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0) continue;
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= width || ny >= depth || !at(nx, ny)) continue;
                const bool diagonal = dx != 0 && dy != 0;
                // A diagonal step needs both cells beside it free, so paths don't cut wall
                // corners.
                if (diagonal && (!at(nx, y) || !at(x, ny))) continue;
                const int next = ny * width + nx;
                const size_t xi = static_cast<size_t>(next);
                if (closed[xi]) continue;
                const uint64_t reach = g[ni] + (diagonal ? kDiagonal : kStraight);
                if (reach >= g[xi]) continue;
                g[xi] = reach;
                parent[xi] = node;
                open.push({reach + heuristic(next), next});
            }
        }
    }
    // Goal unreachable: an empty path with cost 0. A start equal to the goal also costs 0, but
    // returns one node.
    cost = 0;
    return {};
}

// Expects consecutive nodes to be neighbours: a pair sharing a row or column counts as one
// straight step, another pair as one diagonal.
uint64_t PathCost(const std::vector<int>& nodes, int width) {
    uint64_t cost = 0;
    for (size_t i = 1; i < nodes.size(); ++i) {
        const bool straight =
            nodes[i] % width == nodes[i - 1] % width || nodes[i] / width == nodes[i - 1] / width;
        cost += straight ? kStraight : kDiagonal;
    }
    return cost;
}

}  // namespace benchsupport
