/*
 * Registers the shop's smaller panels, purchase rows and pass popups with the layout system. Most
 * panels read their own parameters through ReadLayout, which Add calls on the fresh component; the
 * purchase row has its fields filled from here by ReadShopItem. Register also hands the lobby a
 * function that opens the membership popup.
 */
#include "shop/pages/ShopPanelClasses.h"

#include "lobby/panels/PanelClasses.h"
#include "lobby/widgets/LobbyWidgetServices.h"
#include "platform/layout/ObjectLayout.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/UiLayouts.h"
#include "shop/pages/AdLifePanel.h"
#include "shop/pages/MembershipPanel.h"
#include "shop/pages/PassPopups.h"
#include "shop/pages/RewardBoxPanel.h"
#include "shop/pages/SeasonPassPopup.h"
#include "shop/pages/SeasonPassRows.h"
#include "shop/pages/ShopExchangePanel.h"
#include "shop/pages/ShopLayoutClicks.h"
#include "shop/ShopItemComponent.h"

namespace {

using Json = platform::ObjectLayout::Json;

// The name is what layouts refer to and is not derived from T, so the two have to be kept in step
// by hand. T needs a ReadLayout that can be called from here and takes the layout's JSON.
template <class T> void Add(const char* name) {
    platform::ObjectLayout::RegisterClassAfterChildren(name, [](platform::GameObject& object, const Json& params) {
        if (T* made = object.AddComponent<T>()) made->ReadLayout(params);
    });
}

// A missing productId leaves the row with an empty one. Without "buttonPurchase", the click is
// taken from a button on the row's own object.
void ReadShopItem(ShopItemComponent& w, const Json& p) {
    w.productId = p.value("productId", std::string());
    w.toggleAvailable = LayoutRef<platform::Toggle>(w, p, "toggleAvailable");
    w.textItemCount = LayoutRef<platform::Text>(w, p, "textItemCount");
    w.textItemPrice = LayoutRef<platform::Text>(w, p, "textItemPrice");
    w.toggleFree = LayoutRef<platform::Toggle>(w, p, "toggleFree");
    w.toggleTime = LayoutRef<platform::Toggle>(w, p, "toggleTime");
    w.textTime = LayoutRef<platform::Text>(w, p, "textTime");
    w.toggleBonus = LayoutRef<platform::Toggle>(w, p, "toggleBonus");
    w.textBonus = LayoutRef<platform::Text>(w, p, "textBonus");
    BindShopClick(w, p, "buttonPurchase", &ShopItemComponent::OnClickPurchase);
}

}  // namespace

void ShopPanelClasses::Register() {
    // The exchange rows.
    PanelClasses::Register();
    // The lobby's membership offers open the shop's popup.
    LobbyWidgetServices::SetMembershipOpener([](const std::string& productId) {
        // With no UI manager the request is dropped without notice. The id arrives by reference,
        // so the inner callback captures its own copy for the time the popup is ready.
        if (GlobalUIManager* ui = GlobalUIManager::Existing()) {
            ui->OpenPopup<MembershipPopup>([productId](MembershipPopup* popup) {
                if (popup != nullptr) popup->Set(productId);
            });
        }
    });
    // The purchase rows the panels and popups embed.
    platform::ObjectLayout::RegisterClassAfterChildren("ShopItemComponent", [](platform::GameObject& object, const Json& params) {
        // ReadShopItem is called only for a component that was really added, as it writes through
        // the reference unchecked.
        if (ShopItemComponent* made = object.AddComponent<ShopItemComponent>()) ReadShopItem(*made, params);
    });
    Add<SeasonPassRewardComponent>("SeasonPassRewardComponent");
    Add<SeasonPassComponent>("SeasonPassComponent");
    Add<SeasonPassEntry>("SeasonPassEntry");
    Add<MembershipPanel>("MembershipPanel");
    Add<ShopExchangePanel>("ShopExchangePanel");
    Add<LifeExchangePanel>("LifeExchangePanel");
    Add<HyperCellExchangePanel>("HyperCellExchangePanel");
    Add<AdsPanel>("AdsPanel");
    Add<RewardBoxPanel>("RewardBoxPanel");
    UiLayouts::RegisterElement<SeasonPassPopup>();
    // ShopPanel opens this popup and the reward pass one by class name rather than by type, so
    // both registrations matter to its buttons although nothing there includes these classes.
    UiLayouts::RegisterElement<PremiumPassPopup>();
    UiLayouts::RegisterElement<RewardPassPopup>();
    UiLayouts::RegisterElement<MembershipPopup>();
}
