#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/events/KeyHintIcon.h"

// The key hint of a shortcut button: the input mapping's key-hint icon on the same object, told which
// action to show. Its object is shown and hidden by the button.
class ShortcutTag : public platform::Component {
public:
    // Shows the key of that action; nothing without an icon, and nothing for an action without a name.
    void Set(int actionId);

private:
    bool isInitialized_ = false;
    platform::Ref<platform::KeyHintIcon> icon_;
};
