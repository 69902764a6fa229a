/*
 * Spreads the active child rects evenly around a circle. Start gathers the children that take
 * part, and Refresh places them from the distance, the start angle and the authored offsets. The
 * setters and a change in the child list seen by LateUpdate lead back to Refresh.
 */
#include "shell/widgets/CircleLayoutPanel.h"

#include <cmath>
#include <numbers>

#include "platform/ui/LayoutElement.h"

void CircleLayoutPanel::SetDistance(float distance) {
    distance_ = distance;
    Refresh();
}

void CircleLayoutPanel::SetStartAngle(float degrees) {
    startAngle_ = degrees;
    Refresh();
}

void CircleLayoutPanel::Start() {
    childComponents_.clear();
    seenChildren_.clear();
    const platform::Transform& t = GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        const platform::Transform* child = t.GetChild(i);
        seenChildren_.push_back(child);
        platform::GameObject& object = child->GetGameObject();
        auto* rect = object.GetComponent<platform::RectTransform>();
        // Children without a RectTransform, or marked to be ignored by layouts, take no place on
        // the circle, yet they stay in seenChildren_ so that the comparison in LateUpdate matches
        // the real child list.
        if (rect != nullptr && !platform::LayoutElement::Ignores(object)) childComponents_.emplace_back(rect);
    }
    Refresh();
}

void CircleLayoutPanel::LateUpdate() {
    const platform::Transform& t = GetTransform();
    bool same = int(seenChildren_.size()) == t.ChildCount();
    // Comparing position by position makes a reordering count as a change too, not just a
    // different number of children.
    for (int i = 0; same && i < t.ChildCount(); ++i) same = seenChildren_[size_t(i)] == t.GetChild(i);
    if (same) return;
    seenChildren_.clear();
    for (int i = 0; i < t.ChildCount(); ++i) seenChildren_.push_back(t.GetChild(i));
    Refresh();
}

void CircleLayoutPanel::Refresh() {
    // Reset first so that the early returns below report no placed elements.
    elementCount_ = 0;
    if (childComponents_.empty()) return;
    int active = 0;
    // The active children are counted before any is placed, because the angle between neighbours
    // depends on the total.
    for (const auto& child : childComponents_)
        if (child && child->GetGameObject().ActiveSelf()) ++active;
    if (active == 0) return;
    // The extra angle is chosen by the active count: three active children use angleOffsets[2],
    // and a count beyond the list adds nothing.
    const float extra = size_t(active) <= angleOffsets.size() ? angleOffsets[size_t(active - 1)] : 0.0f;
    int placed = 0;
    for (const auto& child : childComponents_) {
        platform::RectTransform* rect = child.Get();
        if (rect == nullptr || !rect->GetGameObject().ActiveSelf()) continue;
        // With a start angle of 90, no extra and four active children, the angles are 90, 180, 270
        // and 360 degrees; angle 0 points along positive x.
        const double degrees = double(startAngle_) + double(extra) + double(placed) * 360.0 / double(active);
        const double radians = degrees * std::numbers::pi / 180.0;
        platform::Vector2 position{float(std::cos(radians) * distance_),
                                   float(std::sin(radians) * distance_)};
        // The first entry for this rect wins, and later duplicates are not added.
        for (const OffsetInfo& info : offsetInfos) {
            if (info.transform.Get() == rect) {
                position += info.offset;
                break;
            }
        }
        rect->SetAnchoredPosition(position);
        // Advances only for placed children, so inactive ones leave no gap.
        ++placed;
    }
    elementCount_ = placed;
}
