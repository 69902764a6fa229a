#pragma once

namespace platform {

class RectTransform;

// The sizes an element asks of the layout that holds it, by axis (0 horizontal, 1 vertical), in its
// parent's units: an enabled LayoutElement's own value where it gives one, else the largest of its
// enabled layout group's totals, its text's measure and its image's sprite size (0 without any).
// Preferred is never below min.
class LayoutUtility {
public:
    static float GetMinSize(RectTransform& rect, int axis);
    static float GetPreferredSize(RectTransform& rect, int axis);
    static float GetFlexibleSize(RectTransform& rect, int axis);
};

}  // namespace platform
