/*
 * Passes the shop's requests on to the shell's sound, popup and loading classes and keeps no
 * state. Each popup opener hands over a callback that fills the popup in, and a null popup leaves
 * the request without effect.
 */
#include "shell/ShellShopUi.h"

#include "foundation/ShellServices.h"
#include "shell/pages/Common2Popup.h"
#include "shell/pages/CommonPopup.h"
#include "shell/pages/RewardPopup.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LoadingScreen.h"

void ShellShopUi::PlaySound(const std::string& key) {
    ShellServices::Play(key);
}

void ShellShopUi::OpenNotice(const std::string& title, const std::string& text, bool plain) {
    // The strings are captured by value, so the callback does not depend on the caller's copies
    // still existing.
    GlobalUIManager::Instance()->OpenPopup<CommonPopup>([title, text, plain](CommonPopup* popup) {
        if (popup == nullptr) return;
        if (plain) popup->SetPlain(title, text);
        else popup->Set(title, text);
    });
}

void ShellShopUi::OpenConfirm(const std::string& title, const std::string& text, std::function<void()> onYes) {
    GlobalUIManager::Instance()->OpenPopup<Common2Popup>([title, text, onYes](Common2Popup* popup) {
        // Only onYes is handed on; declining reports nothing back.
        if (popup != nullptr) popup->Set(title, text, onYes);
    });
}

void ShellShopUi::OpenReward(const std::string& message, const std::vector<ElementInfo>& rewards) {
    GlobalUIManager::Instance()->OpenPopup<RewardPopup>([message, rewards](RewardPopup* popup) {
        if (popup != nullptr) popup->Set(message, rewards);
    });
}

int ShellShopUi::OpenLoading() {
    return LoadingScreen::Open(true, true);
}

void ShellShopUi::CloseLoading(int handle) {
    LoadingScreen::Close(handle);
}

void ShellShopUi::ClosePopup(platform::Component& popup) {
    // A component that is not a UIPopup is ignored.
    if (auto* open = dynamic_cast<UIPopup*>(&popup)) GlobalUIManager::Instance()->ClosePopup(open);
}
