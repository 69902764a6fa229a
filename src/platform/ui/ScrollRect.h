#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/EventHandlers.h"

namespace platform {

// A scrolling view: a content element moved inside a viewport element (its own rectangle when no
// viewport is set). The normalised positions are 0 at the content's left or bottom end, 1 at its right
// or top end; the content must be a direct child of the viewport.
//
// Through the event system it answers a drag (the content follows the pointer), the wheel (a step moves
// the content by the sensitivity, down shows what lies below or to the right) and, after a drag, keeps
// moving with the drag's velocity, slowing by the deceleration rate (the share of the velocity left
// after one second), until it stops or meets an end. The wheel reaches it over its whole viewport, the
// empty parts of its rows included (see EventSystem). The content never leaves the viewport's ends: a
// content shorter than the viewport stands at its top (or left) end. A new drag stops the movement.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }

    float HorizontalNormalizedPosition() { return NormalizedPosition(0); }
    float VerticalNormalizedPosition() { return NormalizedPosition(1); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    void SetNormalizedPosition(Vector2 value);

    // The axes the view scrolls along.
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    // Content movement per wheel step.
    float ScrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float value) { scrollSensitivity_ = value; }

    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }
    // Whether the content keeps moving after a drag, and how fast that movement dies away.
    bool Inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float value) { decelerationRate_ = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }
    bool IsDragging() const { return dragging_; }

    // Raised with the normalised position whenever the view moves the content (drag, wheel, inertia).
    Event<Vector2>& OnValueChanged() { return onValueChanged_; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    // The enabled views, in the order they were enabled.
    static const std::vector<ScrollRect*>& EnabledViews();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // Moves the content to the anchored position, held inside the viewport's ends; the part of the
    // move the ends refused, per axis.
    Vector2 MoveContent(Vector2 anchored);
    // A screen point in the space of the content's parent.
    bool LocalPoint(Vector2 screen, Vector2& local);
    void Changed();
    float NormalizedPosition(int axis);
    void SetNormalizedPosition(float value, int axis);
    // The content's bounds in the viewport's space.
    Rect ContentBounds();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Vector2 velocity_;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    // Movement refused by the ends below this is float noise, not an end.
    static constexpr float kEndTolerance = 1e-3f;
    Vector2 lastPosition_;
    bool dragging_ = false;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    Event<Vector2> onValueChanged_;
    bool horizontal_ = true;
    bool vertical_ = true;
    float scrollSensitivity_ = 1.0f;
};

} // namespace platform
