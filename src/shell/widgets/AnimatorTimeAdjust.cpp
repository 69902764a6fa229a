/*
 * Starts an animator state at a phase computed from the real-time clock each time the component is
 * enabled, and switches the animator off with it. The clip's length is read once, in Awake.
 */
#include "shell/widgets/AnimatorTimeAdjust.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

void AnimatorTimeAdjust::Awake() {
    animator = GetGameObject().GetComponent<platform::Animator>();
    duration = clip ? clip->length : 0.0f;
}

void AnimatorTimeAdjust::OnEnable() {
    platform::Animator* machine = animator.Get();
    if (machine == nullptr) return;
    machine->SetEnabled(true);
    const float now = platform::Time::RealtimeSinceStartup();
    float r = now;
    if (duration > 0.0f) {
        // Keeps only the fraction of the current pass: at 7.5 seconds with a 2 second clip, 3.75
        // passes give 0.75.
        const float passes = now / duration;
        r = std::clamp(passes - std::floor(passes), 0.0f, 1.0f);
    }
    machine->Play(stateName, -1, timeOffset + r);
}

void AnimatorTimeAdjust::OnDisable() {
    if (platform::Animator* machine = animator.Get()) machine->SetEnabled(false);
}
