/*
 * Shows whether a membership product runs and its days left, both on a panel and in the offer
 * popup that the panel opens. Both keep a MembershipState and pass it their product id and
 * widgets, so the two views read the same UserData record in the same way. Each redraws when
 * enabled and on the seconds tick until disabled. The popup gets its product through Set, which
 * fills the parts that stay fixed and then refreshes the running state.
 */
#include "shop/pages/MembershipPanel.h"

#include "masterdata/MasterData.h"
#include "playerdata/Common.h"
#include "playerdata/UserData.h"
#include "platform/ui/events/Button.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ElementComponent.h"
#include "shell/widgets/ElementPanel.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "shop/ShopItemComponent.h"

// Either widget may be null. Without user data nothing is touched, so the widgets keep what they
// showed before.
void MembershipState::Show(const std::string& productId, ToggleUIComponent* toggleHave, LocalizationText* textLimitTime) {
    UserData* user = UserData::Data();
    if (user == nullptr) return;
    UserData::MembershipInfo& membership = user->GetMembershipInfo(productId);
    if (toggleHave != nullptr) toggleHave->SetIsOn(membership.IsActive());
    const int days = membership.RemainsDay();
    // The day count is passed along with the formatter so that it can serve as the key of what is
    // shown; the lambda copies it and holds no reference to the record.
    shownDays_.Show(textLimitTime, days, [days] { return Common::GetLeftDayString(days); });
}

void MembershipPanel::ReadLayout(const nlohmann::ordered_json& params) {
    productId = params.value("productId", std::string());
    toggleHave = LayoutRef<ToggleUIComponent>(*this, params, "toggleHave");
    textLimitTime = LayoutRef<LocalizationText>(*this, params, "textLimitTime");
    if (platform::Button* button = LayoutRef<platform::Button>(*this, params, "button")) {
        const platform::Ref<MembershipPanel> self = this;
        click_ = button->OnClick().Subscribe([self] {
            if (MembershipPanel* panel = self.Get()) panel->OnClickButton();
        });
    }
    // The product id and widgets have only just been read, so a redraw here shows them without
    // waiting for the next enable or tick.
    Refresh();
}

void MembershipPanel::OnEnable() {
    UIComponent::OnEnable();
    Refresh();
    seconds_ = FollowSecondsTick(this, &MembershipPanel::Refresh);
}

void MembershipPanel::OnDisable() {
    // The tick is released before the base class disables, so no refresh reaches the panel while
    // it is switched off.
    seconds_.Release();
    UIComponent::OnDisable();
}

void MembershipPanel::Refresh() { state_.Show(productId, toggleHave.Get(), textLimitTime.Get()); }

void MembershipPanel::OnClickButton() {
    GlobalUIManager* ui = GlobalUIManager::Instance();
    if (ui == nullptr) return;
    // The id is copied and captured by value, so the popup's setup does not reach back into the
    // panel, whenever it is run.
    const std::string id = productId;
    ui->OpenPopup<MembershipPopup>([id](MembershipPopup* popup) { popup->Set(id); });
}

void MembershipPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    textTitle = LayoutRef<LocalizationText>(*this, params, "textTitle");
    shopItemComponent = LayoutRef<ShopItemComponent>(*this, params, "shopItemComponent");
    toggleHave = LayoutRef<ToggleUIComponent>(*this, params, "toggleHave");
    textMessage = LayoutRef<LocalizationText>(*this, params, "textMessage");
    textLimitTime = LayoutRef<LocalizationText>(*this, params, "textLimitTime");
    elementPanel_Now = LayoutRef<ElementPanel>(*this, params, "elementPanel_Now");
    elementPanel_Daily = LayoutRef<ElementPanel>(*this, params, "elementPanel_Daily");
    productId = params.value("productId", std::string());
    if (platform::Button* button = LayoutRef<platform::Button>(*this, params, "buttonClose")) {
        const platform::Ref<MembershipPopup> self = this;
        clickClose_ = button->OnClick().Subscribe([self] {
            if (MembershipPopup* popup = self.Get()) popup->OnClickClose();
        });
    }
}

// The id is stored first because the closing Refresh reads productId. For an id that master data
// lacks, the title is left as it was and the message is emptied, while the purchase row and both
// element panels still receive the id.
void MembershipPopup::Set(const std::string& id) {
    productId = id;
    const MasterShop row = MasterData::FindShop([&id](const MasterShop& shop) { return shop.Id() == id; });
    const bool found = row.ByteBuffer() != nullptr;
    if (LocalizationText* title = textTitle.Get(); title != nullptr && found)
        title->SetText(Localization::Get(row.NameKey().value_or(std::string())));
    if (ShopItemComponent* purchase = shopItemComponent.Get()) purchase->SetProductId(id);
    // The two panels split one package by IsDaily with opposite tests, so each row of the product
    // lands in exactly one of them: a row paid at purchase here, a daily row in the panel below.
    if (ElementPanel* now = elementPanel_Now.Get())
        now->SetSequence(MasterData::ForEachPackageElementInfos(id, [](const MasterPackage& p) { return !p.IsDaily(); }));
    if (ElementPanel* daily = elementPanel_Daily.Get())
        daily->SetSequence(MasterData::ForEachPackageElementInfos(id, [](const MasterPackage& p) { return p.IsDaily(); }));
    if (LocalizationText* message = textMessage.Get())
        message->SetText(found ? Localization::Format("membership_detail_p1", {row.Days()}) : std::string());
    Refresh();
}

void MembershipPopup::Refresh() { state_.Show(productId, toggleHave.Get(), textLimitTime.Get()); }

void MembershipPopup::OnEnable() {
    OverlayPopup::OnEnable();
    seconds_ = FollowSecondsTick(this, &MembershipPopup::Refresh);
    Refresh();
}

void MembershipPopup::OnDisable() {
    seconds_.Release();
    OverlayPopup::OnDisable();
}

// While the popup is not interactable, the back key leaves it open and the result is false;
// otherwise it takes the same path as the close button.
bool MembershipPopup::OnBackKey() {
    if (!IsInteractable()) return false;
    OnClickClose();
    return true;
}
