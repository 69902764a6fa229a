/*
 * Passes requests for sounds, toasts and popups on to the shell services and the global UI
 * manager, keeping no state.
 */
#include "shell/ShellPlayerDataUi.h"

#include "foundation/GlobalLogger.h"
#include "foundation/ShellServices.h"
#include "shell/pages/CommonPopup.h"
#include "shell/pages/RewardPopup.h"
#include "shell/ui/GlobalUIManager.h"

void ShellPlayerDataUi::PlaySound(std::string_view key) {
    ShellServices::Play(std::string(key));
}

void ShellPlayerDataUi::ShowToast(const std::string& text) {
    GlobalUIManager::Instance()->ShowToast(text);
}

bool ShellPlayerDataUi::OpenMessagePopup(const std::string& title, const std::string& message,
                                         std::function<void()> onClosed) {
    // Title, message and handler are captured by value, so the callback does not depend on this
    // call's arguments still existing.
    GlobalUIManager::Instance()->OpenPopup<CommonPopup>([title, message, onClosed](CommonPopup* popup) {
        if (popup == nullptr) {
            // With no popup there is nothing to close, so the handler runs at once and a caller
            // waiting for it can go on.
            if (onClosed) onClosed();
            return;
        }
        popup->Set(title, message);
        if (onClosed) popup->SubscribeClosed(onClosed);
    });
    // True says that the request was made, not that a popup appeared.
    return true;
}

bool ShellPlayerDataUi::OpenRewardPopup(const std::string& message, const std::vector<ElementInfo>& rewards,
                                        std::function<void()> onClosed) {
    // Follows the same course as the message popup: onClosed runs directly when no popup comes,
    // else it is subscribed to the closing.
    GlobalUIManager::Instance()->OpenPopup<RewardPopup>([message, rewards, onClosed](RewardPopup* popup) {
        if (popup == nullptr) {
            if (onClosed) onClosed();
            return;
        }
        popup->Set(message, rewards);
        if (onClosed) popup->SubscribeClosed(onClosed);
    });
    return true;
}
