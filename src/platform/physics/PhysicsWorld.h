#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/math/Vector2.h"
#include "platform/physics/RaycastHit2D.h"

class b2World;
class b2Body;
class b2Fixture;

namespace platform {

class Collider2D;
class Rigidbody2D;

// The one physics world (Box2D underneath), a process-wide singleton: SingletonRegistry::ResetAll
// drops it, and bodies and colliders still alive then simply leave the world. It steps on the
// current engine's FixedStep event; after Engine::Reset it binds to the new engine on its next use
// (a component entering the world, or a query).
//
// Each step: transforms moved by other code are taken over (teleports), pending MovePositions are
// set up, Box2D steps (8 velocity and 3 position iterations, no gravity), frozen axes are put back,
// and every body that moved writes its transform.
//
// Queries see the world as it stood after the last step or sync, plus every change made through the
// physics components since (enable, disable, radius, teleport); a transform moved by hand counts from
// the next step or SyncTransforms. Every query sees triggers. Shapes overlap when they share an
// inner point: touching is not overlapping. Results are ordered by distance (for overlaps the
// distance from the query's centre to the collider's centre; for casts the distance travelled),
// then by the collider's creation order, and cut at the caller's buffer size, so the nearest ones
// are the ones kept. Cast and ray lengths above kMaxDistance are taken as kMaxDistance.
class PhysicsWorld {
public:
    static constexpr float kMaxDistance = 100000.0f;

    // The world, bound to the current engine.
    static PhysicsWorld& Current();

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Step(float deltaSeconds);
    // Takes over the transforms moved by other code since the last step.
    void SyncTransforms();

    int OverlapPoint(Vector2 point, std::span<Collider2D*> results, int layerMask);
    int OverlapCircle(Vector2 center, float radius, std::span<Collider2D*> results, int layerMask);
    int OverlapBox(Vector2 center, Vector2 size, float angleDegrees, std::span<Collider2D*> results,
                   int layerMask);
    int OverlapCollider(const Collider2D& collider, std::span<Collider2D*> results, int layerMask);
    bool AnyOverlapCircle(Vector2 center, float radius, int layerMask);
    int RaycastAll(Vector2 origin, Vector2 direction, float distance, std::span<RaycastHit2D> results,
                   int layerMask);
    int CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                   std::span<RaycastHit2D> results, int layerMask, const Collider2D* exclude = nullptr);

    size_t BodyCount() const { return bodies_.size(); }
    size_t ColliderCount() const { return colliders_.size(); }

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    // A fixture's circle as the world has it, and its collider.
    struct Circle {
        Collider2D* collider;
        Vector2 center;
        float radius;
    };
    // A collider a query keeps, with its sort key and, for casts, its hit in hits_.
    struct Candidate {
        Collider2D* collider;
        float key;
        size_t hit;
    };

    void BindToEngine();

    void AddBody(Rigidbody2D& body);
    // Without reattach the body's colliders are only emptied: a component destroyed along with its
    // object (no OnDisable) must not walk a hierarchy that is being torn down.
    void RemoveBody(Rigidbody2D& body, bool reattach = true);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void RebuildFixture(Collider2D& collider);
    void RefreshMaterial(Rigidbody2D& body);

    Rigidbody2D* NearestBody(const Collider2D& collider) const;
    void Attach(Collider2D& collider, Rigidbody2D* body);
    void CreateFixture(Collider2D& collider);
    void DestroyFixture(Collider2D& collider);
    Vector2 OffsetIn(const Rigidbody2D& body, const Collider2D& collider) const;
    void Teleport(Rigidbody2D& body, Vector2 position, float degrees);
    void WriteBack(Rigidbody2D& body);

    // Empties candidates_ and hits_, then hands visit the circle of every fixture whose fat box
    // touches the box; visit makes the exact test and then the layer test (InMask).
    template <class Visit> void Query(Vector2 lower, Vector2 upper, Visit&& visit);
    static bool InMask(const Collider2D& collider, int layerMask);
    void Keep(Collider2D* collider, float key);
    void Keep(Collider2D* collider, float key, const RaycastHit2D& hit);
    // Sorts the candidates nearest first and cuts them at the buffer.
    size_t Rank(size_t capacity);
    int Emit(std::span<Collider2D*> results);
    int Emit(std::span<RaycastHit2D> results);

    std::unique_ptr<b2World> world_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<b2Fixture*> fixtures_;
    std::vector<Candidate> candidates_;
    std::vector<RaycastHit2D> hits_;
    // The colliders AddBody and RemoveBody walk (neither runs inside the other), kept for their room.
    std::vector<Collider2D*> colliderScratch_;
    Subscription fixedStep_;
    std::shared_ptr<bool> bound_;
};

}  // namespace platform
