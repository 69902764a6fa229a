/*
 * Enabling fixes the centre point and the interval; updates then collect time and place the
 * element at a random direction and distance from that centre.
 */
#include "foundation/ShakingUIComponent.h"

#include "platform/math/Random.h"
#include "platform/scene/Time.h"

namespace OrvAsset {

void ShakingUIComponent::OnEnable() {
    if (useOffset) {
        if (platform::RectTransform* rect = GetRectTransform()) offset = rect->AnchoredPosition();
    }
    time = 0.0f;
    // A frame of 0 or less counts as 1, which avoids dividing by zero.
    period = 1.0f / float(frame > 1 ? frame : 1);
}

void ShakingUIComponent::Update() {
    time += platform::Time::DeltaTime();
    if (time < period) return;
    // Surplus time is dropped, so an update makes at most one jump.
    time = 0.0f;
    const platform::Vector2 direction = platform::Random::InsideUnitCircle().Normalized();
    const float distance = range.random();
    if (platform::RectTransform* rect = GetRectTransform())
        rect->SetAnchoredPosition(offset + direction * distance);
}

} // namespace OrvAsset
