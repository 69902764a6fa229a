/*
 * Reads the popup's parts from the layout and keeps the shop panel and the resource bar current
 * while the popup is open. Opening initializes the panel, draws both and subscribes to finished
 * purchases; closing drops that subscription. The parts are held by reference and checked at each
 * use, so a layout that lacks one still works.
 */
#include "shop/pages/ShopPopup.h"

#include "lobby/widgets/CurrencyPanel.h"
#include "shell/ui/LayoutRefs.h"
#include "shop/GlobalMonetizationManager.h"
#include "shop/pages/ShopPanel.h"
#include "shop/pages/ShopTemplateSlot.h"

void ShopPopup::ReadLayout(const nlohmann::ordered_json& params) {
    ClosablePopup::ReadLayout(params);
    currencyPanel = LayoutRef<CurrencyPanel>(*this, params, "currencyPanel");
    shopPanel = LayoutRef<ShopPanel>(*this, params, "shopPanel");
    // A panel placed directly in the layout wins; the template is made only when there is none.
    if (!shopPanel) {
        platform::GameObject* made = ShopTemplateSlot::Fill(*this, params, "shopPanelTemplate", "shopPanelHolder");
        if (made != nullptr) shopPanel = made->GetComponent<ShopPanel>();
    }
    toggleLifeShop = LayoutRef<ToggleUIComponent>(*this, params, "toggleLifeShop");
    toggleHyperCellShop = LayoutRef<ToggleUIComponent>(*this, params, "toggleHyperCellShop");
    exc1 = LayoutObject(*this, params, "exc1");
    exc2 = LayoutObject(*this, params, "exc2");
}

void ShopPopup::OnOpen() {
    ClosablePopup::OnOpen();
    if (ShopPanel* panel = shopPanel.Get()) panel->Initialize();
    Refresh();
    // The callback holds a reference instead of this, so a purchase that ends after the popup is
    // gone finds nothing to redraw.
    platform::Ref<ShopPopup> self = this;
    afterPurchase_ = GlobalMonetizationManager::Instance().SubscribeAfterPurchase([self] {
        if (ShopPopup* popup = self.Get()) popup->Refresh();
    });
}

void ShopPopup::OnClose() {
    // Assigning an empty subscription releases the old one, so a closed popup is no longer
    // redrawn.
    afterPurchase_ = {};
    ClosablePopup::OnClose();
}

void ShopPopup::Refresh() {
    if (CurrencyPanel* panel = currencyPanel.Get()) panel->Refresh();
    if (ShopPanel* panel = shopPanel.Get()) panel->Refresh();
}

void ShopPopup::Set(ShopType type) {
    const bool lifeShop = type == ShopType::Life || type == ShopType::HyperCell;
    if (lifeShop) {
        if (ToggleUIComponent* toggle = toggleLifeShop.Get()) toggle->SetIsOn(true);
        if (ToggleUIComponent* toggle = toggleHyperCellShop.Get()) toggle->SetIsOn(false);
    } else if (ToggleUIComponent* toggle = toggleLifeShop.Get()) {
        toggle->SetIsOn(false);
    }
    if (CurrencyPanel* panel = currencyPanel.Get()) {
        panel->Set(type == ShopType::HyperCell ? CurrencyPanel::LifeType::HyperCell : CurrencyPanel::LifeType::Life);
    }
    // Both are hidden whatever the type, and nothing in this class shows them again.
    for (const platform::Ref<platform::GameObject>* hidden : {&exc1, &exc2}) {
        if (platform::GameObject* object = hidden->Get()) object->SetActive(false);
    }
}
