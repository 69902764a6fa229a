/*
 * Runs an entity's Idle, Move and Attack states, one step per ProcessBehaviour call. A step first
 * settles whether the entity may act, then refreshes its target and attack cooldown, and last
 * hands over to the handler of the current state. The handlers share a current and a queued
 * target; the queued one takes over between attacks, at the end of a move cycle or when idle.
 * State changes go through ChangeBehaviour, which keeps animations, path following, sound and
 * skill hooks in step with the state.
 */
#include "battle/entities/GameEntity.h"

#include "battle/entities/GameEntityBehaviourSteps.h"
#include "battle/entities/GameEntityCommonData.h"
#include "battle/entities/IGameSkillCaster.h"
#include "battle/manager/GameManager.h"
#include "foundation/ShellServices.h"
#include "platform/scene/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/pathfinding/PathFollower.h"

namespace Steps = GameEntityBehaviourSteps;

namespace {

void Show(const platform::Ref<OrvAsset::SpriteAnimation>& animation, bool shown) {
    if (OrvAsset::SpriteAnimation* target = animation.Get()) target->GetGameObject().SetActive(shown);
}

// Undoing this takes two places: ChangeBehaviour lets the follower move again, but its speed stays
// zero until ProcessMoveState sets it.
void StopFollowing(platform::PathFollower* follower) {
    if (follower == nullptr) return;
    follower->SetCanMove(false);
    follower->SetMaxSpeed(0.0f);
}

} // namespace

namespace GameEntityBehaviourSteps {

void TakeQueuedTarget(GameEntity& entity) {
    if (entity.nextBehaviourTarget.type == GameEntity::BehaviourTargetType::None) return;
    entity.behaviourTarget = entity.nextBehaviourTarget;
    entity.nextBehaviourTarget = GameEntity::BehaviourTargetInfo::None();
}

// The target is cleared before the change to Idle, so skill hooks told of the change already see
// no target.
void DropTarget(GameEntity& entity) {
    entity.behaviourTarget = GameEntity::BehaviourTargetInfo::None();
    entity.ChangeBehaviour(GameEntity::BehaviourType::Idle, false);
}

bool IsTargetValidInRange(const GameEntity& entity) {
    // May be null here; it is dereferenced only once IsEntityValid has passed.
    const GameEntity* target = entity.behaviourTarget.entity.Get();
    return entity.behaviourTarget.IsEntityValid() && GameManager::CheckRange(entity, *target);
}

bool IsArrived(const GameEntity& entity, platform::Vector2& offset) {
    const GameEntity::BehaviourTargetInfo& target = entity.behaviourTarget;
    if (target.type == GameEntity::BehaviourTargetType::Entity) {
        // Measured to the last position seen, so the offset can still be worked out when the
        // target entity is gone.
        offset = {entity.lastTargetPosition.x - entity.position.x, entity.lastTargetPosition.y - entity.position.y};
        return !target.IsEntityValid() ||
               GameManager::CheckDistance(entity, *target.entity.Get(), entity.RealRange);
    }
    offset = {target.position.x - entity.position.x, target.position.y - entity.position.y};
    return offset.SqrMagnitude() < GameManager::BEHAVIOUR_MOVE_TOLERANCE_SQR;
}

bool RollAttackDelay(const GameEntity& entity) {
    return GameManager::Random() < entity.CommonData().AttackDelayChance();
}

} // namespace GameEntityBehaviourSteps

