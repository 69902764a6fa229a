#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Event.h"
#include "platform/ui/LayoutController.h"

// Tells whoever listens that its element's rectangle changed size. It looks once the frame's layout
// pass has settled every size, so the change may come from the element, a parent, the screen or a
// layout, and a size that goes back and forth within a frame tells nothing.
class RectTransformEvent : public platform::LayoutController {
public:
    platform::Event<> onRectTransformDimensionsChange;

    void SetLayout(int) override {}
    void AfterLayout() override;

protected:
    void OnEnable() override;

private:
    platform::Vector2 size_;
};
