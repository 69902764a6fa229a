#include "foundation/PoolableAudio.h"

#include "foundation/ShellServices.h"
#include "platform/scene/GameObject.h"

namespace OrvAsset {

platform::AudioSource* PoolableAudio::Source() {
    if (!source_) source_ = GetComponent<platform::AudioSource>();
    return source_.Get();
}

void PoolableAudio::Play(platform::AudioClipPtr clip, float volume, float preTime, float delayedTime,
                         bool loop) {
    if (!clip) return;
    isUsing_ = true;
    paused_ = false;
    GetGameObject().SetActive(true);
    if (routine_) routine_.Stop();
    routine_ = ShellServices::Main(PlayRoutine(this, std::move(clip), volume, preTime, delayedTime, loop));
}

platform::Routine PoolableAudio::PlayRoutine(platform::Ref<PoolableAudio> self, platform::AudioClipPtr clip,
                                             float volume, float preTime, float delayedTime, bool loop) {
    if (!self) co_return;
    self->clip_ = clip;
    if (platform::AudioSource* source = self->Source()) {
        source->SetClip(clip);
        source->SetVolume(volume);
        source->SetLoop(loop);
        if (source->IsPlaying()) {
            source->Stop();
            source->SetTime(preTime);
        } else {
            source->SetTime(0.0f);
        }
        if (delayedTime > 0.0f) {
            source->PlayDelayed(delayedTime);
        } else {
            source->Play();
        }
    }
    if (loop) co_return;
    co_await platform::WaitUntil{[self] {
        if (!self) return true;
        platform::AudioSource* source = self->source_.Get();
        return source == nullptr || (!self->paused_ && !source->IsPlaying());
    }};
    if (self) self->Stop();
}

void PoolableAudio::Stop() {
    if (platform::AudioSource* source = Source()) {
        source->Stop();
        source->SetClip(nullptr);
        source->SetLoop(false);
    }
    isUsing_ = false;
    paused_ = false;
    clip_ = nullptr;
    key_.clear();
    GetGameObject().SetActive(false);
}

void PoolableAudio::Pause() {
    paused_ = true;
    if (platform::AudioSource* source = Source()) source->Pause();
}

void PoolableAudio::Resume() {
    paused_ = false;
    if (platform::AudioSource* source = Source()) source->UnPause();
}

} // namespace OrvAsset
