#pragma once

#include "foundation/UIComponent.h"
#include "platform/scene/Event.h"

namespace platform {
class Button;
}

// The planet view's Select: opens the stage page on the player's current planet of the contents in
// play, which selects the stage saved for it.
class StageSelectButton : public OrvAsset::UIComponent {
public:
    void BindButton(platform::Button* button);
    static void OpenStageSelection();

private:
    platform::Subscription click_;
};
