/*
 * Loads the stage's landing mission rewards at set-up and shows or hides the panel as the chosen
 * landing point changes, with all changes passing through SetRewardPanel.
 */
#include "battle/interface/GameLandingMissionPanel.h"

#include "battle/interface/GameInterfaceClasses.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameStage.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ElementPanel.h"

void GameLandingMissionPanel::Read(platform::GameObject& object, const nlohmann::ordered_json& params) {
    GameInterfaceClasses::ReadPanel<GameLandingMissionPanel>(object, params);
    GameLandingMissionPanel* panel = object.GetComponent<GameLandingMissionPanel>();
    if (panel == nullptr) return;
    panel->normalRewardPanel = LayoutRef<ElementPanel>(*panel, params, "normalRewardPanel");
    panel->disabledPanel = LayoutRef<platform::RectTransform>(*panel, params, "disabledPanel");
}

void GameLandingMissionPanel::Initialize(GameManager& manager, IGamePage* owner) {
    GamePanel::Initialize(manager, owner);
    rewards_.clear();
    // Battle tests and stages without a master row keep an empty reward list; the list is cleared
    // first so a repeated set-up cannot keep old rewards.
    if (!manager.IsBattleTest() && manager.MasterStage.ByteBuffer() != nullptr) {
        rewards_ = MasterData::GetLandingMissionClearReward(manager.MasterStage);
    }
    const bool normal = manager.Difficulty == MasterDifficultyType::Normal;
    if (ElementPanel* rewards = normalRewardPanel.Get()) {
        rewards->Set(rewards_);
        rewards->GetGameObject().SetActive(normal);
    }
    if (platform::RectTransform* disabled = disabledPanel.Get()) disabled->GetGameObject().SetActive(!normal);
}

// A mission cleared earlier hides the panel whatever the point. A missing stage hides it as well.
void GameLandingMissionPanel::OnSelectLandPoint(OrvAsset::Point point) {
    const GameManager* manager = Manager();
    if (manager == nullptr || manager->IsLandingMissionCleared) {
        SetRewardPanel(false);
        return;
    }
    const IGameStage* stage = manager->Stage.Get();
    SetRewardPanel(stage != nullptr && stage->IsLandingMissionTile(point));
}

// Show and Hide are called only when the state has to change, so moving between two points inside
// the area does not start the transition again.
void GameLandingMissionPanel::SetRewardPanel(bool show) {
    const bool shown = IsShown();
    if (show && !shown) {
        Show();
    } else if (!show && shown) {
        Hide();
    }
}
