#pragma once

#include "foundation/UIComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class GameManager;

// The HUD marker a stage panel attaches to a map object. A stand-in: it keeps its target and what it was
// asked to show; the marker's own behaviour comes with its panels.
class GameTargetIndicator : public OrvAsset::UIComponent {
public:
    platform::GameObject* Target() const { return target_.Get(); }
    void SetTarget(platform::GameObject* target) { target_ = target; }
    void SetPlayerIcon(const GameManager& manager) {
        (void)manager;
        ++playerIconSets;
    }
    void SetNumber(int value) { number = value; }

    int playerIconSets = 0;
    int number = 0;

private:
    platform::Ref<platform::GameObject> target_;
};
