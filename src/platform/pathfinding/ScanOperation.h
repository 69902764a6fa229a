#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Routine.h"
#include "platform/pathfinding/GridGraph.h"

namespace platform {

// A scan of one or more graphs that the path finder advances by one step per frame (a bounded
// number of nodes), so a routine can wait on it: co_await *operation. Each graph's new nodes take
// effect together when that graph is done; a graph that cannot be scanned ends the operation
// as failed, with the reason, and keeps its previous nodes (graphs scanned before it keep theirs).
class ScanOperation final : public WaitObject {
public:
    explicit ScanOperation(std::vector<GridGraph*> graphs);

    bool IsDone() const { return done_; }
    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }
    // From 0 to 1 over every node of every graph; 1 once done.
    float Progress() const;

    bool KeepWaiting() override { return !done_; }

private:
    friend class PathFinder;

    // Starts over on one graph, keeping the room of the last scan's lists.
    void Restart(GridGraph& graph);
    void CountNodes();

    // Tests up to budget nodes; true once the operation is over.
    bool Step(int budget);

    std::vector<GridGraph*> graphs_;
    size_t current_ = 0;
    bool begun_ = false;
    GridGraph::Layout layout_;
    std::vector<uint8_t> walkable_;
    size_t cursor_ = 0;
    int64_t nodesDone_ = 0;
    int64_t nodesTotal_ = 0;
    bool done_ = false;
    bool failed_ = false;
    std::string error_;
};

}  // namespace platform
