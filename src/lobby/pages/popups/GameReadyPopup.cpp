/*
 * Shows what one play costs, lets the player toggle boosters, and hands the resulting GameSetting
 * to the listeners of OnPlay. The chosen state lives in the booster components, not here: a press
 * flips one component, then Refresh rebuilds gameSetting_.boosters from those switched on and
 * prices the whole record again. ReadLayout has to run before OnOpen, which subscribes to the
 * components it found, and Set supplies the record that Refresh and OnClickPlay work on. Only
 * OnClickPlay raises onPlay_; the close button and the back key just request the close.
 */
#include "lobby/pages/popups/GameReadyPopup.h"

#include "battle/manager/GameManager.h"
#include "lobby/pages/popups/PopupButtons.h"
#include "lobby/widgets/AdsRewardPanel.h"
#include "lobby/widgets/CurrencyPanel.h"
#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playerdata/UserData.h"
#include "shell/GlobalResourceManager.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"

namespace {

void SetAll(const std::vector<platform::Ref<ToggleUIComponent>>& toggles, bool on) {
    for (const auto& toggle : toggles) SetToggle(toggle, on);
}

// The number is formatted once and shared by the labels; an empty reference is skipped.
void WriteAll(const std::vector<platform::Ref<platform::Text>>& texts, std::int32_t value) {
    const std::string shown = platform::Format("{0}", {value});
    for (const auto& text : texts) {
        if (platform::Text* t = text.Get()) t->SetText(shown);
    }
}

// A missing or non-array "iconInfos" gives an empty list. Entries that are not objects are
// dropped, but an object with a missing or mistyped field is kept with that field's default, so an
// entry holding just an icon still comes through with type None.
std::vector<GameReadyPopup::IconInfo> ReadIconInfos(const nlohmann::ordered_json& params) {
    std::vector<GameReadyPopup::IconInfo> infos;
    const auto found = params.find("iconInfos");
    if (found == params.end() || !found->is_array()) return infos;
    for (const auto& entry : *found) {
        if (!entry.is_object()) continue;
        GameReadyPopup::IconInfo info;
        const auto type = entry.find("type");
        if (type != entry.end() && type->is_number_integer())
            info.type = static_cast<MasterBoosterType>(type->get<int>());
        const auto sprite = entry.find("icon");
        if (sprite != entry.end() && sprite->is_string()) info.icon = sprite->get<std::string>();
        infos.push_back(std::move(info));
    }
    return infos;
}

} // namespace

void GameReadyPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    currencyPanel = LayoutRef<CurrencyPanel>(*this, params, "currencyPanel");
    boosterComponents = LayoutRefList<BoosterComponent>(*this, params, "boosterComponents");
    textBoosterName = LayoutRef<LocalizationText>(*this, params, "textBoosterName");
    textBoosterDesc = LayoutRef<LocalizationText>(*this, params, "textBoosterDesc");
    icon = LayoutRef<platform::Image>(*this, params, "icon");
    togglePlayCost = LayoutRefList<ToggleUIComponent>(*this, params, "togglePlayCost");
    togglePlayCostLife = LayoutRefList<ToggleUIComponent>(*this, params, "togglePlayCostLife");
    togglePlayCostHyperCell = LayoutRefList<ToggleUIComponent>(*this, params, "togglePlayCostHyperCell");
    togglePlayCostGold = LayoutRefList<ToggleUIComponent>(*this, params, "togglePlayCostGold");
    textPlayCostLife = LayoutRefList<platform::Text>(*this, params, "textPlayCostLife");
    textPlayCostHyperCell = LayoutRefList<platform::Text>(*this, params, "textPlayCostHyperCell");
    textPlayCostGold = LayoutRefList<platform::Text>(*this, params, "textPlayCostGold");
    iconInfos = ReadIconInfos(params);
    clicks_.push_back(BindButton(*this, params, "buttonPlay", &GameReadyPopup::OnClickPlay));
    clicks_.push_back(BindButton(*this, params, "buttonClose", &GameReadyPopup::OnClickClose));
}

