/*
 * Drives the shop page from layout to closing. ReadLayout resolves the widgets, builds the
 * template panels and binds the buttons; OnLoad hides both sides; OnOpen picks one through
 * ChangePanel and starts listening for purchases; OnClose undoes that for the next opening. Two
 * members carry the state: tab_ decides what Refresh redraws, and currentPanel_ remembers which
 * side has to be hidden on a switch. ChangePanel sets both together, so go through it to change
 * sides.
 */
#include "shop/pages/ShopPage.h"

#include "lobby/pages/LobbyPage.h"
#include "lobby/pages/UserInfoPage.h"
#include "lobby/pickers/ItemPickers.h"
#include "lobby/widgets/LockedContentsPanel.h"
#include "masterdata/ServiceTypeCheck.h"
#include "platform/ui/events/Button.h"
#include "playerdata/UserData.h"
#include "shell/ui/GlobalUIManager.h"
#include "shop/pages/ShopExchangePanel.h"
#include "shell/ui/LayoutRefs.h"
#include "shop/GlobalMonetizationManager.h"
#include "shop/pages/ShopPanel.h"
#include "shop/pages/ShopTemplateSlot.h"

namespace {

using SubInformation = UserInfoPage::SubInformationType;

// Basic: parts, core, module and item cards; Premium: parts, core and life.
constexpr std::int32_t kBasicCurrencies = 51;
// Both values are sums of bits: 131 is 128 + 2 + 1, three bits for its three currencies, and 51 is
// 32 + 16 + 2 + 1, four bits for its four.
constexpr std::int32_t kPremiumCurrencies = 131;

void SetOn(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* t = toggle.Get()) t->SetIsOn(on);
}

void SetLock(const platform::Ref<LockedContentsPanel>& lock, UserData::ContentsType contents) {
    if (LockedContentsPanel* panel = lock.Get()) panel->Set(contents);
}

void SetHeader(std::int32_t flags) {
    if (UserInfoPage* header = GlobalUIManager::Instance()->GetOpenedPage<UserInfoPage>()) {
        header->SetSubInformation(static_cast<SubInformation>(flags));
    }
}

} // namespace

void ShopPage::ReadLayout(const nlohmann::ordered_json& params) {
    using Transition = OrvAsset::UITransitionComponent;
    togglePremium = LayoutRef<ToggleUIComponent>(*this, params, "togglePremium");
    toggleBasic = LayoutRef<ToggleUIComponent>(*this, params, "toggleBasic");
    premiumPanel = LayoutRef<Transition>(*this, params, "premiumPanel");
    basicPanel = LayoutRef<Transition>(*this, params, "basicPanel");
    shopPanel = LayoutRef<ShopPanel>(*this, params, "shopPanel");
    if (!shopPanel) {
        // The shop popup shows the same block, so it has a template of its own.
        platform::GameObject* made = ShopTemplateSlot::Fill(*this, params, "shopPanelTemplate", "shopPanelHolder");
        if (made != nullptr) shopPanel = made->GetComponent<ShopPanel>();
    }
    toggleEffect = LayoutRef<ToggleUIComponent>(*this, params, "toggleEffect");
    lockExchange = LayoutRef<LockedContentsPanel>(*this, params, "lockExchange");
    lockItemShop = LayoutRef<LockedContentsPanel>(*this, params, "lockItemShop");
    lockModuleShop = LayoutRef<LockedContentsPanel>(*this, params, "lockModuleShop");
    exchangePanel = ShopTemplateSlot::Fill(*this, params, "exchangePanelTemplate", "exchangePanelHolder");
    seasonPassPanel = ShopTemplateSlot::Fill(*this, params, "seasonPassTemplate", "seasonPassHolder");
    membershipPanel = ShopTemplateSlot::Fill(*this, params, "membershipTemplate", "membershipHolder");
    platform::Ref<ShopPage> self = this;
    // The outer lambda captures by reference and is used only inside ReadLayout. The click
    // callback lives longer, so it holds copies of self and handler, and does nothing once the
    // page is gone. A key that yields no button is skipped.
    const auto bind = [&](const char* key, void (ShopPage::*handler)()) {
        platform::Button* button = LayoutRef<platform::Button>(*this, params, key);
        if (button == nullptr) return;
        clicks_.push_back(button->OnClick().Subscribe([self, handler] {
            if (ShopPage* page = self.Get()) (page->*handler)();
        }));
    };
    bind("buttonPremium", &ShopPage::OnClickPremiumTab);
    bind("buttonBasic", &ShopPage::OnClickBasicTab);
    bind("buttonModuleShop", &ShopPage::OnClickModuleShop);
    bind("buttonItemShop", &ShopPage::OnClickItemShop);
}

