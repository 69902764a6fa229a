/*
 * Turns an item's box, measured in the content's own space, into a new normalized scroll position.
 * Each entry point returns early, leaving position and motion as they are, when content or
 * viewport is missing or there is nothing to scroll. Otherwise it compares the box plus margin
 * with the visible window, writes the position and stops the motion, even if no move was needed.
 */
#include "foundation/ScrollRectExtension.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/ScrollRect.h"

namespace OrvAsset {

namespace {

// Starts inverted, so the first point folded in replaces both limits.
struct Bounds {
    platform::Vector2 min{1e30f, 1e30f};
    platform::Vector2 max{-1e30f, -1e30f};
};

// The item's bounds in the content's space.
Bounds ItemBounds(platform::RectTransform& content, platform::RectTransform& item) {
    Bounds b;
    // Every corner is converted, because the item may be rotated or scaled relative to the
    // content; the result is the axis-aligned box around them.
    for (const platform::Vector3& corner : item.GetWorldCorners()) {
        const platform::Vector2 p = content.GetTransform().InverseTransformPoint(corner).XY();
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
float Axis(platform::Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// The horizontal rule, on either axis.
float SnapAlong(float p, float V, float C, float q, float low, float high, float offset) {
    // Callers must make sure that C is greater than V, since D is a divisor below.
    const float D = C - V;
    const float T = -D * (1.0f - p) - C * (1.0f - q);
    if (high + offset > T) return 1.0f - std::max((-(high + offset) - V) / D, 0.0f);
    // Reached only when the high side did not trigger; capping the quotient at 1 keeps the result
    // from falling below 0.
    if (low - offset < T - V) return 1.0f - std::min((-(low - offset) - V) / D, 1.0f);
    return p;
}

} // namespace

void ScrollRectExtension::SnapContentY(platform::ScrollRect& scroll, platform::RectTransform& item,
                                       float offset) {
    platform::RectTransform* content = scroll.Content();
    platform::RectTransform* viewport = scroll.Viewport();
    if (content == nullptr || viewport == nullptr) return;
    const float V = viewport->GetRect().height;
    const float C = content->GetRect().height;
    const float q = content->Pivot().y;
    // Equal sizes must leave here too, because D would be 0 and is divided by below.
    if (V >= C) return;
    float p = Clamp01(scroll.VerticalNormalizedPosition());
    const float D = C - V;
    const float T = -D * (1.0f - p) - C * (1.0f - q);
    const Bounds bounds = ItemBounds(*content, item);
    const float b = bounds.min.y;
    const float t = bounds.max.y;
    // With V 100, C 300, pivot 1 and p 1, D is 200 and T is 0, so the window spans -100 to 0. An
    // item bottom at -180 with margin 10 reaches -190, giving p = 1 - 90 / 200 = 0.55.
    if (b - offset < T - V) {
        p = 1.0f - std::max((-(b - offset) - V) / D, 0.0f);
    } else if (t + offset > T) {
        // With the same sizes at p 0, T is -200; a top at -50 with margin 10 gives (200 - 50 + 10)
        // / 200 = 0.8.
        p = std::min((D + t + offset) / D, 1.0f);
    }
    scroll.SetVerticalNormalizedPosition(p);
    scroll.StopMovement();
}

void ScrollRectExtension::SnapContentX(platform::ScrollRect& scroll, platform::RectTransform& item,
                                       float offset) {
    platform::RectTransform* content = scroll.Content();
    platform::RectTransform* viewport = scroll.Viewport();
    if (content == nullptr || viewport == nullptr) return;
    const float V = viewport->GetRect().width;
    const float C = content->GetRect().width;
    if (V >= C) return;
    const Bounds bounds = ItemBounds(*content, item);
    const float p = SnapAlong(Clamp01(scroll.HorizontalNormalizedPosition()), V, C, content->Pivot().x,
                              bounds.min.x, bounds.max.x, offset);
    scroll.SetHorizontalNormalizedPosition(p);
    scroll.StopMovement();
}

void ScrollRectExtension::SnapContent(platform::ScrollRect& scroll, platform::RectTransform& item,
                                      platform::Vector2 offset) {
    platform::RectTransform* content = scroll.Content();
    platform::RectTransform* viewport = scroll.Viewport();
    if (content == nullptr || viewport == nullptr) return;
    const platform::Vector2 V = viewport->GetRect().Size();
    const platform::Vector2 C = content->GetRect().Size();
    if (V.x >= C.x && V.y >= C.y) return;
    const Bounds bounds = ItemBounds(*content, item);
    platform::Vector2 p{Clamp01(scroll.HorizontalNormalizedPosition()),
                        Clamp01(scroll.VerticalNormalizedPosition())};
    for (int axis = 0; axis < 2; ++axis) {
        // An axis that already fits keeps its clamped position; its D would be zero or negative.
        if (Axis(V, axis) >= Axis(C, axis)) continue;
        const float snapped =
            SnapAlong(Axis(p, axis), Axis(V, axis), Axis(C, axis), Axis(content->Pivot(), axis),
                      Axis(bounds.min, axis), Axis(bounds.max, axis), Axis(offset, axis));
        (axis == 0 ? p.x : p.y) = snapped;
    }
    scroll.SetNormalizedPosition(p);
    scroll.StopMovement();
}

} // namespace OrvAsset
