#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "battle/interface/GameStagePanel.h"
#include "foundation/ImageNumberText.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/events/Slider.h"

namespace OrvAsset {
class UITransitionComponent;
}
class GameEntity;
class GameTargetIndicator;
class ToggleUIComponent;

// The panel of the space-boss stages: the stage's time (a second phase of time once the boss's second
// phase starts, nothing while it gets ready) and a health gauge for each boss that shows up, the gauges
// used in order, one per boss, until none is left.
class GameSpaceBossStagePanel : public GameStagePanel {
public:
    struct GaugeInfo {
        platform::Ref<OrvAsset::UITransitionComponent> panel;
        // Filled to the boss's health.
        std::vector<platform::Ref<platform::Image>> gauges;
    };

    platform::Ref<OrvAsset::ImageNumberText> textTime;
    platform::Ref<platform::Slider> sliderTime;
    std::vector<GaugeInfo> gauges;
    platform::Ref<ToggleUIComponent> toggleBossImmortal;
    platform::Ref<GameTargetIndicator> indicator;
    float update = 0.0f;
    int gaugeIndex = -1;

    // Adds "textTime", "sliderTime", "toggleBossImmortal", "indicator" (paths below the panel) and
    // "gauges": [{"panel": path, "gauges": [paths]}, ...].
    void ReadLayout(const nlohmann::ordered_json& params) override;

    void Initialize(GameManager& manager, IGamePage* page) override;
    void OnGameStart() override;
    void OnFinishLand() override;
    void Process(float deltaTime) override;
    void OnStartNextPhase() override;
    // While the battle is live and there is an indicator: the lander's icon and the core as its target.
    virtual void SetTargetIndicator();

    // The gauge shown for the boss now, or none.
    const GaugeInfo* CurrentGauge() const;
    // The value last written to the slider.
    float sliderValue = 0.0f;

private:
    void HideGauges();
    void SetSlider(float value);

    // The index of the current gauge; -1 for none.
    int currentGauge = -1;
    // The boss's death hides its gauge; a panel that goes takes its handler with it.
    platform::Subscription bossDeath;
};
