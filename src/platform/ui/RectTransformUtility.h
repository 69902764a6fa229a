#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

class Camera;
class RectTransform;

// Conversions between screen pixels, world space and an element's own space. With no camera the
// element belongs to a canvas drawn over the screen, whose world units are screen pixels.
class RectTransformUtility {
public:
    // False when the point cannot be brought into the element's plane (a degenerate transform).
    static bool ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
    static bool RectangleContainsScreenPoint(RectTransform& rect, Vector2 screenPoint, const Camera* camera);
};

} // namespace platform
