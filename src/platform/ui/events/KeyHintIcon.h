#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace platform {

// The input mapping's key hint: shows the key bound to a named action (its first key's label) on a
// text, the one on its own object unless another is given. An unknown action, or one without keys,
// shows nothing.
class KeyHintIcon : public Component {
public:
    Ref<Text> label;

    const std::string& ActionName() const { return actionName_; }
    void SetActionName(std::string name) { actionName_ = std::move(name); }
    // Reads the mapping again: the key the action is bound to now.
    void Refresh();

private:
    std::string actionName_;
};

}  // namespace platform
