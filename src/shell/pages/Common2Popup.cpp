#include "shell/pages/Common2Popup.h"

#include "shell/ui/LayoutRefs.h"
#include "foundation/ShellServices.h"
#include "shell/ui/GlobalUIManager.h"

void Common2Popup::ReadLayout(const nlohmann::ordered_json& params) {
    textTitle = LayoutRef<platform::Text>(*this, params, "textTitle");
    textMessage = LayoutRef<platform::Text>(*this, params, "textMessage");
    buttonConfirm = LayoutRef<platform::Button>(*this, params, "buttonConfirm");
    buttonCancel = LayoutRef<platform::Button>(*this, params, "buttonCancel");
}

void Common2Popup::Set(const std::string& title, const std::string& message, std::function<void()> onConfirm,
                       std::function<void()> onCancel) {
    if (textTitle) textTitle->SetText(title);
    if (textMessage) textMessage->SetText(message);
    onConfirm_ = std::move(onConfirm);
    onCancel_ = std::move(onCancel);
    platform::Ref<Common2Popup> self = this;
    if (buttonConfirm) confirmClicked_ = buttonConfirm->OnClick().Subscribe([self] { if (self) self->Confirm(); });
    if (buttonCancel) cancelClicked_ = buttonCancel->OnClick().Subscribe([self] { if (self) self->Cancel(); });
}

void Common2Popup::Confirm() {
    Finish(onConfirm_);
}

void Common2Popup::Cancel() {
    Finish(onCancel_);
}

// One answer per popup: a second click while it closes does nothing.
void Common2Popup::Finish(const std::function<void()>& action) {
    if (answered_) return;
    answered_ = true;
    const std::function<void()> run = action;
    if (GlobalUIManager* ui = GlobalUIManager::Existing()) ui->ClosePopup(this);
    if (run) run();
}

bool Common2Popup::OnBackKey() {
    Cancel();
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
