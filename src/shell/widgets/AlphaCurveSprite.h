#pragma once

#include "foundation/FromToCurve.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// Sets a sprite's alpha from a curve every frame, on the global clock or its own.
class AlphaCurveSprite : public platform::Component {
public:
    platform::Ref<platform::SpriteRenderer> sprite;
    OrvAsset::FromToCurve curve = OrvAsset::FromToCurve::DefaultLinear();
    bool useGlobalTime = false;
    bool useUnscaledTime = false;
    float time = 0.0f;

protected:
    void Update() override;
};
