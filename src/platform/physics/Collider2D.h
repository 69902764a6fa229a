#pragma once

#include <cstddef>
#include <span>

#include "platform/scene/Component.h"
#include "platform/math/Vector2.h"
#include "platform/physics/RaycastHit2D.h"

class b2Body;
class b2Fixture;

namespace platform {

class PhysicsWorld;
class Rigidbody2D;

// A collider shape on a scene object. While enabled on an active object it is in the physics world:
// it moves with the nearest enabled Rigidbody2D on its object or a parent (the attached body), or,
// without one, stands as a static collider that follows its transform at each physics step. Its
// layer is its object's layer, read at each query, so a layer change counts at once. Trigger
// colliders push nothing but every query sees them.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);

    // The body the collider moves with, or null for a static collider or one not in the world.
    Rigidbody2D* AttachedRigidbody() const { return body_; }
    bool IsInWorld() const { return world_ != nullptr; }
    // The shape's centre as the physics world has it; the transform's position when not in the world.
    Vector2 WorldCenter() const;
    // The shape's radius in world units (scale does not change it).
    float WorldRadius() const { return ShapeRadius(); }

    // Sweeps the shape along direction over distance and writes the hits into results, nearest
    // first; colliders on the same body (and this one) are left out. Returns the number written.
    int Cast(Vector2 direction, std::span<RaycastHit2D> results, float distance, int layerMask = -1) const;
    // The colliders overlapping this one's shape, nearest centre first, into results; colliders
    // on the same body are left out. A collider not in the world overlaps nothing.
    int Overlap(std::span<Collider2D*> results, int layerMask = -1) const;

protected:
    Collider2D() = default;

    void OnEnable() override;
    void OnDisable() override;

    virtual float ShapeRadius() const = 0;
    // Tells the world that the shape changed so that it rebuilds the collider's fixture.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    PhysicsWorld* world_ = nullptr;
    Rigidbody2D* body_ = nullptr;
    b2Body* staticBody_ = nullptr;  // owned by the world: carries the collider when no body does
    b2Fixture* fixture_ = nullptr;
    Vector2 localOffset_;  // shape centre in the carrying body's frame
    float radius_ = 0.0f;  // ShapeRadius() as the fixture was last built, for the queries
    Vector2 syncedPosition_;
    size_t worldSlot_ = SIZE_MAX;
    bool isTrigger_ = false;
};

}  // namespace platform
