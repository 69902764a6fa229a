#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/render/Sprite.h"

namespace OrvAsset {

enum class PlayDirection : int32_t { FORWARD = 0, REVERSE = 1 };
enum class WrapModeType : int32_t { CLAMP = 0, LOOP = 1 };

// Flips through a list of sprites at a fixed frame rate. Subclasses say where the sprite goes.
// REVERSE only mirrors the sprite order: frame numbers and OnFrame stay in forward numbering.
class SpriteAnimationBase : public platform::Component {
public:
    const std::vector<platform::SpritePtr>& Sprites() const { return sprites_; }
    // A list handed over by copy goes into the room the animation's list already has (an effect swaps
    // its entity's frames out and back on every use).
    void SetSprites(const std::vector<platform::SpritePtr>& sprites) {
        sprites_ = sprites;
        updated_ = true;
    }
    void SetSprites(std::vector<platform::SpritePtr>&& sprites) {
        sprites_ = std::move(sprites);
        updated_ = true;
    }
    float FramePerSecond() const { return framePerSecond_; }
    // At least 0.1 (also for a rate that is not a number).
    void SetFramePerSecond(float fps) {
        framePerSecond_ = fps > 0.1f ? fps : 0.1f;
        updated_ = true;
    }
    bool UseUnscaledTime() const { return useUnscaledTime_; }
    void SetUseUnscaledTime(bool v) {
        useUnscaledTime_ = v;
        updated_ = true;
    }
    bool UseGlobalTime() const { return useGlobalTime_; }
    void SetUseGlobalTime(bool v) {
        useGlobalTime_ = v;
        updated_ = true;
    }
    // Counts the frame position in frames (accumulated at the current rate) instead of seconds,
    // so a rate change takes effect from the current frame on.
    bool MarkDynamicFrame() const { return markDynamicFrame_; }
    void SetMarkDynamicFrame(bool v) {
        markDynamicFrame_ = v;
        updated_ = true;
    }
    bool UseCustomIndices() const { return useCustomIndices_; }
    void SetUseCustomIndices(bool v) {
        useCustomIndices_ = v;
        updated_ = true;
    }
    const std::vector<int>& Indices() const { return indices_; }
    void SetIndices(std::vector<int> indices) {
        indices_ = std::move(indices);
        updated_ = true;
    }
    bool Loop() const { return loop_; }
    void SetLoop(bool v) {
        loop_ = v;
        updated_ = true;
    }
    bool PlayOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool v) {
        playOnEnable_ = v;
        updated_ = true;
    }
    WrapModeType WrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapModeType v) {
        wrapMode_ = v;
        updated_ = true;
    }

    float InitialTime = 0.0f;
    int Frame = 0;
    float FrameTime = 0.0f;
    bool IsPlaying = false;
    bool IsPaused = false;

    platform::Event<>& OnPlay() { return onPlay_; }
    platform::Event<>& OnStop() { return onStop_; }
    platform::Event<int>& OnFrame() { return onFrame_; }

    float FrameCount() const;
    int SpriteCount() const { return static_cast<int>(sprites_.size()); }
    int IndicesCount() const { return static_cast<int>(indices_.size()); }
    // Seconds; 0 at a frame rate of about 0.
    float Length() const;
    bool IsLastFrame() const;
    float Ratio() const;

    void Play(float time = 0.0f, PlayDirection direction = PlayDirection::FORWARD);
    void Play(float time, float duration, PlayDirection direction);
    void Simulate(float time, PlayDirection direction = PlayDirection::FORWARD);
    // Shows the sprite the target had before the first frame.
    void Stop();
    void Pause() { IsPaused = true; }
    void Resume() { IsPaused = false; }
    void SetProperties(const SpriteAnimationBase& other);

    int GetFrame(float time) const;
    void UpdateSprite(int frame);
    platform::SpritePtr GetSprite(int frame) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    virtual platform::SpritePtr GetSprite() = 0;
    virtual void SetSprite(platform::SpritePtr sprite) = 0;

private:
    int ListCount() const { return useCustomIndices_ ? IndicesCount() : SpriteCount(); }

    std::vector<platform::SpritePtr> sprites_;
    float framePerSecond_ = 12.0f;
    bool useUnscaledTime_ = false;
    bool useGlobalTime_ = false;
    bool markDynamicFrame_ = false;
    bool useCustomIndices_ = false;
    std::vector<int> indices_;
    bool loop_ = true;
    bool playOnEnable_ = true;
    WrapModeType wrapMode_ = WrapModeType::LOOP;
    PlayDirection playDirection_ = PlayDirection::FORWARD;
    float time_ = 0.0f;
    float playDuration_ = 0.0f;
    int lastFrame_ = 0;
    bool updated_ = false;
    bool defaultSpriteSet_ = false;
    platform::SpritePtr defaultSprite_;
    platform::Event<> onPlay_;
    platform::Event<> onStop_;
    platform::Event<int> onFrame_;
};

} // namespace OrvAsset
