/*
 * Runs a clip as a timer over one still picture: Play restarts the clock, and Update adds unscaled
 * time until the length has passed.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/render/Sprite.h"
#include "platform/scene/Time.h"

namespace platform {

void VideoPlayer::SetClip(VideoClipPtr clip) {
    Stop();
    clip_ = std::move(clip);
    prepared_ = false;
}

void VideoPlayer::Play() {
    if (!clip_) return;
    prepared_ = true;
    playing_ = true;
    time_ = 0.0;
    if (targetImage && !clip_->stillSprite.empty()) targetImage->SetSprite(MakeSprite(clip_->stillSprite));
}

void VideoPlayer::Stop() {
    playing_ = false;
    time_ = 0.0;
}

void VideoPlayer::ReleaseTarget() {
    if (targetImage) targetImage->SetSprite(nullptr);
}

void VideoPlayer::Update() {
    if (!playing_ || !clip_) return;
    time_ += Time::UnscaledDeltaTime();
    if (time_ + 1e-6 < clip_->length) return;
    // Cleared before the event, so a listener that calls Play again keeps its new run.
    playing_ = false;
    loopPointReached_.Invoke();
}

}  // namespace platform
