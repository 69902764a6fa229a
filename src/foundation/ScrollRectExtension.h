#pragma once

#include "platform/math/Vector2.h"

namespace platform {
class RectTransform;
class ScrollRect;
} // namespace platform

namespace OrvAsset {

// Scrolls a list just far enough that an entry, with a margin, is inside the viewport, then stops
// the list's motion. Nothing moves when the content fits the viewport.
class ScrollRectExtension {
public:
    static void SnapContentY(platform::ScrollRect& scrollRect, platform::RectTransform& item, float offset);
    static void SnapContentX(platform::ScrollRect& scrollRect, platform::RectTransform& item, float offset);
    static void SnapContent(platform::ScrollRect& scrollRect, platform::RectTransform& item,
                            platform::Vector2 offset);
    static void SnapContent(platform::ScrollRect& scrollRect, platform::RectTransform& item) {
        SnapContent(scrollRect, item, {});
    }
};

} // namespace OrvAsset
