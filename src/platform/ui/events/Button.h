#pragma once

#include "platform/scene/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/events/EventHandlers.h"

namespace platform {

// A control that raises OnClick when it is clicked, or submitted while selected, as long as it is
// active and interactable (its flag and the canvas groups above it). A click of the secondary (right)
// button raises OnSecondaryClick instead, on the same terms.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<>& OnClick() { return onClick_; }
    Event<>& OnSecondaryClick() { return onSecondaryClick_; }
    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit() override { Press(); }

private:
    void Press();
    bool CanPress() const;

    Event<> onClick_;
    Event<> onSecondaryClick_;
};

}  // namespace platform
