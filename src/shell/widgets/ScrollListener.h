#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/ui/events/EventHandlers.h"

// Turns a wheel step over its element into the authored event.
class ScrollListener : public platform::Component, public platform::IScrollHandler {
public:
    platform::Event<> onScroll;

    void OnScroll(platform::PointerEventData&) override { onScroll.Invoke(); }
};