void ShopPage::OnLoad() {
    UIPage::OnLoad();
    // Both sides start hidden because ChangePanel hides only the side it knows as current, and on
    // the first opening there is none.
    if (OrvAsset::UITransitionComponent* side = premiumPanel.Get()) side->HideImmediately();
    if (OrvAsset::UITransitionComponent* side = basicPanel.Get()) side->HideImmediately();
}

void ShopPage::OnOpen() {
    UIPage::OnOpen();
    if (LobbyPage* lobby = GlobalUIManager::Instance()->GetOpenedPage<LobbyPage>()) lobby->OnChangeMenu(false, true);
    if (ShopPanel* panel = shopPanel.Get()) panel->Initialize();
    SetOn(toggleEffect, true);
    // The false leaves the redraw to the Refresh call that follows, so opening the page does not
    // redraw twice.
    ChangePanel(ServiceTypeCheck::Check(ServiceType::Monetization) ? TabType::Premium : TabType::Basic, false);
    Refresh();
    platform::Ref<ShopPage> self = this;
    // Kept only while the page is open; OnClose drops it, and each opening subscribes again.
    afterPurchase_ = GlobalMonetizationManager::Instance().SubscribeAfterPurchase([self] {
        if (ShopPage* page = self.Get()) page->Refresh();
    });
}

void ShopPage::OnClose() {
    afterPurchase_ = {};
    UIPage::OnClose();
    SetOn(toggleEffect, false);
    // The page is cached: the next opening chooses its side afresh.
    for (const platform::Ref<OrvAsset::UITransitionComponent>* side : {&premiumPanel, &basicPanel}) {
        if (OrvAsset::UITransitionComponent* panel = side->Get()) panel->HideImmediately();
    }
    // With no current side, the next ChangePanel goes straight to Show. If the page closes on
    // Basic and reopens on Premium, a leftover value would make it call Hide on the Basic panel
    // that was already hidden here.
    currentPanel_ = nullptr;
}

void ShopPage::ChangePanel(TabType tab, bool refresh) {
    tab_ = tab;
    const bool basic = tab == TabType::Basic;
    SetOn(togglePremium, !basic);
    SetOn(toggleBasic, basic);
    OrvAsset::UITransitionComponent* next = basic ? basicPanel.Get() : premiumPanel.Get();
    // A click on the tab already shown gives current equal to next. The comparison keeps that
    // panel from being told to hide just before Show is called on it.
    if (OrvAsset::UITransitionComponent* current = currentPanel_.Get(); current != nullptr && current != next) {
        current->Hide();
    }
    currentPanel_ = next;
    if (next != nullptr) next->Show();
    // The exchange fills its offers when the Basic side is first shown (it ignores later calls).
    if (basic) {
        if (platform::GameObject* holder = exchangePanel.Get()) {
            if (auto* exchange = holder->GetComponentInChildren<ShopExchangePanel>(true)) exchange->Initialize();
        }
    }
    if (refresh) Refresh();
}

// The shop panel is redrawn only while Premium is the chosen side. A purchase that arrives on
// Basic leaves it as it was, and the tab click back to Premium brings it up to date, since that
// click passes refresh as true.
void ShopPage::Refresh() {
    SetLock(lockItemShop, UserData::ContentsType::Item);
    SetLock(lockModuleShop, UserData::ContentsType::Module);
    if (tab_ == TabType::Basic) {
        SetHeader(kBasicCurrencies);
        return;
    }
    if (ShopPanel* panel = shopPanel.Get()) panel->Refresh();
    SetHeader(kPremiumCurrencies);
}

void ShopPage::OnClickModuleShop() {
    GlobalUIManager::Instance()->OpenPopup<ModuleShopPopup>([](ModuleShopPopup* popup) {
        if (popup != nullptr) popup->Set(1);
    });
}

void ShopPage::OnClickItemShop() {
    GlobalUIManager::Instance()->OpenPopup<ItemShopPopup>([](ItemShopPopup* popup) {
        if (popup != nullptr) popup->Set(1);
    });
}

// A page that is not interactable reports the key as not handled. Otherwise the key counts as
// handled even when no lobby page is open to act on it.
bool ShopPage::OnBackKey() {
    if (!IsInteractable()) return false;
    if (LobbyPage* lobby = GlobalUIManager::Instance()->GetOpenedPage<LobbyPage>()) lobby->OnClickCommand();
    return true;
}
