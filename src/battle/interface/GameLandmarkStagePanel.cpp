/*
 * Runs the time display, phase text and next-landmark marker of a landmark stage. Each frame
 * Process turns the manager's stage time into the current phase's share, or falls back to the
 * whole stage time when SharePhase finds no share. The text and mission panel refresh every frame,
 * the slider about ten times a second.
 */
#include "battle/interface/GameLandmarkStagePanel.h"

#include <algorithm>

#include "battle/entities/GameBuilding.h"
#include "battle/interface/GameStageMissionPanel.h"
#include "battle/interface/GameTargetIndicator.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameStage.h"
#include "foundation/Utility.h"
#include "platform/math/Rounding.h"
#include "platform/records/TextFormat.h"
#include "shell/ui/LayoutRefs.h"

void GameLandmarkStagePanel::ReadLayout(const nlohmann::ordered_json& params) {
    GameProtectionStagePanel::ReadLayout(params);
    textPhase = LayoutRef<platform::Text>(*this, params, "textPhase");
    nextIndicator = LayoutRef<GameTargetIndicator>(*this, params, "nextIndicator");
}

void GameLandmarkStagePanel::Initialize(GameManager& manager, IGamePage* owner) {
    GameProtectionStagePanel::Initialize(manager, owner);
    OrvAsset::Utility::SetText(textPhase, "");
}

// The share is in whole seconds. A limit of 100 s over 3 landmarks gives a segment of 33; in phase
// 1 at 10 s the rest is 100 - 10 - 2 * 33 = 24 s. The second lost by the division falls to phase
// 1, which ends at 34 s. On false, share is left untouched.
bool GameLandmarkStagePanel::SharePhase(int timeLimit, int landmarks, int phase, float stageTime, PhaseShare& share) {
    if (landmarks <= 0) return false;
    const int segment = timeLimit / landmarks;
    if (segment <= 0) return false;
    share.segment = static_cast<float>(segment);
    share.remaining = static_cast<float>(timeLimit) - stageTime - static_cast<float>((landmarks - phase) * segment);
    return true;
}

void GameLandmarkStagePanel::Process(float deltaTime) {
    const GameManager* manager = Manager();
    if (manager == nullptr) return;
    const IGameStage* stage = manager->Stage.Get();
    const int timeLimit = stage != nullptr ? stage->timeLimit : 0;
    const int landmarks = static_cast<int>(manager->Landmarks.size());
    const int phase = manager->PhaseIndex + 1;

    // Without landmarks, or with shares of 0 s, the whole stage time counts down as on a timed stage.
    PhaseShare share;
    const bool shared = SharePhase(timeLimit, landmarks, phase, manager->StageTime, share);
    if (shared) {
        // The number is in tenths of a second, rounded up and never below 0: 12.34 s left gives
        // 124.
        if (OrvAsset::ImageNumberText* text = textTime.Get())
            text->SetValue(platform::CeilToInt(std::max(share.remaining * 10.0f, 0.0f)));
    } else {
        ShowTime(static_cast<float>(timeLimit) - manager->StageTime);
    }
    // The slider moves at most once per 0.1 s, filling as the share runs out: 24 s left of 33
    // gives about 0.27.
    update -= deltaTime;
    if (update <= 0.0f) {
        SetSlider(shared ? 1.0f - share.remaining / share.segment
                         : SliderRatio(manager->StageTime, static_cast<float>(timeLimit)));
        update = 0.1f;
    }
    // The phase text is built only when the phase changes, not every frame.
    if (phase != lastPhase) {
        lastPhase = phase;
        OrvAsset::Utility::SetText(textPhase, platform::Format("PHASE-{0}/{1}", {phase, landmarks}));
    }
    if (GameStageMissionPanel* mission = missionPanel.Get()) mission->Refresh();
}

void GameLandmarkStagePanel::SetTargetIndicator() {
    GameProtectionStagePanel::SetTargetIndicator();
    const GameManager* manager = Manager();
    GameTargetIndicator* marker = nextIndicator.Get();
    if (manager == nullptr || !manager->IsLive || marker == nullptr) return;
    // PhaseIndex counts from 0, so at 0 the marker points at Landmarks[1] and shows the number 2.
    // In the last phase the index is past the end and the target becomes null.
    const size_t next = static_cast<size_t>(std::max(manager->PhaseIndex + 1, 0));
    const GameBuilding* landmark = next < manager->Landmarks.size() ? manager->Landmarks[next].Get() : nullptr;
    marker->SetCamera(*manager);
    marker->SetTarget(landmark != nullptr ? &landmark->GetGameObject() : nullptr);
    marker->SetNumber(manager->PhaseIndex + 2);
}
