/*
 * Tracks what a source is playing as flags, a remaining delay and a position, and reports changes
 * through AudioOutput. Update moves the position on, so the end of a clip is found by counting
 * time, not by hearing from a back end.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/audio/AudioRecorder.h"

namespace platform {

void AudioSource::Record(const char* what) {
    AudioOutput::Send({GetGameObject().Name(), clip_, what, volume_, loop_, delay_, time_, Handle()});
}

void AudioSource::Play() {
    PlayDelayed(0.0f);
}

void AudioSource::PlayDelayed(float delay) {
    if (!clip_) return;
    playing_ = true;
    paused_ = false;
    delay_ = delay > 0.0f ? delay : 0.0f;
    // A position set at or past the end would finish at once, so it starts over.
    if (clip_->Length() > 0.0f && time_ >= clip_->Length()) time_ = 0.0f;
    Record("play");
}

void AudioSource::Stop() {
    // Recorded before the reset, so the event carries the position reached.
    if (playing_) Record("stop");
    playing_ = false;
    paused_ = false;
    delay_ = 0.0f;
    time_ = 0.0f;
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    Record("pause");
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    Record("resume");
}

void AudioSource::OnDisable() {
    // A source on an inactive object falls silent, as in the engine.
    playing_ = false;
    // The position is kept, unlike in Stop, so a later Play goes on from there.
    paused_ = false;
    delay_ = 0.0f;
}

void AudioSource::Update() {
    if (!playing_ || paused_ || !clip_) return;
    float dt = Time::UnscaledDeltaTime();
    if (delay_ > 0.0f) {
        const float used = dt < delay_ ? dt : delay_;
        delay_ -= used;
        // With 0.1 s of delay left and a 0.25 s frame, the clip advances 0.15 s.
        dt -= used;
        if (delay_ > 0.0f) return;
    }
    time_ += dt;
    const float length = clip_->Length();
    if (time_ < length) return;
    if (loop_ && length > 0.0f) {
        // One step, however far past the end: a far position minus one length can round back to itself.
        time_ = std::fmod(time_, length);
        return;
    }
    time_ = 0.0f;
    playing_ = false;
    Record("end");
}

} // namespace platform
