#pragma once

#include "platform/physics/Collider2D.h"

namespace platform {

// A circle centred on its object's position.
class CircleCollider2D final : public Collider2D {
public:
    static constexpr float kMaxRadius = 100000.0f;

    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius) : radius_(Clamp(radius)) {}

    float Radius() const { return radius_; }
    // Takes effect at once, for queries and for the next step; negative (and NaN) radii are taken
    // as 0, huge ones as kMaxRadius.
    void SetRadius(float radius);

protected:
    float ShapeRadius() const override { return radius_; }

private:
    static float Clamp(float radius) {
        if (!(radius > 0.0f)) return 0.0f;
        return radius < kMaxRadius ? radius : kMaxRadius;
    }

    float radius_ = 0.5f;
};

}  // namespace platform
