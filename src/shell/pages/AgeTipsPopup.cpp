/*
 * Shows one of two notices: Open plays the sound and requests the popup, the callback picks the
 * notice by type, and OK asks the UI manager to close it.
 */
#include "shell/pages/AgeTipsPopup.h"

#include "foundation/ShellServices.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"

void AgeTipsPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    root1 = LayoutObject(*this, params, "root1");
    root2 = LayoutObject(*this, params, "root2");
    buttonOK = LayoutRef<platform::Button>(*this, params, "buttonOK");
    platform::Ref<AgeTipsPopup> self = this;
    if (buttonOK) okClicked_ = buttonOK->OnClick().Subscribe([self] { if (self) self->OnClickOK(); });
}

void AgeTipsPopup::Set(int type) {
    // Any type other than 1 or 2 hides both roots.
    if (root1) root1->SetActive(type == 1);
    if (root2) root2->SetActive(type == 2);
}

void AgeTipsPopup::OnClickOK() {
    if (closing_) return;
    closing_ = true;
    if (GlobalUIManager* ui = GlobalUIManager::Existing()) ui->ClosePopup(this);
}

void AgeTipsPopup::Open(const std::string& sound, int type, std::function<void()> onClosed) {
    ShellServices::Play(sound);
    GlobalUIManager::Instance()->OpenPopup<AgeTipsPopup>([type, onClosed = std::move(onClosed)](AgeTipsPopup* popup) {
        // Without a popup there is no closing to wait for, so onClosed runs at once and the caller
        // still continues.
        if (popup == nullptr) {
            if (onClosed) onClosed();
            return;
        }
        popup->Set(type);
        if (onClosed) popup->SubscribeClosed(onClosed);
    });
}
