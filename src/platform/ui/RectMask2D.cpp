/*
 * Finds the screen area left visible by the masks at or above an object. ClipOf climbs the parents
 * and narrows one box by each enabled mask's ScreenRect, which is worked out afresh from the
 * corners.
 */
#include "platform/ui/RectMask2D.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

Rect RectMask2D::ScreenRect() {
    const auto corners = RectTransform::Of(GetGameObject()).GetWorldCorners();
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    // Rotation can put any corner furthest out, so all four are compared.
    for (const Vector3& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    return {left, bottom, right - left, top - bottom};
}

bool RectMask2D::ClipOf(GameObject& object, Rect& clip) {
    bool masked = false;
    float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
    for (Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        auto* mask = t->GetGameObject().GetComponent<RectMask2D>();
        if (mask == nullptr || !mask->Enabled()) continue;
        const Rect r = mask->ScreenRect();
        // The first mask is taken whole, as the zeros set above are no real bounds.
        if (!masked) {
            left = r.XMin(), right = r.XMax(), bottom = r.YMin(), top = r.YMax();
            masked = true;
            continue;
        }
        left = std::max(left, r.XMin());
        right = std::min(right, r.XMax());
        bottom = std::max(bottom, r.YMin());
        top = std::min(top, r.YMax());
    }
    if (!masked) return false;
    // Masks that don't meet leave right below left, say 30 and 50, which becomes width 0 and not
    // -20.
    clip = {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
    return true;
}

} // namespace platform
