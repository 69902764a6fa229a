/*
 * Carries a one-button message from opening to closing. Open plays the sound, then fills the
 * delivered popup and subscribes onClosed to its closing. The button and the back key share
 * OnClickConfirm, which raises the event before it asks the UI manager to close.
 */
#include "shell/pages/CommonPopup.h"

#include "foundation/ShellServices.h"
#include "shell/text/Localization.h"
#include "shell/pages/PopupTexts.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"

void CommonPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    textTitle = LayoutRef<platform::Text>(*this, params, "textTitle");
    textMessage = LayoutRef<platform::Text>(*this, params, "textMessage");
    textConfirm = LayoutRef<platform::Text>(*this, params, "textConfirm");
    buttonConfirm = LayoutRef<platform::Button>(*this, params, "buttonConfirm");
    platform::Ref<CommonPopup> self = this;
    if (buttonConfirm) confirmClicked_ = buttonConfirm->OnClick().Subscribe([self] { if (self) self->OnClickConfirm(); });
}

void CommonPopup::Set(const std::string& title, const std::string& message) {
    Set(title, message, Localization::Get("confirm"));
}

void CommonPopup::Set(const std::string& title, const std::string& message, const std::string& confirm) {
    PopupTexts::Show(textTitle.Get(), title);
    PopupTexts::Show(textMessage.Get(), message);
    PopupTexts::ShowFixed(textConfirm.Get(), confirm);
}

// Set fills the title, the button label and the message; ShowPlain then replaces the message, so
// it has to come second.
void CommonPopup::SetPlain(const std::string& title, const std::string& message) {
    Set(title, message);
    PopupTexts::ShowPlain(textMessage.Get(), message);
}

// One answer per popup: a second click while it closes does nothing.
void CommonPopup::OnClickConfirm() {
    if (answered_) return;
    answered_ = true;
    // A subscriber may destroy the popup during the event, so the Ref is tested before this is
    // used again.
    const platform::Ref<CommonPopup> self = this;
    onConfirm_.Invoke(this);
    if (!self) return;
    if (GlobalUIManager* ui = GlobalUIManager::Existing()) ui->ClosePopup(this);
}

bool CommonPopup::OnBackKey() {
    // A popup that is not interactable leaves the key unhandled and stays unanswered.
    if (!IsInteractable()) return false;
    OnClickConfirm();
    return true;
}

void CommonPopup::Open(const std::string& sound, const std::string& title, const std::string& message,
                       std::function<void()> onClosed, bool plainMessage) {
    ShellServices::Play(sound);
    GlobalUIManager::Instance()->OpenPopup<CommonPopup>(
        [title, message, onClosed = std::move(onClosed), plainMessage](CommonPopup* popup) {
            if (popup == nullptr) {
                // With no popup there is nothing to close, so onClosed runs here and a caller
                // waiting on it still goes on.
                if (onClosed) onClosed();
                return;
            }
            plainMessage ? popup->SetPlain(title, message) : popup->Set(title, message);
            if (onClosed) popup->SubscribeClosed(onClosed);
        });
}
