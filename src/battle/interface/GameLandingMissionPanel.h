#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "battle/interface/GamePanel.h"
#include "masterdata/ElementInfo.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

namespace platform {
class GameObject;
}
class ElementPanel;

// The landing mission's reward while the player chooses where to land: shown while the chosen point lies
// in the stage's landing-mission area and the mission was not cleared before. Only Normal pays it; other
// difficulties show the disabled panel in its place.
class GameLandingMissionPanel : public GamePanel {
public:
    platform::Ref<ElementPanel> normalRewardPanel;
    platform::Ref<platform::RectTransform> disabledPanel;

    // The layout class: "mainPanel", "normalRewardPanel" and "disabledPanel" by path below the panel.
    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);

    void Initialize(GameManager& manager, IGamePage* page) override;
    void OnSelectLandPoint(OrvAsset::Point point) override;
    void OnCancelLandPoint() override { SetRewardPanel(false); }
    void OnStartLand() override { SetRewardPanel(false); }
    void SetRewardPanel(bool show);

    // The rewards the panel was set up with.
    const std::vector<ElementInfo>& Rewards() const { return rewards_; }

private:
    std::vector<ElementInfo> rewards_;
};
