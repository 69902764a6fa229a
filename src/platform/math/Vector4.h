/*
 * Plain value types beside the float vectors: four floats with basic arithmetic, and integer pairs
 * and triples for whole-number coordinates. Each compares member by member, and the integer types
 * have no conversion to or from the float ones, so callers choose the rounding themselves.
 */
#pragma once

#include <tuple>

#include "platform/records/JsonField.h"
#include "platform/math/Vector3.h"

namespace platform {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr bool operator==(const Vector4&) const = default;
};

struct Vector2Int {
    int x = 0;
    int y = 0;
    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    constexpr bool operator==(const Vector2Int&) const = default;

    // Lists the members by key; a member added to the struct is not listed until it is added here.
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("x", &Vector2Int::x), JsonField("y", &Vector2Int::y));
    }
};

// Also a tilemap cell: x, y and the layer z.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;
    constexpr Vector3Int() = default;
    // z may be left out, so a two-number cell lands on layer 0.
    constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
    // Plain int arithmetic with no saturation, so the results must fit an int.
    constexpr Vector3Int operator+(Vector3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3Int operator-(Vector3Int o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr bool operator==(const Vector3Int&) const = default;
};

}  // namespace platform
