#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>

#include "foundation/WrappingMath.h"
#include "platform/records/JsonField.h"
#include "platform/math/Random.h"
#include "platform/math/Rounding.h"

namespace OrvAsset {

// An integer interval. Built from two values it is always ordered; fields set directly (authored data) are
// used as they stand. Arithmetic wraps around in 32 bits.
struct MinMaxInt {
    int32_t min = 0;
    int32_t max = 0;

    static const MinMaxInt zero;

    constexpr MinMaxInt() = default;
    constexpr MinMaxInt(int32_t a, int32_t b) : min(a < b ? a : b), max(a < b ? b : a) {}

    // Rounds toward minus infinity.
    constexpr int32_t center() const { return Wrapping::ShiftRight(Wrapping::Add(min, max), 1); }
    constexpr int32_t range() const { return Wrapping::Sub(max, min); }

    // [min, max] from the engine's shared generator.
    int32_t random() const { return platform::Random::Range(min, InclusiveEnd()); }
    // [min, max] from the given generator; the shared one when none is given.
    int32_t Random(platform::SeededRandom* generator) const {
        return generator == nullptr ? random() : Random(*generator);
    }
    // Any generator with Next(min, maxExclusive).
    template <class G>
    requires requires(G& g, int32_t a) { { g.Next(a, a) } -> std::convertible_to<int32_t>; }
    int32_t Random(G& generator) const { return generator.Next(min, InclusiveEnd()); }

    int32_t Value(float ratio) const {
        const float product = static_cast<float>(range()) * ratio;
        return Wrapping::Add(min, platform::TruncateToInt(product));
    }
    float Ratio(int32_t value) const {
        if (min == max) return 1.0f;
        return static_cast<float>(Wrapping::Sub(value, min)) / static_cast<float>(range());
    }
    constexpr int32_t Clamp(int32_t value) const { return value < min ? min : (value > max ? max : value); }
    constexpr bool Contains(int32_t value) const { return min <= value && value <= max; }

    friend constexpr MinMaxInt operator+(MinMaxInt a, MinMaxInt b) {
        return {Wrapping::Add(a.min, b.min), Wrapping::Add(a.max, b.max)};
    }
    friend constexpr MinMaxInt operator-(MinMaxInt a, MinMaxInt b) {
        return {Wrapping::Sub(a.min, b.min), Wrapping::Sub(a.max, b.max)};
    }
    friend constexpr MinMaxInt operator*(MinMaxInt a, int32_t k) {
        return {Wrapping::Mul(a.min, k), Wrapping::Mul(a.max, k)};
    }
    friend constexpr MinMaxInt operator*(int32_t k, MinMaxInt a) { return a * k; }
    // A zero divisor gives (0, 0).
    friend constexpr MinMaxInt operator/(MinMaxInt a, int32_t k) {
        return {Wrapping::Div(a.min, k), Wrapping::Div(a.max, k)};
    }
    friend constexpr MinMaxInt operator>>(MinMaxInt a, int32_t n) {
        return {Wrapping::ShiftRight(a.min, n), Wrapping::ShiftRight(a.max, n)};
    }
    friend constexpr MinMaxInt operator<<(MinMaxInt a, int32_t n) {
        return {Wrapping::ShiftLeft(a.min, n), Wrapping::ShiftLeft(a.max, n)};
    }
    constexpr bool operator==(const MinMaxInt&) const = default;

    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("min", &MinMaxInt::min),
                               platform::JsonField("max", &MinMaxInt::max));
    }

    template <class T> constexpr bool Equals(const T& other) const {
        if constexpr (std::is_same_v<T, MinMaxInt>) {
            return *this == other;
        } else {
            return false;
        }
    }
    constexpr int32_t GetHashCode() const { return min ^ Wrapping::ShiftLeft(max, 2); }
    std::string ToString() const {
        return "MinMaxInt (" + std::to_string(min) + ", " + std::to_string(max) + ")";
    }

private:
    // The generators take an exclusive end; at int's maximum the top value cannot be reached.
    constexpr int32_t InclusiveEnd() const { return max == INT32_MAX ? max : max + 1; }
};

inline constexpr MinMaxInt MinMaxInt::zero{0, 0};

} // namespace OrvAsset
