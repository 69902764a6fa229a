#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/math/Vector2.h"
#include "platform/pathfinding/GraphMask.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/GridSearch.h"
#include "platform/pathfinding/NearestNodeConstraint.h"
#include "platform/pathfinding/PathCallback.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/ScanOperation.h"

namespace platform {

class Seeker;

struct PathRequest {
    Vector2 start;
    // One target for a point-to-point path; several for a path to whichever is reached first.
    std::vector<Vector2> targets;
    GraphMask graphMask = GraphMask::Everything();
    uint32_t traversableTags = 0xFFFFFFFFu;
    std::array<uint32_t, 32> tagPenalties{};
    // Which nodes may stand for the start and the targets.
    NearestNodeConstraint constraint;
    PathCallback callback;
    // Set by a seeker: once it is gone the answer reaches no one, and while it lives it hears of the answer
    // before the callback.
    std::weak_ptr<Seeker*> seeker;
};

// Re-tests the nodes whose squares touch the area (min and max corners, world units) and, with a
// tag, gives them that tag.
struct GraphUpdate {
    Vector2 min;
    Vector2 max;
    GraphMask graphs = GraphMask::Everything();
    bool updatePhysics = true;
    std::optional<uint32_t> setTag;
};

// The scene's path finder: its grid graphs, their scans and every path request. The active one is
// the last woken; requests go to it.
//
// Each frame (Update) it advances the running scan by one step of at most ScanNodesPerStep nodes.
// While no scan runs or waits it then applies the queued area updates and answers, in the order
// they were made, the path requests made in earlier frames. A request is therefore never answered
// in the frame it was made, and one made while a scan runs waits for the scan; none is dropped.
// Scans run one at a time in the order asked.
//
// A request takes, among the graphs of its mask, the node nearest its start that meets its
// constraint (ties: the lower graph index), then the same kind of node for each target in that
// graph, and searches between them (GridSearch). It fails when no node can stand for the start,
// none for any target, or no target can be reached.
class PathFinder final : public Component {
public:
    static constexpr int kMaxGraphs = 32;
    static constexpr int kDefaultScanNodesPerStep = 1024;

    static PathFinder* Active() { return active_; }

    ~PathFinder() override;

    // Null once kMaxGraphs graphs exist.
    GridGraph* AddGridGraph(std::string name);
    const std::vector<std::unique_ptr<GridGraph>>& Graphs() const { return graphs_; }
    GridGraph* FindGraph(std::string_view name) const;

    bool IsScanning() const { return !scans_.empty(); }
    std::shared_ptr<ScanOperation> ScanAsync();
    std::shared_ptr<ScanOperation> ScanAsync(GridGraph& graph);
    // Carries out the scans already asked, then this one, before returning.
    std::shared_ptr<ScanOperation> Scan();
    std::shared_ptr<ScanOperation> Scan(GridGraph& graph);
    int ScanNodesPerStep() const { return scanNodesPerStep_; }
    void SetScanNodesPerStep(int nodes) { scanNodesPerStep_ = nodes > 0 ? nodes : 1; }

    void UpdateGraphs(const GraphUpdate& update);
    // Applies the queued area updates now, unless a scan runs (then they wait for it).
    void FlushGraphUpdates();

    struct NearestNode {
        const GridGraph* graph = nullptr;
        int x = -1;
        int y = -1;
        Vector2 position;
        float distance = 0.0f;
        explicit operator bool() const { return graph != nullptr; }
    };
    NearestNode GetNearest(Vector2 point, const NearestNodeConstraint& constraint = {},
                           GraphMask graphs = GraphMask::Everything()) const;

    // Queues the request; the callback gets the path when it is answered. Null (and no callback)
    // when the request has no target.
    std::shared_ptr<Path> StartPath(PathRequest request);
    // The path is answered as failed with the reason, without a search; nothing when it is
    // already answered. With silent, its callback is not called at all.
    void Cancel(const std::shared_ptr<Path>& path, std::string reason, bool silent = false);
    // An empty target list with the room of an answered request's, for the next request to fill.
    std::vector<Vector2> TakeTargetList();
    size_t PendingPathCount() const { return requests_.size() - answered_; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Pending {
        std::shared_ptr<Path> path;
        PathRequest request;
        int64_t frame = 0;
        bool cancelled = false;
        bool silent = false;
        std::string reason;
    };

    void AdvanceScans(bool toTheEnd);
    void AbandonScans();
    void ApplyGraphUpdates();
    void AnswerRequests();
    void Search(const PathRequest& request, Path& path);
    std::shared_ptr<Path> NewPath();
    void Answer(Pending& pending);
    void KeepTargetList(std::vector<Vector2> list);

    static PathFinder* active_;

    std::vector<std::unique_ptr<GridGraph>> graphs_;
    std::deque<std::shared_ptr<ScanOperation>> scans_;
    // Finished scans, each started again once its waiters have let it go.
    std::vector<std::shared_ptr<ScanOperation>> finishedScans_;
    std::vector<GraphUpdate> updates_;
    // In the order made; the first answered_ of them are answered and wait to be dropped. A list that keeps
    // its room, as a queue of records this large would allocate a block per request.
    std::vector<Pending> requests_;
    size_t answered_ = 0;
    // The target lists of answered requests, emptied, so a steady stream of requests allocates none.
    std::vector<std::vector<Vector2>> spareTargets_;
    // Paths handed out, each taken again once its holders have let it go, with its points' room.
    std::vector<std::shared_ptr<Path>> paths_;
    size_t pathCursor_ = 0;
    // The room of a path's points when it is made or must grow (the longest answer so far, within a bound;
    // most answers on a battle map are shorter than the first).
    size_t pathRoom_ = 32;
    int scanNodesPerStep_ = kDefaultScanNodesPerStep;
    GridSearch search_;
    std::vector<int> goals_;
    std::vector<int> goalTargets_;
    std::vector<int> nodes_;
};

}  // namespace platform
