/*
 * Builds and applies affine transforms with the translation in the last column and 0, 0, 0, 1 as
 * the bottom row. TRS chains the basic matrices through operator*, and RotationZDegrees reads an
 * angle back from the result.
 */
#include "platform/tilemap/Matrix4x4.h"

#include <cmath>
#include <numbers>

namespace platform {

Matrix4x4 Matrix4x4::Identity() {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) r.m[i][i] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
    Matrix4x4 r = Identity();
    r.m[0][3] = offset.x;
    r.m[1][3] = offset.y;
    r.m[2][3] = offset.z;
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    Matrix4x4 r = Identity();
    r.m[0][0] = scale.x;
    r.m[1][1] = scale.y;
    r.m[2][2] = scale.z;
    return r;
}

Matrix4x4 Matrix4x4::RotateZ(float degrees) {
    float c, s;
    // fmod keeps the sign, so turns lies between -4 and 4: 450 degrees becomes 1 and -90 becomes
    // -1.
    const double turns = std::fmod(static_cast<double>(degrees), 360.0) / 90.0;
    const double quarter = std::round(turns);
    // Near a quarter turn the table gives exact 0 and 1, where cos of a rounded pi / 2 would leave
    // a small remainder.
    if (std::fabs(turns - quarter) < 1e-9) {
        static constexpr float kCos[] = {1, 0, -1, 0};
        static constexpr float kSin[] = {0, 1, 0, -1};
        // Adding 4 moves negative quarters into the table: -1 becomes 3, with cos 0 and sin -1.
        const int q = ((static_cast<int>(quarter) % 4) + 4) % 4;
        c = kCos[q];
        s = kSin[q];
    } else {
        const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
        c = static_cast<float>(std::cos(radians));
        s = static_cast<float>(std::sin(radians));
    }
    Matrix4x4 r = Identity();
    r.m[0][0] = c;
    r.m[0][1] = -s;
    r.m[1][0] = s;
    r.m[1][1] = c;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, float rotationZDegrees, Vector3 scale) {
    return Translate(position) * RotateZ(rotationZDegrees) * Scale(scale);
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& other) const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += m[i][k] * other.m[k][j];
            r.m[i][j] = sum;
        }
    }
    return r;
}

// The bottom row is ignored and nothing is divided by w, so this suits affine matrices.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Leaves out the last column, so directions are turned and scaled but not moved.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

float Matrix4x4::RotationZDegrees() const {
    // Reads the first column, so a positive x scale cancels out in atan2, while a negative one
    // adds half a turn.
    double degrees =
        std::atan2(static_cast<double>(m[1][0]), static_cast<double>(m[0][0])) * 180.0 / std::numbers::pi;
    if (degrees < 0.0) degrees += 360.0;
    return degrees >= 360.0 ? 0.0f : static_cast<float>(degrees) + 0.0f;  // + 0 turns -0 into 0
}

}  // namespace platform
