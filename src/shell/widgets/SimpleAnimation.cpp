/*
 * Samples a clip onto the object each frame. SimpleAnimation carries its time from frame to frame,
 * while SyncAnimation reads the clock afresh and keeps none.
 */
#include "shell/widgets/SimpleAnimation.h"

#include "foundation/LoopingTime.h"
#include "platform/animation/ClipSampling.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

void SimpleAnimation::Start() {
    // Decided once here; Refresh still checks the clip itself, so clearing it later stops the
    // sampling.
    isValid = animationClip != nullptr;
    Refresh();
}

void SimpleAnimation::Refresh() {
    if (!isValid || !animationClip) return;
    platform::SampleClip(*animationClip, GetGameObject(), time);
    time = OrvAsset::NextLoopingTime(time, useGlobalTime, ignoreTimescale, timeOffset);
}

void SyncAnimation::Refresh() {
    if (!isValid || !animationClip) return;
    const float now = ignoreTimescale ? platform::Time::UnscaledTime() : platform::Time::ScaledTime();
    platform::SampleClip(*animationClip, GetGameObject(), now + offset);
}
