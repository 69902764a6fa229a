#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/video/VideoClip.h"

namespace platform {

// Plays a clip into an interface image on real time: the still shows from the start of the play, and
// the loop point is reached (its event raised once) when the clip's length has passed. A player
// without a clip plays nothing and never reaches it.
class VideoPlayer : public Component {
public:
    // Authored: where the picture shows.
    Ref<Image> targetImage;

    const VideoClipPtr& Clip() const { return clip_; }
    void SetClip(VideoClipPtr clip);
    // Nothing to decode: the still waits for the play.
    void Prepare() { prepared_ = clip_ != nullptr; }
    bool IsPrepared() const { return prepared_; }
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Seconds played.
    double Time() const { return time_; }
    // No audio track to set a volume on.
    bool CanSetDirectAudioVolume() const { return false; }
    // Clears the picture, so no stale frame shows.
    void ReleaseTarget();

    Event<>& LoopPointReached() { return loopPointReached_; }

protected:
    void Update() override;

private:
    VideoClipPtr clip_;
    bool prepared_ = false;
    bool playing_ = false;
    double time_ = 0.0;
    Event<> loopPointReached_;
};

}  // namespace platform
