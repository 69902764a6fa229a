#pragma once

#include "foundation/FromToCurve.h"
#include "foundation/WeightCurve.h"

// The press, release and click animation every common button shares unless it has its own.
struct CommonButtonData {
    OrvAsset::FromToCurve curveTouchDown;
    OrvAsset::FromToCurve curveTouchUp;
    OrvAsset::WeightCurve curveClick;
};
