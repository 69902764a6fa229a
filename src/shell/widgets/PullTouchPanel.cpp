/*
 * Turns a drag into a softened shift of the panel along one axis. Beginning a drag records where
 * the panel stands, and each drag step adds to dragAmount and places the panel relative to that
 * record. The end of the drag tests dragAmount against the threshold and sets it back to 0 for the
 * next drag.
 */
#include "shell/widgets/PullTouchPanel.h"

#include <cmath>

#include "shell/widgets/GestureScale.h"

void PullTouchPanel::Awake() {
    deltaScale = GestureDeltaScale(*this);
}

void PullTouchPanel::SetCoordinate(float value) {
    platform::RectTransform* rect = GetRectTransform();
    if (rect == nullptr) return;
    // Starting from dragPosition keeps the other axis at its value from the beginning of the drag.
    platform::Vector2 anchored = dragPosition;
    Along(anchored) = value;
    rect->SetAnchoredPosition(anchored);
}

void PullTouchPanel::OnBeginDrag(platform::PointerEventData&) {
    if (platform::RectTransform* rect = GetRectTransform()) dragPosition = rect->AnchoredPosition();
}

void PullTouchPanel::OnDrag(platform::PointerEventData& data) {
    platform::Vector2 delta = data.delta;
    dragAmount += deltaScale * Along(delta) * 0.5f;
    // The power is taken of the magnitude and the sign is put back below, as pow of a negative
    // base with a fractional exponent is NaN. With restrictFactor 0.5, a dragAmount of -100 shifts
    // the panel by -10.
    const float pulled = std::pow(std::fabs(dragAmount), restrictFactor);
    platform::Vector2 start = dragPosition;
    SetCoordinate(Along(start) + (dragAmount < 0.0f ? -pulled : pulled));
}

void PullTouchPanel::OnEndDrag(platform::PointerEventData&) {
    platform::RectTransform* rect = GetRectTransform();
    if (std::fabs(dragAmount) < threshold) {
        StopAllRoutines();
        if (rect != nullptr && GetGameObject().ActiveInHierarchy()) {
            platform::Vector2 current = rect->AnchoredPosition();
            platform::Vector2 start = dragPosition;
            curve.from = Along(current);
            curve.to = Along(start);
            StartRoutine(curve.Routine([this](float value) { SetCoordinate(value); }));
        } else if (rect != nullptr) {
            rect->SetAnchoredPosition(dragPosition);  // nothing can spring while hidden
        }
    } else {
        if (dragAmount > 0.0f) {
            onPullPrevious_.Invoke(*this);
        } else {
            onPullNext_.Invoke(*this);
        }
        if (rect != nullptr) rect->SetAnchoredPosition(dragPosition);
    }
    dragAmount = 0.0f;
}
