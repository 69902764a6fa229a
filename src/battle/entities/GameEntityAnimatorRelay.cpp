/*
 * Hands an animator's fire and finish clip events to the entity in its Ref, dropping them when the
 * Ref yields null.
 */
#include "battle/entities/GameEntityAnimatorRelay.h"

#include "battle/entities/GameEntity.h"
#include "platform/animation/AnimationEvents.h"

void GameEntityAnimatorRelay::OnAttackAnimatorFire(int index) {
    // No firing flag is kept here: two fires in a row arrive as two fires, with no finish put
    // between them.
    if (GameEntity* owner = entity.Get()) owner->OnAttackAnimatorFire(index);
}

void GameEntityAnimatorRelay::OnAttackAnimatorFinish() {
    if (GameEntity* owner = entity.Get()) owner->OnAttackAnimatorFinish();
}

void GameEntityAnimatorRelay::RegisterAnimationEvents() {
    static const bool registered = [] {
        platform::AnimationEvents::Register<GameEntityAnimatorRelay>()
            .Method("OnAttackAnimatorFire", &GameEntityAnimatorRelay::OnAttackAnimatorFire)
            .Method("OnAttackAnimatorFinish", &GameEntityAnimatorRelay::OnAttackAnimatorFinish);
        return true;
    }();
    (void)registered;
}
