#pragma once

#include "platform/math/Curve.h"

// The pace of an entity template's walk cycle: the walk scales each step by moveCurve at the walk
// animation's progress, and the property recalculation multiplies the move by MoveFactor so the average
// speed stays multiplyFactor x move. The area and the factor are computed once, on first use.
class GameEntityCurveData {
public:
    static constexpr int CALCULUS_SLICE = 40;

    // A constant 1 with its one key at time 0.
    platform::Curve moveCurve{{platform::Keyframe(0.0f, 1.0f)}};
    float multiplyFactor = 1.0f;

    float Evaluate(float time) const { return moveCurve.Evaluate(time); }
    // multiplyFactor / the area under the curve; 1 when the area is about 0.
    float MoveFactor() const;
    // The trapezoid sum over CALCULUS_SLICE slices from 0 to the last key; 0 (not kept) without keys.
    float Calculus() const;

private:
    mutable bool isCachedMoveFactor = false;
    mutable float cacheMoveFactor = 0.0f;
    mutable bool isCachedCalculus = false;
    mutable float cacheCalculus = 0.0f;
};
