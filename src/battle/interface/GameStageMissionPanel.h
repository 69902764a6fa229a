#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "foundation/UIComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

class GameManager;
class GameStagePanelData;
class ToggleUIComponent;

// The stage panel's count of living enemy units: shown on extermination stages and once the time is
// over; not part of phase-mode battles.
class GameStageMissionPanel : public OrvAsset::UIComponent {
public:
    platform::Ref<ToggleUIComponent> toggleMonsterRemain;
    platform::Ref<ToggleUIComponent> toggleMonsterRemainAlert;
    platform::Ref<platform::Text> textMonsterRemain;
    bool isValid = false;
    GameManager* gameManager = nullptr;
    std::shared_ptr<const GameStagePanelData> stagePanelData;
    // The count last shown; -1 until the first.
    int prev = -1;

    // The layout class: the three fields by path below the panel.
    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);

    void Initialize(GameManager& manager, std::shared_ptr<const GameStagePanelData> data);
    void Refresh();
};
