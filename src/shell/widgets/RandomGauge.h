#pragma once

#include "foundation/MinMaxFloat.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

// A decorative bar that wanders between two fills by itself, pausing at each end, in real time.
class RandomGauge : public platform::Component {
public:
    platform::Ref<platform::Image> gauge;
    OrvAsset::MinMaxFloat valueRange{0.0f, 1.0f};
    OrvAsset::MinMaxFloat speedRange{1.0f, 2.0f};  // fill per second
    OrvAsset::MinMaxFloat delayAtMin{0.0f, 0.0f};
    OrvAsset::MinMaxFloat delayAtMax{0.0f, 0.0f};
    bool isUp = false;
    float speed = 0.0f;
    float delay = 0.0f;

protected:
    void Start() override;
    void Update() override;
};
