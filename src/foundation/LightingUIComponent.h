#pragma once

#include "foundation/FromToCurve.h"
#include "foundation/UIComponent.h"

namespace OrvAsset {

// Fades an element's alpha along a curve of its own unbounded time.
class LightingUIComponent : public AlphaUIComponent {
public:
    FromToCurve alphaCurve = FromToCurve::None();
    bool useGlobalTime = false;
    bool useUnscaledTime = false;
    float TimeOffset = 0.0f;
    float time = 0.0f;

    void Reset();

protected:
    void Start() override;
    void Update() override;
};

} // namespace OrvAsset
