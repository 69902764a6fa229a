#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "foundation/UIComponent.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "shop/pages/ShopPanelTick.h"
#include "shop/pages/ShopPanelPart.h"

class LocalizationText;
class ToggleUIComponent;

// One life for a rewarded ad, a few ads a day: the ads left today or the time to the refill.
class AdsPanel : public OrvAsset::UIComponent, public IShopPanelPart {
public:
    static constexpr const char* kAdPlace = "AdsPanel";

    std::string place;  // the ad place is always kAdPlace
    platform::Ref<ToggleUIComponent> toggleAdsLoading;
    platform::Ref<ToggleUIComponent> toggleAdsRemain;
    platform::Ref<LocalizationText> textAdsRemain;
    platform::Ref<platform::Text> textAdsRemainCount;
    platform::Ref<platform::Text> textAdsRecoverTime;

    // The fields by their names and the ad button ("button").
    void ReadLayout(const nlohmann::ordered_json& params);
    void Refresh() override;
    // At full life nothing is asked and no ad of the day is spent.
    void OnClickAds();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void OnAdWatched();

    platform::Subscription seconds_;
    platform::Subscription click_;
    ShownValue<int> shownRemain_;
    ShownValue<int> shownCount_;
    ShownValue<int> shownRecover_;
};
