#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/EnabledList.h"

namespace platform {

class RectTransform;

// A component that sizes or places interface elements in the frame's layout pass (LayoutRebuilder).
// Per axis (0 horizontal, then 1 vertical) the pass first asks every controller, deepest first, for
// the sizes its element needs (CalculateLayoutInput), then lets them size and place, outermost first
// (SetLayout), so a text's height can follow the width it was given.
class LayoutController : public Component, public EnabledListSlot {
public:
    virtual void CalculateLayoutInput(int /*axis*/) {}
    virtual void SetLayout(int axis) = 0;
    // A controller of its own element's size runs before the group on the same element.
    virtual bool SizesItself() const { return false; }
    // Once the whole pass is done, with every size settled; may change anything, even destroy controllers.
    virtual void AfterLayout() {}

    RectTransform& GetRectTransform();

    static const std::vector<LayoutController*>& EnabledControllers() {
        return EnabledList<LayoutController>::Items();
    }

protected:
    void Awake() override;
    void OnEnable() override { EnabledList<LayoutController>::Add(this); }
    void OnDisable() override { EnabledList<LayoutController>::Remove(this); }
};

}  // namespace platform
