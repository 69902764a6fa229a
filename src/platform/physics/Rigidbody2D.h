#pragma once

#include <cstddef>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/math/Vector2.h"

class b2Body;

namespace platform {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

enum class RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = 3,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// Recorded for the renderer; the headless world writes poses at each step.
enum class RigidbodyInterpolation2D { None, Interpolate, Extrapolate };

// Surface of the colliders a body carries.
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
    bool operator==(const PhysicsMaterial2D&) const = default;
};

// A body of the physics world on a scene object. While enabled on an active object it carries the
// colliders of its object and of the children that have no nearer body. After each physics step
// its transform takes the body's position (and rotation unless frozen); a transform moved by other
// code is taken over by the body before the next step (a teleport). The world has no gravity: the
// stage is seen from above.
class Rigidbody2D final : public Component {
public:
    static constexpr float kMinMass = 0.0001f;

    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    // Used by dynamic bodies; at least kMinMass.
    float Mass() const { return mass_; }
    void SetMass(float mass);
    // Linear and angular damping, per second (velocity × 1 / (1 + dt × drag) each step).
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    RigidbodyConstraints2D Constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints2D constraints);
    RigidbodyInterpolation2D Interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation2D interpolation) { interpolation_ = interpolation; }
    const PhysicsMaterial2D& SharedMaterial() const { return material_; }
    void SetSharedMaterial(PhysicsMaterial2D material);

    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    // The body's position; the transform's while the body is not in the world.
    Vector2 Position() const;
    // Teleports the body and its transform at once; queries see the new place straight away.
    void SetPosition(Vector2 position);
    float Rotation() const;  // degrees, counter-clockwise
    void SetRotation(float degrees);
    // Moves the body to position during the next step, pushing and stopped by what it meets on the
    // way; its velocity and drag are back to what they were after that step. A static body
    // teleports at once.
    void MovePosition(Vector2 position);

    bool IsInWorld() const { return world_ != nullptr; }
    const std::vector<Collider2D*>& AttachedColliders() const { return attached_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void ApplyMass();

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    size_t worldSlot_ = SIZE_MAX;
    std::vector<Collider2D*> attached_;

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    RigidbodyInterpolation2D interpolation_ = RigidbodyInterpolation2D::None;
    PhysicsMaterial2D material_;
    Vector2 velocity_;  // kept while the body is not in the world

    // What the body and its transform were when last brought in line.
    Vector2 syncedBodyPosition_;
    float syncedBodyAngle_ = 0.0f;
    Vector2 syncedTransformPosition_;
    float syncedTransformRotation_ = 0.0f;

    bool hasMove_ = false;
    Vector2 moveTarget_;
    Vector2 savedVelocity_;
    Vector2 preStepPosition_;
};

}  // namespace platform
