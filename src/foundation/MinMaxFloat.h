#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>

#include "platform/records/JsonField.h"
#include "platform/math/Random.h"

namespace OrvAsset {

// A float interval. Built from two values it is always ordered; fields set directly (authored data) are
// used as they stand.
struct MinMaxFloat {
    float min = 0.0f;
    float max = 0.0f;

    static const MinMaxFloat zero;

    constexpr MinMaxFloat() = default;
    constexpr MinMaxFloat(float a, float b) : min(a < b ? a : b), max(a < b ? b : a) {}

    constexpr float center() const { return (min + max) * 0.5f; }
    constexpr float range() const { return max - min; }

    // [min, max] from the engine's shared generator.
    float random() const { return platform::Random::Range(min, max); }
    // min + (max - min) * the generator's next double in [0, 1), narrowed to float; the shared generator when
    // none is given.
    float Random(platform::SeededRandom* generator) const {
        return generator == nullptr ? random() : Random(*generator);
    }
    // Any generator with NextDouble() in [0, 1).
    template <class G>
    requires requires(G& g) { { g.NextDouble() } -> std::convertible_to<double>; }
    float Random(G& generator) const {
        const float t = static_cast<float>(generator.NextDouble());
        const float span = range() * t;
        return min + span;
    }

    float Value(float ratio) const {
        const float span = range() * ratio;
        return min + span;
    }
    float Ratio(float value) const {
        const float span = range();
        if (span == 0.0f) return 1.0f;
        return (value - min) / span;
    }
    constexpr float Clamp(float value) const { return value < min ? min : (value > max ? max : value); }
    constexpr bool Contains(float value) const { return min <= value && value <= max; }

    friend constexpr MinMaxFloat operator+(MinMaxFloat a, MinMaxFloat b) {
        return {a.min + b.min, a.max + b.max};
    }
    friend constexpr MinMaxFloat operator-(MinMaxFloat a, MinMaxFloat b) {
        return {a.min - b.min, a.max - b.max};
    }
    friend constexpr MinMaxFloat operator*(MinMaxFloat a, float k) { return {a.min * k, a.max * k}; }
    friend constexpr MinMaxFloat operator*(float k, MinMaxFloat a) { return a * k; }
    // A zero divisor gives (0, 0), as for the integer range.
    friend constexpr MinMaxFloat operator/(MinMaxFloat a, float k) {
        if (k == 0.0f) return {};
        return {a.min / k, a.max / k};
    }
    // IEEE comparison: a NaN end is never equal.
    constexpr bool operator==(const MinMaxFloat&) const = default;

    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("min", &MinMaxFloat::min),
                               platform::JsonField("max", &MinMaxFloat::max));
    }

    // Unlike ==, a NaN end equals a NaN end here, so that Equals and GetHashCode agree.
    template <class T> bool Equals(const T& other) const {
        if constexpr (std::is_same_v<T, MinMaxFloat>) {
            return SameFloat(min, other.min) && SameFloat(max, other.max);
        } else {
            return false;
        }
    }
    int32_t GetHashCode() const;
    std::string ToString() const;

private:
    static bool SameFloat(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
};

inline constexpr MinMaxFloat MinMaxFloat::zero{0.0f, 0.0f};

} // namespace OrvAsset
