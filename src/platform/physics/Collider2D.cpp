/*
 * Puts a circle shape into the physics world while its component is enabled and hands casts and
 * overlaps to that world. AddCollider sets world_ and RemoveCollider clears it, so a null world_
 * means that there is nothing to leave or to ask. A shape edit goes through ShapeChanged to a
 * rebuilt fixture, while a trigger change updates the existing one.
 */
#include "platform/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "platform/scene/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

Collider2D::~Collider2D() {
    // The derived shape is already destroyed here, so this path must not reach ShapeRadius().
    // After an earlier OnDisable world_ is null and nothing is removed twice.
    if (world_) world_->RemoveCollider(*this);
}

void Collider2D::OnEnable() { PhysicsWorld::Current().AddCollider(*this); }

void Collider2D::OnDisable() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider2D::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (fixture_) {
        fixture_->SetSensor(trigger);
        // The world makes contacts of solid shapes only: the shape's pairs are sorted again.
        fixture_->Refilter();
    }
}

void Collider2D::ShapeChanged() {
    if (world_) world_->RebuildFixture(*this);
}

Vector2 Collider2D::WorldCenter() const {
    if (!fixture_) return GetTransform().Position().XY();
    const b2Vec2 p = fixture_->GetBody()->GetWorldPoint(b2Vec2(localOffset_.x, localOffset_.y));
    return {p.x, p.y};
}

int Collider2D::Cast(Vector2 direction, std::span<RaycastHit2D> results, float distance,
                     int layerMask) const {
    if (!world_) return 0;
    return world_->CircleCast(WorldCenter(), ShapeRadius(), direction, distance, results, layerMask, this);
}

int Collider2D::Overlap(std::span<Collider2D*> results, int layerMask) const {
    if (!world_) return 0;
    return world_->OverlapCollider(*this, results, layerMask);
}

}  // namespace platform
