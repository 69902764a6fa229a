/*
 * Scans graphs in slices: each Step tests nodes until its budget is spent, and cursor_, current_
 * and begun_ carry the position to the next call. A graph's layout is planned once, its results
 * gather in walkable_, and Commit hands them over only when every node is tested.
 */
#include "platform/pathfinding/ScanOperation.h"

#include <algorithm>

#include "platform/physics/PhysicsWorld.h"

namespace platform {

ScanOperation::ScanOperation(std::vector<GridGraph*> graphs) : graphs_(std::move(graphs)) { CountNodes(); }

void ScanOperation::CountNodes() {
    nodesTotal_ = 0;
    for (const GridGraph* graph : graphs_) {
        // Widened before multiplying, so large grids don't overflow int; negative sizes count as
        // zero.
        nodesTotal_ += static_cast<int64_t>(std::max(graph->Width(), 0)) * std::max(graph->Depth(), 0);
    }
    if (graphs_.empty()) done_ = true;
}

void ScanOperation::Restart(GridGraph& graph) {
    graphs_.assign(1, &graph);
    current_ = 0;
    begun_ = false;
    cursor_ = 0;
    nodesDone_ = 0;
    done_ = false;
    failed_ = false;
    error_.clear();
    CountNodes();
}

float ScanOperation::Progress() const {
    if (done_ || nodesTotal_ <= 0) return done_ ? 1.0f : 0.0f;
    // The total comes from sizes read before the layouts were planned, so the ratio is capped.
    return std::min(static_cast<float>(nodesDone_) / static_cast<float>(nodesTotal_), 1.0f);
}

bool ScanOperation::Step(int budget) {
    if (done_) return true;
    // Transforms moved since the last physics step count for the scan.
    PhysicsWorld::Current().SyncTransforms();
    budget = std::max(budget, 1);
    while (budget > 0 && current_ < graphs_.size()) {
        GridGraph& graph = *graphs_[current_];
        if (!begun_) {
            // A failed plan ends the whole operation; later graphs are not scanned.
            if (!graph.PlanLayout(layout_, error_)) {
                failed_ = true;
                done_ = true;
                return true;
            }
            walkable_.assign(static_cast<size_t>(layout_.width) * static_cast<size_t>(layout_.depth), 0);
            cursor_ = 0;
            begun_ = true;
        }
        const size_t end = std::min(walkable_.size(), cursor_ + static_cast<size_t>(budget));
        for (; cursor_ < end; ++cursor_) {
            // Row by row: with width 10, cursor 23 is x 3, y 2, its centre 3.5 and 2.5 node sizes
            // from the origin.
            const int x = static_cast<int>(cursor_ % static_cast<size_t>(layout_.width));
            const int y = static_cast<int>(cursor_ / static_cast<size_t>(layout_.width));
            const Vector2 center =
                layout_.origin + Vector2{(static_cast<float>(x) + 0.5f) * layout_.nodeSize,
                                         (static_cast<float>(y) + 0.5f) * layout_.nodeSize};
            walkable_[cursor_] = graph.TestNode(center, layout_.nodeSize) ? 1 : 0;
            --budget;
            ++nodesDone_;
        }
        if (cursor_ == walkable_.size()) {
            graph.Commit(layout_, walkable_);
            // Makes the next graph plan its own layout, within this step if budget remains.
            begun_ = false;
            ++current_;
        }
    }
    done_ = current_ == graphs_.size();
    return done_;
}

}  // namespace platform
