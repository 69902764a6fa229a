/*
 * A small value type whose equality and hash ignore the order of its two integers, while its
 * arithmetic and text keep it. The operators pass each component through the Wrapping helpers.
 */
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "foundation/WrappingMath.h"

namespace OrvAsset {

// Two integers that compare equal in either order. The arithmetic is component-wise and keeps the order.
struct UnorderedPair {
    int32_t a = 0;
    int32_t b = 0;

    static const UnorderedPair zero;
    static const UnorderedPair one;

    constexpr UnorderedPair() = default;
    constexpr UnorderedPair(int32_t a_, int32_t b_) : a(a_), b(b_) {}

    // Equal operands can give unequal sums: (1, 2) + (1, 0) is (2, 2), but (2, 1) + (1, 0) is (3,
    // 1).
    friend constexpr UnorderedPair operator+(UnorderedPair p, UnorderedPair q) {
        return {Wrapping::Add(p.a, q.a), Wrapping::Add(p.b, q.b)};
    }
    friend constexpr UnorderedPair operator-(UnorderedPair p, UnorderedPair q) {
        return {Wrapping::Sub(p.a, q.a), Wrapping::Sub(p.b, q.b)};
    }
    friend constexpr UnorderedPair operator*(UnorderedPair p, int32_t k) {
        return {Wrapping::Mul(p.a, k), Wrapping::Mul(p.b, k)};
    }
    friend constexpr UnorderedPair operator*(int32_t k, UnorderedPair p) { return p * k; }
    friend constexpr UnorderedPair operator/(UnorderedPair p, int32_t k) {
        return {Wrapping::Div(p.a, k), Wrapping::Div(p.b, k)};
    }
    friend constexpr UnorderedPair operator>>(UnorderedPair p, int32_t n) {
        return {Wrapping::ShiftRight(p.a, n), Wrapping::ShiftRight(p.b, n)};
    }
    friend constexpr UnorderedPair operator<<(UnorderedPair p, int32_t n) {
        return {Wrapping::ShiftLeft(p.a, n), Wrapping::ShiftLeft(p.b, n)};
    }
    friend constexpr bool operator==(UnorderedPair p, UnorderedPair q) {
        return (p.a == q.a && p.b == q.b) || (p.a == q.b && p.b == q.a);
    }

    template <class T> constexpr bool Equals(const T& other) const {
        // Decided at compile time: another type is unequal without any conversion being tried.
        if constexpr (std::is_same_v<T, UnorderedPair>) {
            return *this == other;
        } else {
            return false;
        }
    }
    // Hashes the pair in a fixed order, so (a, b) and (b, a) hash alike.
    constexpr int32_t GetHashCode() const {
        // For both (5, 3) and (3, 5), low is 3 and high is 5, giving 3 ^ 20 = 23. Equality and
        // hash must change together.
        const int32_t low = a < b ? a : b;
        const int32_t high = a < b ? b : a;
        return low ^ Wrapping::ShiftLeft(high, 2);
    }
    std::string ToString() const {
        // Prints the stored order, so equal pairs can give different texts; do not use it as a
        // key.
        return "UnorderedPair (" + std::to_string(a) + ", " + std::to_string(b) + ")";
    }
};

// Defined outside the struct because the type is incomplete inside its own body; inline lets
// several sources include the header.
inline constexpr UnorderedPair UnorderedPair::zero{0, 0};
inline constexpr UnorderedPair UnorderedPair::one{1, 1};

} // namespace OrvAsset
