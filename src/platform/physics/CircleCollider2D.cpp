/*
 * Clamps a new radius first, so only a real change calls ShapeChanged.
 */
#include "platform/physics/CircleCollider2D.h"

namespace platform {

void CircleCollider2D::SetRadius(float radius) {
    radius = Clamp(radius);
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

}  // namespace platform
