#pragma once

#include <vector>

#include "platform/math/Vector2.h"

namespace platform {

class Graphic;
class GameObject;

// Which interface graphics lie under a screen point (pixels, origin at the bottom left): those drawn
// and marked as raycast targets, under an enabled root canvas, whose rectangle holds the point, that
// no canvas group above them keeps from blocking raycasts and, for an image with an alpha threshold,
// where its sprite is opaque enough (Image::IsRaycastLocationValid). The top-most comes first, in the
// order the canvases draw (CanvasOrder).
class GraphicRaycast {
public:
    static void RaycastAll(Vector2 screenPoint, std::vector<Graphic*>& hits);
    // A canvas group at or above the object that does not block raycasts lets every hit below pass.
    static bool BlocksRaycasts(const GameObject& object);
};

}  // namespace platform
