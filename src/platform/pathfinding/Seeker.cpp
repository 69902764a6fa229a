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
    request.targets = {end};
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
    std::weak_ptr<Seeker*> self = self_;
    PathCallback callback = std::move(request.callback);
    request.callback = [self, callback = std::move(callback)](const std::shared_ptr<Path>& path) {
        const auto alive = self.lock();
        if (!alive) return;
        Seeker& seeker = **alive;
        if (seeker.pending_ == path) seeker.pending_.reset();
        if (callback) callback(path);
    };
    pending_ = finder->StartPath(std::move(request));
    return pending_;
}

}  // namespace platform
