/*
 * Passes an action's name to the key-hint icon on the same object, which it looks up on the first
 * call.
 */
#include "shell/widgets/ShortcutTag.h"

#include <string>

#include "platform/input/InputMapping.h"
#include "platform/scene/GameObject.h"

void ShortcutTag::Set(int actionId) {
    if (!isInitialized_) {
        isInitialized_ = true;
        icon_ = GetGameObject().GetComponent<platform::KeyHintIcon>();
    }
    platform::KeyHintIcon* icon = icon_.Get();
    if (icon == nullptr) return;
    const std::string_view name = platform::InputMapping::ActionName(actionId);
    // The icon keeps the name it had before.
    if (name.empty()) return;
    icon->SetActionName(std::string(name));
    icon->Refresh();
}
