#pragma once

#include "foundation/FromToCurve.h"
#include "platform/scene/Component.h"

namespace OrvAsset {

// Pulses its object's scale along a curve of its own unbounded time.
class ScaleComponent : public platform::Component {
public:
    FromToCurve2 curve = FromToCurve2::None();
    bool useGlobalTime = false;
    bool useUnscaledTime = false;
    float TimeOffset = 0.0f;
    float time = 0.0f;

protected:
    void Start() override;
    void Update() override;
};

} // namespace OrvAsset
