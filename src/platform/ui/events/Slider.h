#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/events/EventHandlers.h"

namespace platform {

// A value between a minimum and a maximum, picked by pressing or dragging on its track while it is
// active and interactable. Its fill rectangle spans the track from the start to the value and its
// handle stands at the value, both placed through their anchors along the slider's direction. A press
// on the handle keeps the pointer's offset from the handle's centre, so the handle does not jump.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    bool WholeNumbers() const { return wholeNumbers_; }
    // Each re-applies the value to the new limits, raising OnValueChanged when that moves it.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetWholeNumbers(bool value);

    float Value() const { return value_; }
    // Clamped to the limits (a reversed pair counts as its ordered span) and rounded to the nearest whole
    // number (ties to even) when asked; not a number changes nothing. OnValueChanged is raised only when
    // the stored value changes.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value's place between the limits, 0 to 1; 0 when the limits are equal.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    Event<float>& OnValueChanged() { return onValueChanged_; }

    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction);
    RectTransform* FillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

protected:
    void OnEnable() override { UpdateVisuals(); }

private:
    void Set(float value, bool notify);
    float Clamped(float value) const;
    bool MayDrag(const PointerEventData& data) const;
    // The rectangle a pointer is measured in: the handle's parent, else the fill's parent.
    RectTransform* ClickRect() const;
    void UpdateDrag(Vector2 screenPoint);
    void UpdateVisuals();
    int Axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool Reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Vector2 offset_;
    Event<float> onValueChanged_;
};

}  // namespace platform
