/*
 * Shows received rewards beside an offer to gain a bonus through an ad. The close button, the back
 * key and the end of the ad all go through OnClickClose, and OnClose then redraws the header.
 * ReadLayout must run before Set, which fills the parts it resolved.
 */
#include "popups/RewardAdsPopup.h"

#include "lobby/widgets/AdsRewardPanel.h"
#include "playerdata/Common.h"
#include "shell/pages/HeaderPage.h"
#include "shell/pages/PopupTexts.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ElementPanel.h"

void RewardAdsPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    messageText = LayoutRef<platform::Text>(*this, params, "messageText");
    elementPanel = LayoutRef<ElementPanel>(*this, params, "elementPanel");
    adsRewardPanel = LayoutRef<AdsRewardPanel>(*this, params, "adsRewardPanel");
    buttonClose = LayoutRef<platform::Button>(*this, params, "buttonClose");
    const platform::Ref<RewardAdsPopup> self = this;
    if (platform::Button* button = buttonClose.Get()) {
        clickClose_ = button->OnClick().Subscribe([self] {
            if (RewardAdsPopup* shown = self.Get()) shown->OnClickClose();
        });
    }
}

void RewardAdsPopup::Set(const std::string& message, const std::vector<ElementInfo>& infos, const std::string& place) {
    Set(message);
    if (ElementPanel* panel = elementPanel.Get()) panel->Set(infos);
    AdsRewardPanel* ads = adsRewardPanel.Get();
    // Without an ad panel the message and the rewards are still shown; only the offer and its
    // automatic closing are left out.
    if (ads == nullptr) return;
    // The panel gets only the bonus computed from infos, not the full list shown above.
    ads->Set(Common::GetAdsBonusRewards(infos), place);
    // A new subscription replaces the old one, so filling twice closes once.
    const platform::Ref<RewardAdsPopup> self = this;
    afterAds_ = ads->OnAfterAds().Subscribe([self] {
        if (RewardAdsPopup* shown = self.Get()) shown->OnClickClose();
    });
}

void RewardAdsPopup::Set(const std::string& message) { PopupTexts::Show(messageText.Get(), message); }

void RewardAdsPopup::OnClose() {
    OverlayPopup::OnClose();
    HeaderPage::Refresh();
}

bool RewardAdsPopup::OnBackKey() {
    // A back key during a transition is left unhandled instead of requesting a close.
    if (!IsInteractable()) return false;
    OnClickClose();
    return true;
}
