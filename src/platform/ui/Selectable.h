#pragma once

#include "platform/scene/Component.h"

namespace platform {

// The base of every control the player can press or change; an interactable flag gates it.
class Selectable : public Component {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }

private:
    bool interactable_ = true;
};

} // namespace platform
