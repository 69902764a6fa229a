/*
 * Tracks one use of a pooled animation: Play shows the object and stores the callback, and Stop or
 * the clip's OnFinish event ends the use through Finish.
 */
#include "shell/widgets/PoolableAnimator.h"

#include <utility>

#include "platform/animation/AnimationEvents.h"
#include "platform/scene/GameObject.h"

PoolableAnimator::PoolableAnimator() {
    // A static local is initialised once, so the first instance registers OnFinish for the whole
    // class and later ones skip it.
    static const bool registered =
        (platform::AnimationEvents::Register<PoolableAnimator>().Method("OnFinish", &PoolableAnimator::OnFinish), true);
    (void)registered;
}

void PoolableAnimator::Play(Callback callback) {
    GetGameObject().SetActive(true);
    if (platform::Animator* machine = animator.Get()) machine->SetEnabled(true);
    // Playing again while busy replaces the earlier callback without running it.
    onFinish = std::move(callback);
    isUsing = true;
}

void PoolableAnimator::Play(std::string_view stateName, Callback callback) {
    // Goes first so that the object is active and its state machine enabled when the state is
    // requested.
    Play(std::move(callback));
    if (platform::Animator* machine = animator.Get()) machine->Play(stateName);
}

void PoolableAnimator::Play(int stateHash, Callback callback) {
    Play(std::move(callback));
    if (platform::Animator* machine = animator.Get()) machine->Play(stateHash);
}

void PoolableAnimator::Stop() {
    if (platform::Animator* machine = animator.Get()) machine->SetEnabled(false);
    Finish();
}

void PoolableAnimator::OnFinish() { Finish(); }

void PoolableAnimator::Finish() {
    // Taken out before the call, so a callback that plays the item again keeps its new one.
    Callback callback = std::exchange(onFinish, nullptr);
    isUsing = false;
    if (callback) callback();
}
