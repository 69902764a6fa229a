/*
 * Resizes the element along one axis to its content's min or preferred size, as that axis's fit
 * mode asks.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void ContentSizeFitter::SetLayout(int axis) {
    // The axis indexes fit_ directly, so it must be 0 (horizontal) or 1 (vertical).
    const FitMode mode = fit_[axis];
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rect = GetRectTransform();
    rect.SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize
                                             ? LayoutUtility::GetMinSize(rect, axis)
                                             : LayoutUtility::GetPreferredSize(rect, axis));
}

}  // namespace platform
