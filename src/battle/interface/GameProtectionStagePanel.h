#pragma once

#include <nlohmann/json.hpp>

#include "battle/interface/GameStagePanel.h"
#include "foundation/ImageNumberText.h"
#include "platform/scene/Ref.h"
#include "platform/ui/events/Slider.h"

class GameTargetIndicator;

// The timed stage panel most stage panels derive from: the time left as sprite digits in tenths of a
// second (gone for good once the time is over), a slider of the time spent, updated every 0.1 s of
// battle time, and the marker that points to the player's core when it is off screen.
class GameProtectionStagePanel : public GameStagePanel {
public:
    platform::Ref<OrvAsset::ImageNumberText> textTime;
    platform::Ref<platform::Slider> sliderTime;
    platform::Ref<GameTargetIndicator> indicator;
    // Seconds until the slider is next updated.
    float update = 0.0f;
    // The value last written to the slider, which clamps what it draws; the panel does not clamp it.
    float sliderValue = 0.0f;

    // Adds "textTime", "sliderTime" and "indicator" (paths below the panel).
    void ReadLayout(const nlohmann::ordered_json& params) override;

    void Initialize(GameManager& manager, IGamePage* page) override;
    void OnFinishLand() override;
    void Process(float deltaTime) override;
    void OnStartNextPhase() override;
    // While the battle is live and there is an indicator: the lander's icon and the core as its target.
    virtual void SetTargetIndicator();

protected:
    // Time number and slider steps of Process, for kinds that count time their own way. A time limit of 0
    // or less has no time to spend: the slider is full.
    void ShowTime(float remaining);
    void SetSlider(float value);
    static float SliderRatio(float spent, float limit) { return limit > 0.0f ? spent / limit : 1.0f; }
};

// Stages whose panel shows the time alone.
class GameBossStagePanel : public GameProtectionStagePanel {};
class GameTransformStagePanel : public GameProtectionStagePanel {};
