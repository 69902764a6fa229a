/*
 * Counts the enemy units still alive and colours the number by whether any remain. Initialize
 * decides whether the panel takes part in the battle, and Refresh then polls the manager and
 * touches the text only when the count differs from the one last shown. The toggle around the
 * count also serves as the state that says whether counting is on.
 */
#include "battle/interface/GameStageMissionPanel.h"

#include "battle/interface/GameStagePanelData.h"
#include "battle/manager/GameManager.h"
#include "platform/records/TextFormat.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

bool IsOn(const platform::Ref<ToggleUIComponent>& toggle) {
    const ToggleUIComponent* shown = toggle.Get();
    return shown != nullptr && shown->IsOn();
}

void SetToggle(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* shown = toggle.Get()) shown->SetIsOn(on);
}

} // namespace

void GameStageMissionPanel::Read(platform::GameObject& object, const nlohmann::ordered_json& params) {
    GameStageMissionPanel* panel = object.AddComponent<GameStageMissionPanel>();
    if (panel == nullptr) return;
    panel->toggleMonsterRemain = LayoutRef<ToggleUIComponent>(*panel, params, "toggleMonsterRemain");
    panel->toggleMonsterRemainAlert = LayoutRef<ToggleUIComponent>(*panel, params, "toggleMonsterRemainAlert");
    panel->textMonsterRemain = LayoutRef<platform::Text>(*panel, params, "textMonsterRemain");
}

void GameStageMissionPanel::Initialize(GameManager& manager, std::shared_ptr<const GameStagePanelData> data) {
    gameManager = &manager;
    stagePanelData = std::move(data);
    isValid = !manager.IsPhaseMode;
    if (isValid) SetToggle(toggleMonsterRemain, manager.StageType == MasterStageType::Extermination);
    GetGameObject().SetActive(isValid);
}

void GameStageMissionPanel::Refresh() {
    if (!isValid || gameManager == nullptr) return;
    // Nothing in Refresh turns the toggle off again, so a stage of another type starts counting at
    // time over and goes on. Without a toggle, IsOn stays false and no count is written.
    if (gameManager->IsTimeOver() && !IsOn(toggleMonsterRemain)) SetToggle(toggleMonsterRemain, true);
    if (!IsOn(toggleMonsterRemain)) return;
    const int count = gameManager->EnemyUnitCount();
    // As prev starts at -1, a first count of 0 is still written. Counts of 3, 3 and 2 give two
    // writes.
    if (count == prev) return;
    prev = count;
    if (platform::Text* text = textMonsterRemain.Get()) {
        if (stagePanelData) {
            text->SetColor(count == 0 ? stagePanelData->colorMissionCompleted : stagePanelData->colorMission);
        }
        text->SetText(platform::Format("{0}", {count}));
    }
    SetToggle(toggleMonsterRemainAlert, count > 0);
}
