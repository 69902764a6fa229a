/*
 * Offers the player's rewards a second time in return for an ad, and fills the booster and
 * attendance widgets. Set stores the rewards and their place and must come before a click, because
 * the click and the ad's answer work from those stored values. The isAdsRewarded flag ties them
 * together: it limits the second grant and turns the button into a plain close. Toggles, texts and
 * panels are optional throughout, and an absent one is skipped.
 */
#include "lobby/widgets/AdsRewardPanel.h"

#include "lobby/widgets/LobbyWidgetServices.h"
#include "masterdata/MasterData.h"
#include "masterdata/ServiceTypeCheck.h"
#include "platform/records/TextFormat.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/UserData.h"

namespace {

void SetOn(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* t = toggle.Get()) t->SetIsOn(on);
}

}  // namespace

// The result tells whether monetization is on, not whether the panel is shown: with monetization
// on and an empty reward list, the panel hides and the result is still true.
bool AdsRewardPanel::Set(const std::vector<ElementInfo>& given, const std::string& givenPlace) {
    rewards = given;
    place = givenPlace;
    // Reset for each new set of rewards, and before the pass branch below, which may turn it on
    // again.
    isAdsRewarded = false;
    const bool monetization = ServiceTypeCheck::Check(ServiceType::Monetization);
    UserData* player = UserData::Data();
    const bool rewardPass = player != nullptr && player->IsRewardPass();
    if (monetization && !rewards.empty()) {
        for (const auto& panel : rewardPanels) {
            if (ElementPanel* p = panel.Get()) p->Set(rewards);
        }
        SetOn(toggleRewardPass, rewardPass);
        Show();
    } else {
        HideImmediately();
    }
    if (rewardPass) {
        // The pass pays the second grant at once; the button then only closes.
        isAdsRewarded = true;
        player->AddRewards(rewards, place);
        UserData::Save();
    }
    return monetization;
}

void AdsRewardPanel::OnClickGetAdReward() {
    if (isAdsRewarded) {
        Hide();
        // Raised on this path too, so whoever waits for the panel goes on whether or not an ad was
        // shown.
        onAfterAds.Invoke();
        return;
    }
    // The answer may come after the panel is gone, so the callback holds a Ref and tests it
    // instead of capturing this.
    platform::Ref<AdsRewardPanel> self(this);
    LobbyWidgetServices::Get().ShowAds(AD_PLACE, LocalizedText("notice"), LocalizedText("reward_double_ads_alert"), 0,
                                       [self] {
                                           if (AdsRewardPanel* panel = self.Get()) panel->OnAdCompleted();
                                       },
                                       {});
}

void AdsRewardPanel::OnAdCompleted() {
    // A second answer for the same video grants nothing more.
    if (isAdsRewarded) return;
    // Set before the grant and the callbacks, so an answer that arrives while they run is already
    // turned away above.
    isAdsRewarded = true;
    Hide();
    if (UserData* player = UserData::Data()) player->AddRewards(rewards, place);
    UserData::Save();
    // Listeners run after the rewards have been added and Save has been called.
    onAfterAds.Invoke();
    PlayerDataServices::Ui().OpenRewardPopup(LocalizedText("ads_reward_received"), rewards, {});
}

void BoosterComponent::SetIsActivated(bool value) {
    SetOn(toggleActivated, value);
}

void BoosterComponent::Refresh() {
    const UserData* player = UserData::Data();
    // The Power booster depends on the Skill contents, and missing player data counts as not
    // unlocked. The method does not return here, so the texts of a hidden booster are filled in as
    // well.
    if (boosterType == MasterBoosterType::Power &&
        (player == nullptr || !player->IsUnlockedContents(UserDataRecords::ContentsType::Skill)))
        GetGameObject().SetActive(false);
    // Without player data the count is 0, which also turns the ticket toggle off.
    const int tickets = player != nullptr ? player->GetBoosterTicketCount(boosterType) : 0;
    if (platform::Text* text = textTicket.Get()) text->SetText(platform::Format("{0}", tickets));
    SetOn(toggleTicket, tickets > 0);
    const MasterBooster booster = MasterData::GetBooster(boosterType);
    if (platform::Text* text = textPrice.Get()) text->SetText(platform::Format("{0:N0}", booster.Gold()));
}

// Each toggle is written on or off, so a component used for another day keeps no mark of the old
// one. panelType turns on at most one of the first three; Day5 gives off, on, off.
void AttendanceComponent::Set(int day, const ElementInfo& info, PanelType panelType, bool isToday, bool isReceived) {
    Element = info;
    if (platform::Text* text = textDay.Get()) text->SetText(platform::Format("{0}", day));
    if (ElementComponent* element = component.Get()) element->Set(info);
    SetOn(toggleDefault, panelType == PanelType::Default);
    SetOn(toggleDay5, panelType == PanelType::Day5);
    SetOn(toggleDayLast, panelType == PanelType::DayLast);
    SetOn(toggleToday, isToday);
    SetOn(toggleReceived, isReceived);
    // Held off until PlayReceiveAnimation enables it, so showing an already received day does not
    // start it.
    if (platform::Component* animation = receiveAnimation.Get()) animation->SetEnabled(false);
}

// Also turns the received mark on, so a day set as not received needs no second Set after the
// claim.
void AttendanceComponent::PlayReceiveAnimation() {
    SetOn(toggleReceived, true);
    if (platform::Component* animation = receiveAnimation.Get()) animation->SetEnabled(true);
}
