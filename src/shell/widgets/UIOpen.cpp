/*
 * Checks a class name against the kind wanted before handing it to the interface manager, whether
 * the name comes from a direct call or from a click hooked up in Awake.
 */
#include "shell/widgets/UIOpen.h"

#include "foundation/GlobalLogger.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/events/Button.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/UIClass.h"

namespace {

bool Known(const std::string& typeName, UIClass::Kind kind, const char* what) {
    // A page's name asked for as a popup fails here too, since the kind must match.
    if (UIClass::KindOf(typeName) == kind) return true;
    GlobalLogger::LogError(LogCategory::UI, "UIOpen: no " + std::string(what) + " class named \"" + typeName + "\".");
    return false;
}

}  // namespace

void UIOpen::OpenPage(const std::string& typeName) {
    if (!Known(typeName, UIClass::Kind::Page, "page")) return;
    GlobalUIManager::Instance()->OpenPage(UIClass::Named(typeName));
}

void UIOpen::OpenPopup(const std::string& typeName) {
    if (!Known(typeName, UIClass::Kind::Popup, "popup")) return;
    GlobalUIManager::Instance()->OpenPopup(UIClass::Named(typeName));
}

void UIOpen::Awake() {
    if (openPage.empty() && openPopup.empty()) return;
    platform::Button* button = GetGameObject().GetComponent<platform::Button>();
    if (button == nullptr) return;
    // The names are read at the click, not copied now; with both set the page opens before the
    // popup.
    onClick_ = button->OnClick().Subscribe([this] {
        if (!openPage.empty()) OpenPage(openPage);
        if (!openPopup.empty()) OpenPopup(openPopup);
    });
}
