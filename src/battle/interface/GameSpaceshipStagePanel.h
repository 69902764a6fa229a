#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "battle/interface/GameProtectionStagePanel.h"
#include "battle/stage/GameStage.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "playerdata/Parameter.h"

namespace OrvAsset {
class UITransitionComponent;
}
class ToggleUIComponent;

// The panel of the spaceship stages: a charge that fills with battle time once the player has landed and
// that the management ring's landmark signal spends to fire the artifact at the core, and a marker on each
// pirate ship while it is there (the first for the upper side, the second for the lower one).
class GameSpaceshipStagePanel : public GameProtectionStagePanel {
public:
    static constexpr const char* ARTIFACT_MAGIC_ID = "mg_artifact";

    // The charge panel.
    platform::Ref<OrvAsset::UITransitionComponent> panel;
    platform::Ref<ToggleUIComponent> toggleFullCharge;
    // Seconds for a full charge; 0 or less counts as full at once.
    Parameter chargeTime;
    std::vector<platform::Ref<platform::Image>> gauges;
    std::vector<platform::Ref<GameTargetIndicator>> pirateShipIndicators;
    bool isLive = false;
    // Seconds charged; not capped.
    float charge = 0.0f;

    // Adds "panel", "toggleFullCharge", "gauges", "pirateShipIndicators" (paths below the panel) and
    // "chargeTime" (the id of the master parameter).
    void ReadLayout(const nlohmann::ordered_json& params) override;

    void Initialize(GameManager& manager, IGamePage* page) override;
    void OnGameStart() override;
    void OnShowEnd() override;
    void OnFinishLand() override;
    void Process(float deltaTime) override;

    void OnPirateShipAppear(const GameStage::SpaceshipStageInfo::PirateShipInfo& info);
    void OnPirateShipDestroy(const GameStage::SpaceshipStageInfo::PirateShipInfo& info);
    void OnSignalLandmark();

    // charge / chargeTime; full for a charge time of 0 or less.
    float ChargeRatio() const;
    bool IsFullCharge() const;

private:
    GameTargetIndicator* PirateShipIndicator(bool isUpside) const;

    platform::Subscription pirateShipAppear;
    platform::Subscription pirateShipDestroy;
};
