/*
 * Turns the targets' raycasts off when a drag begins with movement along the chosen axis, and on
 * again when it ends.
 */
#include "shell/widgets/DragOffComponent.h"

#include <cmath>

void DragOffComponent::SetTargetsHit(bool value) {
    for (const platform::Ref<platform::Graphic>& ref : targets) {
        if (platform::Graphic* target = ref.Get()) target->SetRaycastTarget(value);
    }
}

void DragOffComponent::OnBeginDrag(platform::PointerEventData& data) {
    float along = 0.0f;
    switch (direction) {
    case DirectionType::Horizontal: along = data.delta.x; break;
    case DirectionType::Vertical: along = data.delta.y; break;
    default: return;
    }
    // With Horizontal, a delta of (0, 5) gives 0 here and leaves the targets on.
    if (along != 0.0f && !std::isnan(along)) SetTargetsHit(false);
}

void DragOffComponent::OnEndDrag(platform::PointerEventData&) {
    SetTargetsHit(true);
}
