/*
 * Moves an object along a path in steps of at most maxSpeed_ * dt. SetPath resets the progress,
 * and Update or FixedUpdate then calls Advance, depending on whether Body() finds a body in the
 * physics world at that moment. Advance skips waypoints already near enough, then moves toward the
 * next through the body or the transform.
 */
#include "platform/pathfinding/PathFollower.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

Rigidbody2D* PathFollower::Body() const {
    if (!body_) body_ = GetComponent<Rigidbody2D>();
    Rigidbody2D* body = body_.Get();
    return body && body->IsInWorld() ? body : nullptr;
}

void PathFollower::SetPath(std::shared_ptr<Path> path) {
    // Cleared before the check, so a rejected path also ends the reached state.
    reachedEnd_ = false;
    waypoint_ = 0;
    if (!path || path->Failed() || path->Points().empty()) {
        path_.reset();
        return;
    }
    path_ = std::move(path);
}

Vector2 PathFollower::SteeringTarget() const {
    if (!path_ || path_->Points().empty()) return Position();
    return path_->Points()[std::min(waypoint_, path_->Points().size() - 1)].XY();
}

Vector2 PathFollower::Position() const {
    if (Rigidbody2D* body = Body()) return body->Position();
    return GetTransform().Position().XY();
}

void PathFollower::Teleport(Vector2 position, bool clearPath) {
    if (Rigidbody2D* body = Body()) {
        body->SetPosition(position);
    } else {
        Transform& t = GetTransform();
        t.SetPosition({position.x, position.y, t.Position().z});
    }
    if (clearPath) SetPath(nullptr);
}

void PathFollower::Update() {
    if (!Body()) Advance(Time::DeltaTime());
}

void PathFollower::FixedUpdate() {
    if (Body()) Advance(Time::FixedDeltaTime());
}

void PathFollower::Advance(float dt) {
    // The negated comparisons also stop on NaN.
    if (!path_ || !canMove_ || reachedEnd_ || !(maxSpeed_ > 0.0f) || !(dt > 0.0f)) return;
    // The path's points may have been changed since it was set.
    const auto& points = path_->Points();
    if (points.empty()) return;
    const size_t last = points.size() - 1;
    waypoint_ = std::min(waypoint_, last);
    const Vector2 position = Position();
    // Several waypoints can be passed in one step, all measured from the same position. The last
    // is excluded, so it is walked to exactly.
    while (waypoint_ < last && (points[waypoint_].XY() - position).Magnitude() <= pickNextWaypointDistance_) {
        ++waypoint_;
    }
    const Vector2 offset = points[waypoint_].XY() - position;
    const float distance = offset.Magnitude();
    const float reach = maxSpeed_ * dt;
    Vector2 next;
    if (waypoint_ == last && distance <= reach) {
        next = points[last].XY();
        reachedEnd_ = true;
    } else {
        // distance is above zero here: it exceeds either the pick distance or reach. With reach
        // 0.1 and distance 0.5, the step is a fifth of offset.
        next = position + offset * (std::min(reach, distance) / distance);
    }
    if (Rigidbody2D* body = Body()) {
        body->MovePosition(next);
    } else {
        Transform& t = GetTransform();
        t.SetPosition({next.x, next.y, t.Position().z});
    }
}

}  // namespace platform
