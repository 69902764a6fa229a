#pragma once

#include "platform/scene/Time.h"

namespace OrvAsset {

// The sample time of a component that loops a curve: the global clock plus its offset, or its own
// time advanced by the frame, on scaled or real time.
inline float NextLoopingTime(float time, bool useGlobalTime, bool unscaled, float timeOffset) {
    if (useGlobalTime) {
        return (unscaled ? platform::Time::UnscaledTime() : platform::Time::ScaledTime()) + timeOffset;
    }
    return time + (unscaled ? platform::Time::UnscaledDeltaTime() : platform::Time::DeltaTime());
}

}  // namespace OrvAsset
