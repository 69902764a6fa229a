/*
 * Forwards static queries to the current PhysicsWorld, which does the search, the ranking and the
 * writing into the caller's buffer. The world is fetched anew at each call, so no state is kept
 * here. The ray and circle casts take results before distance while the world takes them the other
 * way round, so the two change places on the way.
 */
#include "platform/physics/Physics2D.h"

namespace platform {

int Physics2D::OverlapPoint(Vector2 point, std::span<Collider2D*> results, int layerMask) {
    return PhysicsWorld::Current().OverlapPoint(point, results, layerMask);
}

int Physics2D::OverlapCircle(Vector2 center, float radius, std::span<Collider2D*> results, int layerMask) {
    return PhysicsWorld::Current().OverlapCircle(center, radius, results, layerMask);
}

int Physics2D::OverlapBox(Vector2 center, Vector2 size, float angleDegrees, std::span<Collider2D*> results,
                          int layerMask) {
    return PhysicsWorld::Current().OverlapBox(center, size, angleDegrees, results, layerMask);
}

int Physics2D::OverlapCollider(const Collider2D& collider, std::span<Collider2D*> results, int layerMask) {
    return PhysicsWorld::Current().OverlapCollider(collider, results, layerMask);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    // A buffer of one makes the world write just the nearest hit. The count can be dropped: when
    // nothing is found the default-made hit stays as it is and goes back as the empty one.
    RaycastHit2D hit;
    PhysicsWorld::Current().RaycastAll(origin, direction, distance, std::span<RaycastHit2D>(&hit, 1),
                                       layerMask);
    return hit;
}

int Physics2D::RaycastAll(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results, float distance,
                          int layerMask) {
    return PhysicsWorld::Current().RaycastAll(origin, direction, distance, results, layerMask);
}

int Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, std::span<RaycastHit2D> results,
                          float distance, int layerMask) {
    return PhysicsWorld::Current().CircleCast(origin, radius, direction, distance, results, layerMask);
}

void Physics2D::SyncTransforms() { PhysicsWorld::Current().SyncTransforms(); }

}  // namespace platform
