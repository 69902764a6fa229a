/*
 * Turns playing time into a frame number and the frame number into a sprite for the subclass to
 * show. Play resets the position, Update advances it, and both go through GetFrame and
 * UpdateSprite, which touches the target only when the frame or a property changed. Stop restores
 * the sprite saved before the first frame.
 */
#include "foundation/SpriteAnimationBase.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

#include "platform/scene/Time.h"

namespace OrvAsset {

namespace {
bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), FLT_MIN * 8.0f);
}
// Converting NaN or an out-of-range float to int is undefined, so NaN becomes 0 and large values
// saturate.
int Truncate(float p) {
    if (!(p == p)) return 0;
    if (p >= float(INT_MAX)) return INT_MAX;
    if (p <= float(INT_MIN)) return INT_MIN;
    return static_cast<int>(p);
}
} // namespace

float SpriteAnimationBase::FrameCount() const {
    return static_cast<float>(ListCount());
}

float SpriteAnimationBase::Length() const {
    if (Approximately(framePerSecond_, 0.0f)) return 0.0f;
    return FrameCount() / framePerSecond_;
}

bool SpriteAnimationBase::IsLastFrame() const {
    const int count = ListCount();
    return count == 0 || Frame == count - 1;
}

float SpriteAnimationBase::Ratio() const {
    const int count = ListCount();
    if (count == 0) return 0.0f;
    if (!markDynamicFrame_) return FrameTime / Length();
    const float n = static_cast<float>(count);
    // Here FrameTime counts frames, so 13 with 8 frames wraps to 5 and the ratio is 0.625.
    const float wrapped = std::clamp(FrameTime - std::floor(FrameTime / n) * n, 0.0f, n);
    return wrapped / n;
}

int SpriteAnimationBase::GetFrame(float time) const {
    const float p = markDynamicFrame_ ? time : time * framePerSecond_;
    const int i = Truncate(p);
    // At least 1, so an empty list cannot cause a modulo by zero. At 12 frames per second, time 1
    // gives 12; with 8 frames LOOP yields 4 and CLAMP 7.
    const int n = std::max(ListCount(), 1);
    switch (wrapMode_) {
    case WrapModeType::LOOP: return i % n;
    case WrapModeType::CLAMP: return std::min(i, n - 1);
    }
    return i;
}

platform::SpritePtr SpriteAnimationBase::GetSprite(int frame) const {
    if (frame < 0) return nullptr;
    int s = frame;
    if (useCustomIndices_) {
        if (frame >= IndicesCount()) return nullptr;
        s = indices_[static_cast<size_t>(frame)];
        if (s < 0) return nullptr;
    }
    if (s >= SpriteCount()) return nullptr;
    // Mirroring comes after the custom index lookup: of 5 sprites, index 1 becomes 3 in reverse.
    const int index = playDirection_ == PlayDirection::FORWARD ? s : SpriteCount() - 1 - s;
    return sprites_[static_cast<size_t>(index)];
}

void SpriteAnimationBase::UpdateSprite(int frame) {
    if (!defaultSpriteSet_) {
        defaultSprite_ = GetSprite();
        defaultSpriteSet_ = true;
    }
    Frame = frame;
    if (frame != lastFrame_) {
        lastFrame_ = frame;
        onFrame_.Invoke(frame);
        // Cleared after the listeners ran, because the GetSprite below already picks up sprites
        // they swapped in.
        updated_ = false;
        SetSprite(GetSprite(frame));
    } else if (updated_) {
        updated_ = false;
        SetSprite(GetSprite(frame));
    }
}

void SpriteAnimationBase::Play(float time, float duration, PlayDirection direction) {
    playDirection_ = direction;
    time_ = time;
    playDuration_ = duration;
    FrameTime = time;
    // No ordinary frame is -1, so the first frame is drawn and reported even when replaying.
    lastFrame_ = -1;
    Frame = 0;
    UpdateSprite(GetFrame(time));
    IsPlaying = true;
    onPlay_.Invoke();
}

void SpriteAnimationBase::Play(float time, PlayDirection direction) {
    // Looping only removes the end time; wrapMode_ decides which frames are shown.
    Play(time, loop_ ? FLT_MAX : Length(), direction);
}

void SpriteAnimationBase::Simulate(float time, PlayDirection direction) {
    if (time <= Length() || loop_) {
        playDirection_ = direction;
        FrameTime = time;
        // If the animation is also playing, the next unpaused Update reaches this zero duration
        // and stops it.
        playDuration_ = 0.0f;
        UpdateSprite(GetFrame(time));
    } else {
        Stop();
    }
}

void SpriteAnimationBase::Stop() {
    SetSprite(defaultSprite_);
    IsPlaying = false;
    onStop_.Invoke();
}

void SpriteAnimationBase::SetProperties(const SpriteAnimationBase& other) {
    sprites_ = other.sprites_;
    framePerSecond_ = other.framePerSecond_;
    useCustomIndices_ = other.useCustomIndices_;
    indices_ = other.indices_;
    loop_ = other.loop_;
    playOnEnable_ = other.playOnEnable_;
    wrapMode_ = other.wrapMode_;
    // The time source flags and the playback position stay this object's own.
    updated_ = true;
}

void SpriteAnimationBase::OnEnable() {
    if (playOnEnable_) Play(InitialTime, PlayDirection::FORWARD);
}

void SpriteAnimationBase::OnDisable() {
    if (playOnEnable_) Stop();
}

void SpriteAnimationBase::Update() {
    if (!IsPlaying || IsPaused) return;
    const float delta = useUnscaledTime_ ? platform::Time::UnscaledDeltaTime() : platform::Time::DeltaTime();
    time_ += delta;
    float position;
    if (useGlobalTime_) {
        position = useUnscaledTime_ ? platform::Time::UnscaledTime() : platform::Time::ScaledTime();
    } else if (markDynamicFrame_) {
        position = FrameTime + delta * framePerSecond_;
    } else {
        position = time_;
    }
    FrameTime = position;
    UpdateSprite(GetFrame(position));
    // The duration is an end position on time_, not a span: Play(0.5, 2, direction) stops after
    // 1.5 seconds. It is checked against time_ even when the frames follow global time.
    if (time_ >= playDuration_) Stop();
}

} // namespace OrvAsset