void GameEntity::ChangeBehaviour(BehaviourType type, bool isForced) {
    // Asking again for the current state does nothing unless forced, so callers may repeat a
    // request each step without restarting animation or sound.
    if (behaviour == type && !isForced) return;
    const BehaviourType previous = behaviour;
    behaviour = type;
    platform::PathFollower* follower = ai.Get();
    platform::Animator* animator = animationSet.attackAnimator.Get();
    if (type == BehaviourType::Attack) {
        StopFollowing(follower);
        Show(animationSet.idleAnim, false);
        Show(animationSet.moveAnim, false);
        Show(animationSet.attackAnim, true);
        if (animator != nullptr && animationSet.attackAnimatorStateSync) animator->SetEnabled(true);
        const GameEntitySpecialAbilityData& ability = specialAbility;
        // A suicide attack flagged isSuicideAttackOnHard is skipped while IsEasy holds; without
        // that flag it happens either way.
        if (ability.isSuicideAttack && !(IsEasy() && ability.isSuicideAttackOnHard)) {
            // Only the blast needs a manager; without one the entity still dies.
            if (GameManager* manager = Manager()) {
                manager->RangeAttack(position, GetTargetTeam(), ability.suicideAttackRange, ability.suicideAttackType,
                                     property.att, property.pen, SharedTargets, false);
            }
            Die(true);
        }
        // Starting from zero gives the new attack a full period before RetargetAttack searches
        // again.
        attackRetargetingTime = 0.0f;
        ShellServices::Play(animationSet.sfxAttack, false, EntityId);
    } else {
        if (type == BehaviourType::Move) {
            if (follower != nullptr) follower->SetCanMove(true);
            Show(animationSet.idleAnim, false);
            Show(animationSet.moveAnim, true);
        } else {
            StopFollowing(follower);
            // An idle animation without sprites would show nothing, so the move animation stands
            // in for it.
            const OrvAsset::SpriteAnimation* idle = animationSet.idleAnim.Get();
            const bool hasIdle = idle != nullptr && idle->SpriteCount() > 0;
            Show(animationSet.idleAnim, hasIdle);
            Show(animationSet.moveAnim, !hasIdle);
        }
        Show(animationSet.attackAnim, false);
        if (animator != nullptr && animationSet.attackAnimatorStateSync) animator->SetEnabled(false);
        // Stops by the same id the attack sound was started with; every change to Idle or Move
        // does this.
        ShellServices::Stop(EntityId);
    }
    emotionSetData.Refresh(this);
    RefreshMass();
    // The hooks run last, when the new state, its visuals and the mass are already in place.
    InvokeSkillEvent([previous, type](IGameSkillEvent& e) { e.OnEntityChangeBehaviour(previous, type); });
}

void GameEntity::ProcessBehaviour(float deltaTime) {
    // Both answers are taken once and passed on, so the whole step works with the same
    // permissions.
    const bool canMove = CanMove();
    const bool canAttack = CanAttack();
    platform::PathFollower* follower = isAIValid ? ai.Get() : nullptr;
    // Comes before the early returns, so an entity that may not move is halted even when the rest
    // of its step is skipped.
    if (!canMove && follower != nullptr) follower->SetCanMove(false);
    if (!IsValid || testSettings.isBehaviourDisabled) return;

    if (StopTime > 0.0f || !CanBehave() || IsStunned()) {
        // The pause also runs down while the entity is stunned. An attack is given up, but a Move
        // keeps its target and resumes afterwards.
        if (StopTime >= 0.0f) StopTime -= deltaTime;
        if (behaviour == BehaviourType::Attack) Steps::DropTarget(*this);
        return;
    }
    // A caster that returns true takes the whole step: no searching, cooldown or state handling
    // follows.
    if (IGameSkillCaster* caster = SkillCaster.Get(); caster != nullptr && caster->Enabled() && caster->Process(deltaTime)) {
        return;
    }
    if (!canMove && !canAttack) {
        if (behaviour == BehaviourType::Move || behaviour == BehaviourType::Attack) Steps::DropTarget(*this);
        return;
    }
    mainTarget.Check();
    nextBehaviourTarget.Check();

    if (!aiSearchDisabled) {
        // One countdown serves both the idle search here and MoveSearch, so a search made by
        // either holds back the other.
        targetSearchingTime -= deltaTime;
        switch (behaviourTarget.type) {
        case BehaviourTargetType::None:
            // A queued target is taken before any search, whatever the countdown says.
            if (nextBehaviourTarget.type != BehaviourTargetType::None) {
                Steps::TakeQueuedTarget(*this);
            } else if (targetSearchingTime <= 0.0f) {
                targetSearchingTime = GameManager::BEHAVIOUR_TARGET_SEARCH_PERIOD_ON_IDLE;
                SearchTarget();
            }
            break;
        case BehaviourTargetType::Entity:
            // Once the target is no longer valid, its last seen position stays frozen here.
            if (behaviourTarget.IsEntityValid()) lastTargetPosition = behaviourTarget.entity.Get()->position;
            break;
        case BehaviourTargetType::Position: lastTargetPosition = behaviourTarget.position; break;
        case BehaviourTargetType::Cancel:
            // A cancelled target is replaced at once: the search does not wait for the countdown,
            // which restarts for the next one.
            behaviourTarget = BehaviourTargetInfo::None();
            ChangeBehaviour(BehaviourType::Idle, false);
            targetSearchingTime = GameManager::BEHAVIOUR_TARGET_SEARCH_PERIOD_ON_IDLE;
            SearchTarget();
            break;
        }
    }

    // attackTime counts in attacks, not seconds: each attack adds 1 and Delay() sets how fast it
    // drains. With a delay of 150, a step of 0.3 seconds takes off 0.3 * 100 / 150 = 0.2, so one
    // attack takes 1.5 seconds. A delay below 1 means no cooldown and must not reach the division.
    if (Delay() < 1) {
        attackTime = 0.0f;
    } else if (attackTime > 0.0f) {
        attackTime -= deltaTime * 100.0f / static_cast<float>(Delay());
    }
    if (property.alwaysAttack && behaviour != BehaviourType::Attack) ChangeBehaviour(BehaviourType::Attack, false);

    switch (behaviour) {
    case BehaviourType::Attack: ProcessAttackState(deltaTime, canMove, canAttack); break;
    case BehaviourType::Idle: ProcessIdleState(deltaTime, canMove, canAttack); break;
    case BehaviourType::Move: ProcessMoveState(deltaTime, canMove); break;
    }
}

