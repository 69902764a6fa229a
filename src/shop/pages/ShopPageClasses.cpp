/*
 * Makes the shop's page, popups and panels known to the layout system and connects them to the
 * rest of the game. Each Read function copies one widget's settings from its layout parameters,
 * resolves the widgets it refers to and binds its buttons; Add ties such a function to a class
 * name. Register first has the icon, lobby widget and shop panel classes registered, then adds its
 * own and installs the openers through which other code reaches the pay, package and shop popups.
 */
#include "shop/pages/ShopPageClasses.h"

#include <string>

#include "lobby/icons/IconClasses.h"
#include "lobby/widgets/LobbyWidgetClasses.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/ui/events/Button.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/ui/UiLayouts.h"
#include "lobby/pages/UserInfoPage.h"
#include "shop/GlobalMonetizationManager.h"
#include "shop/ShopItemComponent.h"
#include "shop/pages/ShopPage.h"
#include "shell/widgets/ElementPanel.h"
#include "shop/pages/GachaComponent.h"
#include "shop/pages/GachaResultPopup.h"
#include "shop/pages/PackagePanel.h"
#include "shop/pages/PackagePopup.h"
#include "shop/pages/PartnerPayPopup.h"
#include "shop/pages/ShopPanel.h"
#include "shop/pages/TimeSalePanel.h"
#include "shop/pages/ShopPopup.h"
#include "shell/ui/GlobalUIManager.h"
#include "shop/pages/ShopTemplateSlot.h"
#include "shop/pages/ShopLayoutClicks.h"
#include "shop/pages/ShopPanelClasses.h"

namespace {

using Json = platform::ObjectLayout::Json;

// The callback keeps a copy of the function pointer, so it stays usable after Add returns. The
// reader runs only when the component could be added, which is why the readers take a reference
// and check nothing.
template <class W> void Add(const char* name, void (*read)(W&, const Json&)) {
    platform::ObjectLayout::RegisterClassAfterChildren(name, [read](platform::GameObject& object, const Json& params) {
        if (W* made = object.AddComponent<W>()) read(*made, params);
    });
}

// A missing productId becomes an empty string, but one of another JSON type makes value() throw.
// The click goes to the button under "button" or, without that key, to one on the panel's own
// object.
void ReadPackagePanel(PackagePanel& w, const Json& p) {
    w.productId = p.value("productId", std::string());
    w.textTitle = LayoutRef<LocalizationText>(w, p, "textTitle");
    w.elementPanel = LayoutRef<ElementPanel>(w, p, "elementPanel");
    w.textLimitTime = LayoutRef<LocalizationText>(w, p, "textLimitTime");
    w.shopItemComponent = LayoutRef<ShopItemComponent>(w, p, "shopItemComponent");
    w.dayLabel = LayoutRef<LocalizationText>(w, p, "dayLabel");
    BindShopClick(w, p, "button", &PackagePanel::OnClickButton);
}

void ReadLevelPackagePanel(LevelPackagePanel& w, const Json& p) {
    w.id = p.value("id", std::string());
    w.packagePanel = LayoutRef<PackagePanel>(w, p, "packagePanel");
}

void ReadTimeSalePanel(TimeSalePanel& w, const Json& p) {
    w.toggleExist = LayoutRef<ToggleUIComponent>(w, p, "toggleExist");
    const auto infos = p.find("packageInfos");
    if (infos == p.end() || !infos->is_array()) return;
    for (const Json& info : *infos) {
        // Calling value() on anything but an object throws, so such entries are passed over. A
        // list of {"productId": "a"}, 5 and {"productId": "b"} gives two entries, a then b, in
        // layout order.
        if (!info.is_object()) continue;
        w.packageInfos.push_back({info.value("productId", std::string()), LayoutRef<PackagePanel>(w, info, "panel")});
    }
}

void ReadGacha(GachaComponent& w, const Json& p) {
    // A missing contentsType counts as 0. The number is cast as it is, so the layout has to hold a
    // value of the enum.
    w.contentsType = static_cast<UserDataRecords::ContentsType>(p.value("contentsType", 0));
    w.toggleLock = LayoutRef<ToggleUIComponent>(w, p, "toggleLock");
    w.gachaId = p.value("gachaId", std::string());
    w.priceText = LayoutRef<platform::Text>(w, p, "priceText");
    BindShopClick(w, p, "button", &GachaComponent::OnClickBuy);
}

void ReadShopPanel(ShopPanel& w, const Json& p) {
    w.toggleRewardPass = LayoutRef<ToggleUIComponent>(w, p, "toggleRewardPass");
    w.toggleMembershipA = LayoutRef<ToggleUIComponent>(w, p, "toggleMembershipA");
    w.adsPanel = ShopTemplateSlot::Fill(w, p, "adLifeTemplate", "adLifeHolder");
    w.rewardBoxPanel = ShopTemplateSlot::Fill(w, p, "rewardBoxTemplate", "rewardBoxHolder");
    w.shopItemComponents = LayoutRefList<ShopItemComponent>(w, p, "shopItemComponents");
    // Each key falls back on its own to the button of the panel's object. A layout without either
    // key would bind both handlers to that one button, so a single click would run both.
    BindShopClick(w, p, "buttonPremiumPass", &ShopPanel::OnClickPremiumPass);
    BindShopClick(w, p, "buttonRewardPass", &ShopPanel::OnClickRewardPass);
}

} // namespace

