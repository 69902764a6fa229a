/*
 * Shows the time of a space-boss stage and one health gauge per boss. Process refreshes the time
 * text on every call, while the slider and the boss gauge follow on a slower beat kept by the
 * update countdown. Two indices run the gauges: gaugeIndex remembers the last one handed out, and
 * currentGauge names the one in use, or -1 between bosses. A boss's death event clears
 * currentGauge, which lets the next boss take the following gauge.
 */
#include "battle/interface/GameSpaceBossStagePanel.h"

#include <algorithm>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameEntity.h"
#include "battle/entities/GamePlayer.h"
#include "battle/interface/GameStageMissionPanel.h"
#include "battle/interface/GameStageTimeGauge.h"
#include "battle/interface/GameTargetIndicator.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameStage.h"
#include "battle/stage/GameStage.h"
#include "foundation/UITransitionComponent.h"
#include "platform/math/Rounding.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

void HideAtOnce(const platform::Ref<OrvAsset::UITransitionComponent>& panel) {
    if (OrvAsset::UITransitionComponent* shown = panel.Get()) shown->HideImmediately();
}

// A boss that has died or left the battle has no gauge to follow.
GameEntity* PresentBoss(const GameStage* stage) {
    GameEntity* boss = stage != nullptr ? stage->Boss.Get() : nullptr;
    return boss != nullptr && boss->IsValid && !boss->IsDead ? boss : nullptr;
}

} // namespace

void GameSpaceBossStagePanel::ReadLayout(const nlohmann::ordered_json& params) {
    GameStagePanel::ReadLayout(params);
    textTime = LayoutRef<OrvAsset::ImageNumberText>(*this, params, "textTime");
    sliderTime = LayoutRef<platform::Slider>(*this, params, "sliderTime");
    toggleBossImmortal = LayoutRef<ToggleUIComponent>(*this, params, "toggleBossImmortal");
    indicator = LayoutRef<GameTargetIndicator>(*this, params, "indicator");
    // Cleared before the list is looked up, so a layout without a "gauges" array ends up with none
    // instead of keeping those of an earlier read.
    gauges.clear();
    const auto list = params.find("gauges");
    if (list == params.end() || !list->is_array()) return;
    for (const auto& entry : *list) {
        // Entries that are not objects take no place: with an object, a string and an object, the
        // second object becomes gauge 1.
        if (!entry.is_object()) continue;
        GaugeInfo info;
        info.panel = LayoutRef<OrvAsset::UITransitionComponent>(*this, entry, "panel");
        info.gauges = LayoutRefList<platform::Image>(*this, entry, "gauges");
        gauges.push_back(std::move(info));
    }
}

void GameSpaceBossStagePanel::Initialize(GameManager& manager, IGamePage* owner) {
    GameStagePanel::Initialize(manager, owner);
    if (OrvAsset::ImageNumberText* text = textTime.Get()) {
        // The text takes tenths of a second, rounded up: a limit of 12.34 seconds is written as
        // 124. A negative limit shows as 0.
        text->SetValue(platform::CeilToInt(std::max(TimeLimit(), 0.0f) * 10.0f));
        text->GetGameObject().SetActive(true);
    }
    SetSlider(0.0f);
    HideGauges();
    gaugeIndex = -1;
}

void GameSpaceBossStagePanel::OnGameStart() {
    GameStagePanel::OnGameStart();
    HideGauges();
}

void GameSpaceBossStagePanel::OnFinishLand() {
    GameStagePanel::OnFinishLand();
    SetTargetIndicator();
}

void GameSpaceBossStagePanel::OnStartNextPhase() {
    GamePanel::OnStartNextPhase();
    SetTargetIndicator();
}

void GameSpaceBossStagePanel::SetTargetIndicator() {
    const GameManager* manager = Manager();
    GameTargetIndicator* marker = indicator.Get();
    if (manager == nullptr || !manager->IsLive || marker == nullptr) return;
    marker->FollowCore(*manager);
}

