#include "platform/pathfinding/GridSearch.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/pathfinding/GridGraph.h"

namespace platform {

namespace {

constexpr size_t kMaxGoalsForHeuristic = 64;  // beyond this the search runs as Dijkstra
constexpr uint64_t kMaxBucketWindow = (1u << 16) - 1;

}  // namespace

struct GridSearch::Setup {
    const uint8_t* grid;  // the graph's padded cells
    uint64_t traversable;
    const uint32_t* penalties;  // null when every penalty is 0
    int start;
    int stride;
    int width;
    uint64_t straight;
    uint64_t diagonal;
    bool eight;
    bool useHeuristic;
};

// The bucket list's tie key: the remaining estimate above the cell's bits.
struct GridSearch::BucketEntries {
    BucketOpenList& list;
    uint64_t window;
    int cellBits;
    void Reset(uint64_t f, uint64_t h, int cell) {
        list.Reset(window, f, (h << cellBits) | static_cast<uint64_t>(cell));
    }
    bool Empty() const { return list.Empty(); }
    void Push(uint64_t f, uint64_t h, int cell) {
        list.Push(f, (h << cellBits) | static_cast<uint64_t>(cell));
    }
    int Pop() { return static_cast<int>(list.Pop() & ((uint64_t{1} << cellBits) - 1)); }
};

struct GridSearch::HeapEntries {
    HeapOpenList& list;
    void Reset(uint64_t f, uint64_t h, int cell) { list.Reset(f, h, static_cast<uint32_t>(cell)); }
    bool Empty() const { return list.Empty(); }
    void Push(uint64_t f, uint64_t h, int cell) { list.Push(f, h, static_cast<uint32_t>(cell)); }
    int Pop() { return static_cast<int>(list.Pop()); }
};

void GridSearch::NextStamps() {
    if (closedStamp_ >= std::numeric_limits<uint32_t>::max() - 2) {
        // Wrapped: forget every old mark.
        for (Cell& cell : cells_) cell.stamp = 0;
        std::fill(goalMark_.begin(), goalMark_.end(), 0);
        closedStamp_ = 1;
    }
    openStamp_ = closedStamp_ + 1;
    closedStamp_ = openStamp_ + 1;
}

bool GridSearch::Run(const GridGraph& graph, int start, std::span<const int> goals, const Costs& costs,
                     std::vector<int>& path, int& reachedGoal) {
    path.clear();
    reachedGoal = -1;
    const int width = graph.layout_.width;
    const int depth = graph.layout_.depth;
    const int count = graph.NodeCount();
    if (start < 0 || start >= count || goals.empty()) return false;

    const int stride = width + 2;
    const size_t padded = static_cast<size_t>(stride) * static_cast<size_t>(depth + 2);
    if (cells_.size() < padded) {
        cells_.resize(padded, Cell{0, -1, 0});
        goalMark_.resize(padded, 0);
        goalOf_.resize(padded, -1);
    }
    NextStamps();

    auto pad = [stride, width](int node) { return (node / width + 1) * stride + node % width + 1; };
    goalAt_.clear();
    for (size_t i = 0; i < goals.size(); ++i) {
        if (goals[i] < 0 || goals[i] >= count) continue;
        const int cell = pad(goals[i]);
        const size_t c = static_cast<size_t>(cell);
        if (goalMark_[c] == openStamp_) continue;
        goalMark_[c] = openStamp_;
        goalOf_[c] = static_cast<int>(i);
        goalAt_.push_back({cell % stride, cell / stride});
    }
    if (goalAt_.empty()) return false;

    const uint32_t maxPenalty = *std::max_element(costs.tagPenalties.begin(), costs.tagPenalties.end());
    const Setup setup{graph.cells_.data(),
                      costs.traversableTags,
                      maxPenalty != 0 ? costs.tagPenalties.data() : nullptr,
                      pad(start),
                      stride,
                      width,
                      static_cast<uint64_t>(std::llround(1000.0 * graph.layout_.nodeSize)),
                      static_cast<uint64_t>(std::llround(1414.0 * graph.layout_.nodeSize)),
                      graph.Connections() == GridGraph::Neighbours::Eight,
                      goalAt_.size() <= kMaxGoalsForHeuristic};

    // The bucket list needs every step to cost something and every step's cost (with its penalty)
    // and every change of the estimate along a step bounded, and the estimate to fit above the
    // cell's bits. The octile estimate moves by at most a step's own cost as long as a diagonal
    // costs between one and two straight steps; then an entry's f lies between the f of the node
    // it came from and that plus two steps and a penalty.
    const uint64_t step = setup.eight ? setup.diagonal : setup.straight;
    const int cellBits = std::bit_width(padded);
    const uint64_t span = static_cast<uint64_t>(width) + static_cast<uint64_t>(depth) + 4;
    const uint64_t room = (uint64_t{1} << (64 - cellBits)) - 1;
    const bool consistent = !setup.useHeuristic || !setup.eight ||
                            (setup.straight <= setup.diagonal && setup.diagonal <= 2 * setup.straight);
    const bool fits = !setup.useHeuristic || step <= room / span;
    if (setup.straight >= 1 && consistent && fits && step <= kMaxBucketWindow &&
        maxPenalty <= kMaxBucketWindow && 2 * step + maxPenalty <= kMaxBucketWindow) {
        BucketEntries open{buckets_, 2 * step + maxPenalty, cellBits};
        return Dispatch(setup, open, path, reachedGoal);
    }
    HeapEntries open{heap_};
    return Dispatch(setup, open, path, reachedGoal);
}

// The plain search, one goal and no tag penalty, is the common one: it gets its own copy.
template <class OpenList>
bool GridSearch::Dispatch(const Setup& setup, OpenList& open, std::vector<int>& path, int& reachedGoal) {
    const bool plain = setup.useHeuristic && goalAt_.size() == 1 && setup.penalties == nullptr;
    if (setup.eight) {
        return plain ? Search<OpenList, true, true>(setup, open, path, reachedGoal)
                     : Search<OpenList, true, false>(setup, open, path, reachedGoal);
    }
    return plain ? Search<OpenList, false, true>(setup, open, path, reachedGoal)
                 : Search<OpenList, false, false>(setup, open, path, reachedGoal);
}

template <class OpenList, bool kEight, bool kPlain>
bool GridSearch::Search(const Setup& setup, OpenList& open, std::vector<int>& path, int& reachedGoal) {
    const int stride = setup.stride;
    const uint8_t* const grid = setup.grid;
    // Cells hold a tag below 32 or the blocked mark 32, whose bit is never set here.
    const uint64_t traversable = setup.traversable;
    auto passable = [grid, traversable](int cell) { return ((traversable >> grid[cell]) & 1u) != 0; };
    const uint32_t* const penalties = setup.penalties;
    const uint64_t straight = setup.straight;
    const uint64_t diagonal = setup.diagonal;
    const uint32_t openStamp = openStamp_;
    const uint32_t closedStamp = closedStamp_;
    Cell* const cells = cells_.data();
    const Goal* const goals = goalAt_.data();
    const size_t goalCount = setup.useHeuristic ? goalAt_.size() : 0;

    auto distance = [&](int dx, int dy) -> uint64_t {
        const uint64_t ax = static_cast<uint64_t>(std::abs(dx));
        const uint64_t ay = static_cast<uint64_t>(std::abs(dy));
        if constexpr (kEight) {
            const uint64_t lo = std::min(ax, ay);
            return straight * (std::max(ax, ay) - lo) + diagonal * lo;
        } else {
            return straight * (ax + ay);
        }
    };
    const int goalX = goals[0].x;
    const int goalY = goals[0].y;
    const int goalCell = goalY * stride + goalX;
    auto heuristic = [&](int x, int y) -> uint64_t {
        if constexpr (kPlain) {
            return distance(goalX - x, goalY - y);
        } else {
            if (goalCount == 0) return 0;
            uint64_t best = std::numeric_limits<uint64_t>::max();
            for (size_t i = 0; i < goalCount; ++i)
                best = std::min(best, distance(goals[i].x - x, goals[i].y - y));
            return best;
        }
    };

    const int first = setup.start;
    cells[first] = {0, -1, openStamp};
    const uint64_t h0 = heuristic(first % stride, first / stride);
    open.Reset(h0, h0, first);

    while (!open.Empty()) {
        const int current = open.Pop();
        Cell& here = cells[current];
        // A node's later entries are costlier, so it was expanded through its first one.
        if (here.stamp == closedStamp) continue;
        here.stamp = closedStamp;

        const bool reached =
            kPlain ? current == goalCell : goalMark_[static_cast<size_t>(current)] == openStamp;
        if (reached) {
            reachedGoal = goalOf_[static_cast<size_t>(current)];
            for (int n = current; n >= 0; n = cells[n].parent) {
                path.push_back((n / stride - 1) * setup.width + n % stride - 1);
            }
            std::reverse(path.begin(), path.end());
            return true;
        }

        const uint64_t straightReach = here.g + straight;
        const uint64_t diagonalReach = here.g + diagonal;
        const int y = current / stride;
        const int x = current - y * stride;
        auto relax = [&](int next, int nx, int ny, uint64_t reach) __attribute__((always_inline)) {
            Cell& there = cells[next];
            if (there.stamp == closedStamp) return;
            uint64_t cost = reach;
            if constexpr (!kPlain) {
                if (penalties != nullptr) cost += penalties[grid[next]];
            }
            if (there.stamp == openStamp && cost >= there.g) return;
            there = {cost, current, openStamp};
            const uint64_t h = heuristic(nx, ny);
            open.Push(cost + h, h, next);
        };
        // The neighbours in a fixed order: up, right, down, left, then the diagonals, each only
        // past two open sides so that no blocked corner is cut.
        const bool up = passable(current + stride);
        const bool right = passable(current + 1);
        const bool down = passable(current - stride);
        const bool left = passable(current - 1);
        if (up) relax(current + stride, x, y + 1, straightReach);
        if (right) relax(current + 1, x + 1, y, straightReach);
        if (down) relax(current - stride, x, y - 1, straightReach);
        if (left) relax(current - 1, x - 1, y, straightReach);
        if constexpr (kEight) {
            if (right && up && passable(current + 1 + stride))
                relax(current + 1 + stride, x + 1, y + 1, diagonalReach);
            if (right && down && passable(current + 1 - stride))
                relax(current + 1 - stride, x + 1, y - 1, diagonalReach);
            if (left && down && passable(current - 1 - stride))
                relax(current - 1 - stride, x - 1, y - 1, diagonalReach);
            if (left && up && passable(current - 1 + stride))
                relax(current - 1 + stride, x - 1, y + 1, diagonalReach);
        }
    }
    return false;
}

}  // namespace platform
