/*
 * Lets the player choose a pay channel and sends the purchase to the order service.
 * InstallAsPayOpener registers a callback with ShopItemComponent; when invoked, it opens this
 * popup and passes the shop row's price, id and number to Set. The toggles write the chosen
 * channel to select, and OnClickPay sends it with the product and the completion. It has to be
 * installed before a purchase row relies on it to open the popup.
 */
#include "shop/pages/PartnerPayPopup.h"

#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"
#include "shop/GlobalMonetizationManager.h"
#include "shop/ShopItemComponent.h"

void PartnerPayPopup::ReadLayout(const nlohmann::ordered_json& params) {
    ClosablePopup::ReadLayout(params);
    priceText = LayoutRef<platform::Text>(*this, params, "priceText");
    toggleWeChat = LayoutRef<platform::Toggle>(*this, params, "toggleWeChat");
    toggleAli = LayoutRef<platform::Toggle>(*this, params, "toggleAli");
    buttonPay = LayoutRef<platform::Button>(*this, params, "buttonPay");
    const platform::Ref<PartnerPayPopup> self = this;
    platform::Toggle* weChat = toggleWeChat.Get();
    platform::Toggle* ali = toggleAli.Get();
    if (weChat != nullptr && ali != nullptr) {
        // One channel at a time, the default one shown chosen.
        auto* group = GetGameObject().AddComponent<platform::ToggleGroup>();
        // The starting state is set without notifying and before the toggles join the group or get
        // listeners, so this setup does not run the handlers that write select.
        weChat->SetIsOnWithoutNotify(true);
        ali->SetIsOnWithoutNotify(false);
        weChat->SetGroup(group);
        ali->SetGroup(group);
    }
    if (weChat != nullptr) {
        weChat_ = weChat->OnValueChanged().Subscribe([self](bool on) {
            if (PartnerPayPopup* popup = self.Get()) popup->OnWeChatToggleChanged(on);
        });
    }
    if (ali != nullptr) {
        ali_ = ali->OnValueChanged().Subscribe([self](bool on) {
            if (PartnerPayPopup* popup = self.Get()) popup->OnAliToggleChanged(on);
        });
    }
    if (platform::Button* button = buttonPay.Get()) {
        pay_ = button->OnClick().Subscribe([self] {
            if (PartnerPayPopup* popup = self.Get()) popup->OnClickPay();
        });
    }
}

// Keeps what OnClickPay needs later; the price is used for the label alone and is not part of the
// pay request.
void PartnerPayPopup::Set(float price, const std::string& productId, int productNumber, Completed onCompleted) {
    if (platform::Text* label = priceText.Get()) label->SetText(Localization::Format("partner_pay_price_p1", {price}));
    id = productId;
    shopid = productNumber;
    onPurchaseCompleted = std::move(onCompleted);
}

void PartnerPayPopup::OnWeChatToggleChanged(bool on) {
    // The group switches the other channel off as this one goes on: only a switch on chooses.
    if (on) select = kWeChatPay;
}

void PartnerPayPopup::OnAliToggleChanged(bool on) {
    if (on) select = kAliPay;
}

void PartnerPayPopup::OnClickPay() {
    // An empty id means Set has not supplied a product, and a hiding popup is already leaving, so
    // neither may start a request.
    if (IsHiding() || id.empty()) return;
    // The completion goes with the request: this popup closes at the answer, before the grant.
    GlobalMonetizationManager::Instance().Orders().Pay(select, shopid, id, platform::Ref<platform::Component>(this),
                                                       std::move(onPurchaseCompleted));
    // Moving from a callable does not guarantee that it ends up empty, so it is cleared explicitly
    // and the popup keeps no hold on a completion it has handed over.
    onPurchaseCompleted = nullptr;
}

void PartnerPayPopup::InstallAsPayOpener() {
    ShopItemComponent::SetPayOpener([](const MasterShop& row, Completed onCompleted) {
        GlobalUIManager* ui = GlobalUIManager::Instance();
        const float price = static_cast<float>(row.Price());
        // A row without an id becomes an empty string, which OnClickPay refuses, so such a popup
        // can open but cannot pay.
        const std::string productId = row.Id().value_or("");
        const int number = row.Shopid();
        // The values are copied out of the row and captured by value, so the setup does not depend
        // on the row reference still being valid when it runs.
        ui->OpenPopup<PartnerPayPopup>([price, productId, number, onCompleted](PartnerPayPopup* popup) {
            if (popup != nullptr) popup->Set(price, productId, number, onCompleted);
        });
    });
}
