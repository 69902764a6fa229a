/*
 * Shows one season pass level with its free and premium cells and takes their claims. The popup's
 * Refresh calls Set on a row, which works out the conditions and hands them to the cells. A click
 * travels back: the cell checks its flags, shows an ad if needed and raises its event, the row
 * claims the reward from the season data, and the popup refreshes so that the cells get their new
 * state.
 */
#include "shop/pages/SeasonPassRows.h"

#include "playerdata/UserData.h"
#include "platform/records/TextFormat.h"
#include "platform/ui/events/Button.h"
#include "shell/pages/CommonPopup.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ElementComponent.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "shop/GlobalMonetizationManager.h"
#include "shop/pages/SeasonPassPopup.h"

namespace {

constexpr const char* kAdPlace = "season_pass";

void SetOn(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* t = toggle.Get()) t->SetIsOn(on);
}

// Returns void, which lets OnClickGet refuse and leave in one statement.
void Refuse(const char* messageKey) {
    CommonPopup::Open("ui/sfx_error", Localization::Get("notice"), Localization::Get(messageKey));
}

}  // namespace

void SeasonPassRewardComponent::ReadLayout(const nlohmann::ordered_json& params) {
    element = LayoutRef<ElementComponent>(*this, params, "element");
    toggleAds = LayoutRef<ToggleUIComponent>(*this, params, "toggleAds");
    toggleLocked = LayoutRef<ToggleUIComponent>(*this, params, "toggleLocked");
    toggleRewarded = LayoutRef<ToggleUIComponent>(*this, params, "toggleRewarded");
    if (platform::Button* button = LayoutRef<platform::Button>(*this, params, "button")) {
        const platform::Ref<SeasonPassRewardComponent> self = this;
        click_ = button->OnClick().Subscribe([self] {
            if (SeasonPassRewardComponent* cell = self.Get()) cell->OnClickGet();
        });
    }
}

void SeasonPassRewardComponent::Set(const ElementInfo& info, bool needsAds, bool needsLevel, bool needsPremium,
                                    bool received) {
    // The flags are kept because OnClickGet decides by them later; a click is judged by the state
    // last shown, not by a fresh look at the user data.
    needAds = needsAds;
    needLevel = needsLevel;
    needPremium = needsPremium;
    isRewarded = received;
    if (ElementComponent* shown = element.Get()) shown->Set(info);
    SetOn(toggleAds, needsAds);
    // One lock stands for both reasons; the message after a click tells them apart.
    SetOn(toggleLocked, needsLevel || needsPremium);
    SetOn(toggleRewarded, received);
}

void SeasonPassRewardComponent::OnClickGet() {
    // The order picks the message: a premium cell on an unreached level names the level first,
    // even when the premium pass is missing too.
    if (needLevel) return Refuse("season_pass_need_level");
    if (needPremium) return Refuse("season_pass_need_premium");
    if (isRewarded) return Refuse("iap_purchase_failed_already_have");
    if (needAds) {
        // The ad's callback may come after the cell is gone, so it holds a Ref instead of the raw
        // pointer.
        const platform::Ref<SeasonPassRewardComponent> self = this;
        GlobalMonetizationManager::Instance().ShowAds(
            kAdPlace, "notice", Localization::Get("reward_double_ads_alert"), 0,
            [self] {
                SeasonPassRewardComponent* cell = self.Get();
                // Leaves before both the claim and the save when the cell no longer resolves.
                if (cell == nullptr) return;
                // The event has to come before the save, since its handler is what writes the
                // claim into the user data.
                cell->onGet_.Invoke();
                // A claim an ad paid for is kept at once.
                UserData::Save();
            },
            {});
        return;
    }
    onGet_.Invoke();
}

void SeasonPassComponent::ReadLayout(const nlohmann::ordered_json& params) {
    textLevel = LayoutRefList<LocalizationText>(*this, params, "textLevel");
    freeReward = LayoutRef<SeasonPassRewardComponent>(*this, params, "freeReward");
    premiumReward = LayoutRef<SeasonPassRewardComponent>(*this, params, "premiumReward");
    toggleActivated = LayoutRef<ToggleUIComponent>(*this, params, "toggleActivated");
}

void SeasonPassComponent::Set(const MasterSeasonPass& row) {
    UserData* user = UserData::Data();
    if (user == nullptr) return;
    const UserData::SeasonPassInfo& season = user->SeasonPass();
    level = row.Level();
    // Stays null when the season has no reward list or no entry for this level; both rewards then
    // count as not received.
    const UserData::SeasonPassRewardInfo* state = nullptr;
    if (season.rewardInfos) {
        for (const UserData::SeasonPassRewardInfo& info : *season.rewardInfos) {
            if (info.level == level) {
                state = &info;
                break;
            }
        }
    }
    // The labels are written only when the row gets another level. The cached value starts at -1,
    // so the first Set with a real level writes them.
    if (level != shownLevel_) {
        shownLevel_ = level;
        const std::string levelText = platform::Format("{0}", {level});
        for (const auto& label : textLevel)
            if (LocalizationText* text = label.Get()) text->SetText(levelText);
    }
    // A season at level 3 locks row 5 and leaves row 3 open, because reaching the level is enough.
    const bool needsLevel = season.level < level;
    const platform::Ref<SeasonPassComponent> self = this;
    if (SeasonPassRewardComponent* cell = freeReward.Get()) {
        // The premium season pass waives the ad of a free reward.
        cell->Set(ElementInfo(row.FreeRewardType(), row.FreeRewardAmount()), row.FreeRewardNeedAds() && !season.isPremium,
                  needsLevel, false, state != nullptr && state->isFreeReceived);
        // Set runs again on each refresh of the popup. The old binding is dropped first, so a
        // click claims through one handler.
        freeGet_.Release();
        freeGet_ = cell->OnGet().Subscribe([self] {
            if (SeasonPassComponent* shown = self.Get()) shown->OnGetFree();
        });
    }
    if (SeasonPassRewardComponent* cell = premiumReward.Get()) {
        // A premium reward never asks for an ad; what can lock it is the level or the missing
        // premium pass.
        cell->Set(ElementInfo(row.PremiumRewardType(), row.PremiumRewardAmount()), false, needsLevel,
                  !season.isPremium, state != nullptr && state->isPremiumReceived);
        premiumGet_.Release();
        premiumGet_ = cell->OnGet().Subscribe([self] {
            if (SeasonPassComponent* shown = self.Get()) shown->OnGetPremium();
        });
    }
    SetOn(toggleActivated, season.level >= level);
}

// Serves both cells, with isFree choosing the side. The level is the one stored by the last Set,
// so Set must have run before a claim.
void SeasonPassComponent::OnGetReward(bool isFree) {
    UserData* user = UserData::Data();
    if (user == nullptr) return;
    user->SeasonPass().GetReward(level, isFree);
    GlobalUIManager* ui = GlobalUIManager::Instance();
    if (ui == nullptr) return;
    // When the popup is not open the cast gives null and there is nothing to redraw. Otherwise the
    // refresh passes through Set again, which updates the received marks.
    if (auto* popup = dynamic_cast<SeasonPassPopup*>(ui->GetOpenedPopup(UIClass::Named(SeasonPassPopup::kClassName))))
        popup->Refresh();
}
