#pragma once

#include "foundation/FromTo01Curve.h"
#include "foundation/MinMaxFloat.h"
#include "platform/math/Vector2.h"

namespace platform {
class Transform;
}

// The spawn flight of an entity template: sideways offset, height, turn (degrees) and scale over the
// flight, the radius range of the landing circle around the spawn point, and the flight's length.
struct GameEntityCreationCurve {
    OrvAsset::FromTo01Curve xCurve = OrvAsset::FromTo01Curve::None();
    OrvAsset::FromTo01Curve yCurve = OrvAsset::FromTo01Curve::None();
    OrvAsset::FromTo01Curve rotationCurve = OrvAsset::FromTo01Curve::None();
    OrvAsset::FromTo01Curve scaleCurve = OrvAsset::FromTo01Curve::DefaultLinear();
    OrvAsset::MinMaxFloat distanceRange;
    float duration = 0.0f; // seconds

    // Places the transform on the flight at time seconds after the spawn. A flight of no length puts it
    // at the end point at once, unrotated and with its scale untouched.
    void Evaluate(platform::Transform& transform, platform::Vector2 start, platform::Vector2 end, float time) const;
};
