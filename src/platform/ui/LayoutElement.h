#pragma once

#include "platform/scene/Component.h"

namespace platform {

// An element's own word on its layout: left out of its parent's layout group altogether, or its
// minimum, preferred and flexible sizes given outright (a negative value leaves that one to the
// element's graphics and groups).
class LayoutElement : public Component {
public:
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool value) { ignoreLayout_ = value; }
    float MinWidth() const { return min_[0]; }
    float MinHeight() const { return min_[1]; }
    float PreferredWidth() const { return preferred_[0]; }
    float PreferredHeight() const { return preferred_[1]; }
    float FlexibleWidth() const { return flexible_[0]; }
    float FlexibleHeight() const { return flexible_[1]; }
    void SetMinWidth(float v) { min_[0] = v; }
    void SetMinHeight(float v) { min_[1] = v; }
    void SetPreferredWidth(float v) { preferred_[0] = v; }
    void SetPreferredHeight(float v) { preferred_[1] = v; }
    void SetFlexibleWidth(float v) { flexible_[0] = v; }
    void SetFlexibleHeight(float v) { flexible_[1] = v; }

    // By axis: 0 horizontal, 1 vertical.
    float Min(int axis) const { return min_[axis]; }
    float Preferred(int axis) const { return preferred_[axis]; }
    float Flexible(int axis) const { return flexible_[axis]; }

    // An enabled element that asks to be left out.
    static bool Ignores(const GameObject& object);

private:
    bool ignoreLayout_ = false;
    float min_[2] = {-1.0f, -1.0f};
    float preferred_[2] = {-1.0f, -1.0f};
    float flexible_[2] = {-1.0f, -1.0f};
};

}  // namespace platform
