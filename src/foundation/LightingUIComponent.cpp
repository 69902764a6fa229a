/*
 * Each update shows the alpha at the stored time before advancing it, so the first one after Start
 * samples TimeOffset, whereas Reset returns to zero.
 */
#include "foundation/LightingUIComponent.h"

#include "foundation/LoopingTime.h"

namespace OrvAsset {

void LightingUIComponent::Start() {
    time = TimeOffset;
}

void LightingUIComponent::Update() {
    SetAlpha(alphaCurve.Evaluate(CurveDirection::FORWARD, time));
    time = NextLoopingTime(time, useGlobalTime, useUnscaledTime, TimeOffset);
}

void LightingUIComponent::Reset() {
    SetAlpha(alphaCurve.Evaluate(CurveDirection::FORWARD, 0.0f));
    time = 0.0f;
}

} // namespace OrvAsset
