#pragma once

#include "battle/magics/GameMagic.h"
#include "battle/magics/ToggleComponent.h"
#include "platform/scene/Ref.h"

namespace OrvAsset {
class SpriteAnimationBase;
}
namespace platform {
class ParticleSystem;
}

// The signal-trap protocol, held by every trap class: armed until signalled, then one action, then spent
// (single use) or armed again. The trap keeps its authored fields (`canUseOnlyOnce`, the displays) here
// too, so the steps are written once.
struct TriggerUse {
    // Authored.
    bool canUseOnlyOnce = false;
    platform::Ref<ToggleComponent> toggle;
    // Hidden when armed, shown when the action starts (the traps that have one).
    platform::Ref<platform::ParticleSystem> fx;
    // The chain, laser and lasting traps' frame animation: an authored child, found at the first activation.
    platform::Ref<OrvAsset::SpriteAnimationBase> spriteAnim;

    // Run time.
    bool isInvoked = false;
    bool canRemoveOnInvoked = false;
    bool isInteractableOnInvoked = false;

    // Armed again: not invoked, armed display on.
    void Activate();
    // The remaining time of a bullet, chain or laser trap is 0: it lives by IsPermanent alone.
    void ActivateTimeless(GameMagic& magic);
    // The protocol's invocation: false while invoked (the signal is ignored, not queued); otherwise the
    // base signal handling (sound, interaction completed), then the interaction saved and locked.
    bool Signal(GameMagic& magic);
    // The last step of every action: spent with its removal back, or armed again (still not removable).
    void Finish(GameMagic& magic);
    bool IsPermanent(const GameMagic& magic) const { return !isInvoked || magic.isPermanent; }
    void ShowFx() const;
    void HideFx() const;
    // The frame animation's first frame at activation; played forward from it on the signal.
    void ShowFirstFrame(GameMagic& magic);
    void PlayForward() const;

private:
    bool spriteAnimFound = false;
};

// The answers every trap class gives to the entity queries: not a building, on the ground, no creation
// animation, a die animation.
#define TRIGGER_MAGIC_TYPE_ANSWERS                                                                           \
    MasterNeutralBuildingType NeutralBuildingType() const override { return MasterNeutralBuildingType::None; } \
    bool IsAir() const override { return false; }                                                           \
    bool UseCreationAnimation() const override { return false; }                                            \
    bool UseDieAnimation() const override { return true; }                                                  \
    bool IsPermanent() const override { return use.IsPermanent(*this); }
