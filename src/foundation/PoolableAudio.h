#pragma once

#include <string>

#include "foundation/Poolable.h"
#include "foundation/SafeCoroutine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/audio/AudioSource.h"

namespace OrvAsset {

// A pooled sound player: busy from Play until its sound ends or Stop. Its routine runs on the
// application's main object, so it outlives whatever asked for the sound.
class PoolableAudio : public platform::Component, public Poolable {
public:
    bool IsUsing() const override { return isUsing_; }
    const platform::AudioClipPtr& Clip() const { return clip_; }
    void SetClip(platform::AudioClipPtr clip) { clip_ = std::move(clip); }
    const std::string& Key() const { return key_; }
    void SetKey(std::string key) { key_ = std::move(key); }

    // A one-shot sound frees the player when its source has stopped (the sound runs on real time,
    // so neither a pause of the game nor slow motion holds the player); a looping one stays busy
    // until Stop. No clip: nothing happens.
    void Play(platform::AudioClipPtr clip, float volume = 1.0f, float preTime = 0.0f,
              float delayedTime = 0.0f, bool loop = false);
    void Stop();
    void Pause();
    void Resume();

    platform::AudioSource* Source();

private:
    static platform::Routine PlayRoutine(platform::Ref<PoolableAudio> self, platform::AudioClipPtr clip,
                                         float volume, float preTime, float delayedTime, bool loop);

    platform::Ref<platform::AudioSource> source_;
    platform::AudioClipPtr clip_;
    std::string key_;
    SafeCoroutine routine_;
    bool isUsing_ = false;
    bool paused_ = false;
};

} // namespace OrvAsset
