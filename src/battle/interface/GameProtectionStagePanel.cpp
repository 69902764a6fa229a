/*
 * Drives the countdown of a timed stage: each frame it takes the manager's stage time from the
 * limit, writes what is left as tenths of a second and, at a slower pace, passes the spent share
 * to the slider. Initialize puts the number back on show, which ShowTime does not do once it has
 * hidden it. The target marker is set on landing and again when a next phase starts.
 */
#include "battle/interface/GameProtectionStagePanel.h"

#include <algorithm>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GamePlayer.h"
#include "battle/interface/GameTargetIndicator.h"
#include "battle/manager/GameManager.h"
#include "platform/math/Rounding.h"
#include "shell/ui/LayoutRefs.h"

void GameProtectionStagePanel::ReadLayout(const nlohmann::ordered_json& params) {
    GameStagePanel::ReadLayout(params);
    textTime = LayoutRef<OrvAsset::ImageNumberText>(*this, params, "textTime");
    sliderTime = LayoutRef<platform::Slider>(*this, params, "sliderTime");
    indicator = LayoutRef<GameTargetIndicator>(*this, params, "indicator");
}

void GameProtectionStagePanel::Initialize(GameManager& manager, IGamePage* owner) {
    GameStagePanel::Initialize(manager, owner);
    if (OrvAsset::ImageNumberText* text = textTime.Get()) {
        // Tenths are rounded up: a limit of 12.34 s gives 123.4 and shows 124. A negative limit
        // shows 0.
        text->SetValue(platform::CeilToInt(std::max(TimeLimit(), 0.0f) * 10.0f));
        text->GetGameObject().SetActive(true);
    }
    SetSlider(0.0f);
}

void GameProtectionStagePanel::Process(float deltaTime) {
    GameStagePanel::Process(deltaTime);
    const GameManager* manager = Manager();
    const float stageTime = manager != nullptr ? manager->StageTime : 0.0f;
    ShowTime(TimeLimit() - stageTime);
    // A new panel starts at 0, so its first frame writes the slider at once. The wait is then set
    // to 0.1, not added to, which drops the overshoot: with frames of 0.03 s the slider moves
    // every fourth frame.
    update -= deltaTime;
    if (update <= 0.0f) {
        SetSlider(SliderRatio(stageTime, TimeLimit()));
        update = 0.1f;
    }
}

void GameProtectionStagePanel::ShowTime(float remaining) {
    OrvAsset::ImageNumberText* text = textTime.Get();
    if (text == nullptr) return;
    // Once the time is over the number stays away, even when more time is given.
    if (remaining >= 0.0f) {
        // Exactly 0 s left still shows a 0; the number is hidden only below that.
        text->SetValue(platform::CeilToInt(std::max(remaining, 0.0f) * 10.0f));
    } else if (text->GetGameObject().ActiveSelf()) {
        text->GetGameObject().SetActive(false);
    }
}

void GameProtectionStagePanel::SetSlider(float value) {
    sliderValue = value;
    if (platform::Slider* slider = sliderTime.Get()) slider->SetValue(value);
}

void GameProtectionStagePanel::OnFinishLand() {
    GameStagePanel::OnFinishLand();
    SetTargetIndicator();
}

void GameProtectionStagePanel::OnStartNextPhase() {
    GamePanel::OnStartNextPhase();
    SetTargetIndicator();
}

void GameProtectionStagePanel::SetTargetIndicator() {
    const GameManager* manager = Manager();
    GameTargetIndicator* marker = indicator.Get();
    // Before the battle is live the marker keeps whatever it had.
    if (manager == nullptr || !manager->IsLive || marker == nullptr) return;
    marker->FollowCore(*manager);
}