void GameReadyPopup::OnOpen() {
    OverlayPopup::OnOpen();
    // Runs before the opener's Set: every play starts with no booster chosen.
    boosterSelects_.clear();
    const platform::Ref<GameReadyPopup> self = this;
    for (const auto& ref : boosterComponents) {
        BoosterComponent* booster = ref.Get();
        if (booster == nullptr) continue;
        // The old subscriptions are cleared above because they would add up over repeated opens:
        // two handlers on one booster would flip it on and straight off again.
        boosterSelects_.push_back(booster->OnSelect().Subscribe([self](BoosterComponent* pressed) {
            if (GameReadyPopup* popup = self.Get()) popup->OnSelectBooster(pressed);
        }));
        booster->Refresh();
        booster->SetIsActivated(false);
    }
}

// Boosters carried in by the setting do not survive this call: Refresh replaces them with the ones
// switched on in the popup.
void GameReadyPopup::Set(const GameSetting& setting) {
    gameSetting_ = setting;
    Refresh();
}

void GameReadyPopup::Refresh() {
    std::vector<MasterBooster> chosen;
    for (const auto& ref : boosterComponents) {
        const BoosterComponent* booster = ref.Get();
        if (booster != nullptr && booster->IsActivated()) chosen.push_back(MasterData::GetBooster(booster->BoosterType()));
    }
    // The boosters go into the record before it is priced, since the cost is asked for the whole
    // record, and OnClickPlay later checks and sends this same record.
    gameSetting_.boosters = std::move(chosen);

    const UserData* player = UserData::Data();
    const UserData::PlayGameCost cost = player != nullptr ? player->GetPlayGameCost(gameSetting_) : UserData::PlayGameCost{};
    // One positive part is enough to show the cost block, and then each currency shows by its own
    // part. With life 5, hyperCell 0 and gold 100, the life and gold marks go on and the hyperCell
    // mark goes off. A free play switches off the outer block and leaves the inner marks and texts
    // untouched.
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

    if (CurrencyPanel* panel = currencyPanel.Get()) {
        // Life is preferred when both life and hyperCell are charged. A play that costs neither,
        // including one paid in gold alone, picks no life type here.
        if (cost.life > 0) {
            panel->Set(CurrencyPanel::LifeType::Life);
        } else if (cost.hyperCell > 0) {
            panel->Set(CurrencyPanel::LifeType::HyperCell);
        } else {
            panel->Refresh();
        }
    }
}

void GameReadyPopup::OnSelectBooster(BoosterComponent* component) {
    if (component == nullptr) return;
    // Nothing here switches the other boosters off, so several can be on at once. The flip has to
    // come before the closing Refresh, which reads IsActivated.
    component->SetIsActivated(!component->IsActivated());
    const MasterBoosterType type = component->BoosterType();
    // The texts follow a language change; they describe the booster last pressed, on or off.
    if (LocalizationText* name = textBoosterName.Get()) {
        name->SetLocalizeFunction([type] { return Localization::GetBoosterName(type); });
        name->GetGameObject().SetActive(true);
    }
    if (LocalizationText* desc = textBoosterDesc.Get()) {
        desc->SetLocalizeFunction([type] { return Localization::GetBoosterDescription(type); });
    }
    if (platform::Image* picture = icon.Get()) {
        // The first entry for the type decides, even if its icon is empty. Without a match or an
        // id the sprite stays null and is still set, so the picture of the booster pressed before
        // does not remain.
        platform::SpritePtr sprite;
        for (const IconInfo& info : iconInfos) {
            if (info.type != type) continue;
            if (!info.icon.empty()) sprite = GlobalResourceManager::Instance()->LoadSprite(info.icon);
            break;
        }
        picture->SetSprite(std::move(sprite));
        picture->GetGameObject().SetActive(true);
    }
    Refresh();
}

// The two flags turn away a second press while the popup is closing. A refused CheckPlay leaves
// played_ false, so the player can change the boosters and press again.
void GameReadyPopup::OnClickPlay() {
    if (played_ || IsCloseRequested()) return;
    if (!GameManager::CheckPlay(gameSetting_)) return;
    played_ = true;
    // Copied before the close is requested, so the listeners get the record that was checked,
    // whatever closing does to the members.
    const GameSetting chosen = gameSetting_;
    OnClickClose();
    onPlay_.Invoke(chosen);
}

void GameReadyPopup::OnClickClose() { RequestClose(); }

bool GameReadyPopup::OnBackKey() {
    if (!IsInteractable()) return false;
    OnClickClose();
    return true;
}
