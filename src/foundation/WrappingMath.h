#pragma once

#include <cstdint>

// 32-bit integer arithmetic that wraps around instead of overflowing, the way the game's value types
// behave at the extremes.
namespace OrvAsset::Wrapping {

constexpr int32_t Add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t Sub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int32_t Mul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
constexpr int32_t Neg(int32_t a) {
    return Sub(0, a);
}
constexpr int32_t Abs(int32_t a) {
    return a < 0 ? Neg(a) : a;
}

// Truncates toward zero. A zero divisor gives 0; the one overflowing quotient (min / -1) wraps to min.
constexpr int32_t Div(int32_t a, int32_t b) {
    if (b == 0) return 0;
    if (b == -1) return Neg(a);
    return a / b;
}

// The count is taken modulo 32; the right shift is arithmetic.
constexpr int32_t ShiftLeft(int32_t a, int32_t count) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) << (static_cast<uint32_t>(count) & 31u));
}
constexpr int32_t ShiftRight(int32_t a, int32_t count) {
    return a >> (static_cast<uint32_t>(count) & 31u);
}

} // namespace OrvAsset::Wrapping
