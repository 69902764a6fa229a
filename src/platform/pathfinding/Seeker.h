#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/scene/Component.h"
#include "platform/pathfinding/PathFinder.h"

namespace platform {

// An object's way of asking the active path finder for paths, with its traversable tags and tag
// penalties. One request at a time: a new one cancels the pending one, which is answered as
// failed. Once the seeker is destroyed its pending request is dropped without an answer, so a
// callback never reaches a dead object.
class Seeker final : public Component {
public:
    ~Seeker() override;

    uint32_t TraversableTags() const { return traversableTags_; }
    void SetTraversableTags(uint32_t tags) { traversableTags_ = tags; }
    const std::array<uint32_t, 32>& TagPenalties() const { return tagPenalties_; }
    void SetTagPenalties(const std::array<uint32_t, 32>& penalties) { tagPenalties_ = penalties; }

    // Null when no path finder is active: the request cannot start.
    std::shared_ptr<Path> StartPath(Vector2 start, Vector2 end, PathCallback callback,
                                    GraphMask graphs = GraphMask::Everything(),
                                    const NearestNodeConstraint& constraint = {});
    std::shared_ptr<Path> StartMultiTargetPath(Vector2 start, std::span<const Vector2> targets,
                                               PathCallback callback,
                                               GraphMask graphs = GraphMask::Everything(),
                                               const NearestNodeConstraint& constraint = {});
    // No request of this seeker waits for an answer.
    bool IsDone() const { return !pending_ || pending_->IsDone(); }
    void CancelCurrentPath();

protected:
    void OnDestroy() override;

private:
    friend class PathFinder;
    // Before the callback of a request of this seeker.
    void OnAnswered(const std::shared_ptr<Path>& path) {
        if (pending_ == path) pending_.reset();
    }

    std::shared_ptr<Path> Submit(PathRequest request);
    void DropPending();
    void CancelPending(const char* reason);

    uint32_t traversableTags_ = 0xFFFFFFFFu;
    std::array<uint32_t, 32> tagPenalties_{};
    std::shared_ptr<Path> pending_;
    std::shared_ptr<Seeker*> self_ = std::make_shared<Seeker*>(this);
};

}  // namespace platform
