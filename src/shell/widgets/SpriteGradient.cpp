/*
 * Colours a sprite from a gradient by a running time, kept in the time field between frames.
 */
#include "shell/widgets/SpriteGradient.h"

#include <algorithm>
#include <cmath>

#include "foundation/LoopingTime.h"
#include "foundation/MathUtil.h"
#include "platform/scene/GameObject.h"

float SpriteGradient::CalculateTimeOffset() const {
    if (OrvAsset::MathUtil::Approximately(timeOffsetByPosition, 0.0f)) return timeOffset;
    const platform::Vector3 at = GetTransform().Position();
    // With timeOffsetByPosition 0.1, an object at (2, 3) runs 0.5 further on than one at the
    // origin.
    return timeOffset + (at.x + at.y) * timeOffsetByPosition;
}

void SpriteGradient::Start() {
    spriteRenderer = GetGameObject().GetComponent<platform::SpriteRenderer>();
    // On its own clock the offset enters here, as the starting time; Update then passes 0 for it.
    time = CalculateTimeOffset();
}

void SpriteGradient::Update() {
    // The offset is taken again each frame: the object may have moved.
    const float t = OrvAsset::NextLoopingTime(time, useGlobalTime, useUnscaledTime,
                                              useGlobalTime ? CalculateTimeOffset() : 0.0f);
    time = t;
    platform::SpriteRenderer* renderer = spriteRenderer.Get();
    if (renderer == nullptr) return;
    // The fractional part picks the colour: 2.25 cycles give 0.25, and -0.25 gives 0.75, since
    // floor rounds downwards.
    const float cycles = t * speed;
    renderer->SetColor(gradient.Evaluate(std::clamp(cycles - std::floor(cycles), 0.0f, 1.0f)));
}
