#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>

#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"

namespace OrvAsset::detail {

// Calls a one-value action with the value, or a two-value action with (ratio, value).
template <class F, class V> void CallCurveAction(F& action, float ratio, const V& value) {
    if constexpr (std::is_invocable_v<F&, float, const V&>) {
        action(ratio, value);
    } else {
        action(value);
    }
}

template <class F> bool HasAction(const F& action) {
    if constexpr (std::is_pointer_v<F> || std::is_same_v<F, std::nullptr_t>) {
        return action != nullptr;
    } else if constexpr (requires { static_cast<bool>(action); }) {
        return static_cast<bool>(action);
    } else {
        return true;
    }
}

// The shared frame loop of every curve: the value at time 0, then once per frame with the time
// advanced by the frame's delta (clamped to duration), then the end value once more and onEnd. No
// action: nothing at all, not even onEnd. valueAt(t) gives the value at time t of 0 .. duration.
template <class ValueAt, class F>
platform::Routine PlayCurve(ValueAt valueAt, float duration, bool scaled, F action,
                            std::function<void()> onEnd) {
    if (!HasAction(action)) co_return;
    float time = 0.0f;
    while (time < duration) {
        CallCurveAction(action, time / duration, valueAt(time));
        const float delta = scaled ? platform::Time::DeltaTime() : platform::Time::UnscaledDeltaTime();
        time = std::min(time + delta, duration);
        co_await platform::NextFrame{};
    }
    CallCurveAction(action, 1.0f, valueAt(duration));
    if (onEnd) onEnd();
}

} // namespace OrvAsset::detail
