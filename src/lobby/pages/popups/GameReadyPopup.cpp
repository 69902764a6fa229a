#include "lobby/pages/popups/GameReadyPopup.h"

#include "battle/manager/GameManager.h"
#include "lobby/pages/popups/PopupButtons.h"
#include "platform/records/TextFormat.h"
#include "platform/ui/Text.h"
#include "playerdata/UserData.h"

namespace {

void SetAll(const std::vector<platform::Ref<ToggleUIComponent>>& toggles, bool on) {
    for (const auto& toggle : toggles) SetToggle(toggle, on);
}

void WriteAll(const std::vector<platform::Ref<platform::Text>>& texts, std::int32_t value) {
    const std::string shown = platform::Format("{0}", {value});
    for (const auto& text : texts) {
        if (platform::Text* t = text.Get()) t->SetText(shown);
    }
}

} // namespace

void GameReadyPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    togglePlayCost = LayoutRefList<ToggleUIComponent>(*this, params, "togglePlayCost");
    togglePlayCostLife = LayoutRefList<ToggleUIComponent>(*this, params, "togglePlayCostLife");
    togglePlayCostHyperCell = LayoutRefList<ToggleUIComponent>(*this, params, "togglePlayCostHyperCell");
    togglePlayCostGold = LayoutRefList<ToggleUIComponent>(*this, params, "togglePlayCostGold");
    textPlayCostLife = LayoutRefList<platform::Text>(*this, params, "textPlayCostLife");
    textPlayCostHyperCell = LayoutRefList<platform::Text>(*this, params, "textPlayCostHyperCell");
    textPlayCostGold = LayoutRefList<platform::Text>(*this, params, "textPlayCostGold");
    clicks_.push_back(BindButton(*this, params, "buttonPlay", &GameReadyPopup::OnClickPlay));
    clicks_.push_back(BindButton(*this, params, "buttonClose", &GameReadyPopup::OnClickClose));
}

void GameReadyPopup::Set(const GameSetting& setting) {
    gameSetting_ = setting;
    Refresh();
}

void GameReadyPopup::Refresh() {
    // No booster is chosen here, whatever the caller's record carried.
    gameSetting_.boosters = std::vector<MasterBooster>{};
    const UserData::PlayGameCost cost = UserData::Data()->GetPlayGameCost(gameSetting_);
    if (cost.life > 0 || cost.hyperCell > 0 || cost.gold > 0) {
        WriteAll(textPlayCostLife, cost.life);
        WriteAll(textPlayCostHyperCell, cost.hyperCell);
        WriteAll(textPlayCostGold, cost.gold);
        SetAll(togglePlayCostLife, cost.life > 0);
        SetAll(togglePlayCostHyperCell, cost.hyperCell > 0);
        SetAll(togglePlayCostGold, cost.gold > 0);
        SetAll(togglePlayCost, true);
    } else {
        SetAll(togglePlayCost, false);
    }
}

void GameReadyPopup::OnClickPlay() {
    if (played_ || IsCloseRequested()) return;
    if (!GameManager::CheckPlay(gameSetting_)) return;
    played_ = true;
    OnClickClose();
    onPlay_.Invoke(gameSetting_);
}

void GameReadyPopup::OnClickClose() { RequestClose(); }

bool GameReadyPopup::OnBackKey() {
    if (!IsInteractable()) return false;
    OnClickClose();
    return true;
}
