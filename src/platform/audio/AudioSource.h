#pragma once

#include "platform/scene/Component.h"
#include "platform/audio/AudioClip.h"

namespace platform {

// Plays one clip at a time. Sound runs on real time: the game's time scale neither slows nor
// pauses it. A clip that does not loop stops by itself at its end.
class AudioSource : public Component {
public:
    const AudioClipPtr& Clip() const { return clip_; }
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    float Volume() const { return volume_; }
    void SetVolume(float volume) { volume_ = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume); }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // Plays from the current play position; nothing without a clip.
    void Play();
    // Plays after the given seconds of real time.
    void PlayDelayed(float delay);
    // Stops and rewinds to 0.
    void Stop();
    void Pause();
    void UnPause();
    // True from Play (a delayed start included) until stopped or the end of a clip that does not
    // loop; false while paused.
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return playing_ && paused_; }
    // The play position in seconds.
    float Time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds < 0.0f ? 0.0f : seconds; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Record(const char* what);

    AudioClipPtr clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool playing_ = false;
    bool paused_ = false;
    float delay_ = 0.0f;
    float time_ = 0.0f;
};

} // namespace platform
