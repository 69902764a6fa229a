#pragma once

#include "foundation/UIComponent.h"
#include "platform/math/Vector3.h"

namespace OrvAsset {

// Spins an element about its own axes.
class RotateUIComponent : public UIComponent {
public:
    platform::Vector3 rotationAngle; // degrees per second
    bool useUnscaledTime = false;

protected:
    void Update() override;
};

} // namespace OrvAsset
