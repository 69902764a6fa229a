#pragma once

#include <functional>

#include "foundation/Poolable.h"
#include "foundation/SafeCoroutine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace OrvAsset {

// A pooled particle effect: busy from Play until Stop (which the play routines call at the end).
// Its routines run on the application's main object and leave a destroyed effect alone.
class PoolableParticle : public platform::Component, public Poolable {
public:
    using Action = std::function<void()>;

    bool IsUsing() const override { return isUsing_; }
    platform::ParticleSystem* GetParticleSystem() const { return particleSystem_.Get(); }
    void SetParticleSystem(platform::ParticleSystem* system) { particleSystem_ = system; }
    bool OverrideDuration() const { return overrideDuration_; }
    void SetOverrideDuration(bool value) { overrideDuration_ = value; }
    void SetDuration(float seconds) { duration_ = seconds; }
    float Duration() const;

    // Without onEnd no routine runs: the effect plays by its own play-on-awake and stays busy until Stop.
    void Play(Action onEnd = {});
    // Play, then deactivate (or destroy) the object at the end; onEnd is optional.
    void PlayAndOff(Action onEnd = {});
    void PlayAndDestroy(Action onEnd = {});
    // Calls the stored onEnd while the item still counts as busy.
    void Stop();

private:
    enum class After { Nothing, Off, Destroy };
    void PlayWith(Action onEnd, After after);
    static platform::Routine PlayRoutine(platform::Ref<PoolableParticle> self, float time, After after, unsigned play);

    platform::Ref<platform::ParticleSystem> particleSystem_;
    bool overrideDuration_ = false;
    float duration_ = 0.0f;
    bool isUsing_ = false;
    // Counts the plays: a routine of an earlier play leaves the effect alone once it is played again.
    unsigned plays_ = 0;
    SafeCoroutine routine_;
    Action onEnd_;
};

} // namespace OrvAsset
