/*
 * Each update writes the curve's value at the current time as the scale and only then advances
 * time, so TimeOffset shows first.
 */
#include "foundation/ScaleComponent.h"

#include "foundation/LoopingTime.h"

namespace OrvAsset {

void ScaleComponent::Start() {
    time = TimeOffset;
}

void ScaleComponent::Update() {
    const platform::Vector2 s = curve.Evaluate(time);
    GetTransform().SetLocalScale({s.x, s.y, 0.0f});
    time = NextLoopingTime(time, useGlobalTime, useUnscaledTime, TimeOffset);
}

} // namespace OrvAsset
