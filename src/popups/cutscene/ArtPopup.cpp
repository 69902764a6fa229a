/*
 * Shows an art image with its description between an opening and a closing animation. The button
 * stays hidden until OnAnimationFinished; OnClickClose then starts the closing animation, and
 * OnCloseAnimationFinished requests the close. Both ends are reached either by an animation event
 * or by a countdown in Update, so the popup does not depend on the events arriving.
 */
#include "popups/cutscene/ArtPopup.h"

#include "foundation/ShellServices.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/scene/Time.h"
#include "platform/ui/events/Button.h"
#include "shell/GlobalResourceManager.h"
#include "shell/text/Localization.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/CommonButton.h"

// The event names are bound for the type, not the object, so a function-local static does it once,
// at the first construction.
ArtPopup::ArtPopup() {
    static const bool registered = [] {
        platform::AnimationEvents::Register<ArtPopup>()
            .Method("OnAnimationFinished", &ArtPopup::OnAnimationFinished)
            .Method("OnCloseAnimationFinished", &ArtPopup::OnCloseAnimationFinished);
        return true;
    }();
    (void)registered;
}

void ArtPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    animator = LayoutRef<platform::Animator>(*this, params, "animator");
    // When the layout names no animator, the one on the popup's own object is used.
    if (!animator) animator = GetGameObject().GetComponent<platform::Animator>();
    image = LayoutRef<platform::Image>(*this, params, "image");
    text = LayoutRef<platform::Text>(*this, params, "text");
    button = LayoutRef<OrvAsset::UITransitionComponent>(*this, params, "button");
    sfxCloseAnimation = params.value("sfxCloseAnimation", std::string());
    if (button) {
        if (auto* control = button->GetGameObject().GetComponent<platform::Button>()) {
            platform::Ref<ArtPopup> self = this;
            closeClicked_ = control->OnClick().Subscribe([self] {
                if (self) self->OnClickClose();
            });
        }
    }
}

void ArtPopup::OnCreate() {
    OverlayPopup::OnCreate();
    buttonForceOpenTime_ = kButtonForceOpenTime;
}

void ArtPopup::Set(const std::string& artId) {
    artId_ = artId;
    if (image) image->SetSprite(GlobalResourceManager::Instance()->LoadArtImage(artId));
    if (text) text->SetText(Localization::GetDescription(artId));
    if (button) button->HideImmediately();
}

void ArtPopup::OnEndShow() {
    OverlayPopup::OnEndShow();
    // Input waits for the opening animation; an animation that already ended keeps the popup usable.
    if (!isAnimationFinished_) SetInteractable(false);
}

// Zeroing the countdown keeps Update from running this a second time once the animation event has
// come.
void ArtPopup::OnAnimationFinished() {
    SetInteractable(true);
    isAnimationFinished_ = true;
    if (button) button->Show();
    buttonForceOpenTime_ = 0.0f;
}

void ArtPopup::OnClickClose() {
    // Interactivity goes off first, so OnBackKey, which tests it, does not start the close again.
    SetInteractable(false);
    if (animator) animator->SetBool("close", true);
    if (button) {
        if (auto* common = button->GetGameObject().GetComponent<CommonButton>()) common->StopAnimation();
        button->Hide();
    }
    if (!sfxCloseAnimation.empty()) ShellServices::Play(sfxCloseAnimation);
    popupForceCloseTime_ = kPopupForceCloseTime;
}

void ArtPopup::OnCloseAnimationFinished() { RequestClose(); }

// The answer is true even when the key is ignored because an animation is still running.
bool ArtPopup::OnBackKey() {
    if (IsInteractable() && isAnimationFinished_) OnClickClose();
    return true;
}

void ArtPopup::Update() {
    const float dt = platform::Time::UnscaledDeltaTime();
    if (buttonForceOpenTime_ > 0.0f) {
        buttonForceOpenTime_ -= dt;
        if (buttonForceOpenTime_ <= 0.0f) OnAnimationFinished();
    }
    if (popupForceCloseTime_ > 0.0f) {
        popupForceCloseTime_ -= dt;
        if (popupForceCloseTime_ <= 0.0f) RequestClose();
    }
}
