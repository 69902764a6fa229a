#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/EnabledList.h"

namespace platform {

// Stands in for a particle effect: no particles are simulated, only whether and how long it plays.
// A system that does not loop stops by itself once its duration of game time has passed.
class ParticleSystem : public Component, public EnabledListSlot {
public:
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Restarts from the beginning when already playing. withChildren also plays the systems below.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    bool IsPlaying() const { return playing_; }
    // Seconds of game time since the last Play (frozen once stopped).
    float Time() const;
    // How often Play was called on this system, for tests and the back ends.
    int PlayCount() const { return playCount_; }
    // Whether a playing system gives off new particles; off, it keeps playing without any.
    bool EmissionEnabled() const { return emissionEnabled_; }
    void SetEmissionEnabled(bool enabled) { emissionEnabled_ = enabled; }

    // The systems enabled on active objects, in the order they became so.
    static const std::vector<ParticleSystem*>& Drawn();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ForEach(bool withChildren, void (ParticleSystem::*action)());
    void PlaySelf();
    void StopSelf();
    // A looping system has nothing to do in a frame: it leaves the update pass and reads its time off the
    // clock. Only a playing system that ends by itself is called each frame.
    void FollowClock();
    void KeepTime();

    float duration_ = 5.0f;
    bool loop_ = true;
    bool playOnAwake_ = true;
    bool playing_ = false;
    float time_ = 0.0f;
    // The clock's scaled time at the last Play, while a looping system plays off the update pass.
    float playedAt_ = 0.0f;
    bool onClock_ = false;
    int playCount_ = 0;
    bool emissionEnabled_ = true;
};

} // namespace platform
