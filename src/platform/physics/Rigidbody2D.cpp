/*
 * Keeps each body setting in a field or the transform and mirrors it to the Box2D body while there
 * is one, so values set outside the world stay in the component. Enabling and disabling hand the
 * component to PhysicsWorld, which is the other user of body_ and the synced values. A pending
 * MovePosition is only noted here: while hasMove_ is set, drag and velocity setters store their
 * value without touching the body. Mass is written again after each change that makes Box2D work
 * it out anew.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

// NaN fails the comparison and infinity the finite test, so both give 0, as negative values do.
float NonNegative(float value) { return value > 0.0f && std::isfinite(value) ? value : 0.0f; }

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->RemoveBody(*this, false);
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Current().AddBody(*this); }

void Rigidbody2D::OnDisable() {
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == type_) return;
    type_ = type;
    if (!body_) return;
    // A target set under the old type is dropped, not carried over to the new one.
    hasMove_ = false;
    body_->SetType(type == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                   : type == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                        : b2_staticBody);
    // SetType makes Box2D recompute mass from the shapes, which would lose mass_.
    ApplyMass();
}

void Rigidbody2D::SetMass(float mass) {
    // The floor keeps mass above zero, because SetMassData turns a mass of zero or less into 1.
    // NaN and infinity end at kMinMass too.
    mass_ = mass > kMinMass && std::isfinite(mass) ? mass : kMinMass;
    ApplyMass();
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = NonNegative(drag);
    if (body_ && !hasMove_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = NonNegative(drag);
    if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    constraints_ = constraints;
    if (!body_) return;
    body_->SetFixedRotation(HasConstraint(constraints, RigidbodyConstraints2D::FreezeRotation));
    // Changing the fixed-rotation flag also recomputes mass from the shapes, so mass_ is put back.
    ApplyMass();
}

void Rigidbody2D::SetSharedMaterial(PhysicsMaterial2D material) {
    material_ = material;
    if (world_) world_->RefreshMaterial(*this);
}

Vector2 Rigidbody2D::Velocity() const {
    if (!body_) return velocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y)) return;
    velocity_ = velocity;
    if (!body_) return;
    if (hasMove_) {
        savedVelocity_ = velocity;  // what the body keeps once the move's step is over
        return;
    }
    body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

Vector2 Rigidbody2D::Position() const {
    if (!body_) return GetTransform().Position().XY();
    const b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
    Transform& t = GetTransform();
    t.SetPosition({position.x, position.y, t.Position().z});
    if (!body_) return;
    hasMove_ = false;
    world_->Teleport(*this, position, Rotation());
    // Recorded so that the next sync does not take this write for a move by other code.
    syncedTransformPosition_ = t.Position().XY();
    syncedTransformRotation_ = t.RotationZ();
}

float Rigidbody2D::Rotation() const {
    if (!body_) return GetTransform().RotationZ();
    return body_->GetAngle() * kRadToDeg;
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    Transform& t = GetTransform();
    t.SetRotationZ(degrees);
    if (!body_) return;
    // Only the angle changes, so a pending move stays: 90 degrees is passed as about 1.5708
    // radians.
    body_->SetTransform(body_->GetPosition(), degrees * kDegToRad);
    syncedBodyAngle_ = body_->GetAngle();
    syncedTransformRotation_ = t.RotationZ();
}

void Rigidbody2D::MovePosition(Vector2 position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
    if (!body_ || type_ == RigidbodyType2D::Static) {
        SetPosition(position);
        return;
    }
    // A second call before the step replaces the target.
    hasMove_ = true;
    moveTarget_ = position;
}

void Rigidbody2D::ApplyMass() {
    if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
    // Box2D derives mass from the shapes' areas; the engine's bodies have the mass they are given.
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    if (data.mass > 0.0f) {
        // Inertia scales with mass: shapes giving mass 4 and inertia 2 get inertia 0.5 when mass_
        // is 1.
        data.I *= mass_ / data.mass;
    } else {
        data.center.SetZero();
        // With no shape mass to scale from, the body turns like a uniform disc of radius 1: mass 2
        // gives inertia 1.
        data.I = 0.5f * mass_;
    }
    data.mass = mass_;
    body_->SetMassData(&data);
}

}  // namespace platform
