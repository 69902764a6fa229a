/*
 * Wires the closing windows' button and back key to one close path, and pins the licence list to
 * its beginning while that window is being shown.
 */
#include "popups/system/SmallSystemPopups.h"

#include "lobby/pages/popups/PopupButtons.h"
#include "platform/ui/ScrollRect.h"

void ClosingSystemPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    closeClicked_ = BindButton(*this, params, "buttonClose", &ClosingSystemPopup::OnClickClose);
}

bool ClosingSystemPopup::OnBackKey() {
    if (!IsInteractable()) return false;
    OnClickClose();
    return true;
}

void OpenSourcePopup::ReadLayout(const nlohmann::ordered_json& params) {
    ClosingSystemPopup::ReadLayout(params);
    scroll = LayoutRef<platform::ScrollRect>(*this, params, "scroll");
}

void OpenSourcePopup::OnShow(float ratio) {
    ClosingSystemPopup::OnShow(ratio);
    // At a ratio of 0.99 the list is still pinned; from 1.0 on the player's scrolling is left
    // alone.
    if (ratio >= 1.0f) return;
    if (platform::ScrollRect* list = scroll.Get()) {
        list->SetVerticalNormalizedPosition(1.0f);
        list->StopMovement();
    }
}
