#include "platform/pathfinding/Seeker.h"

namespace platform {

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
    if (PathFinder* finder = PathFinder::Active()) request.targets = finder->TakeTargetList();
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
    if (PathFinder* finder = PathFinder::Active()) request.targets = finder->TakeTargetList();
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
