/*
 * Fills the popup with a message and elements and wires its close button. Open asks the page stack
 * for the popup and sets it in the callback; the button and the back key both end in RequestClose.
 */
#include "shell/pages/RewardPopup.h"

#include "foundation/GlobalLogger.h"
#include "shell/pages/HeaderPage.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ElementPanel.h"

void RewardPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    messageText = LayoutRef<platform::Text>(*this, params, "messageText");
    elementPanel = LayoutRef<ElementPanel>(*this, params, "elementPanel");
    buttonClose = LayoutRef<platform::Button>(*this, params, "buttonClose");
    const platform::Ref<RewardPopup> self = this;
    if (platform::Button* button = buttonClose.Get()) {
        // The handler goes through a Ref, so a click after the popup is gone does nothing.
        clickClose_ = button->OnClick().Subscribe([self] {
            if (RewardPopup* shown = self.Get()) shown->OnClickClose();
        });
    }
}

// Naming the vector type selects the overload that does the work.
void RewardPopup::Set(const std::string& message) { Set(message, std::vector<ElementInfo>{}); }

void RewardPopup::Set(const std::string& message, const ElementInfo& info) {
    Set(message, std::vector<ElementInfo>{info});
}

void RewardPopup::Set(const std::string& message, const std::vector<ElementInfo>& infos) {
    message_ = message;
    elements_ = infos;
    if (platform::Text* text = messageText.Get()) text->SetText(message);
    if (ElementPanel* panel = elementPanel.Get()) panel->Set(infos);
}

void RewardPopup::OnClose() {
    OverlayPopup::OnClose();
    // The counters show what the caller credited.
    HeaderPage::Refresh();
}

bool RewardPopup::OnBackKey() {
    // While the popup is not interactable the key is not consumed.
    if (!IsInteractable()) return false;
    OnClickClose();
    return true;
}

void RewardPopup::Open(const std::string& message, const std::vector<ElementInfo>& infos) {
    // The texts and elements are captured by value, because the callback may run after the
    // caller's references have ended.
    GlobalUIManager::Instance()->OpenPopup<RewardPopup>([message, infos](RewardPopup* popup) {
        if (popup == nullptr) {
            GlobalLogger::LogError(LogCategory::UI, "RewardPopup could not be opened.");
            return;
        }
        popup->Set(message, infos);
    });
}
