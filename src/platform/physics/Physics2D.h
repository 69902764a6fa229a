#pragma once

#include <span>

#include "platform/math/Vector2.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit2D.h"

namespace platform {

class Collider2D;

// The game's entry to the physics world's queries. Each writes into the caller's buffer and
// returns how many entries it wrote; the order and the rules are PhysicsWorld's: nearest first
// (then creation order), triggers included, at most the buffer's size.
class Physics2D {
public:
    static constexpr int kAllLayers = -1;
    static constexpr float kMaxDistance = PhysicsWorld::kMaxDistance;

    static int OverlapPoint(Vector2 point, std::span<Collider2D*> results, int layerMask = kAllLayers);
    static int OverlapCircle(Vector2 center, float radius, std::span<Collider2D*> results,
                             int layerMask = kAllLayers);
    // A box of the given size centred on center, turned counter-clockwise by angleDegrees.
    static int OverlapBox(Vector2 center, Vector2 size, float angleDegrees, std::span<Collider2D*> results,
                          int layerMask = kAllLayers);
    static int OverlapCollider(const Collider2D& collider, std::span<Collider2D*> results,
                               int layerMask = kAllLayers);

    // The nearest hit along the ray, or an empty hit. A zero direction only finds what holds the origin.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kMaxDistance,
                                int layerMask = kAllLayers);
    static int RaycastAll(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                          float distance = kMaxDistance, int layerMask = kAllLayers);
    // Sweeps a circle; with a zero direction it is an overlap at the origin, every hit at distance 0.
    static int CircleCast(Vector2 origin, float radius, Vector2 direction, std::span<RaycastHit2D> results,
                          float distance = kMaxDistance, int layerMask = kAllLayers);

    // Makes the world take over transforms moved by hand now instead of at the next step.
    static void SyncTransforms();
};

}  // namespace platform
