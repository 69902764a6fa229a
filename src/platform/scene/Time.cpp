/*
 * Reads and sets the Engine's clock, taking each value at the moment of the call.
 */
#include "platform/scene/Time.h"

#include "platform/scene/Engine.h"

namespace platform {

// Inside a fixed step the clock reads as the fixed step's, so physics code sees the step it advances by.
float Time::DeltaTime() {
    const auto& clock = Engine::Instance().clock_;
    return clock.inFixedStep ? clock.fixedDeltaTime : clock.deltaTime;
}
// Unlike DeltaTime, this reads the same field inside a fixed step.
float Time::UnscaledDeltaTime() { return Engine::Instance().clock_.unscaledDeltaTime; }
float Time::TimeScale() { return Engine::Instance().clock_.timeScale; }
// A negative or NaN scale fails the comparison and becomes 0, so scaled time can freeze but not
// run backwards.
void Time::SetTimeScale(float scale) { Engine::Instance().clock_.timeScale = scale > 0.0f ? scale : 0.0f; }
float Time::ScaledTime() {
    const auto& clock = Engine::Instance().clock_;
    return static_cast<float>(clock.inFixedStep ? clock.fixedTime : clock.scaledTime);
}
float Time::UnscaledTime() { return static_cast<float>(Engine::Instance().clock_.unscaledTime); }
float Time::RealtimeSinceStartup() { return UnscaledTime(); }
float Time::FixedDeltaTime() { return Engine::Instance().clock_.fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // Zero, negative and NaN steps are ignored, and the previous step length stays.
    if (seconds > 0.0f) Engine::Instance().clock_.fixedDeltaTime = seconds;
}
int64_t Time::FrameCount() { return Engine::Instance().clock_.frameCount; }
bool Time::InFixedStep() { return Engine::Instance().clock_.inFixedStep; }

}  // namespace platform
