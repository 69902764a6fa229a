/*
 * Does integer grid arithmetic on x/y pairs and lets them serve as keys in hashed containers. Each
 * operation returns a new value and leaves its operands alone, with component arithmetic going
 * through the Wrapping helpers. Equality and hashing read the same two fields, so equal points
 * hash alike; the std::hash specialization at the end passes GetHashCode on to the standard
 * containers.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>

#include "foundation/WrappingMath.h"
#include "platform/records/JsonField.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"

namespace OrvAsset {

// A tile position of the grid. A plain pair of 32-bit integers: it is the key of the battle's tile sets and
// is made and compared in the inner loops of the path searches, so it must stay this small.
// Arithmetic wraps around in 32 bits.
struct Point {
    int32_t x = 0;
    int32_t y = 0;

    // Only declared here, because the type is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const Point zero;
    static const Point one;
    static const Point max;
    static const Point min;

    constexpr Point() = default;
    constexpr Point(int32_t x_, int32_t y_) : x(x_), y(y_) {}
    constexpr explicit Point(platform::Vector2Int v) : x(v.x), y(v.y) {}

    // Up raises y and Right raises x, so LeftUp of (0, 0) is (-1, 1). No grid bounds are checked:
    // Up from y = 2147483647 wraps to -2147483648.
    constexpr Point Up() const { return {x, Wrapping::Add(y, 1)}; }
    constexpr Point Down() const { return {x, Wrapping::Sub(y, 1)}; }
    constexpr Point Left() const { return {Wrapping::Sub(x, 1), y}; }
    constexpr Point Right() const { return {Wrapping::Add(x, 1), y}; }
    constexpr Point LeftUp() const { return {Wrapping::Sub(x, 1), Wrapping::Add(y, 1)}; }
    constexpr Point LeftDown() const { return {Wrapping::Sub(x, 1), Wrapping::Sub(y, 1)}; }
    constexpr Point RightUp() const { return {Wrapping::Add(x, 1), Wrapping::Add(y, 1)}; }
    constexpr Point RightDown() const { return {Wrapping::Add(x, 1), Wrapping::Sub(y, 1)}; }
    constexpr Point Abs() const { return {Wrapping::Abs(x), Wrapping::Abs(y)}; }

    // Floats hold every integer only up to 16777216 in magnitude; 16777217 becomes 16777216.
    platform::Vector2 ToVector() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    constexpr platform::Vector2Int ToVectorInt() const { return {x, y}; }

    friend constexpr Point operator+(Point a, Point b) {
        return {Wrapping::Add(a.x, b.x), Wrapping::Add(a.y, b.y)};
    }
    friend constexpr Point operator-(Point a, Point b) {
        return {Wrapping::Sub(a.x, b.x), Wrapping::Sub(a.y, b.y)};
    }
    friend constexpr Point operator*(Point a, int32_t k) {
        return {Wrapping::Mul(a.x, k), Wrapping::Mul(a.y, k)};
    }
    friend constexpr Point operator*(int32_t k, Point a) { return a * k; }
    // A zero divisor gives (0, 0).
    friend constexpr Point operator/(Point a, int32_t k) {
        return {Wrapping::Div(a.x, k), Wrapping::Div(a.y, k)};
    }
    // Rounds toward minus infinity: (-3, 3) >> 1 gives (-2, 1).
    friend constexpr Point operator>>(Point a, int32_t n) {
        return {Wrapping::ShiftRight(a.x, n), Wrapping::ShiftRight(a.y, n)};
    }
    friend constexpr Point operator<<(Point a, int32_t n) {
        return {Wrapping::ShiftLeft(a.x, n), Wrapping::ShiftLeft(a.y, n)};
    }
    constexpr bool operator==(const Point&) const = default;

    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("x", &Point::x), platform::JsonField("y", &Point::y));
    }

    // Only another point can be equal, whatever numbers the other value holds.
    template <class T> constexpr bool Equals(const T& other) const {
        // Decided at compile time, so a type without a matching == still compiles.
        if constexpr (std::is_same_v<T, Point>) {
            return *this == other;
        } else {
            return false;
        }
    }

    // Different points can collide: (1, 2) gives 1 ^ 8 = 9 and (5, 3) gives 5 ^ 12 = 9, so
    // equality must settle a match.
    constexpr int32_t GetHashCode() const { return x ^ Wrapping::ShiftLeft(y, 2); }
    std::string ToString() const { return "Point (" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
};

inline constexpr Point Point::zero{0, 0};
inline constexpr Point Point::one{1, 1};
inline constexpr Point Point::max{2147483647, 2147483647};
// Written as a subtraction because 2147483648 does not fit a 32-bit int literal.
inline constexpr Point Point::min{-2147483647 - 1, -2147483647 - 1};

} // namespace OrvAsset

template <> struct std::hash<OrvAsset::Point> {
    size_t operator()(const OrvAsset::Point& p) const noexcept {
        // Going through uint32_t keeps a negative hash from being sign-extended: -1 becomes
        // 4294967295 where size_t has 64 bits.
        return static_cast<size_t>(static_cast<uint32_t>(p.GetHashCode()));
    }
};