// Unless alwaysAttack is set, attacking needs an entity target. Other kinds of target only lead to
// a new search.
void GameEntity::ProcessAttackState(float deltaTime, bool canMove, bool canAttack) {
    if (!property.alwaysAttack) {
        const bool isEntity = behaviourTarget.type == BehaviourTargetType::Entity;
        const bool seen = isEntity && behaviourTarget.IsEntityValid();
        const platform::Vector2 aim = !isEntity ? behaviourTarget.position
                                      : seen    ? behaviourTarget.entity.Get()->position
                                                : lastTargetPosition;
        // A position can be walked to but not attacked, so it is dropped here.
        if (behaviourTarget.type == BehaviourTargetType::Position) {
            behaviourTarget = BehaviourTargetInfo::None();
            ChangeBehaviour(BehaviourType::Idle, false);
        }
        if (!isEntity) {
            if (canAttack) RetargetAttack(deltaTime);
            return;
        }
        if (!canAttack) {
            Steps::DropTarget(*this);
            return;
        }
        if (attackDelay > 0.0f) attackDelay -= deltaTime;
        if (!noFlip && seen) SetLook(aim.x < position.x, true);
        // False means no animation carries the attack, so this step checks the target and fires by
        // itself.
        if (!RunAttackAnimation()) {
            const GameEntity* target = behaviourTarget.entity.Get();
            const bool inRange = target != nullptr && GameManager::CheckRange(*this, *target);
            if (inRange && seen) {
                AttackOnce();
                // Taken after the shot, so a queued target does not replace the one being fired
                // at.
                Steps::TakeQueuedTarget(*this);
            } else if (inRange || target == nullptr) {
                // Idle keeps the target and sorts it out on the next step: an invalid one is
                // dropped there, a valid one is attacked or followed.
                ChangeBehaviour(BehaviourType::Idle, false);
            } else if (canMove) {
                ChangeBehaviour(BehaviourType::Move, false);
            } else {
                Steps::DropTarget(*this);
            }
        } else if (!isAttackAnimation && animationSet.attackAnim.Get() == nullptr) {
            // An animator that follows the attack: between its attacks the target is checked.
            if (Steps::IsTargetValidInRange(*this)) {
                Steps::TakeQueuedTarget(*this);
            } else {
                ChangeBehaviour(BehaviourType::Idle, false);
            }
        }
    } else {
        if (!canAttack) {
            Steps::DropTarget(*this);
            return;
        }
        if (attackDelay > 0.0f) attackDelay -= deltaTime;
        if (!RunAttackAnimation()) AttackOnce();
    }
    // An immortal target has its own countdown for looking for another, in addition to the regular
    // retargeting below.
    if (!aiSearchDisabled && behaviourTarget.IsEntityValid() && behaviourTarget.entity.Get()->IsImmortal()) {
        behaviourTarget.targetCheck -= deltaTime;
        if (behaviourTarget.targetCheck <= 0.0f) {
            behaviourTarget.targetCheck = GameManager::BEHAVIOUR_TARGET_SEARCH_PERIOD_ON_IDLE;
            SearchTarget();
        }
    }
    RetargetAttack(deltaTime);
}

