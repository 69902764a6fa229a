#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// A scrolling view: a content element moved inside a viewport element (its own rectangle when no
// viewport is set). The normalised positions are 0 at the content's left or bottom end, 1 at its right
// or top end; the content must be a direct child of the viewport.
class ScrollRect : public Component {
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

private:
    float NormalizedPosition(int axis);
    void SetNormalizedPosition(float value, int axis);
    // The content's bounds in the viewport's space.
    Rect ContentBounds();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Vector2 velocity_;
    bool horizontal_ = true;
    bool vertical_ = true;
    float scrollSensitivity_ = 1.0f;
};

} // namespace platform
