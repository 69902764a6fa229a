#pragma once

#include <vector>

#include "foundation/UIComponent.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

// Lays its children out on a circle: the active ones evenly spaced from the start angle (degrees,
// counter-clockwise from the right; 90 puts the first at the top), turned by the extra angle given
// for their number, each moved by its own offset where one is given. The menus animate the radius
// and the start angle to open and close; every change lays out again.
class CircleLayoutPanel : public OrvAsset::UIComponent {
public:
    struct OffsetInfo {
        platform::Ref<platform::RectTransform> transform;
        platform::Vector2 offset;
    };

    std::vector<OffsetInfo> offsetInfos;
    // The extra angle for n active children is entry n - 1; none past the end.
    std::vector<float> angleOffsets;

    float Distance() const { return distance_; }
    void SetDistance(float distance);
    float StartAngle() const { return startAngle_; }
    void SetStartAngle(float degrees);
    // The children placed by the last layout.
    int ElementCount() const { return elementCount_; }
    const std::vector<platform::Ref<platform::RectTransform>>& ChildComponents() const {
        return childComponents_;
    }

    void Refresh();

protected:
    // Collects the children once: its direct children with a rectangle that no layout element leaves out.
    void Start() override;
    // A change among the element's children lays the collected ones out again.
    void LateUpdate() override;

private:
    float distance_ = 0.0f;
    float startAngle_ = 90.0f;
    int elementCount_ = 0;
    std::vector<platform::Ref<platform::RectTransform>> childComponents_;
    std::vector<const platform::Transform*> seenChildren_;
};
