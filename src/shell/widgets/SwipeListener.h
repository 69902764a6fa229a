#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/ui/events/EventHandlers.h"

// Relays the drags of its element, so that a panel can be swiped through elements that take the pointer
// themselves.
class SwipeListener : public platform::Component,
                      public platform::IBeginDragHandler,
                      public platform::IDragHandler,
                      public platform::IEndDragHandler {
public:
    using DragEvent = platform::Event<platform::PointerEventData&>;

    DragEvent& OnBeginDrag() { return onBeginDrag_; }
    DragEvent& OnDrag() { return onDrag_; }
    DragEvent& OnEndDrag() { return onEndDrag_; }

    void OnBeginDrag(platform::PointerEventData& data) override { onBeginDrag_.Invoke(data); }
    void OnDrag(platform::PointerEventData& data) override { onDrag_.Invoke(data); }
    void OnEndDrag(platform::PointerEventData& data) override { onEndDrag_.Invoke(data); }

private:
    DragEvent onBeginDrag_;
    DragEvent onDrag_;
    DragEvent onEndDrag_;
};
