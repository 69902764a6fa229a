/*
 * Carries a screen point into world space, through the camera when there is one, then by the
 * inverse of the element's transform into its own space, where the containment test compares it
 * with the element's rectangle.
 */
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"

namespace platform {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    // The scale and the inverse below are read from the transform, so the layout has to reach it
    // first.
    rect.SyncTransforms();
    const Transform& t = rect.GetTransform();
    const Vector3 scale = t.LossyScale();
    // A false return, here or further down, leaves localPoint as the caller had it.
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    const Vector3 world = camera ? camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f})
                                 : Vector3{screenPoint.x, screenPoint.y, 0.0f};
    const Vector3 local = t.InverseTransformPoint(world);
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    localPoint = local.XY();
    return true;
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    return camera ? camera->WorldToScreenPoint(world).XY() : world.XY();
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect.GetRect().Contains(local);
}

} // namespace platform
