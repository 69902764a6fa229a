/*
 * Runs the lobby menu's buttons, which either close the menu or lock it behind a question. The
 * options button requests the menu's close before opening the next popup, while the exit button
 * keeps the menu and switches its input off until the question is done.
 */
#include "lobby/pages/popups/MenuPopup.h"

#include "lobby/pages/popups/OptionPopup.h"
#include "lobby/pages/popups/PopupButtons.h"
#include "foundation/ShellServices.h"
#include "platform/input/InputMapping.h"
#include "shell/Main.h"
#include "shell/pages/Common2Popup.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"

void MenuPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    clicks_.push_back(BindButton(*this, params, "buttonClose", &MenuPopup::OnClickClose));
    clicks_.push_back(BindButton(*this, params, "buttonOption", &MenuPopup::OnClickOption));
    clicks_.push_back(BindButton(*this, params, "buttonExit", &MenuPopup::OnClickExit));
#ifdef GAME_DEV_BUILD
    if (platform::GameObject* dev = LayoutObject(*this, params, "buttonDev")) dev->SetActive(true);
    clicks_.push_back(BindButton(*this, params, "buttonDev", &MenuPopup::OnClickDev));
#endif
}

void MenuPopup::OnClickClose() { RequestClose(); }

void MenuPopup::Update() {
    // A second way to close beside OnBackKey; both end in OnClickClose, so closing work added
    // there covers the two.
    if (IsActionValid() && platform::InputMapping::GetButtonDown("Cancel")) OnClickClose();
}

void MenuPopup::OnClickOption() {
    RequestClose();
    GlobalUIManager::Instance()->OpenPopup<OptionPopup>();
}

void MenuPopup::OnClickExit() {
    // Switched off before the question is requested, so another press cannot ask for a second one.
    // Both outcomes have to switch it on again: the null branch when no question opened, and the
    // closed handler otherwise.
    SetInteractable(false);
    const platform::Ref<MenuPopup> self = this;
    ShellServices::Play("ui/sfx_notice");
    GlobalUIManager::Instance()->OpenPopup<Common2Popup>([self](Common2Popup* question) {
        if (question == nullptr) {
            if (MenuPopup* menu = self.Get()) menu->SetInteractable(true);
            return;
        }
        question->Set(Localization::Get("notice"), Localization::Get("quit_question"), [] { Main::Quit(); });
        question->SubscribeClosed([self] {
            if (MenuPopup* menu = self.Get()) menu->SetInteractable(true);
        });
    });
}

#ifdef GAME_DEV_BUILD
void MenuPopup::OnClickDev() {
    RequestClose();
    GlobalUIManager::Instance()->OpenPopup(UIClass::Named("DevPopup"));
}
#endif

bool MenuPopup::OnBackKey() {
    if (!IsInteractable()) return false;
    OnClickClose();
    return true;
}
