#pragma once

#include "foundation/FromToCurve.h"
#include "foundation/UIComponent.h"

namespace OrvAsset {

// Bobs its object along a curve of its own unbounded time (the curve's wrap setting decides what
// lies past its end), on game time.
class FloatingComponent : public platform::Component {
public:
    FromToCurve2 positionCurve = FromToCurve2::None();
    bool useOffset = false;
    bool useGlobalTime = false;
    float TimeOffset = 0.0f;
    platform::Vector2 offset;
    float time = 0.0f;

protected:
    void Start() override;
    void Update() override;
};

// The same on an interface element's anchored position.
class FloatingUIComponent : public UIComponent {
public:
    FromToCurve2 positionCurve = FromToCurve2::None();
    bool useOffset = false;
    bool useGlobalTime = false;
    float TimeOffset = 0.0f;
    platform::Vector2 offset;
    float time = 0.0f;

protected:
    void Start() override;
    void Update() override;
};

} // namespace OrvAsset
