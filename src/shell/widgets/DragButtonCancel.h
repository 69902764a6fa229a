#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/events/Button.h"
#include "platform/ui/events/EventHandlers.h"
#include "shell/widgets/CommonButton.h"

// A drag that starts on a button does not click it: the button is switched off for the drag and its
// press animation released. The drag itself goes on to the handler above (a scrolling list under the
// button still scrolls), since the button's object takes the drag events to hear them.
class DragButtonCancel : public platform::Component,
                         public platform::IBeginDragHandler,
                         public platform::IDragHandler,
                         public platform::IEndDragHandler {
public:
    // Authored; none: the ones on the same object.
    platform::Ref<platform::Button> button;
    platform::Ref<CommonButton> commonButton;

    bool IsDisabled() const { return isDisabled_; }

    void OnBeginDrag(platform::PointerEventData& data) override;
    void OnDrag(platform::PointerEventData& data) override;
    void OnEndDrag(platform::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    platform::GameObject* Above() const;

    bool isDisabled_ = false;
};
