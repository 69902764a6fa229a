#pragma once

#include "foundation/UIComponent.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

// A medal threshold marked along a gauge: its count, standing at count / max of the gauge's width
// unless the template fixes its place.
class MedalIndicator : public OrvAsset::UIComponent {
public:
    bool isFixed = false;
    platform::Ref<platform::Text> textCount;

    // A maximum below 1 puts the mark at the gauge's end.
    void SetCount(int count, int max);
    // Stands at the fraction x of the gauge's width, full height.
    void SetPosition(float x);
};
