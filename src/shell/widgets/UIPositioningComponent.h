#pragma once

#include "foundation/UIComponent.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

// A parallax follower: its element moves by the target's movement since creation times a weight per
// axis. Without a target it turns itself off.
class UIPositioningComponent : public OrvAsset::UIComponent {
public:
    platform::Ref<platform::RectTransform> target;
    platform::Vector2 weight{1.0f, 1.0f};
    platform::Vector2 initialPosition;
    platform::Vector2 targetInitialPosition;

protected:
    void Start() override;
    void Update() override;
};
