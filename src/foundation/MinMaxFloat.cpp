#include "foundation/MinMaxFloat.h"

#include <bit>

#include "platform/records/TextFormat.h"

namespace OrvAsset {

namespace {

// The float's own hash: its bit pattern, with both zeros and every NaN folded together so that values
// that are Equals hash alike.
int32_t FloatHash(float value) {
    uint32_t bits = std::bit_cast<uint32_t>(value);
    if (((bits - 1u) & 0x7FFFFFFFu) >= 0x7F800000u) bits &= 0x7F800000u;
    return static_cast<int32_t>(bits);
}

} // namespace

int32_t MinMaxFloat::GetHashCode() const {
    return FloatHash(min) ^ static_cast<int32_t>(static_cast<uint32_t>(FloatHash(max)) << 2);
}

std::string MinMaxFloat::ToString() const {
    return platform::Format("MinMaxFloat ({0}, {1})", min, max);
}

} // namespace OrvAsset
