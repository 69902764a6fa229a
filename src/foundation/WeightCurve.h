/*
 * Scales and shifts a shared curve in time and value, and plays the result as a routine that hands
 * values to a callback. The routine methods all end in detail::PlayCurve, which gets Evaluate and
 * Duration from here.
 */
#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "foundation/FromTo01Curve.h"

namespace OrvAsset {

// curve(speed * time) * weight + offset, played over 1 / speed seconds.
struct WeightCurve {
    // Plain assignment shares this curve between structs; Copy goes through
    // AnimationCurveExtension instead. The brace lists below fill the fields by position, so their
    // order matters.
    std::shared_ptr<platform::Curve> curve;
    float speed = 1.0f;
    float weight = 1.0f;
    float offset = 0.0f;

    static WeightCurve Default() { return {FromTo01Curve::Default().curve, 1.0f, 1.0f, 0.0f}; }
    static WeightCurve DefaultLinear() { return {FromTo01Curve::DefaultLinear().curve, 1.0f, 1.0f, 0.0f}; }

    WeightCurve Copy() const { return {AnimationCurveExtension::Copy(curve), speed, weight, offset}; }
    WeightCurve Clone() const { return Copy(); }

    // With speed 2, weight 3 and offset 1, time 0.25 reads the curve at 0.5; a curve value of 0.5
    // there gives 2.5. Without a curve the result is the offset.
    float Evaluate(float time) const {
        return curve ? curve->Evaluate(speed * time) * weight + offset : offset;
    }
    // 1 / speed, or 1 for a speed of 0.
    float Duration() const { return speed == 0.0f ? 1.0f : 1.0f / speed; }

    // B must be exactly bool, or a captureless lambda passed first could convert to bool and match
    // this overload.
    template <std::same_as<bool> B, class F>
    platform::Routine Routine(B scaled, F action, std::function<void()> onEnd = {}) const {
        // Later changes to this struct's fields do not reach valueAt, though the curve object is
        // still shared.
        const WeightCurve self = *this;
        auto valueAt = [self](float time) { return self.Evaluate(time); };
        return detail::PlayCurve(valueAt, Duration(), scaled, std::move(action), std::move(onEnd));
    }
    template <class F> platform::Routine Routine(F action, std::function<void()> onEnd = {}) const {
        return Routine(true, std::move(action), std::move(onEnd));
    }
    template <class F> platform::Routine UnscaledRoutine(F action, std::function<void()> onEnd = {}) const {
        return Routine(false, std::move(action), std::move(onEnd));
    }
};

} // namespace OrvAsset
