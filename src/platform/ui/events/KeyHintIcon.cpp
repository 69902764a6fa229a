/*
 * Looks the action up anew on each Refresh and writes the label or an empty string, so a changed
 * name or binding shows only after the next call.
 */
#include "platform/ui/events/KeyHintIcon.h"

#include "platform/input/InputMapping.h"
#include "platform/scene/GameObject.h"

namespace platform {

void KeyHintIcon::Refresh() {
    if (!label) label = GetGameObject().GetComponent<Text>();
    Text* text = label.Get();
    if (text == nullptr) return;
    const InputMapping::Action* action = InputMapping::Find(actionName_);
    text->SetText(action != nullptr && !action->keys.empty() ? std::string(InputMapping::KeyLabel(action->keys.front()))
                                                            : std::string());
}

}  // namespace platform
