#pragma once

#include <cstdint>

namespace platform {

// The frame loop's clock. Only Engine::Step advances it, so a test or the headless runner drives it
// exactly. Scaled time stops while the time scale is 0; real time always runs. During a fixed step
// DeltaTime is the fixed step and ScaledTime the fixed clock.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);  // negative values are taken as 0
    static float ScaledTime();               // seconds of scaled time since start-up
    static float UnscaledTime();             // seconds of real time since start-up
    static float RealtimeSinceStartup();     // the same clock as UnscaledTime
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static int64_t FrameCount();
    static bool InFixedStep();
};

}  // namespace platform
