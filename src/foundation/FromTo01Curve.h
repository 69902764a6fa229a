/*
 * Scales a keyframe curve between two values, for a float or a Vector2, and plays the result as a
 * routine. The two backward directions act at different points: Evaluate turns the ratio round for
 * REVERSE, while FromToValue swaps the end values for MIRROR. The shorter Routine and
 * UnscaledRoutine overloads fill in direction and time scale and end in the full Routine, which
 * hands PlayCurve a function from elapsed time to value.
 */
#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "foundation/AnimationCurveExtension.h"
#include "foundation/CurveDirection.h"
#include "foundation/CurveRoutine.h"
#include "platform/math/Curve.h"
#include "platform/math/Vector2.h"

namespace OrvAsset {

namespace detail {

template <class V> V Splat(float v) {
    if constexpr (std::is_same_v<V, float>) {
        return v;
    } else {
        return V{v, v};
    }
}

// start + (end - start) * curve(r), per component; the start without a curve.
template <class V>
V FromToValue(const std::shared_ptr<platform::Curve>& curve, V from, V to, CurveDirection direction,
              float r) {
    // MIRROR keeps the curve's own timing and swaps the ends: from 2 to 10 with a curve reading of
    // 0.25, FORWARD gives 4 and MIRROR gives 8.
    const V start = direction == CurveDirection::MIRROR ? to : from;
    const V end = direction == CurveDirection::MIRROR ? from : to;
    if (!curve) return start;
    // The curve's reading is not clamped here, so a curve that overshoots 1 carries the value past
    // the end.
    return start + (end - start) * curve->Evaluate(r);
}

} // namespace detail

// A keyframe curve between two values, played over a ratio of 0 .. 1 (routines take a duration).
// Copies share the keyframe curve until Copy.
template <class V> struct FromTo01CurveOf {
    std::shared_ptr<platform::Curve> curve;
    V from{};
    V to{};

    // Both ends are equal, so their difference cancels the curve and the result is V{} whatever
    // the ratio.
    static FromTo01CurveOf None() { return {Ease(1, 1), V{}, V{}}; }
    static FromTo01CurveOf Default() { return {Ease(0, 1), V{}, detail::Splat<V>(1)}; }
    static FromTo01CurveOf DefaultLinear() { return {Line(), V{}, detail::Splat<V>(1)}; }
    static FromTo01CurveOf DefaultLinearReverse() { return {Line(), detail::Splat<V>(1), V{}}; }

    FromTo01CurveOf Copy() const { return {AnimationCurveExtension::Copy(curve), from, to}; }
    FromTo01CurveOf Clone() const { return Copy(); }

    V Evaluate(float ratio) const { return Evaluate(CurveDirection::FORWARD, ratio); }
    V Evaluate(CurveDirection direction, float ratio) const {
        // REVERSE at ratio 0.25 reads the curve at 0.75, so an ease-in is played backwards as
        // well.
        return detail::FromToValue(curve, from, to, direction,
                                   direction == CurveDirection::REVERSE ? 1.0f - ratio : ratio);
    }

    // action: a one-value action (value) or a two-value action (ratio, value). Game time unless
    // scaled is false; onEnd runs once after the last value.
    template <std::same_as<bool> B, class F>
    platform::Routine Routine(CurveDirection direction, float duration, B scaled, F action,
                              std::function<void()> onEnd = {}) const {
        // The routine works on its own copy of the ends and the curve pointer, so this object may
        // change or go away during play; edits to the shared keyframes still show.
        const FromTo01CurveOf self = *this;
        auto valueAt = [self, direction, duration](float time) {
            // A duration of 0 or less counts as finished, which also avoids dividing by zero;
            // REVERSE then turns the 1 into 0, its own end.
            return self.Evaluate(direction, duration > 0.0f ? time / duration : 1.0f);
        };
        return detail::PlayCurve(valueAt, duration, scaled, std::move(action), std::move(onEnd));
    }
    template <class F>
    platform::Routine Routine(float duration, F action, std::function<void()> onEnd = {}) const {
        return Routine(CurveDirection::FORWARD, duration, true, std::move(action), std::move(onEnd));
    }
    // The same_as<bool> constraint on the full overload keeps an action in third place from being
    // taken for the scaled flag.
    template <class F>
    platform::Routine Routine(CurveDirection direction, float duration, F action,
                              std::function<void()> onEnd = {}) const {
        return Routine(direction, duration, true, std::move(action), std::move(onEnd));
    }
    template <class F>
    platform::Routine UnscaledRoutine(float duration, F action, std::function<void()> onEnd = {}) const {
        return Routine(CurveDirection::FORWARD, duration, false, std::move(action), std::move(onEnd));
    }
    template <class F>
    platform::Routine UnscaledRoutine(CurveDirection direction, float duration, F action,
                                      std::function<void()> onEnd = {}) const {
        return Routine(direction, duration, false, std::move(action), std::move(onEnd));
    }

private:
    static std::shared_ptr<platform::Curve> Ease(float v0, float v1) {
        return std::make_shared<platform::Curve>(platform::Curve::EaseInOut(0, v0, 1, v1));
    }
    static std::shared_ptr<platform::Curve> Line() {
        return std::make_shared<platform::Curve>(platform::Curve::Linear(0, 0, 1, 1));
    }
};

using FromTo01Curve = FromTo01CurveOf<float>;
using FromTo01Curve2 = FromTo01CurveOf<platform::Vector2>;

} // namespace OrvAsset
