/*
 * Grants one life for a watched ad and shows the ads left or the time to the next one. While
 * enabled, the panel redraws on the seconds tick from UserData, which holds the state that the
 * drawing, the click and the reward share. A click checks the ad count, then life, and passes
 * OnAdWatched to the monetization manager. That callback spends the ad, adds the life if there is
 * still room, and saves; a later redraw picks up the new count.
 */
#include "shop/pages/AdLifePanel.h"

#include <algorithm>
#include <vector>

#include "masterdata/ElementInfo.h"
#include "masterdata/MasterData.h"
#include "playerdata/Common.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/UserData.h"
#include "platform/records/TextFormat.h"
#include "platform/ui/events/Button.h"
#include "shell/pages/CommonPopup.h"
#include "shell/pages/RewardPopup.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "shop/GlobalMonetizationManager.h"

namespace {

void SetOn(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* t = toggle.Get()) t->SetIsOn(on);
}

bool IsLifeFull(const UserData& user) { return user.Life() >= MasterData::MobileSetting().MaxLife(); }

void ShowLifeFull() {
    CommonPopup::Open("ui/sfx_warning", Localization::Get("notice"), Localization::Get("ads_life_full"));
}

}  // namespace

void AdsPanel::ReadLayout(const nlohmann::ordered_json& params) {
    place = params.value("place", std::string());
    toggleAdsLoading = LayoutRef<ToggleUIComponent>(*this, params, "toggleAdsLoading");
    toggleAdsRemain = LayoutRef<ToggleUIComponent>(*this, params, "toggleAdsRemain");
    textAdsRemain = LayoutRef<LocalizationText>(*this, params, "textAdsRemain");
    textAdsRemainCount = LayoutRef<platform::Text>(*this, params, "textAdsRemainCount");
    textAdsRecoverTime = LayoutRef<platform::Text>(*this, params, "textAdsRecoverTime");
    if (platform::Button* button = LayoutRef<platform::Button>(*this, params, "button")) {
        // The handler keeps a Ref instead of a bare this and asks it again at each click, so a
        // click that comes after the panel is gone does nothing.
        const platform::Ref<AdsPanel> self = this;
        click_ = button->OnClick().Subscribe([self] {
            if (AdsPanel* panel = self.Get()) panel->OnClickAds();
        });
    }
}

void AdsPanel::OnEnable() {
    UIComponent::OnEnable();
    Refresh();
    seconds_ = FollowSecondsTick(this, &AdsPanel::Refresh);
}

void AdsPanel::OnDisable() {
    seconds_.Release();
    UIComponent::OnDisable();
}

void AdsPanel::Refresh() {
    UserData* user = UserData::Data();
    if (user == nullptr) return;
    // Recovery is checked before the count is read, so the labels below are drawn from the count
    // as it stands after that check.
    user->CheckRecoverAds();
    const int count = user->AdsCount();
    SetOn(toggleAdsLoading, false);
    if (count < 1) {
        // The value -1 goes with a blank label. Counts shown are 1 or more and seconds are 0 or
        // more, so it cannot be mistaken for a real value.
        shownRemain_.Show(textAdsRemain.Get(), -1, [] { return std::string(); });
        shownCount_.Show(textAdsRemainCount.Get(), -1, [] { return std::string(); });
        // Server time is multiplied by 1000 to compare with the recover time in milliseconds.
        // Adding 999 rounds up: 1500 ms left gives 2499 / 1000 = 2 seconds, and 1 ms still gives
        // 1. A time already past clamps to 0, and the upper bound keeps the cast to int in range.
        const std::int64_t now = PlayerDataServices::PartnerClock().GetServerTime() * 1000;
        const int seconds =
            static_cast<int>(std::clamp<std::int64_t>((user->NextAdsRecoverTime() - now + 999) / 1000, 0, INT32_MAX));
        shownRecover_.Show(textAdsRecoverTime.Get(), seconds, [seconds] { return Common::GetHourTimeString(seconds); });
        SetOn(toggleAdsRemain, false);
        return;
    }
    shownRemain_.Show(textAdsRemain.Get(), count, [count] {
        return Localization::Format("ads_remain_p1", {platform::Format("{0}", {count})});
    });
    shownRecover_.Show(textAdsRecoverTime.Get(), -1, [] { return std::string(); });
    shownCount_.Show(textAdsRemainCount.Get(), count,
                     [count] { return platform::Format("{0}/{1}", {count, IPartnerClock::maxAdsLimit}); });
    SetOn(toggleAdsRemain, true);
}

void AdsPanel::OnClickAds() {
    UserData* user = UserData::Data();
    if (user == nullptr) return;
    if (user->AdsCount() < 1) {
        CommonPopup::Open("ui/sfx_warning", Localization::Get("notice"), Localization::Get("ads_count_exhausted"));
        return;
    }
    // An ad watched at full life would only spend the day's ad: refuse before asking for one.
    if (IsLifeFull(*user)) return ShowLifeFull();
    GlobalMonetizationManager::Instance().ShowAds(kAdPlace, "notice", Localization::Format("life_ads_p1", {1}), 1,
                                                  &AdsPanel::OnAdWatched, {});
}

// Static and working on UserData alone, so the reward does not depend on the panel still being
// there when the ad ends.
void AdsPanel::OnAdWatched() {
    UserData* user = UserData::Data();
    if (user == nullptr) return;
    // The ad is spent before life is checked: one that ends at full life uses up its count and
    // brings only the notice.
    user->UseAdsCount();
    // Life may have filled while the ad ran.
    if (!IsLifeFull(*user)) {
        user->ModifyLife(1, "ads");
        RewardPopup::Open(Localization::Get("ads_reward_received"),
                          std::vector<ElementInfo>{ElementInfo(MasterElementType::Life, 1)});
    } else {
        ShowLifeFull();
    }
    // Saved on both paths, because the ad count was used even where no life was added.
    UserData::Save();
}
