/*
 * Runs a particle effect for its duration and reports the end through a callback. A play raises
 * isUsing_ and starts PlayRoutine (plain Play only when given a callback), which waits and then
 * calls Stop; Stop halts the particles, fires onEnd and frees the item. The plays_ count ties a
 * routine to the play that started it.
 */
#include "foundation/PoolableParticle.h"

#include "foundation/ShellServices.h"
#include "platform/scene/GameObject.h"

namespace OrvAsset {

float PoolableParticle::Duration() const {
    if (overrideDuration_) return duration_;
    const platform::ParticleSystem* system = particleSystem_.Get();
    return system ? system->Duration() : 0.0f;
}

void PoolableParticle::Play(Action onEnd) {
    onEnd_ = std::move(onEnd);
    // Without a particle system the play ends at once: Stop still calls onEnd, so a caller
    // counting on it is not left hanging.
    if (!particleSystem_) {
        Stop();
        return;
    }
    GetGameObject().SetActive(true);
    isUsing_ = true;
    ++plays_;
    if (onEnd_) routine_ = ShellServices::Main(PlayRoutine(this, Duration(), After::Nothing, plays_));
}

void PoolableParticle::PlayAndOff(Action onEnd) {
    PlayWith(std::move(onEnd), After::Off);
}

void PoolableParticle::PlayAndDestroy(Action onEnd) {
    PlayWith(std::move(onEnd), After::Destroy);
}

void PoolableParticle::PlayWith(Action onEnd, After after) {
    onEnd_ = std::move(onEnd);
    if (!particleSystem_) {
        Stop();
        if (after == After::Off) GetGameObject().SetActive(false);
        if (after == After::Destroy) platform::Object::Destroy(&GetGameObject());
        return;
    }
    GetGameObject().SetActive(true);
    isUsing_ = true;
    ++plays_;
    // Not kept: Stop does not end this routine.
    ShellServices::Main(PlayRoutine(this, Duration(), after, plays_));
}

platform::Routine PoolableParticle::PlayRoutine(platform::Ref<PoolableParticle> self, float time,
                                                After after, unsigned play) {
    if (self) {
        if (platform::ParticleSystem* system = self->particleSystem_.Get()) system->Play(true);
    }
    if (time > 0.0f) co_await platform::WaitForSeconds{time};
    // Released and handed out again meanwhile: the new holder's play is not ended by this one.
    if (!self || self->plays_ != play) co_return;
    // After a plain Play this handle names the running routine itself, so it is dropped before
    // Stop could stop its own caller.
    self->routine_ = {};
    self->Stop();
    // The callback run by Stop may have destroyed the effect.
    if (!self) co_return;
    if (after == After::Off) self->GetGameObject().SetActive(false);
    if (after == After::Destroy) platform::Object::Destroy(&self->GetGameObject());
}

void PoolableParticle::Stop() {
    if (platform::ParticleSystem* system = particleSystem_.Get()) system->Stop();
    if (routine_) routine_.Stop();
    routine_ = {};
    Action onEnd = onEnd_;
    if (onEnd) onEnd();
    onEnd_ = nullptr;
    isUsing_ = false;
}

} // namespace OrvAsset
