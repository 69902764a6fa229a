#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/pathfinding/Path.h"

namespace platform {

class Rigidbody2D;

// Walks its object along a path at up to MaxSpeed world units per second, in x and y (z and the
// rotation are left alone). With a Rigidbody2D on the object it moves the body through
// MovePosition on each fixed step, so that bodies in the way push back; otherwise it moves the
// transform each frame. A waypoint is passed once the object is within PickNextWaypointDistance
// of it; the last one is walked to exactly, and then ReachedEndOfPath holds until the next path.
class PathFollower final : public Component {
public:
    float MaxSpeed() const { return maxSpeed_; }
    void SetMaxSpeed(float speed) { maxSpeed_ = speed > 0.0f ? speed : 0.0f; }
    bool CanMove() const { return canMove_; }
    void SetCanMove(bool canMove) { canMove_ = canMove; }
    float PickNextWaypointDistance() const { return pickNextWaypointDistance_; }
    void SetPickNextWaypointDistance(float distance) {
        pickNextWaypointDistance_ = distance > 0.0f ? distance : 0.0f;
    }

    // A failed or null path stops the follower where it stands.
    void SetPath(std::shared_ptr<Path> path);
    const std::shared_ptr<Path>& CurrentPath() const { return path_; }
    bool HasPath() const { return path_ != nullptr; }
    bool ReachedEndOfPath() const { return reachedEnd_; }
    // The waypoint the follower walks to, or its own position without a path.
    Vector2 SteeringTarget() const;

    Vector2 Position() const;
    // Puts the object (and its body) at position at once.
    void Teleport(Vector2 position, bool clearPath = true);

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    void Advance(float dt);
    // The object's body while it is in the physics world, else null.
    Rigidbody2D* Body() const;

    float maxSpeed_ = 1.0f;
    bool canMove_ = true;
    float pickNextWaypointDistance_ = 1.0f;
    std::shared_ptr<Path> path_;
    size_t waypoint_ = 0;
    bool reachedEnd_ = false;
    mutable Ref<Rigidbody2D> body_;
};

}  // namespace platform
