/*
 * Measures the area under the walk curve once, by trapezoids, and turns it into the factor that
 * evens out the walk's average speed.
 */
#include "battle/entities/GameEntityCurveData.h"

#include "foundation/MathUtil.h"

float GameEntityCurveData::Calculus() const {
    if (isCachedCalculus) return cacheCalculus;
    if (moveCurve.Length() == 0) return 0.0f;
    const float end = moveCurve.Keys().back().time;
    float area = 0.0f;
    float previousTime = 0.0f;
    float previousValue = moveCurve.Evaluate(0.0f);
    for (int i = 1; i <= CALCULUS_SLICE; ++i) {
        const float t = end * static_cast<float>(i) / static_cast<float>(CALCULUS_SLICE);
        const float value = moveCurve.Evaluate(t);
        area += (t - previousTime) * (previousValue + value) / 2.0f;
        previousTime = t;
        previousValue = value;
    }
    isCachedCalculus = true;
    cacheCalculus = area;
    return area;
}

float GameEntityCurveData::MoveFactor() const {
    if (isCachedMoveFactor) return cacheMoveFactor;
    const float area = Calculus();
    // The default curve has its last key at time 0, so each slice has no width, the area is 0 and
    // the factor is 1 whatever multiplyFactor is.
    cacheMoveFactor = OrvAsset::MathUtil::Approximately(area, 0.0f) ? 1.0f : multiplyFactor / area;
    isCachedMoveFactor = true;
    return cacheMoveFactor;
}
