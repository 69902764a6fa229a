#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace platform {

// A post-effect filter of the camera on the same object; while enabled it changes the frame that camera
// draws. Each kind has only the parameters the game sets.
class CameraFilter : public Component {
public:
    enum class Kind { ChromaticAberration, HexagonOverlay, Grayscale, Glow, ColorAdjust };

    virtual Kind FilterKind() const = 0;
    virtual std::string_view Name() const = 0;
    // The kind's parameters by name, in declaration order, as the null back end records them.
    virtual std::vector<std::pair<std::string, float>> Parameters() const { return {}; }
};

class ChromaticAberrationFilter final : public CameraFilter {
public:
    Kind FilterKind() const override { return Kind::ChromaticAberration; }
    std::string_view Name() const override { return "ChromaticAberration"; }
};

class HexagonOverlayFilter final : public CameraFilter {
public:
    Color color = Color::White();

    Kind FilterKind() const override { return Kind::HexagonOverlay; }
    std::string_view Name() const override { return "HexagonOverlay"; }
    std::vector<std::pair<std::string, float>> Parameters() const override;
};

// Blends the frame towards its luminance by `fade` (0..1).
class GrayscaleFilter final : public CameraFilter {
public:
    float fade = 0.0f;

    Kind FilterKind() const override { return Kind::Grayscale; }
    std::string_view Name() const override { return "Grayscale"; }
    std::vector<std::pair<std::string, float>> Parameters() const override { return {{"fade", fade}}; }
};

// Makes what is brighter than `threshold` glow with `intensity`.
class GlowFilter final : public CameraFilter {
public:
    float threshold = 0.0f;
    float intensity = 0.0f;

    Kind FilterKind() const override { return Kind::Glow; }
    std::string_view Name() const override { return "Glow"; }
    std::vector<std::pair<std::string, float>> Parameters() const override {
        return {{"threshold", threshold}, {"intensity", intensity}};
    }
};

// Multiplies the frame's colours: per channel, and all three by `brightness`. Its parameters are a fixed
// table of named numbers, so authored records can set them by name.
class ColorAdjustFilter final : public CameraFilter {
public:
    static constexpr std::string_view PARAMETER_NAMES[] = {"red", "green", "blue", "brightness"};

    Kind FilterKind() const override { return Kind::ColorAdjust; }
    std::string_view Name() const override { return "ColorAdjust"; }
    std::vector<std::pair<std::string, float>> Parameters() const override;

    // False for a name outside the table (nothing changes).
    bool HasParameter(std::string_view name) const;
    bool SetParameter(std::string_view name, float value);
    float Parameter(std::string_view name) const;
    // The multiplier the filter applies, alpha untouched.
    Color Multiplier() const;

private:
    float values_[std::size(PARAMETER_NAMES)] = {1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace platform
