/*
 * Runs the show and hide transitions of an interface element. Show and Hide set the flags and call
 * the begin hooks in PreShow or PreHide, then start a sequence that plays the sound, sets the
 * first pose, waits for the virtual routine and finishes with the end hook and onEnd. The
 * immediate variants go through the same steps without waiting or sound. The flags decide which
 * requests are accepted, and the stored routine handles let a new transition stop the old one.
 */
#include "foundation/UITransitionComponent.h"

#include <algorithm>

#include "foundation/ShellServices.h"

namespace OrvAsset {

bool UITransitionComponent::IsInteractable() const {
    const platform::CanvasGroup* group = mainCanvasGroup_.Get();
    return group == nullptr || group->Interactable();
}

void UITransitionComponent::SetInteractable(bool value) {
    if (platform::CanvasGroup* group = mainCanvasGroup_.Get()) group->SetInteractable(value);
}

bool UITransitionComponent::BlocksRaycasts() const {
    const platform::CanvasGroup* group = mainCanvasGroup_.Get();
    return group == nullptr || group->BlocksRaycasts();
}

void UITransitionComponent::SetBlocksRaycasts(bool value) {
    if (platform::CanvasGroup* group = mainCanvasGroup_.Get()) group->SetBlocksRaycasts(value);
}

SafeCoroutine UITransitionComponent::StartTransitionRoutine(platform::Routine routine) {
    // Finished handles are dropped here, so the list does not grow with each routine started.
    std::erase_if(transitionRoutines_, [](const SafeCoroutine& r) { return !r || r.IsFinished(); });
    SafeCoroutine handle = ShellServices::Main(std::move(routine));
    transitionRoutines_.push_back(handle);
    return handle;
}

void UITransitionComponent::StopTransition() {
    // The outer sequence is stopped before the routines it waits for, so it is no longer waiting
    // when they stop.
    if (animationRoutine_) animationRoutine_.Stop();
    animationRoutine_ = {};
    // The list is moved to a local first, so the loop does not depend on the member while routines
    // are being stopped.
    auto inner = std::move(transitionRoutines_);
    transitionRoutines_.clear();
    for (SafeCoroutine& routine : inner)
        routine.Stop();
}

void UITransitionComponent::PreShow() {
    // This must come before the flags are set, as the old transition may still be running. The
    // object is activated before the hooks run.
    StopTransition();
    isHiding_ = false;
    // Set when showing begins, not when it ends, so TryShow treats an element that is still
    // appearing as shown.
    isShown_ = true;
    isShowing_ = true;
    SetActive(true);
    OnBeginShow();
    OnShow(0.0f);
}

void UITransitionComponent::PreHide() {
    StopTransition();
    // isShown_ is left alone here and stays true until PostHide, so TryHide during a hide still
    // reaches Hide.
    isShowing_ = false;
    isHiding_ = true;
    OnBeginHide();
    OnHide(0.0f);
}

void UITransitionComponent::PostHide() {
    animationRoutine_ = {};
    if (inactiveAfterHide) SetActive(false);
    // The flags are cleared before OnEndHide, so the hook already sees a hidden element that is
    // not in transition.
    isShown_ = false;
    isHiding_ = false;
    OnEndHide();
}

SafeCoroutine UITransitionComponent::Show(Action onEnd) {
    // When blocking, a request made during a transition is dropped and its onEnd is not called.
    // Otherwise a repeated Show calls onEnd at once and lets the running transition go on, while a
    // Show during a hide interrupts it.
    if (blockWhileTransitioning && IsTransitioning()) return {};
    if (!blockWhileTransitioning && isShowing_) {
        if (onEnd) onEnd();
        return {};
    }
    PreShow();
    animationRoutine_ = ShellServices::Main(ShowSequence(this, std::move(onEnd)));
    return animationRoutine_;
}

SafeCoroutine UITransitionComponent::Hide(Action onEnd) {
    if (blockWhileTransitioning && IsTransitioning()) return {};
    if (!blockWhileTransitioning && isHiding_) {
        if (onEnd) onEnd();
        return {};
    }
    PreHide();
    animationRoutine_ = ShellServices::Main(HideSequence(this, std::move(onEnd)));
    return animationRoutine_;
}

// Static, with a Ref instead of this, because the coroutine can outlive the element. onEnd is held
// by the coroutine itself and needs no element.
platform::Routine UITransitionComponent::ShowSequence(platform::Ref<UITransitionComponent> self,
                                                      Action onEnd) {
    if (self) {
        ShellServices::Play(self->sfxShow);
        // The first pose is set here and not only in the curve's routine, so an override of
        // ShowRoutine also starts from it.
        if (self->showCurve_) self->showCurve_->data.Apply(self->MainPanel(), self->MainCanvasGroup(), 0.0f);
        SafeCoroutine inner = self->StartTransitionRoutine(self->ShowRoutine());
        co_await inner;
    }
    // Checked again because the element may have been destroyed during the wait. isShowing_ is
    // cleared before OnEndShow, so the hook can start another transition even when blocking.
    if (self) {
        self->animationRoutine_ = {};
        self->isShowing_ = false;
        self->OnEndShow();
    }
    if (onEnd) onEnd();
}

platform::Routine UITransitionComponent::HideSequence(platform::Ref<UITransitionComponent> self,
                                                      Action onEnd) {
    if (self) {
        ShellServices::Play(self->sfxHide);
        if (self->hideCurve_) self->hideCurve_->data.Apply(self->MainPanel(), self->MainCanvasGroup(), 0.0f);
        SafeCoroutine inner = self->StartTransitionRoutine(self->HideRoutine());
        co_await inner;
    }
    if (self) self->PostHide();
    if (onEnd) onEnd();
}

platform::Routine UITransitionComponent::CurveRoutine(const UITransitionCurveAssetPtr& asset, bool show) {
    platform::Ref<UITransitionComponent> self = this;
    auto hook = [self, show](float ratio) {
        if (!self) return;
        show ? self->OnShow(ratio) : self->OnHide(ratio);
    };
    // The curve plays on a copy and ignoreTimeScale is read once, so changing either affects the
    // next transition, not this one.
    return asset->data.Routine(mainPanel_, mainCanvasGroup_, !ignoreTimeScale, hook);
}

platform::Routine UITransitionComponent::ShowRoutine() {
    if (showCurve_) {
        SafeCoroutine curve = StartTransitionRoutine(CurveRoutine(showCurve_, true));
        co_await curve;
    } else {
        // Without a curve nothing is waited for: OnShow goes straight from 0 to 1.
        ShowImmediatelyRoutine();
    }
}

platform::Routine UITransitionComponent::HideRoutine() {
    if (hideCurve_) {
        SafeCoroutine curve = StartTransitionRoutine(CurveRoutine(hideCurve_, false));
        co_await curve;
    } else {
        HideImmediatelyRoutine();
    }
}

void UITransitionComponent::ShowImmediatelyRoutine() {
    // Applying the curve at its full duration gives the end pose.
    if (showCurve_) showCurve_->data.Apply(MainPanel(), MainCanvasGroup(), showCurve_->data.duration);
    OnShow(1.0f);
}

void UITransitionComponent::HideImmediatelyRoutine() {
    if (hideCurve_) hideCurve_->data.Apply(MainPanel(), MainCanvasGroup(), hideCurve_->data.duration);
    OnHide(1.0f);
}

void UITransitionComponent::ShowImmediately() {
    if (blockWhileTransitioning && IsTransitioning()) return;
    PreShow();
    ShowImmediatelyRoutine();
    animationRoutine_ = {};
    isShowing_ = false;
    OnEndShow();
}

void UITransitionComponent::HideImmediately() {
    if (blockWhileTransitioning && IsTransitioning()) return;
    PreHide();
    HideImmediatelyRoutine();
    PostHide();
}

SafeCoroutine UITransitionComponent::TryShow(Action onEnd) {
    if (isShown_) {
        if (onEnd) onEnd();
        return {};
    }
    return Show(std::move(onEnd));
}

SafeCoroutine UITransitionComponent::TryHide(Action onEnd) {
    if (isShown_) return Hide(std::move(onEnd));
    if (onEnd) onEnd();
    return {};
}

// A request that matches the current state returns an empty handle without calling onEnd, unlike
// TryShow and TryHide.
SafeCoroutine UITransitionComponent::TryChange(bool show, Action onEnd) {
    if (show && !isShown_) return Show(std::move(onEnd));
    if (!show && isShown_) return Hide(std::move(onEnd));
    return {};
}

void UITransitionComponent::OnBeginShow() {
    // The matching end hook lifts this lock under the same condition, so blockWhileTransitioning
    // must not change during a transition. An override that does not call the base leaves the lock
    // out.
    if (blockWhileTransitioning) SetInteractable(false);
}
void UITransitionComponent::OnEndShow() {
    if (blockWhileTransitioning) SetInteractable(true);
}
void UITransitionComponent::OnBeginHide() {
    if (blockWhileTransitioning) SetInteractable(false);
}
void UITransitionComponent::OnEndHide() {
    if (blockWhileTransitioning) SetInteractable(true);
}

} // namespace OrvAsset
