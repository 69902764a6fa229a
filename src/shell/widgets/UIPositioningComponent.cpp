/*
 * Places the element each frame from the two positions stored in Start, not from its last place,
 * so no rounding error builds up.
 */
#include "shell/widgets/UIPositioningComponent.h"

void UIPositioningComponent::Start() {
    if (platform::RectTransform* rect = GetRectTransform()) initialPosition = rect->AnchoredPosition();
    if (!target) {
        SetEnabled(false);
        return;
    }
    targetInitialPosition = target->AnchoredPosition();
}

void UIPositioningComponent::Update() {
    platform::RectTransform* rect = GetRectTransform();
    const platform::RectTransform* followed = target.Get();
    // A target destroyed meanwhile leaves the element where it is.
    if (rect == nullptr || followed == nullptr) return;
    // An element begun at 100 with a weight of 0.5 stands at 105 once its target has moved by 10.
    const platform::Vector2 moved = followed->AnchoredPosition() - targetInitialPosition;
    rect->SetAnchoredPosition(
        {initialPosition.x + moved.x * weight.x, initialPosition.y + moved.y * weight.y});
}
