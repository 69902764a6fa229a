/*
 * Static access to the one engine's clock: the getters read its current values, and the two
 * setters filter what they store.
 */
#include "platform/Time.h"

#include "platform/Engine.h"

namespace platform {

float Time::DeltaTime() { return Engine::Instance().clock_.deltaTime; }
float Time::UnscaledDeltaTime() { return Engine::Instance().clock_.unscaledDeltaTime; }
float Time::TimeScale() { return Engine::Instance().clock_.timeScale; }
// Zero, negative and NaN scales all store zero, so scaled time can stop but not run backwards.
void Time::SetTimeScale(float scale) { Engine::Instance().clock_.timeScale = scale > 0.0f ? scale : 0.0f; }
float Time::ScaledTime() { return static_cast<float>(Engine::Instance().clock_.scaledTime); }
float Time::UnscaledTime() { return static_cast<float>(Engine::Instance().clock_.unscaledTime); }
float Time::RealtimeSinceStartup() { return UnscaledTime(); }
float Time::FixedDeltaTime() { return Engine::Instance().clock_.fixedDeltaTime; }
// A step that is not positive is ignored and the previous one stays.
void Time::SetFixedDeltaTime(float seconds) {
    if (seconds > 0.0f) Engine::Instance().clock_.fixedDeltaTime = seconds;
}
int64_t Time::FrameCount() { return Engine::Instance().clock_.frameCount; }
bool Time::InFixedStep() { return Engine::Instance().clock_.inFixedStep; }

}  // namespace platform
