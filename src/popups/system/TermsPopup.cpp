/*
 * Runs the terms window from a single state, the tick box: the confirm button's look and its
 * effect both follow it. ReadLayout binds the clicks and the box's change event, and OnOpen then
 * starts from an unticked box.
 */
#include "popups/system/TermsPopup.h"

#include "lobby/pages/popups/PopupButtons.h"
#include "platform/scene/Application.h"
#include "platform/ui/events/Toggle.h"
#include "popups/system/QuitQuestion.h"
#include "shell/GlobalConfig.h"
#include "shell/pages/CommonPopup.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"

void TermsPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    toggle = LayoutRef<platform::Toggle>(*this, params, "toggle");
    button = LayoutRef<ToggleUIComponent>(*this, params, "button");
    clicks_.push_back(BindButton(*this, params, "buttonURL", &TermsPopup::OnClickURL));
    clicks_.push_back(BindButton(*this, params, "buttonConfirm", &TermsPopup::OnClickConfirm));
    if (platform::Toggle* box = toggle.Get()) {
        // The handler holds a reference that it checks at each change, not a bare this, so a
        // change after the window is gone does nothing.
        const platform::Ref<TermsPopup> self = this;
        clicks_.push_back(box->OnValueChanged().Subscribe([self](bool) {
            if (TermsPopup* popup = self.Get()) popup->OnClickToggle();
        }));
    }
}

void TermsPopup::OnOpen() {
    OverlayPopup::OnOpen();
    if (platform::Toggle* box = toggle.Get()) box->SetIsOn(false);
    // Called directly so that the button matches the box even if setting the box raised no change.
    OnClickToggle();
}

void TermsPopup::OnClickToggle() {
    // A layout without a box counts as not agreed.
    const platform::Toggle* box = toggle.Get();
    SetToggle(button, box != nullptr && box->IsOn());
}

void TermsPopup::OnClickURL() {
    if (const GlobalConfig* config = GlobalConfig::Instance()) platform::Application::OpenURL(config->TermsUrl());
}

void TermsPopup::OnClickConfirm() {
    const platform::Toggle* box = toggle.Get();
    if (box != nullptr && box->IsOn()) {
        RequestClose();
        return;
    }
    // Unticked: the window stays open under a message asking for agreement.
    GlobalUIManager::Instance()->OpenPopup<CommonPopup>([](CommonPopup* message) {
        if (message != nullptr) message->Set(Localization::Get("notice"), Localization::Get("agree_terms_to_play_game"));
    });
}

bool TermsPopup::OnBackKey() {
    if (!IsInteractable()) return false;
    SystemPopups::AskToQuit({});
    return true;
}
