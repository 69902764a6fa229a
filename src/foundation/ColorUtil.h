#pragma once

#include <optional>
#include <string_view>

#include "platform/math/Color.h"

namespace OrvAsset {

class ColorUtil {
public:
    // "#RRGGBB", "0xRRGGBBAA" and the like: every "0x" and "#" is dropped, then the pairs at 0, 2
    // and 4 are red, green and blue, the pair at 6 alpha when exactly eight digits remain (else
    // opaque). An empty text is opaque black. A pair that is not hexadecimal, or a text too short,
    // logs an error and gives opaque black.
    static platform::Color32 Hex(std::string_view hex);
    // The same reading without a fallback: none for an empty text or one that is not a colour.
    static std::optional<platform::Color32> TryHex(std::string_view hex);
};

} // namespace OrvAsset
