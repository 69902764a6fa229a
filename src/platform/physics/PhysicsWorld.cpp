/*
 * Runs a Box2D world of circle fixtures for scene bodies and colliders, and answers overlap and
 * cast queries against it. Registration ties a collider to the nearest registered Rigidbody2D on
 * its object or an ancestor, or else to a static body of its own. The engine's fixed step calls
 * Step, which takes over transforms moved by hand, steps Box2D and writes the new poses back.
 * Ranked queries run through Query, an exact test that calls Keep, and Emit, which sorts and
 * copies out. They share the lists candidates_, hits_ and fixtures_, so one must finish before
 * another begins.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <typeinfo>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Singleton.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;
constexpr float kMinFixtureRadius = 0.0001f;  // Box2D wants a real circle; queries use the true radius
constexpr float kOffsetTolerance = 0.0001f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// No query or hook reads Box2D's contacts, and a trigger's never pushes a body: leaving them out spares the
// step their upkeep (made, updated and walked again in every time-of-impact pass) and moves nothing.
class SolidContactsOnly final : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return !a->IsSensor() && !b->IsSensor() && b2ContactFilter::ShouldCollide(a, b);
    }
};

// Box2D holds a plain pointer to the filter and does not own it, so it has to live as long as a
// world uses it. It has no state of its own to reset between worlds.
SolidContactsOnly solidContactsOnly;

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    // Static, and a value outside the enum, end at the static type below.
    case RigidbodyType2D::Static: break;
    }
    return b2_staticBody;
}

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

float ClampDistance(float distance) {
    // Written as a negated test so that NaN gives 0, as zero and negative distances do. Infinity
    // fails the next comparison and becomes kMaxDistance.
    if (!(distance > 0.0f)) return 0.0f;
    return distance < PhysicsWorld::kMaxDistance ? distance : PhysicsWorld::kMaxDistance;
}

// Turns counter-clockwise for positive radians: (1, 0) by a quarter turn gives (0, 1).
Vector2 Rotate(Vector2 v, float radians) {
    // Bodies seldom turn: cos and sin of a zero (of either sign) are one and that same zero.
    const bool turned = radians != 0.0f;
    const float c = turned ? std::cos(radians) : 1.0f;
    const float s = turned ? std::sin(radians) : radians;
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vector2 UnitOrZero(Vector2 v) {
    const float length = v.Magnitude();
    // Vectors too short to give a usable direction become zero, which the casts treat as a shape
    // that stands still.
    return length > 1e-9f ? v / length : Vector2{};
}

// The first distance along the unit direction from origin at which the point lies within radius of
// center. A start strictly inside counts at distance 0 whatever the direction.
bool Sweep(Vector2 origin, Vector2 direction, float maxDistance, Vector2 center, float radius, float& t,
           bool& startInside) {
    const Vector2 s = origin - center;
    // The squared distance to the center minus the squared radius: negative strictly inside the
    // circle, zero on its rim.
    const float c = Vector2::Dot(s, s) - radius * radius;
    if (c < 0.0f) {
        t = 0.0f;
        startInside = true;
        return true;
    }
    startInside = false;
    // Points on the path are s + t * direction, so for a unit direction the rim lies where t * t +
    // 2 * b * t + c = 0, and the smaller root is the entry. Origin (0, 0), direction (1, 0),
    // center (5, 0) and radius 1 give b = -5, c = 24, disc = 1 and t = 4.
    const float b = Vector2::Dot(s, direction);
    // A positive b means moving away. Without a direction b is 0 and would pass, so that case is
    // turned down by itself: from outside, a standing point hits nothing.
    if (b > 0.0f || (direction.x == 0.0f && direction.y == 0.0f)) return false;
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    t = -b - std::sqrt(disc);
    // With c >= 0 and b <= 0 the root can fall below zero just by rounding, which is cut off here.
    if (t < 0.0f) t = 0.0f;
    return t <= maxDistance;
}

// Stops at the first fixture that passes, since returning false from ReportFixture tells Box2D to
// end the tree walk. Which fixture that is depends on the tree, so just a yes or no is kept.
template <class F> class AnyCallback final : public b2QueryCallback {
public:
    explicit AnyCallback(F test) : test_(std::move(test)) {}
    bool ReportFixture(b2Fixture* fixture) override {
        if (test_(reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer))) found = true;
        return !found;
    }
    bool found = false;

private:
    F test_;
};

}  // namespace

PhysicsWorld& PhysicsWorld::Current() {
    PhysicsWorld& world = Singleton<PhysicsWorld>::Instance();
    // Looked at on each access, because the flag can fall while the world lives on; the world then
    // subscribes again to the engine of the moment.
    world.BindToEngine();
    return world;
}

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
    // Room for a crowded query from the start, so a battle's queries seldom grow the list mid-fight.
    candidates_.reserve(1024);
    world_->SetContactFilter(&solidContactsOnly);
    // Bodies step discretely, as engines' 2D rigid bodies do by default: the battle's fastest bodies move a
    // small part of their radius a step, and the time-of-impact pass cost a crowd against walls whole frames.
    world_->SetContinuousPhysics(false);
}

PhysicsWorld::~PhysicsWorld() {
    fixedStep_.Release();
    // Components outliving the world simply leave it; Box2D frees the bodies with the world.
    for (Rigidbody2D* body : bodies_) {
        // Read while Box2D still has the body, so that a later AddBody starts with this velocity.
        // The cleared pointers matter as much: Collider2D's destructor calls into the world
        // whenever its world_ is set.
        body->velocity_ = FromB2(body->body_->GetLinearVelocity());
        body->world_ = nullptr;
        body->body_ = nullptr;
        body->worldSlot_ = SIZE_MAX;
        body->attached_.clear();
    }
    for (Collider2D* collider : colliders_) {
        collider->world_ = nullptr;
        collider->body_ = nullptr;
        collider->staticBody_ = nullptr;
        collider->fixture_ = nullptr;
        collider->worldSlot_ = SIZE_MAX;
    }
}

void PhysicsWorld::BindToEngine() {
    if (bound_ && *bound_) return;
    // The flag falls when the engine's event lets go of the handler, that is when the engine goes.
    // The guard is made in place: a temporary copied in would clear the flag as it dies.
    struct Guard {
        explicit Guard(std::shared_ptr<bool> f) : flag(std::move(f)) {}
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
        ~Guard() { *flag = false; }
        std::shared_ptr<bool> flag;
    };
    bound_ = std::make_shared<bool>(true);
    auto guard = std::make_shared<const Guard>(bound_);
    // The handler shares ownership of the guard, so a copy of the handler that dies does not drop
    // the flag; it falls with the last one.
    fixedStep_ = Engine::Instance().FixedStep().Subscribe([this, guard](float dt) { Step(dt); });
}

// Registration

void PhysicsWorld::AddBody(Rigidbody2D& body) {
    const Transform& t = body.GetTransform();
    const Vector2 position = t.Position().XY();
    const float rotation = t.RotationZ();
    b2BodyDef def;
    def.type = ToB2(body.type_);
    def.position = ToB2(position);
    def.angle = rotation * kDegToRad;
    def.linearVelocity = ToB2(body.velocity_);
    def.linearDamping = body.drag_;
    def.angularDamping = body.angularDrag_;
    def.fixedRotation = HasConstraint(body.constraints_, RigidbodyConstraints2D::FreezeRotation);
    def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    body.body_ = world_->CreateBody(&def);
    // world_ and the list entry must be in place before the collider search below: NearestBody
    // accepts a body by its world_ and gives up at once when bodies_ is empty.
    body.world_ = this;
    body.worldSlot_ = bodies_.size();
    bodies_.push_back(&body);
    // Both poses are remembered. SyncTransforms compares against the transform's values and
    // WriteBack against the body's, so neither takes the other's writing for a new move.
    body.syncedBodyPosition_ = position;
    body.syncedBodyAngle_ = def.angle;
    body.syncedTransformPosition_ = position;
    body.syncedTransformRotation_ = rotation;
    body.hasMove_ = false;

    body.GetGameObject().GetComponentsInChildren(colliderScratch_);
    for (Collider2D* collider : colliderScratch_) {
        if (collider->world_ != this) continue;
        // A child may have a closer body in between, or may so far have been static or carried by
        // a body further up. The nearest is looked up again and just the changed colliders are
        // attached.
        Rigidbody2D* nearest = NearestBody(*collider);
        if (nearest != collider->body_) Attach(*collider, nearest);
    }
    body.ApplyMass();
}

// With reattach the colliders pass to the next body up or become static. Without it they lose
// their fixtures and have no carrier, yet stay in colliders_ until they are attached again or
// removed.
void PhysicsWorld::RemoveBody(Rigidbody2D& body, bool reattach) {
    body.velocity_ = FromB2(body.body_->GetLinearVelocity());
    body.world_ = nullptr;  // so that its colliders look past it
    // Copied aside, not moved: the body keeps its room for its next life in the world.
    colliderScratch_.assign(body.attached_.begin(), body.attached_.end());
    body.attached_.clear();
    for (Collider2D* collider : colliderScratch_) {
        collider->body_ = nullptr;  // already leaving: no need to tell this body
        if (reattach) {
            Attach(*collider, NearestBody(*collider));
        } else {
            DestroyFixture(*collider);
        }
    }
    // The attached colliders' fixtures are off this body by now. Box2D frees a body's fixtures
    // along with it, so destroying it earlier would leave their fixture_ pointers dangling.
    world_->DestroyBody(body.body_);
    body.body_ = nullptr;
    // The last entry takes the freed slot, so removal needs no search but changes the order of
    // bodies_: taking out slot 1 of 4 moves entry 3 there. When the body is itself the last, the
    // swap writes its old slot again, so SIZE_MAX has to be set afterwards.
    const size_t slot = body.worldSlot_;
    bodies_[slot] = bodies_.back();
    bodies_[slot]->worldSlot_ = slot;
    bodies_.pop_back();
    body.worldSlot_ = SIZE_MAX;
}

// Expects a collider that is in no world: there is no search for an earlier entry, and worldSlot_
// can stand for one place in colliders_.
void PhysicsWorld::AddCollider(Collider2D& collider) {
    collider.world_ = this;
    collider.worldSlot_ = colliders_.size();
    colliders_.push_back(&collider);
    Attach(collider, NearestBody(collider));
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    // The fixture goes before the static body that may carry it, and the collider leaves attached_
    // before ApplyMass runs, so the body is then without this shape.
    DestroyFixture(collider);
    if (Rigidbody2D* body = collider.body_) {
        std::erase(body->attached_, &collider);
        body->ApplyMass();
    }
    if (collider.staticBody_) world_->DestroyBody(collider.staticBody_);
    collider.staticBody_ = nullptr;
    collider.body_ = nullptr;
    const size_t slot = collider.worldSlot_;
    colliders_[slot] = colliders_.back();
    colliders_[slot]->worldSlot_ = slot;
    colliders_.pop_back();
    collider.worldSlot_ = SIZE_MAX;
    collider.world_ = nullptr;
}

void PhysicsWorld::RebuildFixture(Collider2D& collider) {
    // The carrier stays the same; CreateFixture reads the offset, radius, material and trigger
    // flag again. Box2D sets up a fixture's tree entry from its shape at creation, which is why a
    // changed shape gets a new fixture.
    DestroyFixture(collider);
    CreateFixture(collider);
    if (collider.body_) collider.body_->ApplyMass();
}

void PhysicsWorld::RefreshMaterial(Rigidbody2D& body) {
    for (Collider2D* collider : body.attached_) {
        if (!collider->fixture_) continue;
        // Box2D mixes friction and restitution when a contact is made, so contacts that already
        // exist keep their old values.
        collider->fixture_->SetFriction(body.material_.friction);
        collider->fixture_->SetRestitution(body.material_.bounciness);
    }
}

Rigidbody2D* PhysicsWorld::NearestBody(const Collider2D& collider) const {
    static_assert(std::is_final_v<Rigidbody2D>);
    if (bodies_.empty()) return nullptr;
    // The body class is final, so its type alone tells it: a collider's ancestors (an entity, its root,
    // the battle's manager) carry many components, and a cast of each cost a shape's whole registration.
    for (const Transform* t = &collider.GetTransform(); t != nullptr; t = t->Parent()) {
        const GameObject& object = t->GetGameObject();
        for (size_t i = 0, count = object.ComponentCount(); i < count; ++i) {
            Component* component = object.ComponentAt(i);
            if (component == nullptr || typeid(*component) != typeid(Rigidbody2D)) continue;
            auto* body = static_cast<Rigidbody2D*>(component);
            // A body that is not registered here, such as one in the middle of RemoveBody, is
            // passed over and the search goes on with the parent. The break leaves the object
            // after its first body.
            if (body->world_ == this) return body;
            break;
        }
    }
    return nullptr;
}

// Moves a collider onto body, or onto a static body of its own when body is null. The old fixture
// is destroyed first because it sits on the old carrier. ApplyMass comes last, once the new
// fixture exists, for the body that was left and the one that was joined.
void PhysicsWorld::Attach(Collider2D& collider, Rigidbody2D* body) {
    DestroyFixture(collider);
    Rigidbody2D* previous = collider.body_;
    if (previous) std::erase(previous->attached_, &collider);
    collider.body_ = body;
    if (body) {
        if (collider.staticBody_) world_->DestroyBody(collider.staticBody_);
        collider.staticBody_ = nullptr;
        collider.localOffset_ = OffsetIn(*body, collider);
        body->attached_.push_back(&collider);
    } else {
        const Vector2 position = collider.GetTransform().Position().XY();
        if (!collider.staticBody_) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = ToB2(position);
            collider.staticBody_ = world_->CreateBody(&def);
        } else {
            // A static body that is already there is reused and just moved. Its angle stays 0,
            // since a circle centred on it is the same at any turn.
            collider.staticBody_->SetTransform(ToB2(position), 0.0f);
        }
        collider.syncedPosition_ = position;
        collider.localOffset_ = {};
    }
    CreateFixture(collider);
    if (previous && previous->world_ == this) previous->ApplyMass();
    if (body) body->ApplyMass();
}

void PhysicsWorld::CreateFixture(Collider2D& collider) {
    b2Body* carrier = collider.body_ ? collider.body_->body_ : collider.staticBody_;
    // There is no carrier after a RemoveBody without reattach. The collider then stays without a
    // fixture, and queries do not find it, until it is attached again.
    if (!carrier) return;
    b2CircleShape shape;
    shape.m_p = ToB2(collider.localOffset_);
    // The true radius is kept for the queries while the fixture gets at least kMinFixtureRadius: a
    // radius of 0 builds a circle of 0.0001, but Query still reports 0.
    collider.radius_ = collider.ShapeRadius();
    shape.m_radius = std::max(collider.radius_, kMinFixtureRadius);
    const PhysicsMaterial2D material = collider.body_ ? collider.body_->material_ : PhysicsMaterial2D{};
    b2FixtureDef def;
    // Box2D copies the shape into the fixture, so the local one may go out of scope.
    def.shape = &shape;
    def.density = 1.0f;
    def.friction = material.friction;
    def.restitution = material.bounciness;
    def.isSensor = collider.isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    collider.fixture_ = carrier->CreateFixture(&def);
}

void PhysicsWorld::DestroyFixture(Collider2D& collider) {
    if (!collider.fixture_) return;
    collider.fixture_->GetBody()->DestroyFixture(collider.fixture_);
    collider.fixture_ = nullptr;
}

Vector2 PhysicsWorld::OffsetIn(const Rigidbody2D& body, const Collider2D& collider) const {
    // On the body's own object the offset is exactly zero, free of rounding, which lets Query skip
    // the rotation for such shapes.
    if (&body.GetGameObject() == &collider.GetGameObject()) return {};
    const Transform& bt = body.GetTransform();
    const Vector2 offset = collider.GetTransform().Position().XY() - bt.Position().XY();
    // Turning back by the body's angle gives the offset in its own frame: a collider that lies (0,
    // 2) from a body turned by 90 degrees has the offset (2, 0).
    return Rotate(offset, -bt.RotationZ() * kDegToRad);
}

// Stepping

void PhysicsWorld::Teleport(Rigidbody2D& body, Vector2 position, float degrees) {
    body.body_->SetTransform(ToB2(position), degrees * kDegToRad);
    // Recording the new pose as synced keeps WriteBack from taking the jump for motion. The angle
    // is read back because that comparison is exact. The velocity is left as it was.
    body.syncedBodyPosition_ = position;
    body.syncedBodyAngle_ = body.body_->GetAngle();
}

void PhysicsWorld::SyncTransforms() {
    for (Rigidbody2D* body : bodies_) {
        const Transform& t = body->GetTransform();
        const Vector2 position = t.Position().XY();
        const float rotation = t.RotationZ();
        // An exact comparison works because these are the very values last read from the
        // transform; a difference means that something other than WriteBack has moved it.
        if (position == body->syncedTransformPosition_ && rotation == body->syncedTransformRotation_)
            continue;
        // Skipped without being recorded: the body keeps its last pose, and the transform is
        // looked at again at the next sync.
        if (!Finite(position)) continue;
        Teleport(*body, position, rotation);
        body->syncedTransformPosition_ = position;
        body->syncedTransformRotation_ = rotation;
    }
    for (Collider2D* collider : colliders_) {
        if (collider->staticBody_) {
            const Vector2 position = collider->GetTransform().Position().XY();
            if (position == collider->syncedPosition_ || !Finite(position)) continue;
            collider->staticBody_->SetTransform(ToB2(position), 0.0f);
            collider->syncedPosition_ = position;
        } else if (collider->body_ && &collider->body_->GetGameObject() != &collider->GetGameObject()) {
            // A child moved against its body: move the shape within the body.
            const Vector2 offset = OffsetIn(*collider->body_, *collider);
            // Offsets are worked out from world poses and carry rounding noise, which must not
            // rebuild the fixture at each step. Squares are compared to spare a root: a shift of
            // 0.00005 is ignored, one of 0.001 is taken over.
            if ((offset - collider->localOffset_).SqrMagnitude() <= kOffsetTolerance * kOffsetTolerance)
                continue;
            collider->localOffset_ = offset;
            RebuildFixture(*collider);
        }
    }
}

void PhysicsWorld::Step(float deltaSeconds) {
    // The step time is a divisor below, so zero, negative, NaN and infinite values are dropped. A
    // pending move then waits for the next usable step.
    if (!(deltaSeconds > 0.0f) || !std::isfinite(deltaSeconds)) return;
    SyncTransforms();
    for (Rigidbody2D* body : bodies_) {
        b2Body& b = *body->body_;
        // Taken after SyncTransforms, so that a frozen axis returns to where a hand move put the
        // body, not to where it was before that.
        body->preStepPosition_ = FromB2(b.GetPosition());
        if (!body->hasMove_) continue;
        // The move rides on velocity for one step so that contacts still stop it.
        body->savedVelocity_ = FromB2(b.GetLinearVelocity());
        // Damping would shorten the move, so it is off for this step. A target 0.5 units away and
        // a step of 0.02 seconds give a speed of 25, which covers the distance in that step if
        // nothing is in the way.
        b.SetLinearDamping(0.0f);
        b.SetLinearVelocity(ToB2((body->moveTarget_ - body->preStepPosition_) / deltaSeconds));
        b.SetAwake(true);
    }

    world_->Step(deltaSeconds, kVelocityIterations, kPositionIterations);

    for (Rigidbody2D* body : bodies_) {
        b2Body& b = *body->body_;
        if (body->hasMove_) {
            body->hasMove_ = false;
            b.SetLinearDamping(body->drag_);
            // The velocity from before the move comes back, so the borrowed speed does not carry
            // the body on. What contacts did to the velocity during this step goes with it.
            b.SetLinearVelocity(ToB2(body->savedVelocity_));
        }
        const bool freezeX = HasConstraint(body->constraints_, RigidbodyConstraints2D::FreezePositionX);
        const bool freezeY = HasConstraint(body->constraints_, RigidbodyConstraints2D::FreezePositionY);
        // A frozen axis is put back after the step, not held during it. This follows the restored
        // velocity, so that a moved body loses that on the frozen axis too, and comes before
        // WriteBack, so that the transform does not see the drift.
        if (freezeX || freezeY) {
            b2Vec2 position = b.GetPosition();
            b2Vec2 velocity = b.GetLinearVelocity();
            if (freezeX) {
                position.x = body->preStepPosition_.x;
                velocity.x = 0.0f;
            }
            if (freezeY) {
                position.y = body->preStepPosition_.y;
                velocity.y = 0.0f;
            }
            if (position != b.GetPosition()) b.SetTransform(position, b.GetAngle());
            b.SetLinearVelocity(velocity);
        }
        WriteBack(*body);
    }
}

void PhysicsWorld::WriteBack(Rigidbody2D& body) {
    const Vector2 position = FromB2(body.body_->GetPosition());
    const float angle = body.body_->GetAngle();
    // Bodies at rest leave here, so their transforms are not written to and keep their exact
    // values.
    if (position == body.syncedBodyPosition_ && angle == body.syncedBodyAngle_) return;
    Transform& t = body.GetTransform();
    t.SetPosition({position.x, position.y, t.Position().z});
    // Written just when the angle has changed, so that the rotation of an unturned body is spared
    // the round trip through radians.
    if (angle != body.syncedBodyAngle_) t.SetRotationZ(angle * kRadToDeg);
    body.syncedBodyPosition_ = position;
    body.syncedBodyAngle_ = angle;
    // Read back, since a parent's matrix may round the value on its way through.
    body.syncedTransformPosition_ = t.Position().XY();
    body.syncedTransformRotation_ = t.RotationZ();
}

// Queries

// The exact tests read the circle from Box2D's own fixture, body and shape, and read the collider
// itself (its layer) only for the shapes that pass, since reaching every gathered collider's
// memory is what a query costs beyond Box2D's. The tree walk only gathers the fixtures, so that
// the loop over them can fetch several at once.
template <class Visit> void PhysicsWorld::Query(Vector2 lower, Vector2 upper, Visit&& visit) {
    // Cleared before the range test, so that a refused query leaves Emit an empty list and not the
    // previous query's hits. An infinite radius, for instance, makes the corners non-finite and
    // finds nothing.
    candidates_.clear();
    hits_.clear();
    fixtures_.clear();
    if (!Finite(lower) || !Finite(upper)) return;
    class Callback final : public b2QueryCallback {
    public:
        explicit Callback(std::vector<b2Fixture*>& out) : out_(out) {}
        bool ReportFixture(b2Fixture* fixture) override {
            out_.push_back(fixture);
            return true;
        }

    private:
        std::vector<b2Fixture*>& out_;
    };
    Callback callback(fixtures_);
    b2AABB box;
    box.lowerBound = ToB2(lower);
    box.upperBound = ToB2(upper);
    // Box2D compares against enlarged tree boxes, so this gathers too many fixtures and visit has
    // to do the exact test. visit must not create or destroy fixtures, as the loop below runs over
    // raw pointers.
    world_->QueryAABB(&callback, box);
    for (b2Fixture* fixture : fixtures_) {
        auto* collider = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
        // The cast holds because CreateFixture makes nothing but circles.
        const auto& shape = static_cast<const b2CircleShape&>(*fixture->GetShape());
        const b2Transform& pose = fixture->GetBody()->GetTransform();
        const bool centred = shape.m_p.x == 0.0f && shape.m_p.y == 0.0f;
        const Vector2 center = FromB2(centred ? pose.p : b2Mul(pose, shape.m_p));
        // The fixture's radius is the collider's unless that is below what Box2D takes.
        const float radius = shape.m_radius > kMinFixtureRadius ? shape.m_radius : collider->radius_;
        visit(Circle{collider, center, radius});
    }
}

bool PhysicsWorld::InMask(const Collider2D& collider, int layerMask) {
    return LayerMask::Contains(layerMask, collider.ObjectLayer());
}

// key is what Rank sorts by: a squared distance for overlaps, the distance along the path for
// casts. The 0 is a filler, as the Emit for colliders does not read the hit index.
void PhysicsWorld::Keep(Collider2D* collider, float key) { candidates_.push_back({collider, key, 0}); }

void PhysicsWorld::Keep(Collider2D* collider, float key, const RaycastHit2D& hit) {
    // hits_.size() is the index that the hit is about to get, so the two pushes must stay in this
    // order. Ranking then moves the candidates and leaves the hits where they are.
    candidates_.push_back({collider, key, hits_.size()});
    hits_.push_back(hit);
}

size_t PhysicsWorld::Rank(size_t capacity) {
    const size_t count = std::min(capacity, candidates_.size());
    // Equal distances, rare, go by creation order.
    auto before = [](const Candidate& a, const Candidate& b) {
        return a.key != b.key ? a.key < b.key : a.collider->InstanceId() < b.collider->InstanceId();
    };
    // Queries mostly keep all they find, a handful: a plain sort is quicker there than a heap.
    if (count == candidates_.size()) {
        std::sort(candidates_.begin(), candidates_.end(), before);
    } else {
        // With room for 1 and 20 found, this brings the nearest to the front and leaves the others
        // unordered, which is fine as just the first count entries are read.
        std::partial_sort(candidates_.begin(), candidates_.begin() + static_cast<ptrdiff_t>(count),
                          candidates_.end(), before);
    }
    return count;
}

int PhysicsWorld::Emit(std::span<Collider2D*> results) {
    const size_t count = Rank(results.size());
    // Slots of results beyond the returned count are left as the caller had them.
    for (size_t i = 0; i < count; ++i) results[i] = candidates_[i].collider;
    return static_cast<int>(count);
}

int PhysicsWorld::Emit(std::span<RaycastHit2D> results) {
    const size_t count = Rank(results.size());
    for (size_t i = 0; i < count; ++i) results[i] = hits_[candidates_[i].hit];
    return static_cast<int>(count);
}

int PhysicsWorld::OverlapPoint(Vector2 point, std::span<Collider2D*> results, int layerMask) {
    return OverlapCircle(point, 0.0f, results, layerMask);
}

int PhysicsWorld::OverlapCircle(Vector2 center, float radius, std::span<Collider2D*> results, int layerMask) {
    if (results.empty() || !Finite(center)) return 0;
    if (!(radius > 0.0f)) radius = 0.0f;
    Query(center - Vector2{radius, radius}, center + Vector2{radius, radius}, [&](const Circle& circle) {
        const float d2 = (circle.center - center).SqrMagnitude();
        const float reach = radius + circle.radius;
        // The test is strict, so touching is no overlap: radii 1 and 2 with centers 3 apart
        // compare 9 < 9. For the same reason OverlapPoint, with its radius of 0, does not find a
        // collider by a point on its rim.
        if (d2 < reach * reach && InMask(*circle.collider, layerMask)) Keep(circle.collider, d2);
    });
    return Emit(results);
}

int PhysicsWorld::OverlapBox(Vector2 center, Vector2 size, float angleDegrees, std::span<Collider2D*> results,
                             int layerMask) {
    if (results.empty() || !Finite(center) || !Finite(size) || !std::isfinite(angleDegrees)) return 0;
    const float hx = std::abs(size.x) * 0.5f;
    const float hy = std::abs(size.y) * 0.5f;
    const float radians = angleDegrees * kDegToRad;
    const float c = std::abs(std::cos(radians));
    const float s = std::abs(std::sin(radians));
    // Half the size of the upright box around the turned one: size (4, 2) at 90 degrees has hx = 2
    // and hy = 1 and gives an extent of (1, 2).
    const Vector2 extent{c * hx + s * hy, s * hx + c * hy};
    Query(center - extent, center + extent, [&](const Circle& circle) {
        // In the box's own frame the box point nearest to the circle is a clamp on each axis. A
        // center within the box is its own nearest point at distance 0, which a collider of radius
        // 0 would fail as 0 < 0, so inside is tested separately.
        const Vector2 local = Rotate(circle.center - center, -radians);
        const Vector2 nearest{std::clamp(local.x, -hx, hx), std::clamp(local.y, -hy, hy)};
        const bool inside = std::abs(local.x) < hx && std::abs(local.y) < hy;
        if ((inside || (local - nearest).SqrMagnitude() < circle.radius * circle.radius) &&
            InMask(*circle.collider, layerMask)) {
            Keep(circle.collider, (circle.center - center).SqrMagnitude());
        }
    });
    return Emit(results);
}

int PhysicsWorld::OverlapCollider(const Collider2D& collider, std::span<Collider2D*> results, int layerMask) {
    if (collider.world_ != this || results.empty()) return 0;
    const Vector2 center = collider.WorldCenter();
    const float radius = collider.ShapeRadius();
    Query(center - Vector2{radius, radius}, center + Vector2{radius, radius}, [&](const Circle& circle) {
        const Collider2D* c = circle.collider;
        const float d2 = (circle.center - center).SqrMagnitude();
        const float reach = radius + circle.radius;
        // collider.body_ is tested for null first because static colliders share a null body_:
        // without that, one static collider would leave out the others.
        if (!(d2 < reach * reach) || c == &collider || (collider.body_ && c->body_ == collider.body_)) return;
        if (InMask(*c, layerMask)) Keep(circle.collider, d2);
    });
    return Emit(results);
}

bool PhysicsWorld::AnyOverlapCircle(Vector2 center, float radius, int layerMask) {
    if (!Finite(center)) return false;
    if (!(radius > 0.0f)) radius = 0.0f;
    // A yes or no needs no ranking, so this goes past Query and leaves the shared lists alone. The
    // layer is tested before the geometry here.
    AnyCallback callback([center, radius, layerMask](const Collider2D* c) {
        if (!LayerMask::Contains(layerMask, c->ObjectLayer())) return false;
        const float reach = radius + c->ShapeRadius();
        return (c->WorldCenter() - center).SqrMagnitude() < reach * reach;
    });
    b2AABB box;
    box.lowerBound = ToB2(center - Vector2{radius, radius});
    box.upperBound = ToB2(center + Vector2{radius, radius});
    world_->QueryAABB(&callback, box);
    return callback.found;
}

int PhysicsWorld::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                             std::span<RaycastHit2D> results, int layerMask) {
    if (results.empty() || !Finite(origin) || !Finite(direction)) return 0;
    distance = ClampDistance(distance);
    const Vector2 dir = UnitOrZero(direction);
    // A zero direction makes end equal origin, so the box shrinks to a point and Sweep accepts
    // just the circles that strictly hold it. The corners go through min and max because a ray may
    // run left or down.
    const Vector2 end = origin + dir * distance;
    Query({std::min(origin.x, end.x), std::min(origin.y, end.y)},
          {std::max(origin.x, end.x), std::max(origin.y, end.y)}, [&](const Circle& circle) {
              float t = 0.0f;
              bool inside = false;
              if (!Sweep(origin, dir, distance, circle.center, circle.radius, t, inside)) return;
              if (!InMask(*circle.collider, layerMask)) return;
              RaycastHit2D hit;
              hit.collider = circle.collider;
              hit.distance = t;
              hit.fraction = distance > 0.0f ? t / distance : 0.0f;
              if (inside) {
                  // From inside, the hit lies at the origin and the normal points away from the
                  // circle's center. At the center itself there is no such direction, so the
                  // normal faces back along the ray, or is zero if the ray has no direction.
                  hit.point = origin;
                  const Vector2 away = origin - circle.center;
                  hit.normal = away.SqrMagnitude() > 1e-12f ? UnitOrZero(away) : -dir;
              } else {
                  // A ray from (0, 0) along (1, 0) meets a circle of radius 1 at (5, 0) with t =
                  // 4, so the point is (4, 0) and the normal (-1, 0). Dividing by the radius makes
                  // the normal a unit vector, hence the other choice for radius 0.
                  hit.point = origin + dir * t;
                  hit.normal = circle.radius > 0.0f ? (hit.point - circle.center) / circle.radius : -dir;
              }
              hit.centroid = hit.point;
              Keep(circle.collider, t, hit);
          });
    return Emit(results);
}

int PhysicsWorld::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                             std::span<RaycastHit2D> results, int layerMask, const Collider2D* exclude) {
    if (results.empty() || !Finite(origin) || !Finite(direction)) return 0;
    if (!(radius > 0.0f)) radius = 0.0f;
    distance = ClampDistance(distance);
    const Vector2 dir = UnitOrZero(direction);
    const Vector2 end = origin + dir * distance;
    Query(Vector2{std::min(origin.x, end.x), std::min(origin.y, end.y)} - Vector2{radius, radius},
          Vector2{std::max(origin.x, end.x), std::max(origin.y, end.y)} + Vector2{radius, radius},
          [&](const Circle& circle) {
              const Collider2D* c = circle.collider;
              float t = 0.0f;
              bool inside = false;
              // Sweeping a circle against a circle equals sweeping its center against one grown by
              // the moving radius. Radius 0.5 from (0, 0) along (1, 0) against radius 1 at (5, 0)
              // has a reach of 1.5, so t = 3.5, the centroid is (3.5, 0) and the contact point (4,
              // 0).
              if (!Sweep(origin, dir, distance, circle.center, radius + circle.radius, t, inside)) return;
              // A null exclude leaves nothing out. Otherwise the caster and the colliders on its
              // body are passed over, while a static caster, whose body_ is null, leaves out just
              // itself.
              if (exclude && (c == exclude || (exclude->body_ && c->body_ == exclude->body_))) return;
              if (!InMask(*c, layerMask)) return;
              RaycastHit2D hit;
              hit.collider = circle.collider;
              hit.distance = t;
              hit.fraction = distance > 0.0f ? t / distance : 0.0f;
              hit.centroid = origin + dir * t;
              const Vector2 away = hit.centroid - circle.center;
              hit.normal = away.SqrMagnitude() > 1e-12f ? UnitOrZero(away) : -dir;
              // The point lies on the collider's rim on the side of the centroid, even when the
              // sweep starts in overlap; RaycastAll gives the origin in that case.
              hit.point = circle.center + hit.normal * circle.radius;
              Keep(circle.collider, t, hit);
          });
    return Emit(results);
}

}  // namespace platform
