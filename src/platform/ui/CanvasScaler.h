#pragma once

#include "platform/scene/Component.h"
#include "platform/math/Vector2.h"

namespace platform {

// Scales a canvas with the screen: against a reference resolution, matching width (0), height (1) or
// a blend of both on a logarithmic scale.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    CanvasScaler();
    ~CanvasScaler() override;

    ScaleMode Mode() const { return mode_; }
    void SetMode(ScaleMode mode);
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution);
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);

    float ComputeScaleFactor(Vector2 screenSize) const;

private:
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{800.0f, 600.0f};
    float match_ = 0.0f;
    float scaleFactor_ = 1.0f;
};

} // namespace platform
