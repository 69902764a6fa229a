/*
 * Plays the same from-to curve as FromTo01CurveOf, but takes a time in seconds and carries the
 * duration itself. Evaluate turns the time into a ratio and leaves the blending and MIRROR to
 * FromToValue. The Routine overloads all lead to the one with an explicit scaled flag, which
 * passes the stored duration to PlayCurve.
 */
#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "foundation/FromTo01Curve.h"

namespace OrvAsset {

// A keyframe curve between two values played over its own duration in seconds.
template <class V> struct FromToCurveOf {
    std::shared_ptr<platform::Curve> curve;
    V from{};
    V to{};
    float duration = 1.0f;

    static FromToCurveOf None() { return Of(FromTo01CurveOf<V>::None()); }
    static FromToCurveOf Default() { return Of(FromTo01CurveOf<V>::Default()); }
    static FromToCurveOf DefaultLinear() { return Of(FromTo01CurveOf<V>::DefaultLinear()); }
    static FromToCurveOf DefaultLinearReverse() { return Of(FromTo01CurveOf<V>::DefaultLinearReverse()); }

    // Gives the copy keyframes of its own; plain assignment would share them with this curve.
    FromToCurveOf Copy() const { return {AnimationCurveExtension::Copy(curve), from, to, duration}; }
    FromToCurveOf Clone() const { return Copy(); }

    V Evaluate(float time) const { return Evaluate(CurveDirection::FORWARD, time); }
    // A duration of 0 or less reads the end state in every direction.
    V Evaluate(CurveDirection direction, float time) const {
        float r;
        if (duration <= 0.0f) {
            // REVERSE finishes at the curve's beginning, so its end state lies at ratio 0.
            r = direction == CurveDirection::REVERSE ? 0.0f : 1.0f;
        } else {
            // With a duration of 2, time 0.5 gives 0.25, or 0.75 in REVERSE. Time 3 gives 1.5:
            // nothing is clamped here, and the curve decides what lies beyond its last key.
            r = time / duration;
            if (direction == CurveDirection::REVERSE) r = 1.0f - r;
        }
        return detail::FromToValue(curve, from, to, direction, r);
    }

    template <std::same_as<bool> B, class F>
    platform::Routine Routine(CurveDirection direction, B scaled, F action,
                              std::function<void()> onEnd = {}) const {
        // Captured by value, so the running routine does not depend on this object staying alive.
        const FromToCurveOf self = *this;
        auto valueAt = [self, direction](float time) { return self.Evaluate(direction, time); };
        return detail::PlayCurve(valueAt, duration, scaled, std::move(action), std::move(onEnd));
    }
    template <class F> platform::Routine Routine(F action, std::function<void()> onEnd = {}) const {
        return Routine(CurveDirection::FORWARD, true, std::move(action), std::move(onEnd));
    }
    template <class F>
    platform::Routine Routine(CurveDirection direction, F action, std::function<void()> onEnd = {}) const {
        return Routine(direction, true, std::move(action), std::move(onEnd));
    }
    template <class F> platform::Routine UnscaledRoutine(F action, std::function<void()> onEnd = {}) const {
        return Routine(CurveDirection::FORWARD, false, std::move(action), std::move(onEnd));
    }
    template <class F>
    platform::Routine UnscaledRoutine(CurveDirection direction, F action,
                                      std::function<void()> onEnd = {}) const {
        return Routine(direction, false, std::move(action), std::move(onEnd));
    }

private:
    // Sharing the pointer is harmless because each factory call makes a new curve and drops the
    // ratio version at once. The duration starts at 1 second, where time and ratio coincide.
    static FromToCurveOf Of(const FromTo01CurveOf<V>& c) { return {c.curve, c.from, c.to, 1.0f}; }
};

using FromToCurve = FromToCurveOf<float>;
using FromToCurve2 = FromToCurveOf<platform::Vector2>;

} // namespace OrvAsset