const GameSpaceBossStagePanel::GaugeInfo* GameSpaceBossStagePanel::CurrentGauge() const {
    // The range check covers both the -1 for no gauge and an index that a shorter, newly read list
    // no longer holds. The pointer leads into the vector, so it must not be kept across
    // ReadLayout.
    return currentGauge >= 0 && currentGauge < static_cast<int>(gauges.size())
               ? &gauges[static_cast<size_t>(currentGauge)]
               : nullptr;
}

void GameSpaceBossStagePanel::Process(float deltaTime) {
    const GameManager* manager = Manager();
    if (manager == nullptr) return;
    if (GameStageMissionPanel* mission = missionPanel.Get()) mission->Refresh();
    const IGameStage* stage = manager->Stage.Get();
    const IGameStage::SpaceBossStageData record = stage != nullptr ? stage->SpaceBossStage : IGameStage::SpaceBossStageData{};
    const float timeLimit = TimeLimit();
    // While the second phase gets ready, the text, the time gauge and the slider keep their last
    // values; the countdown and the boss part below go on.
    if (!record.isSecondPhaseReady) {
        // The second phase gets the full limit again, counted from its start. With a limit of 60,
        // a second phase begun at 45 and a stage time of 50, 60 + 45 - 50 leaves 55 seconds.
        const float remaining = timeLimit + (record.isSecondPhase ? record.secondPhaseTime : 0.0f) - manager->StageTime;
        if (OrvAsset::ImageNumberText* text = textTime.Get()) {
            if (remaining >= 0.0f) {
                text->SetValue(platform::CeilToInt(std::max(remaining, 0.0f) * 10.0f));
            } else if (text->GetGameObject().ActiveSelf()) {
                text->GetGameObject().SetActive(false);
            }
        }
        if (GameStageTimeGauge* gauge = timeGauge.Get()) gauge->Refresh(remaining);
    }

    // Everything below runs about ten times a second. The countdown starts at 0, so the first call
    // passes straight through, and it is set again before the boss check, so the beat holds
    // without a boss too.
    update -= deltaTime;
    if (update > 0.0f) return;
    if (!record.isSecondPhaseReady) {
        // Counts up where the text counts down: in the second-phase example 50 - 45 gives 5
        // seconds spent, and 5 / 60 puts the slider near 0.083. A limit of 0 or less counts as
        // fully spent, which also avoids the division.
        const float spent = record.isSecondPhase ? manager->StageTime - record.secondPhaseTime : manager->StageTime;
        SetSlider(timeLimit > 0.0f ? spent / timeLimit : 1.0f);
    }
    update = 0.1f;

    GameEntity* boss = PresentBoss(Stage());
    if (boss == nullptr) return;
    if (const GaugeInfo* current = CurrentGauge()) {
        for (const auto& image : current->gauges) {
            if (platform::Image* fill = image.Get()) fill->SetFillAmount(boss->HpRatio());
        }
        if (ToggleUIComponent* immortal = toggleBossImmortal.Get()) immortal->SetIsOn(boss->IsImmortal());
        return;
    }
    // Reached only with a living boss and no gauge in use. With two gauges the index goes from -1
    // to 0 for the first boss and to 1 for the second; a third boss gets none. The new gauge is
    // first filled on the next beat.
    if (gaugeIndex >= static_cast<int>(gauges.size()) - 1) return;
    ++gaugeIndex;
    currentGauge = gaugeIndex;
    if (OrvAsset::UITransitionComponent* panel = gauges[static_cast<size_t>(gaugeIndex)].panel.Get()) panel->Show();
    // The handler reads currentGauge when the boss dies, so it has to hide the panel before
    // setting the index to -1. Capturing this is bound to bossDeath, a member of the same panel.
    bossDeath = boss->OnDieEntity().Subscribe([this](GameEntity&) {
        if (const GaugeInfo* current = CurrentGauge()) {
            if (OrvAsset::UITransitionComponent* panel = current->panel.Get()) panel->Hide();
        }
        currentGauge = -1;
    });
}

void GameSpaceBossStagePanel::HideGauges() {
    for (const GaugeInfo& gauge : gauges) HideAtOnce(gauge.panel);
}

void GameSpaceBossStagePanel::SetSlider(float value) {
    sliderValue = value;
    if (platform::Slider* slider = sliderTime.Get()) slider->SetValue(value);
}
