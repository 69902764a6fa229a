#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/events/Button.h"
#include "shell/ui/LayoutRefs.h"

// Calls the owner's handler on each click of the button, for as long as the owner lives (the subscription
// goes into the owner's list); nothing without a button.
template <class Owner>
void BindButton(platform::Button* button, Owner& owner, void (Owner::*handler)(),
                std::vector<platform::Subscription>& subscriptions) {
    if (button == nullptr) return;
    platform::Ref<Owner> self = &owner;
    subscriptions.push_back(button->OnClick().Subscribe([self, handler] {
        if (Owner* alive = self.Get()) (alive->*handler)();
    }));
}

// The same for the button the owner's layout names under the key; nothing when the layout names none.
template <class Owner>
void BindLayoutButton(Owner& owner, const nlohmann::ordered_json& params, const char* key, void (Owner::*handler)(),
                      std::vector<platform::Subscription>& subscriptions) {
    BindButton(LayoutRef<platform::Button>(owner, params, key), owner, handler, subscriptions);
}
