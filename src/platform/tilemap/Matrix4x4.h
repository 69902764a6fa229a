#pragma once

#include <array>

#include "platform/math/Vector3.h"

namespace platform {

// A 4 x 4 transform acting on column vectors: (A * B) applies B first, then A. Used for the per-cell
// transforms of tilemaps, so turns by multiples of 90 degrees are exact.
struct Matrix4x4 {
    std::array<std::array<float, 4>, 4> m{};  // m[row][column]

    static Matrix4x4 Identity();
    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Scale(Vector3 scale);
    // About the view (z) axis, counter-clockwise.
    static Matrix4x4 RotateZ(float degrees);
    // Translate * RotateZ * Scale.
    static Matrix4x4 TRS(Vector3 position, float rotationZDegrees, Vector3 scale);

    Matrix4x4 operator*(const Matrix4x4& other) const;
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    Vector3 MultiplyVector(Vector3 vector) const;
    Vector3 GetPosition() const { return {m[0][3], m[1][3], m[2][3]}; }
    // The turn of the x axis about z, in degrees within [0, 360).
    float RotationZDegrees() const;
    bool IsIdentity() const { return *this == Identity(); }

    bool operator==(const Matrix4x4&) const = default;
};

}  // namespace platform
