/*
 * Turns primary clicks and submits into one event and secondary clicks into the other, testing the
 * button's state at that moment; other mouse buttons raise nothing.
 */
#include "platform/ui/events/Button.h"

namespace platform {

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button == 1) {
        if (CanPress()) onSecondaryClick_.Invoke();
        return;
    }
    if (data.button != 0) return;
    Press();
}

bool Button::CanPress() const {
    return IsActiveAndEnabled() && IsInteractable();
}

void Button::Press() {
    if (!CanPress()) return;
    onClick_.Invoke();
}

}  // namespace platform
