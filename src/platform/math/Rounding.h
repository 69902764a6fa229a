#pragma once

#include <cstdint>

namespace platform {

// The fixed float-to-int conversions the game relies on. The engine's own conversions are undefined for
// values outside the int range; these clamp instead: results saturate at INT_MIN / INT_MAX and NaN
// gives 0, so a corrupt stat can never turn into undefined behaviour.

// Nearest integer, ties to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0, -1.5 -> -2.
int RoundHalfToEven(float value);
int RoundHalfToEven(double value);

// As RoundHalfToEven, but a value that is not finite or lies outside the int range gives INT_MIN, as
// the rules that convert a damage figure say.
int RoundHalfToEvenOrMin(double value);

// Smallest integer not below the value: 1.2 -> 2, -1.2 -> -1.
int CeilToInt(float value);

// Largest integer not above the value: 1.8 -> 1, -1.2 -> -2.
int FloorToInt(float value);

// The value with its fraction dropped (towards zero): 1.9 -> 1, -1.9 -> -1.
int TruncateToInt(float value);

// A 64-bit sum or product held within the int range.
constexpr int SaturateToInt(std::int64_t value) {
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<int>(value);
}

// a + b held within the int range.
constexpr int SaturatingAdd(int a, int b) { return SaturateToInt(static_cast<std::int64_t>(a) + b); }

} // namespace platform
