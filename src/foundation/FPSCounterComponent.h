#pragma once

#include "foundation/UIComponent.h"
#include "platform/ui/Text.h"

namespace OrvAsset {

// Shows the frame rate, rounded to a whole number, every displayPeriod seconds of game time.
class FPSCounterComponent : public UIComponent {
public:
    float displayPeriod = 0.5f;
    platform::Ref<platform::Text> text;
    int frame = 0;
    float lastDisplaytime = 0.0f;

protected:
    void Start() override;
    void Update() override;
};

} // namespace OrvAsset
