#pragma once

#include <vector>

#include "platform/layout/ObjectLayout.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/events/Button.h"
#include "shell/ui/LayoutButtons.h"
#include "shell/ui/LayoutRefs.h"

// Keeps a widget's button subscriptions alive with the widget's object.
class ShopClicks : public platform::Component {
public:
    std::vector<platform::Subscription> clicks;
};

// Calls the widget's handler on a click of the button the layout names under key; without the key
// the widget's own button is meant.
template <class W>
void BindShopClick(W& widget, const platform::ObjectLayout::Json& params, const char* key, void (W::*handler)()) {
    platform::Button* button = params.contains(key) ? LayoutRef<platform::Button>(widget, params, key)
                                                    : widget.GetGameObject().template GetComponent<platform::Button>();
    if (button == nullptr) return;
    ShopClicks* holder = widget.GetGameObject().template GetComponent<ShopClicks>();
    if (holder == nullptr) holder = widget.GetGameObject().template AddComponent<ShopClicks>();
    if (holder != nullptr) BindButton(button, widget, handler, holder->clicks);
}
