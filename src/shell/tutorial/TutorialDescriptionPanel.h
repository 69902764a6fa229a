#pragma once

#include "foundation/UITransitionComponent.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
}

// A panel of tutorial text whose confirm button comes alive only after a short delay; the back key
// presses it at any time. It starts hidden and shows itself with its transition each time it is enabled.
class TutorialDescriptionPanel : public OrvAsset::UITransitionComponent {
public:
    platform::Ref<platform::Button> button;
    float buttonActiveTime = 1.0f;
    float time = 0.0f;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnBackKey();
    platform::Subscription backKey_;
};
