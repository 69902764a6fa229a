/*
 * Keeps the block of paid goods in step with what the player owns. Initialize redraws the purchase
 * rows, while Refresh sets the pass toggles and redraws the two template panels; a purchase made
 * while the panel is enabled triggers Refresh.
 */
#include "shop/pages/ShopPanel.h"

#include "masterdata/ServiceTypeCheck.h"
#include "platform/scene/GameObject.h"
#include "playerdata/UserData.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/UIClass.h"
#include "shop/pages/ShopPanelPart.h"

namespace {

void SetOn(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* t = toggle.Get()) t->SetIsOn(on);
}

void RefreshPart(const platform::Ref<platform::GameObject>& slot) {
    platform::GameObject* object = slot.Get();
    if (object == nullptr) return;
    // Looks at the components of the slot's own object and not at its children, so a part has to
    // sit on the template's root to be redrawn.
    for (platform::Component* component : object->GetComponents<platform::Component>()) {
        if (auto* part = dynamic_cast<IShopPanelPart*>(component)) part->Refresh();
    }
}

// The pass popups belong to the passes' own panels, known here by name.
void OpenPopupNamed(const char* className) {
    // The compiler does not check this name against a type: renaming a popup class means changing
    // the string at the call too.
    if (GlobalUIManager* ui = GlobalUIManager::Existing()) ui->OpenPopup(UIClass::Named(className));
}

} // namespace

void ShopPanel::OnEnable() {
    platform::Ref<ShopPanel> self = this;
    purchased_ = ShopItemComponent::OnPurchased().Subscribe([self] {
        if (ShopPanel* panel = self.Get()) panel->Refresh();
    });
}

void ShopPanel::OnDisable() {
    purchased_ = {};
}

void ShopPanel::Initialize() {
    if (!ServiceTypeCheck::Check(ServiceType::Monetization)) return;
    for (const platform::Ref<ShopItemComponent>& row : shopItemComponents) {
        if (ShopItemComponent* item = row.Get()) item->Refresh();
    }
}

void ShopPanel::Refresh() {
    const UserData* user = UserData::Data();
    // Without user data the pass counts as not owned. The two toggles take opposite values, so one
    // flag switches between them.
    const bool rewardPass = user != nullptr && user->IsRewardPass();
    SetOn(toggleRewardPass, !rewardPass);
    SetOn(toggleMembershipA, rewardPass);
    RefreshPart(adsPanel);
    RefreshPart(rewardBoxPanel);
}

void ShopPanel::OnClickPremiumPass() {
    const UserData* user = UserData::Data();
    // An owned pass makes the click do nothing; missing user data still opens the popup.
    if (user != nullptr && user->IsPremiumPass()) return;
    OpenPopupNamed("PremiumPassPopup");
}

void ShopPanel::OnClickRewardPass() {
    const UserData* user = UserData::Data();
    if (user != nullptr && user->IsRewardPass()) return;
    OpenPopupNamed("RewardPassPopup");
}
