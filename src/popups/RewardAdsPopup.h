#pragma once

#include <string>
#include <vector>

#include "masterdata/ElementInfo.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "shell/pages/OverlayPopup.h"

class AdsRewardPanel;
class ElementPanel;

// The rewards just received with the offer to receive their ad-eligible part once more for a rewarded
// ad. Once the ad has paid, the popup closes itself; the ad panel opens the bonus's own reward popup.
// Closing redraws an open header page.
class RewardAdsPopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "RewardAdsPopup";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<platform::Text> messageText;
    platform::Ref<ElementPanel> elementPanel;
    platform::Ref<AdsRewardPanel> adsRewardPanel;
    platform::Ref<platform::Button> buttonClose;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    // place names the rewards' origin, handed on with the bonus.
    void Set(const std::string& message, const std::vector<ElementInfo>& infos, const std::string& place);
    void Set(const std::string& message);
    void OnClickClose() { RequestClose(); }

protected:
    void OnClose() override;
    bool OnBackKey() override;

private:
    platform::Subscription clickClose_;
    platform::Subscription afterAds_;
};
