#pragma once

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "popups/ClosablePopup.h"
#include "shell/pages/ShopPopupEntry.h"
#include "shell/widgets/ToggleUIComponent.h"

class CurrencyPanel;
class ShopPanel;

// The shop's paid and ad-funded goods over whatever is on screen, with the resource bar, for a player
// who lacks life, hyper cells or currency.
class ShopPopup : public ClosablePopup {
public:
    static constexpr const char* kClassName = "ShopPopup";
    const char* ClassName() const override { return kClassName; }

    using ShopType = ShopPopupEntry::ShopType;

    platform::Ref<CurrencyPanel> currencyPanel;
    platform::Ref<ShopPanel> shopPanel;
    platform::Ref<ToggleUIComponent> toggleLifeShop;
    platform::Ref<ToggleUIComponent> toggleHyperCellShop;
    platform::Ref<platform::GameObject> exc1;
    platform::Ref<platform::GameObject> exc2;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    // Life and HyperCell turn the life shop on with their own indicator; any other type shows the life
    // indicator with the life shop off.
    void Set(ShopType type);
    void Refresh();

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    platform::Subscription afterPurchase_;
};
