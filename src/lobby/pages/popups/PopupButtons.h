#pragma once

#include <nlohmann/json.hpp>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/events/Button.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"

// The stage road's popups bind their buttons by layout path to a handler of their own; the handler
// runs only while the popup still exists.
template <class Popup>
platform::Subscription BindButton(Popup& popup, const nlohmann::ordered_json& params, const char* key,
                                  void (Popup::*handler)()) {
    platform::Button* button = LayoutRef<platform::Button>(popup, params, key);
    if (button == nullptr) return {};
    const platform::Ref<Popup> self = &popup;
    return button->OnClick().Subscribe([self, handler] {
        if (Popup* shown = self.Get()) (shown->*handler)();
    });
}

inline void SetToggle(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* t = toggle.Get()) t->SetIsOn(on);
}

inline bool ToggleOn(const platform::Ref<ToggleUIComponent>& toggle) {
    const ToggleUIComponent* t = toggle.Get();
    return t != nullptr && t->IsOn();
}
