/*
 * Passes an animation clip's events on to the entity held in a Ref, dropping them when that Ref
 * yields null, while sounds go straight to ShellServices and need no entity.
 */
#include "battle/entities/GameEntityAnimator.h"

#include <string>

#include "battle/entities/GameEntity.h"
#include "foundation/ShellServices.h"
#include "platform/animation/AnimationEvents.h"

void GameEntityAnimator::OnAttackFire(int index) {
    GameEntity* owner = entity.Get();
    if (owner == nullptr) return;
    // With fires 0 and 1 and no finish between them, the entity gets fire 0, finish, fire 1.
    if (isFiring) owner->OnAttackAnimatorFinish();
    isFiring = true;
    owner->OnAttackAnimatorFire(index);
}

void GameEntityAnimator::OnAttackFinish() {
    // Cleared before the entity is told, so IsFiring is already false inside its finish handler,
    // and cleared even when the entity is gone.
    isFiring = false;
    if (GameEntity* owner = entity.Get()) owner->OnAttackAnimatorFinish();
}

void GameEntityAnimator::PlaySound(std::string_view key) {
    soundKey.assign(key);
    ShellServices::Play(soundKey);
}

void GameEntityAnimator::LandmarkKnockBack() {
    if (GameEntity* owner = entity.Get()) owner->LandmarkKnockBack();
}

void GameEntityAnimator::Deactivate() {
    if (GameEntity* owner = entity.Get()) owner->Deactivate();
}

void GameEntityAnimator::RegisterAnimationEvents() {
    // The static's initialiser runs once, so later calls register nothing again.
    static const bool registered = [] {
        platform::AnimationEvents::Register<GameEntityAnimator>()
            .Method("OnAttackFire", &GameEntityAnimator::OnAttackFire)
            .Method("OnAttackFinish", &GameEntityAnimator::OnAttackFinish)
            .Method("PlaySound", &GameEntityAnimator::PlaySound)
            .Method("LandmarkKnockBack", &GameEntityAnimator::LandmarkKnockBack)
            .Method("Deactivate", &GameEntityAnimator::Deactivate);
        return true;
    }();
    (void)registered;
}
