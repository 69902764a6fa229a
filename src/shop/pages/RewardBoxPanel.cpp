/*
 * Shows whether the free hourly box can be claimed, counts down while it cannot, and carries out
 * the claim. Refresh reads the state from the user data and runs on enabling, on the seconds tick
 * and after a claim attempt. A successful claim is saved, then its rewards go to a popup that
 * offers the bonus ad under the panel's place.
 */
#include "shop/pages/RewardBoxPanel.h"

#include <optional>
#include <vector>

#include "masterdata/ElementInfo.h"
#include "masterdata/MasterData.h"
#include "playerdata/Common.h"
#include "playerdata/UserData.h"
#include "platform/ui/events/Button.h"
#include "popups/RewardAdsPopup.h"
#include "shell/pages/CommonPopup.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"

void RewardBoxPanel::ReadLayout(const nlohmann::ordered_json& params) {
    place = params.value("place", std::string());
    toggleReceivable = LayoutRef<ToggleUIComponent>(*this, params, "toggleReceivable");
    textRecoverTime = LayoutRef<platform::Text>(*this, params, "textRecoverTime");
    const platform::Ref<RewardBoxPanel> self = this;
    if (platform::Button* button = LayoutRef<platform::Button>(*this, params, "buttonReceive")) {
        clickReceive_ = button->OnClick().Subscribe([self] {
            if (RewardBoxPanel* panel = self.Get()) panel->OnClickReceive();
        });
    }
    if (platform::Button* button = LayoutRef<platform::Button>(*this, params, "buttonInfo")) {
        clickInfo_ = button->OnClick().Subscribe([self] {
            if (RewardBoxPanel* panel = self.Get()) panel->OnClickInfo();
        });
    }
}

void RewardBoxPanel::OnEnable() {
    UIComponent::OnEnable();
    // Drawn once directly, so the panel does not show old values until the first tick.
    Refresh();
    seconds_ = FollowSecondsTick(this, &RewardBoxPanel::Refresh);
}

void RewardBoxPanel::OnDisable() {
    // Ends the tick that OnEnable started; the next activation subscribes anew.
    seconds_.Release();
    UIComponent::OnDisable();
}

void RewardBoxPanel::Refresh() {
    const UserData* user = UserData::Data();
    if (user == nullptr) return;
    std::int32_t remains = 0;
    const bool ready = user->IsHourRewardReady(remains);
    // -1 marks the ready state and maps to an empty text, which keeps it apart from a countdown
    // standing at 0.
    const int seconds = ready ? -1 : remains;
    shownRecover_.Show(textRecoverTime.Get(), seconds,
                       [seconds] { return seconds < 0 ? std::string() : Common::GetHourTimeString(seconds); });
    if (ToggleUIComponent* toggle = toggleReceivable.Get()) toggle->SetIsOn(ready);
}

void RewardBoxPanel::OnClickInfo() {
    const std::vector<std::int32_t> levels = MasterData::CopyBoxRewardsLevels(MasterData::MobileSetting());
    // Reading starts at position 1, so entry 0 is not shown. With levels {5, 10, 20} the text gets
    // 10, 20 and 0, because position 3 is past the end.
    const auto at = [&levels](size_t i) { return i < levels.size() ? levels[i] : 0; };
    CommonPopup::Open("", Localization::Get("information"),
                      Localization::Format("free_reward_box_detail", {at(1), at(2), at(3)}));
}

void RewardBoxPanel::OnClickReceive() {
    UserData* user = UserData::Data();
    if (user == nullptr) return;
    std::int32_t remains = 0;
    std::optional<std::vector<ElementInfo>> rewards;
    const ResultCode code = user->GetHourReward(place, remains, rewards);
    if (code != ResultCode::Success) {
        CommonPopup::Open("ui/sfx_error", Localization::Get("alert"),
                          Localization::Format("error_alert_p1", {static_cast<int>(code)}));
        // The refusal may mean that the display was out of date, so it is read again from the user
        // data.
        Refresh();
        return;
    }
    // Saved before the popup is opened, so the claim is kept even when there is no UI manager and
    // the method returns early.
    UserData::Save();
    Refresh();
    GlobalUIManager* ui = GlobalUIManager::Instance();
    if (ui == nullptr) return;
    // A success without a reward list is passed on as an empty list.
    const std::vector<ElementInfo> received = rewards.value_or(std::vector<ElementInfo>{});
    // The callback captures copies of the place and the rewards, so it needs neither this panel
    // nor its locals when it runs.
    const std::string adPlace = place;
    ui->OpenPopup<RewardAdsPopup>([received, adPlace](RewardAdsPopup* popup) {
        popup->Set(Localization::Get("ads_reward_received"), received, adPlace);
    });
}
