/*
 * Keeps a value within two limits, draws it through the anchors of a fill and a handle, and turns
 * pointer positions back into a value. Set clamps, stores, redraws and then notifies. A press
 * either grabs the handle, recording offset_, or jumps to the pointer; later drags go through
 * UpdateDrag, which subtracts that offset and passes a fraction of the surrounding area to
 * SetNormalizedValue.
 */
#include "platform/ui/events/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

namespace {

float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

void Slider::SetMinValue(float value) {
    if (std::isnan(value) || value == minValue_) return;
    minValue_ = value;
    Set(value_, true);
    // Needed although Set redraws, because Set returns early when the value itself stays. With a
    // minimum of 0 and a value of 5, raising the maximum from 10 to 20 moves the handle from 0.5
    // to 0.25.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (std::isnan(value) || value == maxValue_) return;
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    if (value == wholeNumbers_) return;
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::Clamped(float value) const {
    // The limits may be given in reverse, and std::clamp requires low not to exceed high.
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    value = std::clamp(value, low, high);
    // Rounding may not leave the limits when they are not whole themselves.
    return wholeNumbers_ ? std::clamp(std::nearbyint(value), low, high) : value;
}

void Slider::Set(float value, bool notify) {
    if (std::isnan(value)) return;
    const float next = Clamped(value);
    if (next == value_) return;
    value_ = next;
    // Redrawn before the event, so listeners find the fill and handle already in place.
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

float Slider::NormalizedValue() const {
    const float span = maxValue_ - minValue_;
    // Equal or infinite limits give no usable fraction, and the division below would yield NaN or
    // worse.
    if (span == 0.0f || !std::isfinite(span)) return 0.0f;
    // Reversed limits work too: from 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
    return std::clamp((value_ - minValue_) / span, 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    if (std::isnan(value)) return;
    const float t = std::clamp(value, 0.0f, 1.0f);
    SetValue(minValue_ + (maxValue_ - minValue_) * t);
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

bool Slider::MayDrag(const PointerEventData& data) const {
    return IsActiveAndEnabled() && IsInteractable() && data.button == 0;
}

// The area the pointer moves along is the parent of the handle, or of the fill when the handle is
// missing or its parent has no RectTransform. Null means the slider cannot be dragged.
RectTransform* Slider::ClickRect() const {
    for (RectTransform* child : {handleRect_.Get(), fillRect_.Get()}) {
        if (child == nullptr) continue;
        if (Transform* parent = child->GetTransform().Parent()) {
            if (auto* rect = parent->GetGameObject().GetComponent<RectTransform>()) return rect;
        }
    }
    return nullptr;
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (!MayDrag(data)) return;
    // Reset on each press, so a grab of the handle does not shift a later press beside it.
    offset_ = {};
    RectTransform* handle = handleRect_.Get();
    RectTransform* area = ClickRect();
    if (handle != nullptr && area != nullptr && RectTransformUtility::RectangleContainsScreenPoint(*handle, data.position, nullptr)) {
        Vector2 pressed;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, data.position, nullptr, pressed)) {
            const Vector3 centre = handle->GetTransform().TransformPoint(
                {handle->GetRect().Center().x, handle->GetRect().Center().y, 0.0f});
            // Grabbing the handle off its centre must not make it jump. With the centre at 50 and
            // the press at 54 the offset is 4, so dragging to 64 puts the centre at 60. The press
            // alone leaves the value as it is.
            offset_ = pressed - area->GetTransform().InverseTransformPoint(centre).XY();
        }
        return;
    }
    UpdateDrag(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (!MayDrag(data)) return;
    UpdateDrag(data.position);
}

void Slider::UpdateDrag(Vector2 screenPoint) {
    RectTransform* area = ClickRect();
    if (area == nullptr) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, screenPoint, nullptr, local)) return;
    const Rect rect = area->GetRect();
    const int axis = Axis();
    const float size = Along(rect.Size(), axis);
    // Written as a negation so that a NaN size is turned away along with zero and negative ones.
    if (!(size > 0.0f)) return;
    // In an area that starts at -100 and is 200 long, a point at 50 gives 150 / 200 = 0.75, or
    // 0.25 when reversed. Points beyond the ends stop at 0 or 1.
    const float t = std::clamp((Along(local - offset_, axis) - Along(rect.Min(), axis)) / size, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const bool reversed = Reversed();
    const float t = NormalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 low = fill->AnchorMin();
        Vector2 high = fill->AnchorMax();
        // The fill grows from the end where the value is lowest: at 0.3 it spans 0 to 0.3,
        // reversed 0.7 to 1. Anchors on the other axis keep their values.
        Along(low, axis) = reversed ? 1.0f - t : 0.0f;
        Along(high, axis) = reversed ? 1.0f : t;
        fill->SetAnchorMin(low);
        fill->SetAnchorMax(high);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 low = handle->AnchorMin();
        Vector2 high = handle->AnchorMax();
        // Both anchors meet at one point, so the handle follows the value without being stretched
        // by it.
        Along(low, axis) = Along(high, axis) = reversed ? 1.0f - t : t;
        handle->SetAnchorMin(low);
        handle->SetAnchorMax(high);
    }
}

}  // namespace platform
