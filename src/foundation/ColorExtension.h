/*
 * Colour arithmetic on copies: the caller's colour is left unchanged, and results are not clamped,
 * so a factor outside 0 to 1 can leave that range.
 */
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector4.h"

namespace OrvAsset {

class ColorExtension {
public:
    static platform::Color Alpha(platform::Color color, float alpha) {
        color.a = alpha;
        return color;
    }
    // Towards white by factor; alpha kept.
    static platform::Color Brighter(platform::Color c, float factor) {
        // Scales the distance to white: 0.5 with factor 0.2 gives 1 - 0.5 * 0.8 = 0.6.
        auto up = [factor](float v) { return 1.0f - (1.0f - v) * (1.0f - factor); };
        return {up(c.r), up(c.g), up(c.b), c.a};
    }
    // Towards black by factor; alpha kept.
    static platform::Color Darker(platform::Color c, float factor) {
        return {c.r * (1.0f - factor), c.g * (1.0f - factor), c.b * (1.0f - factor), c.a};
    }
    static platform::Vector4 ToVector(platform::Color c) { return {c.r, c.g, c.b, c.a}; }
};

} // namespace OrvAsset
