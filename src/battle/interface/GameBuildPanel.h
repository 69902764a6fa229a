#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/interface/GamePanel.h"
#include "foundation/Point.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
}
class GameBuildComponent;
class GameControlPanel;

// The ring of build buttons that opens around a selected empty map point, one button per deck slot with
// the slot's level-1 building; a tap builds there, the information gesture opens the building's card.
class GameBuildPanel : public GamePanel {
public:
    platform::Ref<GameControlPanel> controlPanel;
    std::vector<platform::Ref<GameBuildComponent>> buildButtons;
    // The point the ring was last opened for.
    OrvAsset::Point selectedPoint = OrvAsset::Point::max;

    void Initialize(GameManager& manager, IGamePage* page) override;
    void Process(float deltaTime) override;
    bool IsTransitioning() const override;
    void OnClickBuild(GameBuildComponent* button);
    void OnClickInfo(GameBuildComponent* button);

    // The layout class "GameBuildPanel": controlPanel (a path, also the panel's show/hide element; the
    // ring transition is added there from "ring", GameControlPanel's parameters, when it has none),
    // buttonTemplate (a template path), buttonCount and buttonParent (a path, the ring's layout): the
    // buttons are made from the template when the panel is.
    static void ReadLayout(platform::GameObject& object, const nlohmann::ordered_json& params);

private:
    std::vector<platform::Subscription> buttonSubscriptions;
};
