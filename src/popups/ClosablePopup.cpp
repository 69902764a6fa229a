/*
 * Gives simple popups their shared way to close and helpers for building rows. The close button
 * and the back key both end in OnClickClose, which asks the UI manager to close the popup.
 */
#include "popups/ClosablePopup.h"

#include <stdexcept>

#include "foundation/GlobalLogger.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/ui/Text.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"

void ClosablePopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    buttonClose = LayoutRef<platform::Button>(*this, params, "buttonClose");
    // The click handler looks the popup up through a Ref, so a click after it has gone does
    // nothing.
    const platform::Ref<ClosablePopup> self = this;
    if (platform::Button* button = buttonClose.Get()) {
        clickClose_ = button->OnClick().Subscribe([self] {
            if (ClosablePopup* shown = self.Get()) shown->OnClickClose();
        });
    }
}

void ClosablePopup::OnClickClose() {
    // A second click during the hide must not ask for another close.
    if (IsHiding()) return;
    if (GlobalUIManager* ui = GlobalUIManager::Existing()) ui->ClosePopup(this);
}

bool ClosablePopup::OnBackKey() {
    if (!IsInteractable()) return false;
    OnClickClose();
    return true;
}

nlohmann::ordered_json ClosablePopup::ReadRowElement(const nlohmann::ordered_json& params, const char* key) const {
    const auto node = params.find(key);
    // A missing key gives null without a log entry; only a failed check is logged. Callers test
    // for null before building rows.
    if (node == params.end()) return nullptr;
    try {
        platform::ObjectLayout::Check(*node, key);
        return *node;
    } catch (const std::runtime_error& error) {
        GlobalLogger::LogError(LogCategory::UI, std::string(ClassName()) + ": " + error.what());
        return nullptr;
    }
}

void ClosablePopup::SetRowText(platform::GameObject& row, const char* path, const std::string& text) {
    platform::Transform* at = row.GetTransform().Find(path);
    // A row lacking this child or its Text is skipped silently.
    if (platform::Text* label = at != nullptr ? at->GetGameObject().GetComponent<platform::Text>() : nullptr) {
        label->SetText(text);
    }
}
