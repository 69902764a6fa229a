/*
 * Draws a bar's fill by scaling a sprite's transform and shifting it so that the left edge stays
 * fixed; Bind must precede Draw, as it records the sizes used there.
 */
#include "battle/manager/GameBarFill.h"

#include <algorithm>
#include <cmath>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"

void GameBarFill::Bind(platform::SpriteRenderer* sprite, float width_, bool keepHeight) {
    transform = sprite != nullptr ? &sprite->GetTransform() : nullptr;
    width = std::isfinite(width_) ? std::max(width_, 0.0f) : 0.0f;
    widthHalf = width * 0.5f;
    // No drawn width is negative, so the first Draw after a bind always gets past the equality
    // check.
    drawnWidth = -1.0f;
    if (const platform::Transform* placed = transform.Get()) {
        const platform::Vector3 position = placed->LocalPosition();
        positionY = keepHeight ? position.y : 0.0f;
        positionZ = keepHeight ? position.z : 0.0f;
        scaleY = placed->LocalScale().y;
    }
}

void GameBarFill::Draw(float ratio) {
    // NaN is caught first because clamp would let it through.
    ratio = std::isnan(ratio) ? 0.0f : std::clamp(ratio, 0.0f, 1.0f);
    const float drawn = ratio * width;
    if (drawn == drawnWidth) return;
    drawnWidth = drawn;
    platform::Transform* placed = transform.Get();
    if (placed == nullptr) return;
    placed->SetLocalPosition({drawn * 0.5f - widthHalf, positionY, positionZ});
    placed->SetLocalScale({drawn, scaleY, 1.0f});
}
