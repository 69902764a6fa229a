/*
 * Opens a popup inside a battle pause and passes the pause's onClosed callback along, so that it
 * runs at once when there is no manager or popup and otherwise when the popup closes.
 */
#include "battle/interface/HudPopups.h"

#include <memory>

#include "battle/interface/GameInfoPopups.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/UIClass.h"
#include "shell/ui/UIPopup.h"

void OpenPausedPopup(GameManager& manager, const UIClass& type, std::function<void(UIPopup&)> fill) {
    GameInfoPopups::OpenPaused(manager, [type, fill = std::move(fill)](std::function<void()> onClosed) {
        GlobalUIManager* stack = GlobalUIManager::Instance();
        if (stack == nullptr) {
            onClosed();
            return;
        }
        stack->OpenPopup(type, [fill, onClosed](UIPopup* popup) {
            if (popup == nullptr) {
                onClosed();
                return;
            }
            // An empty fill is allowed; the popup then opens as built.
            if (fill) fill(*popup);
            popup->SubscribeClosed(onClosed);
        });
    });
}
