/*
 * Start fixes the base position and sets the time to TimeOffset; Update then writes base plus
 * curve value and advances the time afterwards, so the first update shows the curve at TimeOffset.
 */
#include "foundation/FloatingComponent.h"

#include "foundation/LoopingTime.h"

namespace OrvAsset {

void FloatingComponent::Start() {
    // Without useOffset the value already in the field serves as the base.
    if (useOffset) offset = GetTransform().LocalPosition().XY();
    time = TimeOffset;
}

void FloatingComponent::Update() {
    const platform::Vector2 p = offset + positionCurve.Evaluate(time);
    GetTransform().SetLocalPosition({p.x, p.y, 0.0f});
    time = NextLoopingTime(time, useGlobalTime, false, TimeOffset);
}

void FloatingUIComponent::Start() {
    if (useOffset) {
        if (platform::RectTransform* rect = GetRectTransform()) offset = rect->AnchoredPosition();
    }
    time = TimeOffset;
}

void FloatingUIComponent::Update() {
    if (platform::RectTransform* rect = GetRectTransform())
        rect->SetAnchoredPosition(offset + positionCurve.Evaluate(time));
    time = NextLoopingTime(time, useGlobalTime, false, TimeOffset);
}

} // namespace OrvAsset
