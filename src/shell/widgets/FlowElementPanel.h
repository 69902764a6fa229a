#pragma once

#include <vector>

#include "foundation/UIComponent.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

// A marquee: its children stand in a row that moves sideways a few times a second; an item that has left
// on the left joins the end of the row, and copies of the items fill the row up to the panel's width.
class FlowElementPanel : public OrvAsset::UIComponent {
public:
    // Canvas units per second; negative moves left.
    float moveSpeed = -10.0f;
    // Moves per second.
    int updateFrame = 30;
    bool useUnscaledTime = false;
    float time = 0.0f;
    float updateTime = 0.0f;
    std::vector<platform::Ref<platform::RectTransform>> elements;
    int addedElementIndex = 0;

    // The row becomes the panel's children with a rectangle, in order.
    void Reset();

protected:
    void Start() override;
    void Update() override;

private:
    void Move(float frameTime);
};
