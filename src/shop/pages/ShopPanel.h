#pragma once

#include <vector>

#include "foundation/UIComponent.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "shop/ShopItemComponent.h"

// The block of paid and ad-funded goods: the purchase rows, the rewarded-ad life panel, the reward box
// and the entries of the two passes. The shop page's Premium side and the shop popup both hold one.
class ShopPanel : public OrvAsset::UIComponent {
public:
    platform::Ref<ToggleUIComponent> toggleRewardPass;
    platform::Ref<ToggleUIComponent> toggleMembershipA;
    // The objects made from the ad-life and reward-box templates; none when a template is missing.
    platform::Ref<platform::GameObject> adsPanel;
    platform::Ref<platform::GameObject> rewardBoxPanel;
    std::vector<platform::Ref<ShopItemComponent>> shopItemComponents;

    // Monetized builds only: redraws every purchase row.
    void Initialize();
    // The pass entries by what the player owns, then the ad-life and reward-box panels.
    void Refresh();
    void OnClickPremiumPass();
    void OnClickRewardPass();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Subscription purchased_;
};