// True when an animation carries the attack, even if it is only waiting for its next turn; the
// caller must then not fire itself.
bool GameEntity::RunAttackAnimation() {
    if (OrvAsset::SpriteAnimation* animation = animationSet.attackAnim.Get()) {
        if (attackDelay <= 0.0f) {
            // A random delay pauses the animation instead of ending it, so it can go on once the
            // delay is over.
            animation->Resume();
            if (!animation->IsPlaying) animation->Play();
        } else {
            animation->Pause();
        }
        return true;
    }
    platform::Animator* animator = animationSet.attackAnimator.Get();
    if (animator == nullptr || animationSet.attackAnimatorNonSync) return false;
    if (attackDelay <= 0.0f && attackTime <= 0.0f) {
        // The animator's attack is charged to the same cooldown as AttackOnce, which keeps both
        // ways at one rate.
        attackTime += 1.0f;
        animator->Play(Animator_attack, -1, 0.0f);
        isAttackAnimation = true;
    }
    return true;
}

void GameEntity::AttackOnce() {
    if (attackDelay > 0.0f || attackTime > 0.0f) return;
    // Adding 1 instead of setting it keeps the overshoot of the last step: from -0.05 the cooldown
    // becomes 0.95, so the average rate does not depend on step length.
    attackTime += 1.0f;
    Fire();
    if (Steps::RollAttackDelay(*this)) attackDelay = RandomAttackDelay();
}

void GameEntity::RetargetAttack(float deltaTime) {
    attackRetargetingTime += deltaTime;
    const GameEntity* target = behaviourTarget.IsEntityValid() ? behaviourTarget.entity.Get() : nullptr;
    // Magic and boss units are reconsidered at the period used while moving, other targets at the
    // attack period.
    const bool quick = target != nullptr && (target->EntityType() == MasterEntityType::Magic ||
                                             (target->EntityType() == MasterEntityType::Unit &&
                                              target->UnitType() == MasterUnitType::Boss));
    const float period = quick ? GameManager::BEHAVIOUR_TARGET_SEARCH_PERIOD_ON_MOVE
                               : GameManager::BEHAVIOUR_TARGET_SEARCH_PERIOD_ON_ATTACK;
    if (attackRetargetingTime < period) return;
    attackRetargetingTime = 0.0f;
    SearchTarget();
}

void GameEntity::ProcessIdleState(float deltaTime, bool canMove, bool canAttack) {
    if (nextBehaviourTarget.type != BehaviourTargetType::None) {
        // The new target is only taken over here; the next step decides whether to attack or
        // approach it.
        Steps::TakeQueuedTarget(*this);
        if (!canMove) return;
    } else if (behaviourTarget.type == BehaviourTargetType::Position) {
        if (!canMove) {
            Steps::DropTarget(*this);
            return;
        }
        const platform::Vector2 offset{behaviourTarget.position.x - position.x, behaviourTarget.position.y - position.y};
        // Squared lengths are compared, which needs no square root.
        if (offset.SqrMagnitude() <= GameManager::BEHAVIOUR_MOVE_TOLERANCE_SQR) {
            behaviourTarget = BehaviourTargetInfo::None();
        } else {
            ChangeBehaviour(BehaviourType::Move, false);
        }
    } else if (behaviourTarget.type == BehaviourTargetType::Entity) {
        const GameEntity* target = behaviourTarget.entity.Get();
        if (!behaviourTarget.IsEntityValid()) {
            behaviourTarget = BehaviourTargetInfo::None();
        } else if (canAttack && GameManager::CheckDistance(*this, *target, RealRange)) {
            ChangeBehaviour(BehaviourType::Attack, false);
        } else if (!canMove) {
            Steps::DropTarget(*this);
        } else {
            ChangeBehaviour(BehaviourType::Move, false);
        }
        if (!canMove) return;
    } else if (!canMove) {
        return;
    }
    // The timer grows only in steps that find the entity stuck. After a full period the flag is
    // cleared, and a new search may find a target it can reach.
    if (!IsStucked || aiSearchDisabled) return;
    stuckRetargetingTime += deltaTime;
    if (stuckRetargetingTime < GameManager::BEHAVIOUR_TARGET_SEARCH_PERIOD_ON_STUCKED) return;
    IsStucked = false;
    stuckRetargetingTime = 0.0f;
    SearchTarget();
}

