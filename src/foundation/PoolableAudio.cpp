/*
 * Plays one clip through the object's audio source and keeps the busy flag that a pool reads. Play
 * marks the item busy and starts the source, Update calls Stop once a one-shot has fallen silent,
 * and Stop resets the state and switches the object off.
 */
#include "foundation/PoolableAudio.h"

#include "platform/scene/GameObject.h"

namespace OrvAsset {

platform::AudioSource* PoolableAudio::Source() {
    // Looked up on first use, and again if the held source has been destroyed.
    if (!source_) source_ = GetComponent<platform::AudioSource>();
    return source_.Get();
}

void PoolableAudio::Play(platform::AudioClipPtr clip, float volume, float preTime, float delayedTime,
                         bool loop) {
    if (!clip) return;
    isUsing_ = true;
    paused_ = false;
    endsByItself_ = !loop;
    GetGameObject().SetActive(true);
    if (platform::AudioSource* source = Source()) {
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
    clip_ = std::move(clip);
}

void PoolableAudio::Update() {
    // A paused source is not playing either: without the paused_ test a paused one-shot would be
    // stopped here and lose its clip.
    if (!isUsing_ || !endsByItself_ || paused_) return;
    platform::AudioSource* source = source_.Get();
    if (source == nullptr || !source->IsPlaying()) Stop();
}

void PoolableAudio::Stop() {
    if (platform::AudioSource* source = Source()) {
        source->Stop();
        source->SetClip(nullptr);
        source->SetLoop(false);
    }
    isUsing_ = false;
    paused_ = false;
    endsByItself_ = false;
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
