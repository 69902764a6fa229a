#pragma once

#include "platform/scene/Component.h"

namespace platform {

// The base of every control the player can press or change; an interactable flag gates it, and so
// does every canvas group above it that is not interactable.
class Selectable : public Component {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // The flag and the canvas groups above.
    bool IsInteractable() const;

private:
    bool interactable_ = true;
};

} // namespace platform
