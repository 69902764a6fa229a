#include "foundation/ScaleComponent.h"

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

void ScaleComponent::Start() {
    time = TimeOffset;
}

void ScaleComponent::Update() {
    const platform::Vector2 s = curve.Evaluate(time);
    GetTransform().SetLocalScale({s.x, s.y, 0.0f});
    time = NextTime(time, useGlobalTime, useUnscaledTime, TimeOffset);
}

} // namespace OrvAsset
