/*
 * Chooses whether the canvas scaler follows screen width or height, and shifts its reference
 * resolution by a safe-area offset worked out once. Refresh does all the work, on enabling and on
 * each screen size change until disabling.
 */
#include "foundation/CanvasScaleMatcher.h"

#include <algorithm>

#include "foundation/ShellServices.h"
#include "platform/ui/Screen.h"

namespace OrvAsset {

void CanvasScaleMatcher::OnEnable() {
    subscription_ = ShellServices::OnScreenSizeChanged([this] { Refresh(); });
    Refresh();
}

void CanvasScaleMatcher::OnDisable() {
    subscription_.Release();
}

platform::CanvasScaler* CanvasScaleMatcher::Scaler() {
    // The flag also remembers a failed lookup, so a missing scaler is not searched for again.
    if (!scalerFetched_) {
        scaler_ = GetGameObject().GetComponent<platform::CanvasScaler>();
        scalerFetched_ = true;
    }
    return scaler_.Get();
}

void CanvasScaleMatcher::Refresh() {
    platform::CanvasScaler* scaler = Scaler();
    if (scaler == nullptr) return;
    const float W = float(platform::Screen::Width());
    const float H = float(platform::Screen::Height());
    // A screen without area (a minimised window) has no shape to match; dividing by it would
    // leave the one-time adjustment, and with it the reference resolution, NaN for good.
    if (W <= 0.0f || H <= 0.0f) return;
    // The scaler already holds the offset from the last refresh; taking it off first stops it from
    // adding up.
    const platform::Vector2 base = scaler->ReferenceResolution() - resolutionAdjust;
    referenceResolution = base;
    // With a 1080 by 1920 base (0.5625), a 1080 by 2340 screen (about 0.46) is narrower and
    // matches width.
    const bool narrower = W / H < base.x / base.y;
    scaler->SetMatchWidthOrHeight(narrower ? 0.0f : 1.0f);
    if (!isResolutionAdjusted) {
        isResolutionAdjusted = true;
        const platform::RectTransform* rect = GetRectTransform();
        const platform::Vector2 size = rect ? rect->GetRect().Size() : platform::Vector2{};
        const platform::Rect safe = platform::Screen::SafeArea();
        if (narrower) {
            resolutionAdjust = {std::max(size.x / W * safe.XMin(), 0.0f) -
                                    std::max(size.x / W * (W - safe.XMax()), 0.0f),
                                0.0f};
        } else {
            resolutionAdjust = {0.0f, std::max(size.y / H * safe.YMin(), 0.0f) -
                                          std::max(size.y / H * (H - safe.YMax()), 0.0f)};
        }
    }
    // Later refreshes reuse the stored offset, even if the safe area has changed.
    scaler->SetReferenceResolution(base + resolutionAdjust);
}

platform::Vector2 CanvasScaleMatcher::ReferenceResolution() {
    Refresh();
    return referenceResolution;
}

} // namespace OrvAsset
