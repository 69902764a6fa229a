#include "platform/pathfinding/PathFinder.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/device/Log.h"
#include "platform/pathfinding/Seeker.h"
#include "platform/scene/Time.h"

namespace platform {

PathFinder* PathFinder::active_ = nullptr;

namespace {

// Finished scans kept for the rescans to come.
constexpr size_t kFinishedScansKept = 4;
// The largest room every path takes because one answer was that long; longer answers grow their own path.
constexpr size_t kMostPathRoom = 1024;

uint64_t NextPathId() {
    static uint64_t next = 0;
    return ++next;
}

}  // namespace

PathFinder::~PathFinder() {
    if (active_ == this) active_ = nullptr;
    AbandonScans();
}

void PathFinder::Awake() { active_ = this; }

void PathFinder::OnDestroy() {
    if (active_ == this) active_ = nullptr;
    AbandonScans();
}

void PathFinder::AbandonScans() {
    // Whoever waits on a scan of graphs that are going away is let go.
    for (const auto& scan : scans_) {
        scan->failed_ = true;
        scan->done_ = true;
        scan->error_ = "The path finder was destroyed";
    }
    scans_.clear();
}

GridGraph* PathFinder::AddGridGraph(std::string name) {
    if (graphs_.size() >= static_cast<size_t>(kMaxGraphs)) {
        Log::Error("PathFinder: no room for graph \"" + name + "\"");
        return nullptr;
    }
    graphs_.push_back(std::make_unique<GridGraph>(std::move(name), static_cast<int>(graphs_.size())));
    return graphs_.back().get();
}

GridGraph* PathFinder::FindGraph(std::string_view name) const {
    for (const auto& graph : graphs_) {
        if (graph->Name() == name) return graph.get();
    }
    return nullptr;
}

// Scans

std::shared_ptr<ScanOperation> PathFinder::ScanAsync() {
    std::vector<GridGraph*> all;
    for (const auto& graph : graphs_) all.push_back(graph.get());
    auto operation = std::make_shared<ScanOperation>(std::move(all));
    if (!operation->IsDone()) scans_.push_back(operation);
    return operation;
}

std::shared_ptr<ScanOperation> PathFinder::ScanAsync(GridGraph& graph) {
    for (std::shared_ptr<ScanOperation>& finished : finishedScans_) {
        if (finished.use_count() != 1) continue;
        std::shared_ptr<ScanOperation> operation = std::move(finished);
        finished = std::move(finishedScans_.back());
        finishedScans_.pop_back();
        operation->Restart(graph);
        scans_.push_back(operation);
        return operation;
    }
    auto operation = std::make_shared<ScanOperation>(std::vector<GridGraph*>{&graph});
    scans_.push_back(operation);
    return operation;
}

std::shared_ptr<ScanOperation> PathFinder::Scan() {
    auto operation = ScanAsync();
    AdvanceScans(true);
    return operation;
}

std::shared_ptr<ScanOperation> PathFinder::Scan(GridGraph& graph) {
    auto operation = ScanAsync(graph);
    AdvanceScans(true);
    return operation;
}

void PathFinder::AdvanceScans(bool toTheEnd) {
    while (!scans_.empty()) {
        ScanOperation& operation = *scans_.front();
        if (operation.Step(scanNodesPerStep_)) {
            // A failed one keeps its reason for whoever holds it.
            if (finishedScans_.size() < kFinishedScansKept && !operation.Failed()) {
                finishedScans_.push_back(scans_.front());
            }
            scans_.pop_front();
            if (!toTheEnd) return;
            continue;
        }
        if (!toTheEnd) return;
    }
}

// Area updates

void PathFinder::UpdateGraphs(const GraphUpdate& update) { updates_.push_back(update); }

void PathFinder::FlushGraphUpdates() {
    if (!IsScanning()) ApplyGraphUpdates();
}

void PathFinder::ApplyGraphUpdates() {
    if (updates_.empty()) return;
    const auto updates = std::move(updates_);
    updates_.clear();
    for (const GraphUpdate& update : updates) {
        const int tag = update.setTag && *update.setTag < 32 ? static_cast<int>(*update.setTag) : -1;
        for (const auto& graph : graphs_) {
            if (update.graphs.Contains(graph->Index())) {
                graph->UpdateArea(update.min, update.max, update.updatePhysics, tag);
            }
        }
    }
}

// Requests

PathFinder::NearestNode PathFinder::GetNearest(Vector2 point, const NearestNodeConstraint& constraint,
                                               GraphMask graphs) const {
    NearestNode best;
    for (const auto& graph : graphs_) {
        if (!graphs.Contains(graph->Index())) continue;
        float distance = 0.0f;
        const int node = graph->Nearest(point, constraint, distance);
        if (node < 0 || (best && distance >= best.distance)) continue;
        best.graph = graph.get();
        best.x = node % graph->ScannedWidth();
        best.y = node / graph->ScannedWidth();
        best.position = graph->NodePosition(best.x, best.y);
        best.distance = distance;
    }
    return best;
}

std::shared_ptr<Path> PathFinder::NewPath() {
    // The kept paths from the cursor on are asked, going round once, whether anyone still holds them, so
    // a new path is made only when more are held than ever before. The cursor stays where the last free
    // one was found, so the looks of a run of requests add up to about one round.
    constexpr size_t kMostKept = 4096;
    for (size_t look = 0; look < paths_.size(); ++look) {
        pathCursor_ = (pathCursor_ + 1) % paths_.size();
        std::shared_ptr<Path>& kept = paths_[pathCursor_];
        if (kept.use_count() != 1) continue;
        Path& path = *kept;
        path.done_ = false;
        path.failed_ = false;
        path.error_.clear();
        path.points_.clear();
        path.targetIndex_ = -1;
        path.graphIndex_ = -1;
        path.nodeSize_ = 1.0f;
        return kept;
    }
    auto path = std::make_shared<Path>();
    path->points_.reserve(pathRoom_);
    if (paths_.size() < kMostKept) paths_.push_back(path);
    return path;
}

std::shared_ptr<Path> PathFinder::StartPath(PathRequest request) {
    if (request.targets.empty()) return nullptr;
    std::shared_ptr<Path> path = NewPath();
    path->id_ = NextPathId();
    path->startPoint_ = request.start;
    path->endPoint_ = request.targets.front();
    Pending pending;
    pending.path = path;
    pending.request = std::move(request);
    pending.frame = Time::FrameCount();
    requests_.push_back(std::move(pending));
    return path;
}

void PathFinder::Cancel(const std::shared_ptr<Path>& path, std::string reason, bool silent) {
    for (size_t i = answered_; i < requests_.size(); ++i) {
        Pending& pending = requests_[i];
        if (pending.path != path) continue;
        pending.cancelled = true;
        pending.silent = silent;
        pending.reason = std::move(reason);
        return;
    }
}

std::vector<Vector2> PathFinder::TakeTargetList() {
    if (spareTargets_.empty()) return {};
    std::vector<Vector2> list = std::move(spareTargets_.back());
    spareTargets_.pop_back();
    return list;
}

void PathFinder::KeepTargetList(std::vector<Vector2> list) {
    constexpr size_t kMostKept = 256;
    if (list.capacity() == 0 || spareTargets_.size() >= kMostKept) return;
    list.clear();
    spareTargets_.push_back(std::move(list));
}

void PathFinder::Update() {
    AdvanceScans(false);
    if (IsScanning()) return;
    ApplyGraphUpdates();
    AnswerRequests();
}

void PathFinder::AnswerRequests() {
    const int64_t frame = Time::FrameCount();
    // Requests made by the callbacks below wait for the next frame. Each is moved out before it is answered,
    // as a callback's new request may move the list.
    while (answered_ < requests_.size() && requests_[answered_].frame < frame) {
        Pending pending = std::move(requests_[answered_]);
        ++answered_;
        Path& path = *pending.path;
        if (pending.cancelled) {
            path.failed_ = true;
            path.error_ = std::move(pending.reason);
        } else {
            Search(pending.request, path);
        }
        path.done_ = true;
        if (!pending.silent) Answer(pending);
        if (active_ != this) return;  // a callback tore the scene down
        KeepTargetList(std::move(pending.request.targets));
    }
    requests_.erase(requests_.begin(), requests_.begin() + static_cast<std::ptrdiff_t>(answered_));
    answered_ = 0;
}

void PathFinder::Answer(Pending& pending) {
    const std::weak_ptr<Seeker*>& from = pending.request.seeker;
    const std::weak_ptr<Seeker*> none;
    // A request a seeker made holds its control block even once the seeker is gone.
    if (from.owner_before(none) || none.owner_before(from)) {
        const std::shared_ptr<Seeker*> seeker = from.lock();
        if (!seeker) return;  // its seeker is gone
        (*seeker)->OnAnswered(pending.path);
    }
    if (pending.request.callback) pending.request.callback(pending.path);
}

void PathFinder::Search(const PathRequest& request, Path& path) {
    const NearestNode start = GetNearest(request.start, request.constraint, request.graphMask);
    if (!start) {
        path.failed_ = true;
        path.error_ = "No walkable node near the start point";
        return;
    }
    const GridGraph& graph = *start.graph;
    path.graphIndex_ = graph.Index();
    path.nodeSize_ = graph.layout_.nodeSize;

    goals_.clear();
    goalTargets_.clear();
    for (size_t i = 0; i < request.targets.size(); ++i) {
        float distance = 0.0f;
        const int node = graph.Nearest(request.targets[i], request.constraint, distance);
        if (node < 0) continue;
        goals_.push_back(node);
        goalTargets_.push_back(static_cast<int>(i));
    }
    if (goals_.empty()) {
        path.failed_ = true;
        path.error_ = "No walkable node near the target point";
        return;
    }

    GridSearch::Costs costs;
    costs.traversableTags = request.traversableTags;
    costs.tagPenalties = request.tagPenalties;
    int reached = -1;
    const int startNode = start.y * graph.ScannedWidth() + start.x;
    if (!search_.Run(graph, startNode, goals_, costs, nodes_, reached)) {
        path.failed_ = true;
        path.error_ = "No path to the target";
        return;
    }
    path.targetIndex_ = goalTargets_[static_cast<size_t>(reached)];
    path.endPoint_ = request.targets[static_cast<size_t>(path.targetIndex_)];
    path.points_.clear();
    // Paths are recycled: one that must grow takes room for longer answers than this one, and at least the
    // room of the longest answer so far, which new paths take too; so the kept paths stop growing once the
    // longest answers of the battle have been given, instead of each at its own slightly longer one.
    if (path.points_.capacity() < nodes_.size()) {
        const size_t room = std::bit_ceil(nodes_.size());
        if (room > pathRoom_) pathRoom_ = std::min(room, kMostPathRoom);
        path.points_.reserve(std::max(room, pathRoom_));
    }
    for (int node : nodes_) {
        const Vector2 p = graph.NodePosition(node % graph.ScannedWidth(), node / graph.ScannedWidth());
        path.points_.push_back({p.x, p.y, 0.0f});
    }
}

}  // namespace platform