void GameEntity::ProcessMoveState(float deltaTime, bool canMove) {
    if (!canMove) {
        Steps::DropTarget(*this);
        return;
    }
    platform::Vector2 offset;
    const bool arrived = Steps::IsArrived(*this, offset);
    // A moveReal of 150 gives 1.5 units per second; the curve, if there is one, varies this over
    // the move animation's cycle.
    float speed = moveReal * 0.01f;
    const OrvAsset::SpriteAnimation* moveAnimation = animationSet.moveAnim.Get();
    if (moveAnimation != nullptr && animationSet.moveCurve) speed *= animationSet.moveCurve->Evaluate(moveAnimation->Ratio());

    platform::PathFollower* follower = isAIValid ? ai.Get() : nullptr;
    if (follower != nullptr) {
        follower->SetCanMove(true);
        if (arrived) {
            ChangeBehaviour(BehaviourType::Idle, false);
        } else {
            if (!noFlip) SetLook(moveDelta.x < 0.0f, false);
            const float knockBack = knockBackVector.SqrMagnitude();
            // Knockback slows the entity once its vector is longer than 0.5. The divisor is 1 at
            // that threshold, so speed does not jump: a squared length of 0.25 keeps full speed,
            // and 1 leaves a quarter.
            follower->SetMaxSpeed(knockBack > 0.25f ? speed / (4.0f * knockBack) : speed);
            MoveSearch();
        }
    } else if (!arrived) {
        if (!noFlip) SetLook(offset.x < 0.0f, false);
        const float length = offset.Magnitude();
        // The offset is normalized by hand, so a zero length must not reach the division.
        if (length > 0.0f) Translate({offset.x / length * speed * deltaTime, offset.y / length * speed * deltaTime});
        MoveSearch();
    }
    // With a move animation, OnMoveAnimFrame checks for arrival and takes queued targets at the
    // end of a cycle. Without one, it happens here in every step.
    if (moveAnimation != nullptr) return;
    if (arrived) {
        ChangeBehaviour(BehaviourType::Idle, false);
    } else {
        Steps::TakeQueuedTarget(*this);
    }
}

void GameEntity::MoveSearch() {
    // No search while a target is already queued, since that one is still waiting to be taken.
    if (aiSearchDisabled || nextBehaviourTarget.type != BehaviourTargetType::None || targetSearchingTime > 0.0f) return;
    targetSearchingTime = GameManager::BEHAVIOUR_TARGET_SEARCH_PERIOD_ON_MOVE;
    SearchTarget();
}

void GameEntity::OnMoveAnimFrame(int frame) {
    (void)frame;
    const OrvAsset::SpriteAnimation* moveAnimation = animationSet.moveAnim.Get();
    // Acting only on the last frame lets a cycle play out before the entity stops or turns to
    // another target.
    if (behaviour != BehaviourType::Move || moveAnimation == nullptr || !moveAnimation->IsLastFrame()) return;
    platform::Vector2 offset;
    if (Steps::IsArrived(*this, offset)) {
        ChangeBehaviour(BehaviourType::Idle, false);
    } else {
        Steps::TakeQueuedTarget(*this);
    }
}
