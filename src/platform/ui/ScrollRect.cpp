/*
 * Moves the content by writing its anchored position, and measures the result as the bounds of its
 * corners in the viewport's space. Drag, wheel and inertia go through MoveContent, which holds the
 * content at the ends and raises the change event; setting a normalised position writes directly,
 * with neither. While a drag lasts, LateUpdate only samples its velocity; after it, LateUpdate
 * uses that velocity to carry the content on.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace platform {

namespace {
float Axis(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

std::vector<ScrollRect*>& ViewList() {
    static std::vector<ScrollRect*> views;
    return views;
}
} // namespace

const std::vector<ScrollRect*>& ScrollRect::EnabledViews() {
    return ViewList();
}

void ScrollRect::OnEnable() {
    ViewList().push_back(this);
}

// The list holds plain pointers, so a view has to leave it here or the list would keep pointing at
// it; the others keep their order.
void ScrollRect::OnDisable() {
    std::erase(ViewList(), this);
}

// Falls back to the view's own rectangle, which can be null as well, so callers check the result.
RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return GetGameObject().GetComponent<RectTransform>();
}

Rect ScrollRect::ContentBounds() {
    RectTransform* content = content_.Get();
    RectTransform* view = Viewport();
    if (content == nullptr || view == nullptr) return {};
    const auto corners = content->GetWorldCorners();
    // Starts beyond any real coordinate, so the first corner replaces both limits.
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
    // The length of content that does not fit. With content 300 long, a viewport of 100 starting
    // at 0 and the content starting at -50, 200 is hidden and the position is 50 / 200 = 0.25.
    const float hidden = Axis(bounds.Size(), axis) - Axis(viewRect.Size(), axis);
    const float viewMin = Axis(viewRect.Min(), axis);
    const float contentMin = Axis(bounds.Min(), axis);
    // Nothing is hidden, so there is no range to divide by; the answer is one end or the other.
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
    // The inverse of NormalizedPosition: 0.25 with 200 hidden puts the content's start 50 before
    // the viewport's. The value is not clamped, so one outside 0 to 1 moves the content past an
    // end.
    const float target = Axis(viewRect.Min(), axis) - value * hidden;
    // The bounds are in the viewport's space and the anchored position in the parent's, so the
    // distance can be added only because the content is the viewport's direct child.
    const float offset = target - Axis(bounds.Min(), axis);
    Vector2 position = content->AnchoredPosition();
    (axis == 0 ? position.x : position.y) += offset;
    content->SetAnchoredPosition(position);
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

bool ScrollRect::LocalPoint(Vector2 screen, Vector2& local) {
    RectTransform* content = content_.Get();
    if (content == nullptr) return false;
    Transform* parent = content->GetTransform().Parent();
    if (parent == nullptr) return false;
    local = parent->InverseTransformPoint({screen.x, screen.y, 0.0f}).XY();
    // A transform that cannot be inverted properly may give infinity or NaN, which must not reach
    // the content's position.
    return std::isfinite(local.x) && std::isfinite(local.y);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != 0 || content_.Get() == nullptr) return;
    // From the press, so the content keeps to the pointer over the drag threshold too.
    if (!LocalPoint(data.pressPosition, pointerStart_)) return;
    contentStart_ = content_->AnchoredPosition();
    // Gives the first velocity sample a starting point; otherwise it would measure the jump from
    // where an earlier drag ended.
    lastPosition_ = contentStart_;
    StopMovement();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || content_.Get() == nullptr) return;
    Vector2 local;
    if (!LocalPoint(data.position, local)) return;
    // Counted from the drag's start, not from the last event, so rounding does not add up and a
    // pointer that overshot an end has to come back before the content follows again. Content at
    // 0, pressed at 200 and dragged to 260, goes to 60.
    Vector2 target = contentStart_;
    if (horizontal_) target.x += local.x - pointerStart_.x;
    if (vertical_) target.y += local.y - pointerStart_.y;
    MoveContent(target);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
    // With inertia the velocity sampled during the drag stays, and LateUpdate carries on from it.
    if (!inertia_) StopMovement();
}

void ScrollRect::OnScroll(PointerEventData& data) {
    RectTransform* content = content_.Get();
    if (content == nullptr) return;
    float step = data.scrollDelta.y;
    // A sideways wheel counts for a view that scrolls one way only.
    if (std::fabs(data.scrollDelta.x) > std::fabs(step)) step = horizontal_ && !vertical_ ? -data.scrollDelta.x : data.scrollDelta.x;
    if (step == 0.0f) return;
    StopMovement();
    Vector2 target = content->AnchoredPosition();
    // The vertical axis wins when both are on. A step of -1 at sensitivity 20 raises the content
    // by 20 and shows what lies below; in a horizontal view it moves the content 20 to the left.
    if (vertical_) {
        target.y -= step * scrollSensitivity_;
    } else if (horizontal_) {
        target.x += step * scrollSensitivity_;
    }
    MoveContent(target);
}

Vector2 ScrollRect::MoveContent(Vector2 anchored) {
    RectTransform* content = content_.Get();
    RectTransform* view = Viewport();
    if (content == nullptr || view == nullptr) return {};
    const Vector2 before = content->AnchoredPosition();
    if (!std::isfinite(anchored.x)) anchored.x = before.x;
    if (!std::isfinite(anchored.y)) anchored.y = before.y;
    // An unchanged target returns before the ends are checked, so it neither corrects the content
    // nor raises the event.
    if (anchored.x == before.x && anchored.y == before.y) return {};
    // Placed first and corrected afterwards, because the bounds can only be measured from where
    // the content really stands.
    content->SetAnchoredPosition(anchored);
    // Held inside the ends: measured in the viewport's space, where the content's bounds are.
    const Rect bounds = ContentBounds();
    const Rect viewRect = view->GetRect();
    Vector2 fix;
    // Content that fits is pinned to the left; otherwise a gap at either side is closed. In a
    // viewport from 0 to 100, content from 20 to 320 gets a fix of -20.
    if (bounds.width <= viewRect.width) {
        fix.x = viewRect.XMin() - bounds.XMin();
    } else if (bounds.XMin() > viewRect.XMin()) {
        fix.x = viewRect.XMin() - bounds.XMin();
    } else if (bounds.XMax() < viewRect.XMax()) {
        fix.x = viewRect.XMax() - bounds.XMax();
    }
    // The top is tested first here, as short content hangs from the top edge.
    if (bounds.height <= viewRect.height) {
        fix.y = viewRect.YMax() - bounds.YMax();
    } else if (bounds.YMax() < viewRect.YMax()) {
        fix.y = viewRect.YMax() - bounds.YMax();
    } else if (bounds.YMin() > viewRect.YMin()) {
        fix.y = viewRect.YMin() - bounds.YMin();
    }
    // The viewport's units are the content parent's when the content is its direct child.
    if (fix.x != 0.0f || fix.y != 0.0f) content->SetAnchoredPosition({anchored.x + fix.x, anchored.y + fix.y});
    // Done after the correction is applied: the position gets even a tiny fix, but the caller does
    // not take it for an end and stop the inertia.
    if (std::fabs(fix.x) < kEndTolerance) fix.x = 0.0f;
    if (std::fabs(fix.y) < kEndTolerance) fix.y = 0.0f;
    const Vector2 after = content->AnchoredPosition();
    // Compared with the position before the move, so pushing against an end that gives the content
    // back its old place raises nothing.
    if (after.x != before.x || after.y != before.y) Changed();
    return fix;
}

void ScrollRect::Changed() {
    onValueChanged_.Invoke(Vector2{HorizontalNormalizedPosition(), VerticalNormalizedPosition()});
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (content == nullptr) return;
    const float dt = Time::UnscaledDeltaTime();
    // Also keeps the velocity below from being divided by zero.
    if (dt <= 0.0f) return;
    if (dragging_) {
        // The drag's velocity, eased over the frames so one jerk does not fling the content.
        const Vector2 now = content->AnchoredPosition();
        const Vector2 frame{(now.x - lastPosition_.x) / dt, (now.y - lastPosition_.y) / dt};
        // Goes halfway to this frame's speed: a steady 1000 units a second reads 500, 750, then
        // 875. A pointer held still halves it each frame, so a pause before the release leaves
        // little to fling.
        velocity_ = {velocity_.x + (frame.x - velocity_.x) * 0.5f, velocity_.y + (frame.y - velocity_.y) * 0.5f};
        lastPosition_ = now;
        return;
    }
    if (!inertia_ || (velocity_.x == 0.0f && velocity_.y == 0.0f)) return;
    // The power makes the slowing independent of the frame rate: at 0.135, one step of a second or
    // two of half a second both leave 13.5% of the velocity.
    const float keep = std::pow(decelerationRate_, dt);
    velocity_ = {velocity_.x * keep, velocity_.y * keep};
    // Multiplying alone would take very long to reach zero, so below one unit a second the axis
    // stops.
    if (std::fabs(velocity_.x) < 1.0f) velocity_.x = 0.0f;
    if (std::fabs(velocity_.y) < 1.0f) velocity_.y = 0.0f;
    const Vector2 at = content->AnchoredPosition();
    const Vector2 fix = MoveContent({at.x + velocity_.x * dt, at.y + velocity_.y * dt});
    // An end stops the movement along its axis.
    if (fix.x != 0.0f) velocity_.x = 0.0f;
    if (fix.y != 0.0f) velocity_.y = 0.0f;
}

} // namespace platform
