#include "foundation/MinMaxFloat.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdlib>

namespace OrvAsset {

namespace {

// The float's own hash: its bit pattern, with both zeros and every NaN folded together so that values
// that are Equals hash alike.
int32_t FloatHash(float value) {
    uint32_t bits = std::bit_cast<uint32_t>(value);
    if (((bits - 1u) & 0x7FFFFFFFu) >= 0x7F800000u) bits &= 0x7F800000u;
    return static_cast<int32_t>(bits);
}

// The default text of a float: the shortest digits that read back as the same float, in fixed notation
// unless the decimal exponent is below -5 or at least max(7, digits); then d.dddE+XX.
std::string FloatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0f) return std::signbit(value) ? "-0" : "0";

    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string scientific(buffer, result.ptr);
    const size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    std::string digits;
    for (size_t i = 0; i < e; ++i) {
        if (scientific[i] >= '0' && scientific[i] <= '9') digits += scientific[i];
    }
    const bool negative = value < 0;
    const int scale = exponent + 1; // digits are 0.d1d2... x 10^scale
    const int maxDigits = std::max(static_cast<int>(digits.size()), 7);

    std::string text = negative ? "-" : "";
    if (scale > maxDigits || scale < -3) {
        text += digits[0];
        if (digits.size() > 1) text += "." + digits.substr(1);
        const int shown = scale - 1;
        text += shown < 0 ? "E-" : "E+";
        std::string power = std::to_string(std::abs(shown));
        if (power.size() < 2) power.insert(0, "0");
        text += power;
    } else if (scale <= 0) {
        text += "0." + std::string(static_cast<size_t>(-scale), '0') + digits;
    } else if (static_cast<size_t>(scale) >= digits.size()) {
        text += digits + std::string(static_cast<size_t>(scale) - digits.size(), '0');
    } else {
        text += digits.substr(0, static_cast<size_t>(scale)) + "." + digits.substr(static_cast<size_t>(scale));
    }
    return text;
}

} // namespace

int32_t MinMaxFloat::GetHashCode() const {
    return FloatHash(min) ^ static_cast<int32_t>(static_cast<uint32_t>(FloatHash(max)) << 2);
}

std::string MinMaxFloat::ToString() const {
    return "MinMaxFloat (" + FloatText(min) + ", " + FloatText(max) + ")";
}

} // namespace OrvAsset
