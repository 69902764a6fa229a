/*
 * Holds the settings a canvas scale is derived from and computes that scale for a given screen
 * size. Creation, destruction and each setter that really changes a value report through
 * RectTransform::Restructured, while ComputeScaleFactor is a pure calculation over the stored
 * settings.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/ui/RectTransform.h"
#include "platform/ui/SameBits.h"

namespace platform {

// The root canvases keep their scale factor: every change tells them to work it out again.
CanvasScaler::CanvasScaler() {
    RectTransform::Restructured();
}

CanvasScaler::~CanvasScaler() {
    RectTransform::Restructured();
}

void CanvasScaler::SetMode(ScaleMode mode) {
    const bool changed = mode != mode_;
    mode_ = mode;
    // Reported after the new value is stored, so a recalculation started from here reads the new
    // mode.
    if (changed) RectTransform::Restructured();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    const bool changed = !SameBits(resolution, referenceResolution_);
    referenceResolution_ = resolution;
    if (changed) RectTransform::Restructured();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    const bool changed = !SameBits(match, match_);
    match_ = match;
    if (changed) RectTransform::Restructured();
}

void CanvasScaler::SetScaleFactor(float factor) {
    const bool changed = !SameBits(factor, scaleFactor_);
    scaleFactor_ = factor;
    if (changed) RectTransform::Restructured();
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    // A size of zero or less has no usable logarithm, so the scale falls back to 1.
    if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f || screen.x <= 0.0f ||
        screen.y <= 0.0f) {
        return 1.0f;
    }
    const float logWidth = std::log2(screen.x / referenceResolution_.x);
    const float logHeight = std::log2(screen.y / referenceResolution_.y);
    // Blending exponents makes doubling and halving cancel out: 1600 x 300 against 800 x 600 at
    // match 0.5 gives logs 1 and -1, hence 2^0 = 1, where a plain average of 2 and 0.5 would give
    // 1.25.
    return std::pow(2.0f, logWidth + (logHeight - logWidth) * match_);
}

} // namespace platform
