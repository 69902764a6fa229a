#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "foundation/UIComponent.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "shop/pages/ShopPanelTick.h"
#include "shop/pages/ShopPanelPart.h"

class ToggleUIComponent;

// The free reward box: ready to open, or the time until it refills.
class RewardBoxPanel : public OrvAsset::UIComponent, public IShopPanelPart {
public:
    std::string place;  // the ad place of the box's bonus ad
    platform::Ref<ToggleUIComponent> toggleReceivable;
    platform::Ref<platform::Text> textRecoverTime;

    // "place", "toggleReceivable", "textRecoverTime", the buttons "buttonReceive" and "buttonInfo".
    void ReadLayout(const nlohmann::ordered_json& params);
    void Refresh() override;
    // The box's growth levels: the entries at positions 1, 2 and 3 of BoxRewardsLevels, 0 for a
    // missing one.
    void OnClickInfo();
    void OnClickReceive();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Subscription seconds_;
    platform::Subscription clickReceive_;
    platform::Subscription clickInfo_;
    ShownValue<int> shownRecover_;
};
