#include "foundation/FloatingComponent.h"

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

void FloatingComponent::Start() {
    if (useOffset) offset = GetTransform().LocalPosition().XY();
    time = TimeOffset;
}

void FloatingComponent::Update() {
    const platform::Vector2 p = offset + positionCurve.Evaluate(time);
    GetTransform().SetLocalPosition({p.x, p.y, 0.0f});
    time = NextTime(time, useGlobalTime, false, TimeOffset);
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
    time = NextTime(time, useGlobalTime, false, TimeOffset);
}

} // namespace OrvAsset
