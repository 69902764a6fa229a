#pragma once

#include "foundation/MinMaxFloat.h"
#include "foundation/UIComponent.h"

namespace OrvAsset {

// Jolts an element to a random point around its rest position, frame times a second of game time.
class ShakingUIComponent : public AlphaUIComponent {
public:
    MinMaxFloat range;
    int frame = 90;
    bool useOffset = false;
    platform::Vector2 offset;
    float period = 0.0f;
    float time = 0.0f;

protected:
    void OnEnable() override;
    void Update() override;
};

} // namespace OrvAsset
