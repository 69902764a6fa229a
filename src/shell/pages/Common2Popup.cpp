/*
 * Carries a two-answer question from opening to closing. Open plays the sound and gives the texts
 * and handlers to the popup that the UI manager delivers. Button clicks and the back key then meet
 * in Answer, which raises the matching event, runs the matching handler and asks the manager to
 * close the popup.
 */
#include "shell/pages/Common2Popup.h"

#include "foundation/ShellServices.h"
#include "shell/pages/PopupTexts.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"

void Common2Popup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    textTitle = LayoutRef<platform::Text>(*this, params, "textTitle");
    textMessage = LayoutRef<platform::Text>(*this, params, "textMessage");
    textConfirm = LayoutRef<platform::Text>(*this, params, "textConfirm");
    textCancel = LayoutRef<platform::Text>(*this, params, "textCancel");
    buttonConfirm = LayoutRef<platform::Button>(*this, params, "buttonConfirm");
    buttonCancel = LayoutRef<platform::Button>(*this, params, "buttonCancel");
    const platform::Ref<Common2Popup> self = this;
    if (buttonConfirm) confirmClicked_ = buttonConfirm->OnClick().Subscribe([self] { if (self) self->OnClickConfirm(); });
    if (buttonCancel) cancelClicked_ = buttonCancel->OnClick().Subscribe([self] { if (self) self->OnClickCancel(); });
}

void Common2Popup::Set(const std::string& title, const std::string& message) {
    Set(title, message, Localization::Get("confirm"), Localization::Get("cancel"));
}

void Common2Popup::Set(const std::string& title, const std::string& message, const std::string& confirm,
                       const std::string& cancel) {
    PopupTexts::Show(textTitle.Get(), title);
    PopupTexts::Show(textMessage.Get(), message);
    PopupTexts::ShowFixed(textConfirm.Get(), confirm);
    PopupTexts::ShowFixed(textCancel.Get(), cancel);
}

// Leaves the button labels as they are and replaces both stored handlers, so an omitted onCancel
// clears an earlier one.
void Common2Popup::Set(const std::string& title, const std::string& message, std::function<void()> onConfirm,
                       std::function<void()> onCancel) {
    PopupTexts::Show(textTitle.Get(), title);
    PopupTexts::Show(textMessage.Get(), message);
    confirmAction_ = std::move(onConfirm);
    cancelAction_ = std::move(onCancel);
}

void Common2Popup::OnClickConfirm() { Answer(onConfirm_, confirmAction_); }

void Common2Popup::OnClickCancel() { Answer(onCancel_, cancelAction_); }

// The handlers run while the popup is still on the stack, so a popup they open stands above it.
void Common2Popup::Answer(platform::Event<Common2Popup*>& event, const std::function<void()>& action) {
    if (answered_) return;
    // Set before anything is raised, so a handler that clicks again from inside cannot answer
    // twice.
    answered_ = true;
    const platform::Ref<Common2Popup> self = this;
    // A subscriber may destroy the popup, and action refers to one of its members, so a copy is
    // what runs after the event. The Ref then tells whether a popup is left to close.
    const std::function<void()> run = action;
    event.Invoke(this);
    if (run) run();
    if (!self) return;
    if (GlobalUIManager* ui = GlobalUIManager::Existing()) ui->ClosePopup(this);
}

// While the popup is not interactable the key gives no answer and is reported as unhandled.
bool Common2Popup::OnBackKey() {
    if (!IsInteractable()) return false;
    OnClickCancel();
    return true;
}

void Common2Popup::Open(const std::string& sound, const std::string& title, const std::string& message,
                        std::function<void()> onConfirm, std::function<void()> onCancel) {
    ShellServices::Play(sound);
    GlobalUIManager::Instance()->OpenPopup<Common2Popup>(
        [title, message, onConfirm = std::move(onConfirm), onCancel = std::move(onCancel)](Common2Popup* popup) {
            if (popup != nullptr) popup->Set(title, message, onConfirm, onCancel);
        });
}
