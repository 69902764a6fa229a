#pragma once

#include <memory>

#include "platform/math/Curve.h"

namespace platform {

// A value that is a constant, a curve, or a blend between two constants or two curves: a laser's width
// over time, the sideways and upward bend of a bullet's flight. The blend factor (0..1) picks a value
// between the two ends; one drawn per shot gives every shot its own path.
struct MinMaxCurve {
    enum class Mode { Constant, Curve, TwoCurves, TwoConstants };

    Mode mode = Mode::Constant;
    float constantMin = 0.0f;
    // The constant of Mode::Constant.
    float constantMax = 0.0f;
    std::shared_ptr<const platform::Curve> curveMin;
    // The curve of Mode::Curve.
    std::shared_ptr<const platform::Curve> curveMax;
    float curveMultiplier = 1.0f;

    static MinMaxCurve Constant(float value) { return {Mode::Constant, 0.0f, value, nullptr, nullptr, 1.0f}; }
    static MinMaxCurve OfCurve(platform::Curve curve, float multiplier = 1.0f) {
        return {Mode::Curve, 0.0f, 0.0f, nullptr, std::make_shared<const platform::Curve>(std::move(curve)),
                multiplier};
    }

    // A missing curve reads 0.
    float Evaluate(float time, float blend = 1.0f) const {
        switch (mode) {
        case Mode::Constant: return constantMax;
        case Mode::TwoConstants: return constantMin + (constantMax - constantMin) * blend;
        case Mode::Curve: return (curveMax ? curveMax->Evaluate(time) : 0.0f) * curveMultiplier;
        case Mode::TwoCurves: {
            const float low = curveMin ? curveMin->Evaluate(time) : 0.0f;
            const float high = curveMax ? curveMax->Evaluate(time) : 0.0f;
            return (low + (high - low) * blend) * curveMultiplier;
        }
        }
        return 0.0f;
    }
};

} // namespace platform
