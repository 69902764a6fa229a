#pragma once

#include "platform/math/Gradient.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// Cycles a sprite's colour through a gradient, `speed` cycles a second; neighbours can be set out of
// step by their place in the world.
class SpriteGradient : public platform::Component {
public:
    platform::Gradient gradient;
    bool useGlobalTime = false;
    bool useUnscaledTime = false;
    float timeOffset = 0.0f;
    float timeOffsetByPosition = 0.0f;
    float speed = 1.0f;
    platform::Ref<platform::SpriteRenderer> spriteRenderer;
    float time = 0.0f;

    float CalculateTimeOffset() const;

protected:
    void Start() override;
    void Update() override;
};
