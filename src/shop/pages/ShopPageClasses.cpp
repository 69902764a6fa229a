#include "shop/pages/ShopPageClasses.h"

#include <string>

#include "lobby/icons/IconClasses.h"
#include "lobby/widgets/LobbyWidgetClasses.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/ui/events/Button.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/ui/UiLayouts.h"
#include "shop/ShopItemComponent.h"
#include "shop/pages/ShopPage.h"
#include "shell/widgets/ElementPanel.h"
#include "shop/pages/GachaComponent.h"
#include "shop/pages/GachaResultPopup.h"
#include "shop/pages/PackagePanel.h"
#include "shop/pages/PackagePopup.h"
#include "shop/pages/ShopPanel.h"
#include "shop/pages/TimeSalePanel.h"
#include "shop/pages/ShopPopup.h"
#include "shell/ui/GlobalUIManager.h"
#include "shop/pages/ShopTemplateSlot.h"
#include "shop/pages/ShopPanelClasses.h"

namespace {

using Json = platform::ObjectLayout::Json;

// Keeps a widget's button subscriptions alive with the widget's object.
class ShopClicks : public platform::Component {
public:
    std::vector<platform::Subscription> clicks;
};

template <class W> void Bind(W& widget, const Json& params, const char* key, void (W::*handler)()) {
    // Without the key the widget's own button is meant.
    platform::Button* button = params.contains(key) ? LayoutRef<platform::Button>(widget, params, key)
                                                    : widget.GetGameObject().template GetComponent<platform::Button>();
    if (button == nullptr) return;
    ShopClicks* holder = widget.GetGameObject().template GetComponent<ShopClicks>();
    if (holder == nullptr) holder = widget.GetGameObject().template AddComponent<ShopClicks>();
    if (holder == nullptr) return;
    platform::Ref<W> target(&widget);
    holder->clicks.push_back(button->OnClick().Subscribe([target, handler] {
        if (W* w = target.Get()) (w->*handler)();
    }));
}

template <class W> void Add(const char* name, void (*read)(W&, const Json&)) {
    platform::ObjectLayout::RegisterClassAfterChildren(name, [read](platform::GameObject& object, const Json& params) {
        if (W* made = object.AddComponent<W>()) read(*made, params);
    });
}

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
    Bind(w, p, "buttonPurchase", &ShopItemComponent::OnClickPurchase);
}

void ReadPackagePanel(PackagePanel& w, const Json& p) {
    w.productId = p.value("productId", std::string());
    w.textTitle = LayoutRef<LocalizationText>(w, p, "textTitle");
    w.elementPanel = LayoutRef<ElementPanel>(w, p, "elementPanel");
    w.textLimitTime = LayoutRef<LocalizationText>(w, p, "textLimitTime");
    w.shopItemComponent = LayoutRef<ShopItemComponent>(w, p, "shopItemComponent");
    w.dayLabel = LayoutRef<LocalizationText>(w, p, "dayLabel");
    Bind(w, p, "button", &PackagePanel::OnClickButton);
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
        if (!info.is_object()) continue;
        w.packageInfos.push_back({info.value("productId", std::string()), LayoutRef<PackagePanel>(w, info, "panel")});
    }
}

void ReadGacha(GachaComponent& w, const Json& p) {
    w.contentsType = static_cast<UserDataRecords::ContentsType>(p.value("contentsType", 0));
    w.toggleLock = LayoutRef<ToggleUIComponent>(w, p, "toggleLock");
    w.gachaId = p.value("gachaId", std::string());
    w.priceText = LayoutRef<platform::Text>(w, p, "priceText");
    Bind(w, p, "button", &GachaComponent::OnClickBuy);
}

void ReadShopPanel(ShopPanel& w, const Json& p) {
    w.toggleRewardPass = LayoutRef<ToggleUIComponent>(w, p, "toggleRewardPass");
    w.toggleMembershipA = LayoutRef<ToggleUIComponent>(w, p, "toggleMembershipA");
    w.adsPanel = ShopTemplateSlot::Fill(w, p, "adLifeTemplate", "adLifeHolder");
    w.rewardBoxPanel = ShopTemplateSlot::Fill(w, p, "rewardBoxTemplate", "rewardBoxHolder");
    w.shopItemComponents = LayoutRefList<ShopItemComponent>(w, p, "shopItemComponents");
    Bind(w, p, "buttonPremiumPass", &ShopPanel::OnClickPremiumPass);
    Bind(w, p, "buttonRewardPass", &ShopPanel::OnClickRewardPass);
}

} // namespace

void ShopPageClasses::Register() {
    IconClasses::Register();
    LobbyWidgetClasses::Register();
    // The page places the panels' own templates.
    ShopPanelClasses::Register();
    Add<ShopItemComponent>("ShopItemComponent", &ReadShopItem);
    Add<ShopPanel>("ShopPanel", &ReadShopPanel);
    Add<PackagePanel>("PackagePanel", &ReadPackagePanel);
    Add<LevelPackagePanel>("LevelPackagePanel", &ReadLevelPackagePanel);
    Add<TimeSalePanel>("TimeSalePanel", &ReadTimeSalePanel);
    UiLayouts::RegisterElement<PackagePopup>();
    Add<GachaComponent>("GachaComponent", &ReadGacha);
    UiLayouts::RegisterElement<GachaResultPopup>();
    ShopPopupEntry::InstallPackage([](const std::string& productId, ShopPopupEntry::PopupCallback onStart) {
        GlobalUIManager::Instance()->OpenPopup<PackagePopup>([productId, onStart](PackagePopup* popup) {
            if (popup != nullptr) popup->Set(productId);
            if (onStart) onStart(popup);
        });
    });
    UiLayouts::RegisterElement<ShopPage>();
    UiLayouts::RegisterElement<ShopPopup>();
    ShopPopupEntry::Install([](ShopPopupEntry::ShopType type, ShopPopupEntry::PopupCallback onStart) {
        GlobalUIManager::Instance()->OpenPopup<ShopPopup>([type, onStart](ShopPopup* popup) {
            if (popup != nullptr) popup->Set(type);
            if (onStart) onStart(popup);
        });
    });
}
