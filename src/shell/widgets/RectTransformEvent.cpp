/*
 * Compares the element's size after layout with the last one stored and raises the event when they
 * differ.
 */
#include "shell/widgets/RectTransformEvent.h"

#include "platform/ui/RectTransform.h"

void RectTransformEvent::OnEnable() {
    LayoutController::OnEnable();
    // The size it starts with is no change.
    size_ = GetRectTransform().GetRect().Size();
}

void RectTransformEvent::AfterLayout() {
    const platform::Vector2 size = GetRectTransform().GetRect().Size();
    if (size == size_) return;
    // Stored before the event, so listeners run with the new size already on record.
    size_ = size;
    onRectTransformDimensionsChange.Invoke();
}
