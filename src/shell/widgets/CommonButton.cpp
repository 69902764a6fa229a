/*
 * Turns pointer events into scale animations, sounds and a long-click timer. The press, release
 * and click handlers refresh isValidInteraction_ and go on to Animate only when the button is
 * interactable. Hovering is tracked apart from that: isEntered_ records whether this button is in
 * the shared mouseOverCount_, and exit, disable and destroy give that place back through
 * LeaveHover.
 */
#include "shell/widgets/CommonButton.h"

#include <utility>

#include "foundation/ShellServices.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "shell/GlobalResource.h"

void CommonButton::Awake() {
    ShortcutButton::Awake();
    scaleTransform_ = scalePivot ? &scalePivot->GetTransform() : &GetTransform();
    // The authored scale is read once, before any animation; read in mid-animation, a shrunken
    // size would become the base for the next one.
    originalScale_ = scaleTransform_->LocalScale();
}

const CommonButtonData* CommonButton::Data() {
    if (!data) {
        // Without the global asset there are no curves: the button does not animate rather than
        // shrink to a curve's empty value.
        const GlobalResource* resource = GlobalResource::Instance();
        // Nothing is stored on this path, so a later call looks for the asset again.
        if (resource == nullptr) return nullptr;
        data = resource->GetCommonButtonData();
    }
    return &*data;
}

void CommonButton::Animate(Animation animation) {
    // Two routines must not write the same scale. Curve values are factors of the authored scale:
    // 0.9 on a scale of 2 gives 1.8.
    StopAnimation();
    const CommonButtonData* curves = Data();
    if (curves == nullptr || !scaleTransform_) return;
    // The routine runs on the main object: each frame it checks that the button is still there.
    auto apply = [self = platform::Ref<CommonButton>(this), target = scaleTransform_,
                  original = originalScale_](float value) {
        if (!self || !target) return;
        target->SetLocalScale(original * value);
    };
    switch (animation) {
    case Animation::TouchDown: routine_ = ShellServices::Main(curves->curveTouchDown.UnscaledRoutine(apply)); break;
    case Animation::TouchUp: routine_ = ShellServices::Main(curves->curveTouchUp.UnscaledRoutine(apply)); break;
    case Animation::Click: routine_ = ShellServices::Main(curves->curveClick.UnscaledRoutine(apply)); break;
    }
}

void CommonButton::StopAnimation() {
    if (routine_) routine_.Stop();
    routine_ = {};
}

void CommonButton::StopLongClick() {
    if (longClickRoutine_) longClickRoutine_.Stop();
    longClickRoutine_ = {};
}

void CommonButton::CheckValidInteraction(platform::PointerEventData&) { isValidInteraction_ = IsInteractable(); }

void CommonButton::OnPointerDown(platform::PointerEventData&) {
    StopLongClick();
    isValidInteraction_ = IsInteractable();
    if (!isValidInteraction_) return;
    if (useLongClickEvent) {
        // The reference is passed as a parameter, not captured: a coroutine keeps its parameters
        // in its frame, while captures would die with this temporary lambda before the wait ends.
        longClickRoutine_ = OrvAsset::SafeCoroutine(this, [](platform::Ref<CommonButton> self) -> platform::Routine {
            co_await platform::WaitForSecondsRealtime{LONG_CLICK_DURATION};
            if (self) self->longClickEvent_.Invoke();
        }(platform::Ref<CommonButton>(this)));
    }
    Animate(Animation::TouchDown);
}

void CommonButton::OnPointerUp(platform::PointerEventData&) {
    // Done before the interactable check, so a release within 0.33 seconds cancels the long click
    // even if the button was disabled meanwhile.
    StopLongClick();
    isValidInteraction_ = IsInteractable();
    if (!isValidInteraction_) return;
    Animate(Animation::TouchUp);
}

void CommonButton::OnPointerClick(platform::PointerEventData& data) {
    // The right button is the information gesture of the element, not a press of the button.
    if (data.button != 0) return;
    isValidInteraction_ = IsInteractable();
    if (!isValidInteraction_) return;
    if (!disableSound) ShellServices::Play(soundKey.empty() ? DEFAULT_SOUND : soundKey);
    Animate(Animation::Click);
}

void CommonButton::OnPointerEnter(platform::PointerEventData& data) {
    ShortcutButton::OnPointerEnter(data);
    // A repeated enter neither plays the sound nor counts twice. Interactability is not checked,
    // so a disabled button counts as hovered too.
    if (isEntered_) return;
    if (onOverSound) ShellServices::Play(onOverSoundKey.empty() ? DEFAULT_OVER_SOUND : onOverSoundKey);
    isEntered_ = true;
    ++mouseOverCount_;
}

void CommonButton::OnPointerExit(platform::PointerEventData& data) {
    ShortcutButton::OnPointerExit(data);
    LeaveHover();
}

void CommonButton::OnDisable() {
    ShortcutButton::OnDisable();
    LeaveHover();
}

void CommonButton::OnDestroy() {
    ShortcutButton::OnDestroy();
    LeaveHover();
    StopAnimation();
    StopLongClick();
}

void CommonButton::LeaveHover() {
    // Exit, disable and destroy may follow one another; only the first lowers the count, so one
    // hover adds 1 and removes 1.
    if (!isEntered_) return;
    isEntered_ = false;
    --mouseOverCount_;
}
