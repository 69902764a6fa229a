#pragma once

#include <memory>

#include "platform/animation/AnimatorController.h"
#include "platform/scene/Component.h"

// Poses its object from a clip by time every frame, without a state machine: on the global clock plus
// an offset, or on its own clock from the moment it became active. A frame shows the time computed in
// the frame before.
class SimpleAnimation : public platform::Component {
public:
    std::shared_ptr<const platform::AnimationClip> animationClip;
    bool useGlobalTime = false;
    bool ignoreTimescale = false;
    float timeOffset = 0.0f;
    bool isValid = false;
    float time = 0.0f;

    float TimeOffset() const { return timeOffset; }
    void SetTimeOffset(float value) { timeOffset = value; }
    void Refresh();

protected:
    void OnEnable() override { time = 0.0f; }
    void Start() override;
    void Update() override { Refresh(); }
};

// Poses its object from a clip at the global clock plus an offset, so every copy shows the same pose.
class SyncAnimation : public platform::Component {
public:
    std::shared_ptr<const platform::AnimationClip> animationClip;
    float offset = 0.0f;
    bool ignoreTimescale = false;
    bool isValid = false;

    void Refresh();

protected:
    void Start() override { isValid = animationClip != nullptr; }
    void Update() override { Refresh(); }
};
