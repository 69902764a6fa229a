/*
 * Takes a stage panel from its layout into the battle. It reads the settings and child references,
 * passes the manager to both children, shows the panel some time after the landing and refreshes
 * the children from Process. Manager, stage and children are looked up and null-checked at each
 * use, so a layout may leave out either child.
 */
#include "battle/interface/GameStagePanel.h"

#include <stdexcept>

#include "battle/interface/GamePage.h"
#include "battle/interface/GameStageMissionPanel.h"
#include "battle/interface/GameStageTimeGauge.h"
#include "battle/manager/GameManager.h"
#include "battle/stage/GameStage.h"
#include "foundation/GlobalLogger.h"
#include "platform/scene/Routine.h"
#include "shell/ui/LayoutRefs.h"

namespace {

// The panel is looked up through its Ref only after the wait, since it may be gone by then.
platform::Routine ShowAfter(platform::Ref<GameStagePanel> panel, float delay) {
    co_await platform::WaitForSeconds{delay};
    if (GameStagePanel* shown = panel.Get()) shown->Show();
}

} // namespace

void GameStagePanel::ReadLogged(GameStagePanel& panel, const nlohmann::ordered_json& params) {
    try {
        panel.ReadLayout(params);
    } catch (const std::runtime_error& error) {
        GlobalLogger::LogError(LogCategory::UI, error.what());
    }
}

void GameStagePanel::ReadLayout(const nlohmann::ordered_json& params) {
    if (const auto found = params.find("data"); found != params.end()) {
        data = GameStagePanelData::Read(*found, GetGameObject().Name() + ".data");
    }
    timeGauge = LayoutRef<GameStageTimeGauge>(*this, params, "timeGauge");
    missionPanel = LayoutRef<GameStageMissionPanel>(*this, params, "missionPanel");
}

void GameStagePanel::Initialize(GameManager& manager, IGamePage* owner) {
    GamePanel::Initialize(manager, owner);
    if (GameStageTimeGauge* gauge = timeGauge.Get()) gauge->Initialize(manager);
    if (GameStageMissionPanel* mission = missionPanel.Get()) mission->Initialize(manager, data);
}

void GameStagePanel::OnFinishLand() {
    GamePanel::OnFinishLand();
    const GameStage* stage = Stage();
    GamePage* host = Page();
    if (host == nullptr || (stage != nullptr && stage->DisablePanelAutoShow)) return;
    // The routine belongs to the page, so without a page there is no automatic show. A missing
    // stage does not prevent it.
    host->StartRoutine(ShowAfter(platform::Ref<GameStagePanel>(this), data ? data->showDelay : 0.0f));
}

void GameStagePanel::Process(float deltaTime) {
    GamePanel::Process(deltaTime);
    if (GameStageTimeGauge* gauge = timeGauge.Get()) {
        const GameManager* manager = Manager();
        // The gauge gets the seconds left: a limit of 180 at PhaseTime 45 gives 135. The value is
        // not clamped here and turns negative past the limit.
        gauge->Refresh(TimeLimit() - (manager != nullptr ? manager->PhaseTime : 0.0f));
    }
    if (GameStageMissionPanel* mission = missionPanel.Get()) mission->Refresh();
}

GameStage* GameStagePanel::Stage() const {
    const GameManager* manager = Manager();
    // Also null for a stage that is not a GameStage. TimeLimit goes through IGameStage instead and
    // works for those too.
    return manager != nullptr ? dynamic_cast<GameStage*>(manager->Stage.Get()) : nullptr;
}

float GameStagePanel::TimeLimit() const {
    const GameManager* manager = Manager();
    const IGameStage* stage = manager != nullptr ? manager->Stage.Get() : nullptr;
    return stage != nullptr ? static_cast<float>(stage->timeLimit) : 0.0f;
}
