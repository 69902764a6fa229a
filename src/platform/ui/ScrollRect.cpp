#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace platform {

namespace {
float Axis(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
} // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return GetGameObject().GetComponent<RectTransform>();
}

Rect ScrollRect::ContentBounds() {
    RectTransform* content = content_.Get();
    RectTransform* view = Viewport();
    if (content == nullptr || view == nullptr) return {};
    const auto corners = content->GetWorldCorners();
    Vector2 lo{1e30f, 1e30f};
    Vector2 hi{-1e30f, -1e30f};
    for (const Vector3& c : corners) {
        const Vector2 p = view->GetTransform().InverseTransformPoint(c).XY();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

float ScrollRect::NormalizedPosition(int axis) {
    RectTransform* view = Viewport();
    if (content_.Get() == nullptr || view == nullptr) return 0.0f;
    const Rect bounds = ContentBounds();
    const Rect viewRect = view->GetRect();
    const float hidden = Axis(bounds.Size(), axis) - Axis(viewRect.Size(), axis);
    const float viewMin = Axis(viewRect.Min(), axis);
    const float contentMin = Axis(bounds.Min(), axis);
    if (hidden <= 0.0f) return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = content_.Get();
    RectTransform* view = Viewport();
    if (content == nullptr || view == nullptr) return;
    const Rect bounds = ContentBounds();
    const Rect viewRect = view->GetRect();
    const float hidden = Axis(bounds.Size(), axis) - Axis(viewRect.Size(), axis);
    const float target = Axis(viewRect.Min(), axis) - value * hidden;
    const float offset = target - Axis(bounds.Min(), axis);
    Vector2 position = content->AnchoredPosition();
    (axis == 0 ? position.x : position.y) += offset;
    content->SetAnchoredPosition(position);
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

} // namespace platform
