#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

// Holds a button's click subscriptions for a widget that a layout bound to it, so they end with the
// button. The handler is called only while the widget lives.
class ClickRelay : public platform::Component {
public:
    std::vector<platform::Subscription> clicks;
};
