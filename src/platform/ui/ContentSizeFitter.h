#pragma once

#include "platform/ui/LayoutController.h"

namespace platform {

// Sizes its own element, per axis, to the min or preferred size its content asks for (LayoutUtility),
// keeping its anchors; an unconstrained axis is left alone.
class ContentSizeFitter : public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return fit_[0]; }
    FitMode VerticalFit() const { return fit_[1]; }
    void SetHorizontalFit(FitMode mode) { fit_[0] = mode; }
    void SetVerticalFit(FitMode mode) { fit_[1] = mode; }

    void SetLayout(int axis) override;
    bool SizesItself() const override { return true; }

private:
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace platform
