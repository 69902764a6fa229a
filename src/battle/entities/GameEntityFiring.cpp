/*
 * Turns the attack animation's progress into bullets and decides what the entity does after the
 * shot. Frame callbacks and animator events both end in Fire(int), which settles the aim, asks the
 * skills, has the manager make the bullet and reports it to the skills. After the shot both ways
 * may set an attack delay, and then keep a target in range or go idle.
 */
#include "battle/entities/GameEntity.h"

#include "battle/entities/GameBullet.h"
#include "battle/entities/GameEntityBehaviourSteps.h"
#include "battle/manager/GameManager.h"
#include "platform/scene/Transform.h"
#include "platform/animation/AnimationEvents.h"

namespace Steps = GameEntityBehaviourSteps;

void GameEntity::RegisterAnimationEvents() {
    // Only the class's entry, the base its subclasses' clip events name: the attack clip's events come
    // through the GameEntityAnimator beside the animator.
    (void)platform::AnimationEvents::Register<GameEntity>();
}

void GameEntity::Fire() {
    const std::vector<int>& indices = animationSet.attackFireIndices;
    if (indices.empty()) {
        Fire(0);
    } else if (animationSet.sequentialAttackFire) {
        const int index = fireIndex;
        fireIndex = (fireIndex + 1) % static_cast<int>(indices.size());
        Fire(index);
    } else {
        for (const int index : indices) Fire(index);
    }
}

void GameEntity::Fire(int index) {
    platform::Transform* fire = GetFirePosition(index);
    if (property.alwaysAttack) {
        // An entity that always attacks drops its target and aims one unit ahead of the fire
        // position, or one unit up from itself without one.
        behaviourTarget = BehaviourTargetInfo::None();
        if (fire != nullptr) {
            const platform::Vector3 at = fire->Position();
            const platform::Vector2 up = fire->Up();
            lastTargetPosition = {at.x + up.x, at.y + up.y};
        } else {
            lastTargetPosition = {position.x, position.y + 1.0f};
        }
    }
    GameEntity* target = behaviourTarget.IsEntityValid() ? behaviourTarget.entity.Get() : nullptr;
    bool isFiringBlocked = false;
    // Copied so that both skill events get the same aim point, even if a handler moves
    // lastTargetPosition.
    const platform::Vector2 aim = lastTargetPosition;
    InvokeSkillEvent([&](IGameSkillEvent& e) { e.OnEntityAttack(index, target, aim, isFiringBlocked); });
    if (isFiringBlocked) return;
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    platform::Transform* line = GetLinePosition(index);
    GameBullet* bullet = target != nullptr
                             ? manager->FireBullet(BulletId, this, fire, line, index, target, false)
                             : manager->FireBullet(BulletId, this, fire, line, index, lastTargetPosition, false);
    if (bullet == nullptr) return;
    bullet->SetFiringTransform(fire);
    bullet->SetFiringIndex(index);
    InvokeSkillEvent([&](IGameSkillEvent& e) { e.OnBulletFired(index, target, aim, *bullet); });
}

float GameEntity::RandomAttackDelay() const {
    return GameManager::BEHAVIOUR_ATTACK_DELAY_FACTOR.random() * static_cast<float>(Delay());
}

void GameEntity::OnAttackAnimFrame(int frame) {
    animationSet.OnAttackFrame(frame);
    if (frame == animationSet.attackFrame) {
        isAttackAnimation = isAttackFramePassed = true;
        Fire();
        return;
    }
    isAttackAnimation = false;
    // With attackFrame 3, frame 3 fires, frame 4 does the steps below, and frame 5 leaves here
    // because the flag is already cleared.
    if (!isAttackFramePassed) return;
    // The rest of the attack is judged once, on the first frame after the shot.
    isAttackFramePassed = false;
    if (Steps::RollAttackDelay(*this)) {
        if (OrvAsset::SpriteAnimation* animation = animationSet.attackAnim.Get()) animation->Pause();
        attackDelay = RandomAttackDelay();
    }
    if (Steps::IsTargetValidInRange(*this)) {
        Steps::TakeQueuedTarget(*this);
    } else if (behaviour == BehaviourType::Attack) {
        ChangeBehaviour(BehaviourType::Idle, false);
    }
}

void GameEntity::OnAttackAnimatorFire(int index) { Fire(index); }

// The animator reports shot and end separately, so the delay and the next target are settled here
// and not after a frame. Unlike the frame way, this goes idle whatever the present behaviour is.
void GameEntity::OnAttackAnimatorFinish() {
    isAttackAnimation = false;
    if (Steps::RollAttackDelay(*this)) attackDelay = RandomAttackDelay();
    if (!Steps::IsTargetValidInRange(*this)) {
        ChangeBehaviour(BehaviourType::Idle, false);
    } else {
        Steps::TakeQueuedTarget(*this);
    }
}
