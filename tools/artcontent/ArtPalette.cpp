/*
 * Computes colours as "#RRGGBB" texts: from hue, saturation and value, from a list index, or from
 * a given body colour.
 */
#include "ArtPalette.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ArtPalette {

std::string Hsv(float hue, float saturation, float value) {
    // The second fmod brings negative hues into range: -30 becomes 330.
    hue = std::fmod(std::fmod(hue, 360.0f) + 360.0f, 360.0f);
    const float c = value * saturation;
    const float x = c * (1.0f - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1.0f));
    const float m = value - c;
    float r = 0, g = 0, b = 0;
    if (hue < 60) r = c, g = x;
    else if (hue < 120) r = x, g = c;
    else if (hue < 180) g = c, b = x;
    else if (hue < 240) g = x, b = c;
    else if (hue < 300) r = x, b = c;
    else r = c, b = x;
    auto byte = [m](float v) { return std::clamp(int(std::lround((v + m) * 255.0f)), 0, 255); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(r), byte(g), byte(b));
    return text;
}

Colors Spread(int index, float saturation, float value) {
    const float hue = std::fmod(float(index) * 137.508f, 360.0f);
    return {Hsv(hue, saturation, value), Hsv(hue, std::min(1.0f, saturation + 0.15f), value * 0.38f),
            Hsv(hue + 25.0f, saturation * 0.45f, 1.0f)};
}

// Text that does not parse falls back to Spread(0). "#64C832" gives the shade "#285014" and the
// light "#B9E6A3".
Colors Shades(const std::string& body) {
    unsigned rgb = 0;
    if (std::sscanf(body.c_str(), "#%6x", &rgb) != 1) return Spread(0);
    auto mix = [rgb](float toward, float amount) {
        char text[8];
        int channel[3];
        for (int i = 0; i < 3; ++i) {
            const float value = float((rgb >> (16 - 8 * i)) & 0xFFu);
            channel[i] = std::clamp(int(std::lround(value + (toward - value) * amount)), 0, 255);
        }
        std::snprintf(text, sizeof text, "#%02X%02X%02X", channel[0], channel[1], channel[2]);
        return std::string(text);
    };
    return {mix(0.0f, 0.0f), mix(0.0f, 0.6f), mix(255.0f, 0.55f)};
}

unsigned Hash(const std::string& name) {
    unsigned hash = 2166136261u;
    // Bytes are taken as unsigned and the product wraps, so a name hashes alike whether char is
    // signed or not.
    for (const unsigned char c : name) hash = (hash ^ c) * 16777619u;
    return hash;
}

}  // namespace ArtPalette
