#pragma once

#include <memory>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// Starts a state of its object's state machine at the point the real clock gives, so copies made or
// shown at different moments run in step.
class AnimatorTimeAdjust : public platform::Component {
public:
    std::string stateName;
    std::shared_ptr<const platform::AnimationClip> clip;
    float timeOffset = 0.0f;
    platform::Ref<platform::Animator> animator;
    float duration = 0.0f;

    float TimeOffset() const { return timeOffset; }
    void SetTimeOffset(float value) { timeOffset = value; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