void ShopPageClasses::Register() {
    IconClasses::Register();
    LobbyWidgetClasses::Register();
    // The page places the panels' own templates.
    ShopPanelClasses::Register();
    // The header shows the currencies a purchase brought, wherever it was bought.
    static platform::Subscription headerAfterPurchase;
    // The subscription is static because it has to outlast this function. Assigning to it replaces
    // the earlier one, so a second call of Register does not leave two header refreshes per
    // purchase.
    headerAfterPurchase = GlobalMonetizationManager::SubscribeAfterPurchase([] {
        GlobalUIManager* ui = GlobalUIManager::Existing();
        if (UserInfoPage* header = ui != nullptr ? ui->GetOpenedPage<UserInfoPage>() : nullptr) header->Refresh();
    });
    // A confirmed paid row is paid through the partner's pay popup.
    UiLayouts::RegisterElement<PartnerPayPopup>();
    PartnerPayPopup::InstallAsPayOpener();
    Add<ShopPanel>("ShopPanel", &ReadShopPanel);
    Add<PackagePanel>("PackagePanel", &ReadPackagePanel);
    Add<LevelPackagePanel>("LevelPackagePanel", &ReadLevelPackagePanel);
    Add<TimeSalePanel>("TimeSalePanel", &ReadTimeSalePanel);
    UiLayouts::RegisterElement<PackagePopup>();
    Add<GachaComponent>("GachaComponent", &ReadGacha);
    UiLayouts::RegisterElement<GachaResultPopup>();
    // The product id and onStart are copied into the popup callback. Set comes before onStart, so
    // the caller gets a popup that already has its product. onStart also runs when no popup was
    // made, and must therefore accept null.
    ShopPopupEntry::InstallPackage([](const std::string& productId, ShopPopupEntry::PopupCallback onStart) {
        GlobalUIManager::Instance()->OpenPopup<PackagePopup>([productId, onStart](PackagePopup* popup) {
            if (popup != nullptr) popup->Set(productId);
            if (onStart) onStart(popup);
        });
    });
    UiLayouts::RegisterElement<ShopPage>();
    UiLayouts::RegisterElement<ShopPopup>();
    // Follows the same order and null rule as the package opener, with the shop type in place of
    // the product id.
    ShopPopupEntry::Install([](ShopPopupEntry::ShopType type, ShopPopupEntry::PopupCallback onStart) {
        GlobalUIManager::Instance()->OpenPopup<ShopPopup>([type, onStart](ShopPopup* popup) {
            if (popup != nullptr) popup->Set(type);
            if (onStart) onStart(popup);
        });
    });
}
