#pragma once

#include <vector>

#include "platform/math/Color.h"

namespace platform {

struct GradientColorKey {
    Color color; // alpha ignored
    float time = 0.0f;
    bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
    bool operator==(const GradientAlphaKey&) const = default;
};

enum class GradientMode { Blend, Fixed };

// Colour over 0..1 from separate colour and alpha keys. Without keys it is opaque white.
class Gradient {
public:
    Gradient() = default;

    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys_; }
    GradientMode Mode() const { return mode_; }
    void SetMode(GradientMode mode) { mode_ = mode; }

    // Blend interpolates between neighbouring keys; Fixed takes the first key at or after time.
    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> colorKeys_{{Color::White(), 0.0f}, {Color::White(), 1.0f}};
    std::vector<GradientAlphaKey> alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}};
    GradientMode mode_ = GradientMode::Blend;
};

} // namespace platform
