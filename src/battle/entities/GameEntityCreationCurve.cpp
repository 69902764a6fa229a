#include "battle/entities/GameEntityCreationCurve.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

void GameEntityCreationCurve::Evaluate(platform::Transform& transform, platform::Vector2 start,
                                       platform::Vector2 end, float time) const {
    if (duration <= 0.0f) {
        transform.SetPosition({end.x, end.y, 0.0f});
        transform.SetRotationZ(0.0f);
        return;
    }
    const float r = std::min(time / duration, 1.0f);
    const float yOffset = yCurve.Evaluate(r);
    const float xOffset = xCurve.Evaluate(r);
    const float turn = rotationCurve.Evaluate(r);
    // The entity arcs up while it comes nearer the camera by the same amount.
    transform.SetPosition({start.x + (end.x - start.x) * r + xOffset, start.y + (end.y - start.y) * r + yOffset,
                           -yOffset});
    // It tips forward in its direction of travel.
    transform.SetRotationZ(start.x <= end.x ? -turn : turn);
    const float scale = scaleCurve.Evaluate(r);
    transform.SetLocalScale({scale, scale, scale});
}
