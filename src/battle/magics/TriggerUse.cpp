/*
 * Keeps the state of a trap's use: Activate arms it, Signal accepts one signal and bars removal
 * and interaction, and Finish either leaves the trap spent or arms it again. The saved flags have
 * a meaning only once Signal has stored them, so Finish must follow a successful Signal.
 */
#include "battle/magics/TriggerUse.h"

#include "foundation/SpriteAnimationBase.h"
#include "platform/scene/GameObject.h"
#include "platform/render/ParticleSystem.h"

void TriggerUse::Activate() {
    isInvoked = false;
    SetToggle(toggle, true);
}

void TriggerUse::ActivateTimeless(GameMagic& magic) {
    Activate();
    magic.RemainTime = 0.0f;
    HideFx();
}

bool TriggerUse::Signal(GameMagic& magic) {
    if (isInvoked) return false;
    // Named with its class so that the call is not virtual: a trap's own OnSignal calls Signal,
    // and with isInvoked still false the two would call each other without end.
    magic.GameMagic::OnSignal();
    canRemoveOnInvoked = magic.canRemove;
    isInteractableOnInvoked = magic.IsInteractable;
    magic.canRemove = false;
    isInvoked = true;
    magic.IsInteractable = false;
    return true;
}

void TriggerUse::Finish(GameMagic& magic) {
    if (canUseOnlyOnce) {
        SetToggle(toggle, false);
        magic.canRemove = canRemoveOnInvoked;
        // isInvoked stays true here, so later signals are refused until Activate.
        return;
    }
    isInvoked = false;
    magic.IsInteractable = isInteractableOnInvoked;
}

void TriggerUse::ShowFx() const {
    if (platform::ParticleSystem* particle = fx.Get()) {
        particle->GetGameObject().SetActive(true);
        particle->Play();
    }
}

void TriggerUse::HideFx() const {
    if (platform::ParticleSystem* particle = fx.Get()) particle->GetGameObject().SetActive(false);
}

void TriggerUse::ShowFirstFrame(GameMagic& magic) {
    if (!spriteAnimFound) {
        // Set even when nothing is found, so the search is not repeated at later activations.
        spriteAnimFound = true;
        spriteAnim = magic.GetGameObject().GetComponentInChildren<OrvAsset::SpriteAnimationBase>(true);
    }
    if (OrvAsset::SpriteAnimationBase* animation = spriteAnim.Get()) {
        animation->Stop();
        animation->UpdateSprite(0);
    }
}

void TriggerUse::PlayForward() const {
    if (OrvAsset::SpriteAnimationBase* animation = spriteAnim.Get()) animation->Play(0.0f);
}
