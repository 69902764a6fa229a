/*
 * Sets a toggle's state through its reference; an empty one is skipped.
 */
#pragma once

#include "foundation/ToggleComponent.h"

// Switches an optional display.
inline void SetToggle(const platform::Ref<ToggleComponent>& toggle, bool on) {
    if (ToggleComponent* t = toggle.Get()) t->SetIsOn(on);
}
