#pragma once

#include <string>

#include "battle/interface/GameDronePanel.h"
#include "battle/interface/GameInterfaceClasses.h"
#include "battle/interface/GameSkillPanel.h"
#include "platform/layout/ObjectLayout.h"

// The skill, item and special-product buttons and the drone and skill panels in interface layouts, every
// reference a path relative to the element's object:
// "GameSkillComponent" (button, image, imageRemainTime, imageSelected, textPower, textRemainTime),
// "GameItemComponent" (button, toggleExtra, toggleReset, resetButton, image, imageEmpty, imageSelected,
// rootCount, textCount), "GameSpecialProductComponent" (button, image, toggleSelect, toggleSale,
// sellButton, textCount, fxGet), "GameDronePanel" (mainPanel, button, toggleButton, imageRemainTime,
// textPrice, textRemainTime, textReservation, textCount, toggleMax) and "GameSkillPanel" (mainPanel,
// components: a path list). A missing button path takes the element's own button.
class GameHudButtonClasses {
public:
    static void Register();

    // The two panels under a class of their own kind (a subclass of the panel).
    template <class T> static void RegisterDronePanel(const std::string& name) {
        platform::ObjectLayout::RegisterClassAfterChildren(name, [](platform::GameObject& object, const Json& params) {
            GameInterfaceClasses::ReadPanel<T>(object, params);
            if (auto* panel = object.GetComponent<GameDronePanel>()) ReadDronePanel(*panel, params);
        });
    }
    template <class T> static void RegisterSkillPanel(const std::string& name) {
        platform::ObjectLayout::RegisterClassAfterChildren(name, [](platform::GameObject& object, const Json& params) {
            GameInterfaceClasses::ReadPanel<T>(object, params);
            if (auto* panel = object.GetComponent<GameSkillPanel>()) ReadSkillPanel(*panel, params);
        });
    }

private:
    using Json = platform::ObjectLayout::Json;
    static void ReadDronePanel(GameDronePanel& panel, const Json& params);
    static void ReadSkillPanel(GameSkillPanel& panel, const Json& params);
};
