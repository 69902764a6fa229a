#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/UITransitionComponent.h"
#include "masterdata/ElementInfo.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/ui/UIPage.h"
#include "shell/widgets/ToggleUIComponent.h"

class LockedContentsPanel;
class ShopPanel;

// The lobby's shop: the Premium side (paid and ad-funded goods, the shop panel) and the Basic side
// (the currency exchange and the card shops). Each opening chooses Premium in monetized builds, else
// Basic, and the header shows the currencies that matter on the side shown.
class ShopPage : public UIPage {
public:
    static constexpr const char* kClassName = "ShopPage";
    const char* ClassName() const override { return kClassName; }

    enum class TabType : std::int32_t { Premium = 0, Basic = 1 };

    platform::Ref<ToggleUIComponent> togglePremium;
    platform::Ref<ToggleUIComponent> toggleBasic;
    platform::Ref<OrvAsset::UITransitionComponent> premiumPanel;
    platform::Ref<OrvAsset::UITransitionComponent> basicPanel;
    platform::Ref<ShopPanel> shopPanel;
    platform::Ref<ToggleUIComponent> toggleEffect;
    platform::Ref<LockedContentsPanel> lockExchange;
    platform::Ref<LockedContentsPanel> lockItemShop;
    platform::Ref<LockedContentsPanel> lockModuleShop;
    // The objects made from the panels' own templates; none when a template is missing.
    platform::Ref<platform::GameObject> exchangePanel;
    platform::Ref<platform::GameObject> seasonPassPanel;
    platform::Ref<platform::GameObject> membershipPanel;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    TabType Tab() const { return tab_; }
    OrvAsset::UITransitionComponent* CurrentPanel() const { return currentPanel_.Get(); }

    void ChangePanel(TabType tab, bool refresh);
    void OnClickPremiumTab() { ChangePanel(TabType::Premium, true); }
    void OnClickBasicTab() { ChangePanel(TabType::Basic, true); }
    void OnClickModuleShop();
    void OnClickItemShop();
    bool OnBackKey() override;

    // The draw of a gacha set: refusals as message popups, a success saved at the end of the frame and
    // shown in the result popup.
    static void Gacha(const std::string& gachaId, std::function<void()> onSuccess = {});
    static void ShowGachaResult(const ElementInfo& element);
    // The lock covers, then the side shown and the header's currencies for it.
    void Refresh();

protected:
    void OnLoad() override;
    void OnOpen() override;
    void OnClose() override;

private:
    TabType tab_ = TabType::Premium;
    platform::Ref<OrvAsset::UITransitionComponent> currentPanel_;
    std::vector<platform::Subscription> clicks_;
    platform::Subscription afterPurchase_;
};
