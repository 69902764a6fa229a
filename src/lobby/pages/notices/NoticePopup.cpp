/*
 * Implements a notice's layout, texts and closing: ReadLayout finds the widgets and wires the
 * button, after which a subclass can pass its texts to ShowTexts.
 */
#include "lobby/pages/notices/NoticePopup.h"

#include "shell/ui/LayoutRefs.h"

void NoticePopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    textTitle = LayoutRef<platform::Text>(*this, params, "textTitle");
    textMessage = LayoutRef<platform::Text>(*this, params, "textMessage");
    buttonClose = LayoutRef<platform::Button>(*this, params, "buttonClose");
    platform::Ref<NoticePopup> self = this;
    // The handler holds a Ref rather than a bare this and tests it, so a click does nothing once
    // that Ref is empty.
    if (buttonClose) clickClose_ = buttonClose->OnClick().Subscribe([self] { if (self) self->OnClickClose(); });
}

void NoticePopup::ShowTexts(const std::string& title, const std::string& message) {
    // The strings are kept even when a label is missing, so Title and Message still answer.
    title_ = title;
    message_ = message;
    if (textTitle) textTitle->SetText(title);
    if (textMessage) {
        textMessage->SetRichText(true);
        textMessage->SetText(message);
    }
}

bool NoticePopup::OnBackKey() {
    if (!IsInteractable()) return false;
    OnClickClose();
    return true;
}
