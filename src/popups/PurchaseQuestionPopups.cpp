/*
 * Asks a question with a price and reports one answer. Both buttons and the back key end in
 * Answer, which raises the subclass's confirm or cancel event and then closes the popup.
 * BuyMessagePopup adds only its Set forms, while SalePopup also fills a list of elements.
 */
#include "popups/PurchaseQuestionPopups.h"

#include "shell/pages/HeaderPage.h"
#include "shell/pages/PopupTexts.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ElementComponent.h"
#include "shell/widgets/ElementPanel.h"

void PriceQuestionPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    messageText = LayoutRef<platform::Text>(*this, params, "messageText");
    price = LayoutRef<ElementComponent>(*this, params, "price");
    buttonConfirm = LayoutRef<platform::Button>(*this, params, "buttonConfirm");
    buttonCancel = LayoutRef<platform::Button>(*this, params, "buttonCancel");
    // The handlers test this reference before calling, so a click that arrives after the popup is
    // gone does nothing.
    const platform::Ref<PriceQuestionPopup> self = this;
    if (buttonConfirm) confirmClicked_ = buttonConfirm->OnClick().Subscribe([self] { if (self) self->OnClickConfirm(); });
    if (buttonCancel) cancelClicked_ = buttonCancel->OnClick().Subscribe([self] { if (self) self->OnClickCancel(); });
}

void PriceQuestionPopup::SetMessage(const std::string& message) { PopupTexts::Show(messageText.Get(), message); }

void PriceQuestionPopup::SetPrice(const ElementInfo& priceInfo) {
    if (ElementComponent* shown = price.Get()) shown->Set(priceInfo);
}

void PriceQuestionPopup::OnClickConfirm() { Answer(true); }

void PriceQuestionPopup::OnClickCancel() { Answer(false); }

// Takes the first answer only. The flag is set before the event is raised, so a second click, or a
// handler that answers again, has no effect.
void PriceQuestionPopup::Answer(bool confirmed) {
    if (answered_) return;
    answered_ = true;
    // A handler may destroy the popup, so the reference is tested before this is used again.
    // Closing after the event lets the header redraw in OnClose see what the handler changed.
    const platform::Ref<PriceQuestionPopup> self = this;
    confirmed ? RaiseConfirm() : RaiseCancel();
    if (!self) return;
    if (GlobalUIManager* ui = GlobalUIManager::Existing()) ui->ClosePopup(this);
}

void PriceQuestionPopup::OnOpen() {
    OverlayPopup::OnOpen();
    HeaderPage::MoveFront();
}

void PriceQuestionPopup::OnClose() {
    OverlayPopup::OnClose();
    HeaderPage::Refresh();
}

bool PriceQuestionPopup::OnBackKey() {
    // While the popup is not interactable the key is reported as unhandled and no answer is given.
    if (!IsInteractable()) return false;
    OnClickCancel();
    return true;
}

void BuyMessagePopup::Set(const std::string& message, const ElementInfo& priceInfo) {
    SetMessage(message);
    SetPrice(priceInfo);
}

void BuyMessagePopup::Set(const std::string& message) { SetMessage(message); }

void SalePopup::ReadLayout(const nlohmann::ordered_json& params) {
    PriceQuestionPopup::ReadLayout(params);
    elementPanel = LayoutRef<ElementPanel>(*this, params, "elementPanel");
    scrollRect = LayoutRef<platform::ScrollRect>(*this, params, "scrollRect");
}

// Wraps the single element in a list, so both forms fill the panel the same way.
void SalePopup::Set(const std::string& message, const ElementInfo& priceInfo, const ElementInfo& info) {
    Set(message, priceInfo, std::vector<ElementInfo>{info});
}

void SalePopup::Set(const std::string& message, const ElementInfo& priceInfo, const std::vector<ElementInfo>& infos) {
    SetMessage(message);
    SetPrice(priceInfo);
    if (ElementPanel* panel = elementPanel.Get()) panel->Set(infos);
}

// Leaves the price and the element list as they are.
void SalePopup::Set(const std::string& message) { SetMessage(message); }

void SalePopup::OnBeginShow() {
    PriceQuestionPopup::OnBeginShow();
    if (platform::ScrollRect* scroll = scrollRect.Get()) scroll->SetHorizontalNormalizedPosition(0.0f);
}
