#include "platform/pathfinding/Seeker.h"

#include <algorithm>

namespace platform {

namespace {

// A request's target list, taken from the finder's answered ones. One that must grow takes room for the
// most points a battle search asks for around its target, so a kept list grows once.
std::vector<Vector2> TargetList(size_t count) {
    constexpr size_t kTargetRoom = 16;
    std::vector<Vector2> list;
    if (PathFinder* finder = PathFinder::Active()) list = finder->TakeTargetList();
    if (list.capacity() < count) list.reserve(std::max(count, kTargetRoom));
    return list;
}

}  // namespace

Seeker::~Seeker() { DropPending(); }

void Seeker::OnDestroy() { DropPending(); }

void Seeker::DropPending() {
    if (pending_ && !pending_->IsDone()) {
        if (PathFinder* finder = PathFinder::Active()) finder->Cancel(pending_, "Seeker destroyed", true);
    }
    pending_.reset();
    self_.reset();
}

std::shared_ptr<Path> Seeker::StartPath(Vector2 start, Vector2 end, PathCallback callback, GraphMask graphs,
                                        const NearestNodeConstraint& constraint) {
    PathRequest request;
    request.start = start;
    request.targets = TargetList(1);
    request.targets.push_back(end);
    request.graphMask = graphs;
    request.constraint = constraint;
    request.callback = std::move(callback);
    return Submit(std::move(request));
}

std::shared_ptr<Path> Seeker::StartMultiTargetPath(Vector2 start, std::span<const Vector2> targets,
                                                   PathCallback callback, GraphMask graphs,
                                                   const NearestNodeConstraint& constraint) {
    PathRequest request;
    request.start = start;
    request.targets = TargetList(targets.size());
    request.targets.assign(targets.begin(), targets.end());
    request.graphMask = graphs;
    request.constraint = constraint;
    request.callback = std::move(callback);
    return Submit(std::move(request));
}

void Seeker::CancelCurrentPath() { CancelPending("Canceled"); }

void Seeker::CancelPending(const char* reason) {
    if (pending_ && !pending_->IsDone()) {
        if (PathFinder* finder = PathFinder::Active()) finder->Cancel(pending_, reason);
    }
    pending_.reset();
}

std::shared_ptr<Path> Seeker::Submit(PathRequest request) {
    PathFinder* finder = PathFinder::Active();
    if (!finder || !self_) return nullptr;
    CancelPending("Canceled because a new path was requested");
    request.traversableTags = traversableTags_;
    request.tagPenalties = tagPenalties_;
    // The finder answers no one once this seeker is gone, and tells it of the answer first.
    request.seeker = self_;
    pending_ = finder->StartPath(std::move(request));
    return pending_;
}

}  // namespace platform
