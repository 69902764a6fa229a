/*
 * Poses a sprite for one moment of the animation: time 0.5 of duration 2 samples both curves at
 * 0.25. The sprite's red, green and blue are kept.
 */
#include "shell/text/SpriteCurveData.h"

#include "foundation/MathUtil.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"

void SpriteCurveData::Evaluate(platform::SpriteRenderer* sprite, float time) const {
    if (sprite == nullptr) return;
    const float r = OrvAsset::MathUtil::Approximately(duration, 0.0f) ? 1.0f : time / duration;
    const float s = scale.Evaluate(r);
    sprite->GetTransform().SetLocalScale({s, s, s});
    platform::Color color = sprite->GetColor();
    color.a = alpha.Evaluate(r);
    sprite->SetColor(color);
}
