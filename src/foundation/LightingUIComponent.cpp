#include "foundation/LightingUIComponent.h"

#include "platform/Time.h"

namespace OrvAsset {

namespace {
float Delta(bool unscaled) {
    return unscaled ? platform::Time::UnscaledDeltaTime() : platform::Time::DeltaTime();
}
float Clock(bool unscaled) {
    return unscaled ? platform::Time::UnscaledTime() : platform::Time::ScaledTime();
}
float NextTime(float time, bool useGlobalTime, bool unscaled, float timeOffset) {
    return useGlobalTime ? Clock(unscaled) + timeOffset : time + Delta(unscaled);
}
} // namespace

void LightingUIComponent::Start() {
    time = TimeOffset;
}

void LightingUIComponent::Update() {
    SetAlpha(alphaCurve.Evaluate(CurveDirection::FORWARD, time));
    time = NextTime(time, useGlobalTime, useUnscaledTime, TimeOffset);
}

void LightingUIComponent::Reset() {
    SetAlpha(alphaCurve.Evaluate(CurveDirection::FORWARD, 0.0f));
    time = 0.0f;
}

} // namespace OrvAsset
