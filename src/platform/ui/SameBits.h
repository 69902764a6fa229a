#pragma once

#include <bit>
#include <cstdint>

#include "platform/math/Vector3.h"
#include "platform/ui/Rect.h"

namespace platform {

// Equal bit for bit: the kept layout skips a write only when the write would store what is there,
// so a -0 replacing a 0 (or a NaN) is still written.
inline bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
inline bool SameBits(Vector2 a, Vector2 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y); }
inline bool SameBits(Vector3 a, Vector3 b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}
inline bool SameBits(const Rect& a, const Rect& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.width, b.width) &&
           SameBits(a.height, b.height);
}

}  // namespace platform
