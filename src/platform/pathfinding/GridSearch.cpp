#include "platform/pathfinding/GridSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/pathfinding/GridGraph.h"

namespace platform {

namespace {

constexpr size_t kMaxGoalsForHeuristic = 64;  // beyond this the search runs as Dijkstra

struct Step {
    int dx;
    int dy;
    bool diagonal;
};
constexpr Step kSteps[] = {{0, 1, false}, {1, 0, false}, {0, -1, false}, {-1, 0, false},
                           {1, 1, true},  {1, -1, true}, {-1, -1, true}, {-1, 1, true}};

bool Later(const auto& a, const auto& b) {
    if (a.f != b.f) return a.f > b.f;
    if (a.h != b.h) return a.h > b.h;
    return a.node > b.node;
}

}  // namespace

bool GridSearch::Run(const GridGraph& graph, int start, std::span<const int> goals, const Costs& costs,
                     std::vector<int>& path, int& reachedGoal) {
    path.clear();
    reachedGoal = -1;
    const int width = graph.layout_.width;
    const int depth = graph.layout_.depth;
    const int count = graph.NodeCount();
    if (start < 0 || start >= count || goals.empty()) return false;

    // The buffers use a grid padded by one unpassable node on every side, so that neighbours
    // need no bounds test: padded index = (y + 1) × (width + 2) + x + 1.
    const int stride = width + 2;
    const size_t padded = static_cast<size_t>(stride) * static_cast<size_t>(depth + 2);
    // A graph of another shape may need the same size, but its border cells lie elsewhere.
    if (g_.size() != padded || stride_ != stride) {
        stride_ = stride;
        g_.assign(padded, 0);
        parent_.assign(padded, -1);
        seen_.assign(padded, 0);
        closed_.assign(padded, 0);
        goalOf_.assign(padded, -1);
        goalMark_.assign(padded, 0);
        pass_.assign(padded, 0);
        search_ = 0;
    }
    if (++search_ == 0) {
        // Wrapped: forget every old mark.
        std::fill(seen_.begin(), seen_.end(), 0);
        std::fill(closed_.begin(), closed_.end(), 0);
        std::fill(goalMark_.begin(), goalMark_.end(), 0);
        search_ = 1;
    }
    auto pad = [stride, width](int node) { return (node / width + 1) * stride + node % width + 1; };
    for (int y = 0; y < depth; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t i = graph.NodeIndex(x, y);
            pass_[static_cast<size_t>((y + 1) * stride + x + 1)] =
                graph.walkable_[i] != 0 && ((costs.traversableTags >> graph.tags_[i]) & 1u) != 0;
        }
    }

    const uint64_t straight = static_cast<uint64_t>(std::llround(1000.0 * graph.layout_.nodeSize));
    const uint64_t diagonal = static_cast<uint64_t>(std::llround(1414.0 * graph.layout_.nodeSize));
    const bool eight = graph.Connections() == GridGraph::Neighbours::Eight;

    std::vector<int>& goalNodes = goalNodes_;
    goalNodes.clear();
    for (size_t i = 0; i < goals.size(); ++i) {
        if (goals[i] < 0 || goals[i] >= count) continue;
        const size_t node = static_cast<size_t>(pad(goals[i]));
        if (goalMark_[node] != search_) {
            goalMark_[node] = search_;
            goalOf_[node] = static_cast<int>(i);
            goalNodes.push_back(static_cast<int>(node));
        }
    }
    if (goalNodes.empty()) return false;
    const bool useHeuristic = goalNodes.size() <= kMaxGoalsForHeuristic;

    auto heuristic = [&](int node) -> uint64_t {
        if (!useHeuristic) return 0;
        const int x = node % stride;
        const int y = node / stride;
        uint64_t best = std::numeric_limits<uint64_t>::max();
        for (int goal : goalNodes) {
            const uint64_t dx = static_cast<uint64_t>(std::abs(goal % stride - x));
            const uint64_t dy = static_cast<uint64_t>(std::abs(goal / stride - y));
            const uint64_t lo = std::min(dx, dy);
            const uint64_t hi = std::max(dx, dy);
            const uint64_t h = eight ? straight * (hi - lo) + diagonal * lo : straight * (dx + dy);
            best = std::min(best, h);
        }
        return best;
    };
    auto later = [](const Open& a, const Open& b) { return Later(a, b); };

    const int first = pad(start);
    open_.clear();
    g_[static_cast<size_t>(first)] = 0;
    parent_[static_cast<size_t>(first)] = -1;
    seen_[static_cast<size_t>(first)] = search_;
    const uint64_t h0 = heuristic(first);
    open_.push_back({h0, h0, first});

    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), later);
        const Open current = open_.back();
        open_.pop_back();
        const size_t ci = static_cast<size_t>(current.node);
        if (closed_[ci] == search_) continue;
        if (current.f - current.h != g_[ci]) continue;  // a stale entry: the node was reached cheaper
        closed_[ci] = search_;

        if (goalMark_[ci] == search_) {
            reachedGoal = goalOf_[ci];
            for (int n = current.node; n >= 0; n = parent_[static_cast<size_t>(n)]) {
                path.push_back((n / stride - 1) * width + n % stride - 1);
            }
            std::reverse(path.begin(), path.end());
            return true;
        }

        for (const Step& s : kSteps) {
            if (s.diagonal && (!eight || !pass_[ci + static_cast<size_t>(s.dx)] ||
                               !pass_[static_cast<size_t>(current.node + s.dy * stride)])) {
                continue;
            }
            const size_t ni = static_cast<size_t>(current.node + s.dx + s.dy * stride);
            if (!pass_[ni] || closed_[ni] == search_) continue;
            const uint64_t cost =
                g_[ci] + (s.diagonal ? diagonal : straight) +
                costs.tagPenalties[graph.tags_[static_cast<size_t>(
                    (static_cast<int>(ni) / stride - 1) * width + static_cast<int>(ni) % stride - 1)]];
            if (seen_[ni] == search_ && cost >= g_[ni]) continue;
            seen_[ni] = search_;
            g_[ni] = cost;
            parent_[ni] = current.node;
            const uint64_t h = heuristic(static_cast<int>(ni));
            open_.push_back({cost + h, h, static_cast<int>(ni)});
            std::push_heap(open_.begin(), open_.end(), later);
        }
    }
    return false;
}

}  // namespace platform
