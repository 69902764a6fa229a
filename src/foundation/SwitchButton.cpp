/*
 * Animates a two-state switch by moving transitionTime between 0 and the curve's duration and
 * deriving the whole display from it. Update moves the time and calls Refresh, which places the
 * handle and sizes both masks.
 */
#include "foundation/SwitchButton.h"

#include <algorithm>

#include "platform/scene/Time.h"

namespace OrvAsset {

namespace {
float Delta(bool unscaled) {
    return unscaled ? platform::Time::UnscaledDeltaTime() : platform::Time::DeltaTime();
}
} // namespace

void SwitchButton::Update() {
    // The clamp makes target equal transitionTime once the switch is at rest, so the early return
    // skips Refresh on idle frames.
    const float d = Delta(ignoreTimeScale);
    const float duration = transitionCurve.duration;
    const float target = isOn ? std::min(transitionTime + d, duration) : std::max(transitionTime - d, 0.0f);
    if (target == transitionTime) return;
    transitionTime = target;
    Refresh();
}

void SwitchButton::Refresh() {
    if (platform::RectTransform* h = handle.Get()) {
        // FORWARD serves both directions: switching off runs the time backwards along the same
        // path. Only x moves.
        h->SetAnchoredPosition(
            {transitionCurve.Evaluate(CurveDirection::FORWARD, transitionTime), h->AnchoredPosition().y});
    }
    const float duration = transitionCurve.duration;
    // With duration 0.5, time 0.125 and width 80, r is 0.25: the on mask is 20 wide, the off mask
    // 60.
    const float r = duration > 0.0f ? transitionTime / duration : 1.0f;
    platform::RectTransform* self = GetRectTransform();
    const platform::Vector2 s = self ? self->SizeDelta() : platform::Vector2{};
    if (platform::RectTransform* on = onMask.Get()) on->SetSizeDelta({r * s.x, s.y});
    if (platform::RectTransform* off = offMask.Get()) off->SetSizeDelta({(1.0f - r) * s.x, s.y});
}

void SwitchButton::SetImmdiately(bool enable) {
    isOn = enable;
    // Starting at the end of the range leaves the next Update nothing to animate.
    transitionTime = enable ? transitionCurve.duration : 0.0f;
    Refresh();
}

} // namespace OrvAsset
