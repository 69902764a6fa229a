/*
 * Turns an element a little each frame, by its angular speed times the scaled or unscaled frame
 * time.
 */
#include "foundation/RotateUIComponent.h"

#include "platform/scene/Time.h"

namespace OrvAsset {

namespace {
float Delta(bool unscaled) {
    return unscaled ? platform::Time::UnscaledDeltaTime() : platform::Time::DeltaTime();
}
} // namespace

void RotateUIComponent::Update() {
    const float dt = Delta(useUnscaledTime);
    if (platform::RectTransform* rect = GetRectTransform()) {
        rect->SetLocalEulerAngles(rect->LocalEulerAngles() + rotationAngle * dt);
    } else {
        // Without a rectangle only z turns: 90 degrees per second over 0.02 s adds 1.8.
        GetTransform().SetLocalRotationZ(GetTransform().LocalRotationZ() + rotationAngle.z * dt);
    }
}

} // namespace OrvAsset
