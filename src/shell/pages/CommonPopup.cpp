#include "shell/pages/CommonPopup.h"

#include "foundation/ShellServices.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"

void CommonPopup::ReadLayout(const nlohmann::ordered_json& params) {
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
    if (textTitle) textTitle->SetText(title);
    if (textMessage) {
        textMessage->SetRichText(true);
        textMessage->SetText(message);
    }
    if (textConfirm) {
        // A fixed text: the label forgets its key.
        if (auto* label = textConfirm->GetGameObject().GetComponent<LocalizationText>()) label->SetText(confirm);
        else textConfirm->SetText(confirm);
    }
}

void CommonPopup::SetPlain(const std::string& title, const std::string& message) {
    Set(title, message);
    if (textMessage) textMessage->SetRichText(false);
}

// One answer per popup: a second click while it closes does nothing.
void CommonPopup::OnClickConfirm() {
    if (answered_) return;
    answered_ = true;
    onConfirm_.Invoke(this);
    if (GlobalUIManager* ui = GlobalUIManager::Existing()) ui->ClosePopup(this);
}

bool CommonPopup::OnBackKey() {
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
                if (onClosed) onClosed();
                return;
            }
            plainMessage ? popup->SetPlain(title, message) : popup->Set(title, message);
            if (onClosed) popup->SubscribeClosed(onClosed);
        });
}
