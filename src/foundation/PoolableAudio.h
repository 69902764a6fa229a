#pragma once

#include <string>
#include <string_view>

#include "foundation/Poolable.h"
#include "foundation/SafeCoroutine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/audio/AudioSource.h"

namespace OrvAsset {

// A pooled sound player: busy from Play until its sound ends or Stop. It watches its own source each
// frame instead of running a routine, so a play with warm pools allocates nothing.
class PoolableAudio : public platform::Component, public Poolable {
public:
    bool IsUsing() const override { return isUsing_; }
    const platform::AudioClipPtr& Clip() const { return clip_; }
    void SetClip(platform::AudioClipPtr clip) { clip_ = std::move(clip); }
    const std::string& Key() const { return key_; }
    // Assigned in place: the key's buffer is kept from play to play.
    void SetKey(std::string_view key) { key_.assign(key); }

    // A one-shot sound frees the player when its source has stopped (the sound runs on real time,
    // so neither a pause of the game nor slow motion holds the player); a looping one stays busy
    // until Stop. No clip: nothing happens.
    void Play(platform::AudioClipPtr clip, float volume = 1.0f, float preTime = 0.0f,
              float delayedTime = 0.0f, bool loop = false);
    void Stop();
    void Pause();
    void Resume();

    platform::AudioSource* Source();

protected:
    // A one-shot play ends once its source has stopped.
    void Update() override;

private:
    platform::Ref<platform::AudioSource> source_;
    platform::AudioClipPtr clip_;
    std::string key_;
    bool isUsing_ = false;
    bool endsByItself_ = false;
    bool paused_ = false;
};

} // namespace OrvAsset
