#include "shell/ShellPlayerDataUi.h"

#include "foundation/GlobalLogger.h"
#include "foundation/ShellServices.h"
#include "shell/pages/Common2Popup.h"
#include "shell/ui/GlobalUIManager.h"

void ShellPlayerDataUi::PlaySound(std::string_view key) {
    ShellServices::Play(std::string(key));
}

void ShellPlayerDataUi::ShowToast(const std::string& text) {
    GlobalUIManager::Instance()->ShowToast(text);
}

bool ShellPlayerDataUi::OpenMessagePopup(const std::string& title, const std::string& message,
                                         std::function<void()> onClosed) {
    GlobalUIManager::Instance()->OpenPopup<Common2Popup>([title, message, onClosed](Common2Popup* popup) {
        if (popup == nullptr) {
            if (onClosed) onClosed();
            return;
        }
        popup->Set(title, message, {});
        if (popup->buttonCancel) popup->buttonCancel->GetGameObject().SetActive(false);
        if (onClosed) popup->SubscribeClosed(onClosed);
    });
    return true;
}
