/*
 * Advances a looping time each frame, even while no sprite is set, and writes the curve's value
 * into the alpha, keeping the sprite's other colour channels.
 */
#include "shell/widgets/AlphaCurveSprite.h"

#include "foundation/LoopingTime.h"

void AlphaCurveSprite::Update() {
    time = OrvAsset::NextLoopingTime(time, useGlobalTime, useUnscaledTime, 0.0f);
    platform::SpriteRenderer* renderer = sprite.Get();
    if (renderer == nullptr) return;
    platform::Color color = renderer->GetColor();
    color.a = curve.Evaluate(time);
    renderer->SetColor(color);
}
