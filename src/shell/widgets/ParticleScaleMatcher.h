#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

// Grows a particle effect with an interface element: the element's size over the reference size is
// added to the scale the object had when it was made (not multiplied with it), again on every change
// of the screen's size while active.
class ParticleScaleMatcher : public platform::Component {
public:
    platform::Ref<platform::RectTransform> target;
    platform::Vector2 sizeReference{1280.0f, 720.0f};
    platform::Vector3 originalScale{1.0f, 1.0f, 1.0f};

    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Subscription screenSizeChanged_;
};
