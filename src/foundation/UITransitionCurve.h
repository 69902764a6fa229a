#pragma once

#include <functional>
#include <memory>

#include "foundation/FromTo01Curve.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace OrvAsset {

// One authored show or hide transition: position (in units and in the rectangle's own widths and
// heights), rotation, scale and alpha, each a curve over the same duration.
struct UITransitionCurve {
    static constexpr float SMOOTH_MAX_FRAME_TIME = 0.033333335f;

    bool ignorePosition = false;
    bool ignoreRotation = false;
    bool ignoreScale = false;
    FromTo01Curve xPositionCurve;
    FromTo01Curve xPositionWidthCurve;
    FromTo01Curve yPositionCurve;
    FromTo01Curve yPositionHeightCurve;
    FromTo01Curve xRotationCurve;
    FromTo01Curve yRotationCurve;
    FromTo01Curve zRotationCurve;
    FromTo01Curve xScaleCurve;
    FromTo01Curve yScaleCurve;
    FromTo01Curve alphaCurve;
    float duration = 1.0f;
    // Caps each frame's step at SMOOTH_MAX_FRAME_TIME, so slow frames slow the transition down
    // instead of skipping it.
    bool smooth = false;

    // A one-second scale-and-fade pop-in that moves and turns nothing.
    static UITransitionCurve Default();
    UITransitionCurve Copy() const;
    UITransitionCurve Clone() const { return Copy(); }

    // The pose at time (seconds); a missing rectangle or group is skipped.
    void Apply(platform::RectTransform* rectTransform, platform::CanvasGroup* canvasGroup, float time) const;

    // Plays the transition on a copy of this curve; action (optional) gets the ratio 0 .. 1. The
    // targets are left alone once destroyed.
    platform::Routine Routine(platform::Ref<platform::RectTransform> rectTransform,
                              platform::Ref<platform::CanvasGroup> canvasGroup, bool scaled,
                              std::function<void(float)> action = {}, std::function<void()> onEnd = {}) const;
    platform::Routine Routine(platform::Ref<platform::RectTransform> rectTransform,
                              platform::Ref<platform::CanvasGroup> canvasGroup,
                              std::function<void(float)> action = {},
                              std::function<void()> onEnd = {}) const {
        return Routine(rectTransform, canvasGroup, true, std::move(action), std::move(onEnd));
    }
    platform::Routine UnscaledRoutine(platform::Ref<platform::RectTransform> rectTransform,
                                      platform::Ref<platform::CanvasGroup> canvasGroup,
                                      std::function<void(float)> action = {},
                                      std::function<void()> onEnd = {}) const {
        return Routine(rectTransform, canvasGroup, false, std::move(action), std::move(onEnd));
    }

private:
    static platform::Routine Play(UITransitionCurve curve,
                                  platform::Ref<platform::RectTransform> rectTransform,
                                  platform::Ref<platform::CanvasGroup> canvasGroup, bool scaled,
                                  std::function<void(float)> action, std::function<void()> onEnd);
};

// An authored transition asset.
class UITransitionCurveAsset {
public:
    UITransitionCurve data = UITransitionCurve::Default();
};

using UITransitionCurveAssetPtr = std::shared_ptr<UITransitionCurveAsset>;

} // namespace OrvAsset
