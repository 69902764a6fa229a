/*
 * Polls the running stage's mission counts each frame and turns them into texts, a colour and one
 * completion report to the page. Process calls Refresh, which gets its numbers from the virtual
 * Read, so a panel for another stage record usually needs only its own Read. The purify and
 * extermination panels replace Refresh as well, one because it counts down, the other because it
 * also waits for the enemies. The complete toggle is both display and memory: once it is on, the
 * mission counts as completed.
 */
#include "battle/interface/GameMissionStagePanels.h"

#include "battle/interface/GamePage.h"
#include "battle/manager/GameManager.h"
#include "battle/stage/GameStage.h"
#include "platform/records/TextFormat.h"
#include "shell/ui/LayoutRefs.h"

namespace {

using Counts = GameMissionCountStagePanel::Counts;

// The records are separate members read through a getter, which returns a reference so that no
// record is copied. A total of 5 with 2 remaining comes back as {5, 2}.
template <class Get> Counts CountsOf(const GameStage* stage, Get record) {
    if (stage == nullptr) return {};
    return {record(*stage).totalCount, record(*stage).remainCount};
}

} // namespace

void GameMissionCountStagePanel::ReadLayout(const nlohmann::ordered_json& params) {
    GameProtectionStagePanel::ReadLayout(params);
    textRemainCount = LayoutRef<platform::Text>(*this, params, "textRemainCount");
    textTotalCount = LayoutRef<platform::Text>(*this, params, "textTotalCount");
    toggleComplete = LayoutRef<ToggleComponent>(*this, params, "toggleComplete");
}

void GameMissionCountStagePanel::Initialize(GameManager& manager, IGamePage* owner) {
    GameProtectionStagePanel::Initialize(manager, owner);
    // Switched off before Refresh, which may switch it on again and takes its state as the sign of
    // an earlier completion.
    if (ToggleComponent* toggle = toggleComplete.Get()) toggle->SetIsOn(false);
    Refresh();
}

void GameMissionCountStagePanel::Process(float deltaTime) {
    GameProtectionStagePanel::Process(deltaTime);
    Refresh();
}

// Total 5 and remaining 2 give done 3, shown as "3" and "/5". An unchanged done returns early, so
// texts are not rewritten each frame; prev starts at -1 so that a first done of 0 is still drawn.
void GameMissionCountStagePanel::Refresh() {
    const Counts counts = Read();
    const int done = counts.totalCount - counts.remainCount;
    if (done == prev) return;
    prev = done;
    // The order matters: ShowCount draws in any case, SetComplete runs only at the total, and the
    // report follows only if the toggle was off.
    if (ShowCount(done, counts.totalCount) && SetComplete()) ReportComplete();
}

bool GameMissionCountStagePanel::ShowCount(int done, int total) {
    const bool completed = done >= total;
    if (platform::Text* text = textRemainCount.Get()) {
        // Without data the count is still written, in the colour the text already has.
        if (data) text->SetColor(completed ? data->colorMissionCompleted : data->colorMission);
        text->SetText(platform::Format("{0}", {done}));
    }
    if (platform::Text* text = textTotalCount.Get()) text->SetText(platform::Format("/{0}", {total}));
    return completed;
}

// Works as a latch: the first call returns true, later ones false until Initialize switches the
// toggle off.
bool GameMissionCountStagePanel::SetComplete() {
    ToggleComponent* toggle = toggleComplete.Get();
    // Without a toggle there is nothing to remember the report by, so none is made.
    if (toggle == nullptr || toggle->IsOn()) return false;
    toggle->SetIsOn(true);
    return true;
}

void GameMissionCountStagePanel::ReportComplete() {
    if (GamePage* owner = Page()) owner->OnMissionComplete();
}

GameMissionCountStagePanel::Counts GameAltarStagePanel::Read() const {
    return CountsOf(Stage(), [](const GameStage& stage) -> const auto& { return stage.AltarStage; });
}
GameMissionCountStagePanel::Counts GameConstructionStagePanel::Read() const {
    return CountsOf(Stage(), [](const GameStage& stage) -> const auto& { return stage.ConstructionStage; });
}
GameMissionCountStagePanel::Counts GameDestructionStagePanel::Read() const {
    return CountsOf(Stage(), [](const GameStage& stage) -> const auto& { return stage.DestructionStage; });
}
GameMissionCountStagePanel::Counts GameRepairStagePanel::Read() const {
    return CountsOf(Stage(), [](const GameStage& stage) -> const auto& { return stage.RepairStage; });
}
GameMissionCountStagePanel::Counts GameRestorationStagePanel::Read() const {
    return CountsOf(Stage(), [](const GameStage& stage) -> const auto& { return stage.RestorationStage; });
}
GameMissionCountStagePanel::Counts GameSearchStagePanel::Read() const {
    return CountsOf(Stage(), [](const GameStage& stage) -> const auto& { return stage.SearchStage; });
}
GameMissionCountStagePanel::Counts GameTrojanHorseStagePanel::Read() const {
    return CountsOf(Stage(), [](const GameStage& stage) -> const auto& { return stage.TrojanHorseStage; });
}
GameMissionCountStagePanel::Counts GameExterminationStagePanel::Read() const {
    return CountsOf(Stage(), [](const GameStage& stage) -> const auto& { return stage.ExterminationStage; });
}

// The total is a fixed 0 because this panel's Refresh uses only the remaining count.
GameMissionCountStagePanel::Counts GamePurifyStagePanel::Read() const {
    const GameStage* stage = Stage();
    return stage != nullptr ? Counts{0, stage->PurifyStage.remainCount} : Counts{};
}

// Here prev holds the remaining count, not the done count. From 1 to 0 the text turns to the
// completed colour and the report goes out.
void GamePurifyStagePanel::Refresh() {
    const int remain = Read().remainCount;
    if (remain == prev) return;
    prev = remain;
    const bool completed = remain <= 0;
    if (platform::Text* text = textRemainCount.Get()) {
        if (data) text->SetColor(completed ? data->colorMissionCompleted : data->colorMission);
        text->SetText(platform::Format("{0}", {remain}));
    }
    if (completed && SetComplete()) ReportComplete();
}

void GameExterminationStagePanel::Refresh() {
    const Counts counts = Read();
    const int done = counts.totalCount - counts.remainCount;
    if (done != prev) {
        prev = done;
        // The result is ignored on purpose: the toggle only records that the count is reached, and
        // the report waits for the check below.
        if (ShowCount(done, counts.totalCount)) SetComplete();
    }
    const ToggleComponent* toggle = toggleComplete.Get();
    const GameManager* manager = Manager();
    // Kept outside the change test, since enemies can fall while done stays the same. With 4 of 4
    // done and 2 enemies left nothing is reported; once the enemy count is 0, the next Refresh
    // reports, and isCompleteAll stops a repeat.
    if (toggle != nullptr && toggle->IsOn() && manager != nullptr && manager->EnemyUnitCount() == 0 &&
        !isCompleteAll) {
        isCompleteAll = true;
        ReportComplete();
    }
}
