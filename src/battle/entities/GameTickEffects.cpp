/*
 * Applies repeated damage, taunts and growing speed bonuses to the entity that carries the effect.
 * Damage, taunt and movement register their Tick() on activation, while the attack bonus counts
 * attacks and elapsed time instead. The two speed effects only keep a stack count;
 * RecalculateProperty() on the entity leads to OnRecalculateProperty(), where the count becomes a
 * capped bonus.
 */
#include "battle/entities/GameTickEffects.h"

#include <algorithm>

#include "battle/entities/GameEntity.h"
#include "battle/manager/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/math/Rounding.h"

void DmgEffect::Activate(GameEntity& entity) {
    GameTimedEffect::Activate(entity);
    RegisterTick([this] { return Tick(); });
}

void DmgEffect::Deactivate() {
    GameTimedEffect::Deactivate();
    dps = 0.0f;
}

bool DmgEffect::Tick() {
    if (!ValidateTickEvent()) return false;
    GameEntity& entity = *Entity();
    // A tick deals half a second's worth. Both parts are rounded separately, halves to even, and
    // added in 64 bits before saturating: a dps of 25 gives 12, and a ratio of 0.02 on 500 hit
    // points gives 5, so the hit is 17.
    const int att = platform::SaturateToInt(
        static_cast<std::int64_t>(platform::RoundHalfToEven(dps * 0.5f)) +
        platform::RoundHalfToEven(dpsHpRatio * static_cast<float>(entity.HpMax()) * 0.5f));
    GameAttackInfo info = GameAttackInfo::Without(entity.Team, entity.position, entity.position, attType, att, 999);
    info.actorType = ActorType;
    info.actorId = ActorId;
    entity.BeHit(GameEntity::WeaponType::General, info, true);
    return true;
}

void AggravationEffect::Activate(GameEntity& entity) {
    GameTimedEffect::Activate(entity);
    RegisterTick([this] { return Tick(); });
}

void AggravationEffect::Deactivate() {
    GameTimedEffect::Deactivate();
    range = 0.0f;
}

bool AggravationEffect::Tick() {
    if (!ValidateTickEvent()) return false;
    GameEntity& entity = *Entity();
    GameManager* manager = Manager();
    if (manager == nullptr) return true;
    manager->FindTargets(entity.position, range, GameEntity::TeamType::Monster, targets);
    // The loop runs over a copy, so it stays valid even if a target change leads to targets being
    // refilled.
    const std::vector<platform::Ref<GameEntity>> found = targets;
    for (const platform::Ref<GameEntity>& ref : found) {
        GameEntity* monster = ref.Get();
        if (monster != nullptr && monster->Att() > 0) {
            monster->SetMainTarget(GameEntity::BehaviourTargetInfo::Of(&entity));
        }
    }
    return true;
}

void MoveAccelEffect::Awake() {
    if (!maxFx) {
        if (platform::Transform* found = GetTransform().Find("MaxFx")) maxFx = &found->GetGameObject();
    }
}

void MoveAccelEffect::Activate(GameEntity& entity) {
    GameTimedEffect::Activate(entity);
    RegisterTick([this] { return Tick(); });
}

void MoveAccelEffect::Deactivate() {
    GameTimedEffect::Deactivate();
    stack = 0;
}

bool MoveAccelEffect::Tick() {
    if (!ValidateTickEvent()) return false;
    // With tick at 4, a stack comes every fourth tick, or every 2 s. The property is recalculated
    // only when the stack changes.
    if (++tickCount >= tick) {
        tickCount = 0;
        ++stack;
        Entity()->RecalculateProperty();
    }
    return true;
}

bool MoveAccelEffect::Process(float deltaTime) {
    GameEntity* entity = Entity();
    // The stack test limits the recalculation to the first frame after the stop.
    if (entity != nullptr && entity->behaviour != GameEntity::BehaviourType::Move && stack > 0) {
        stack = 0;
        entity->RecalculateProperty();
    }
    return GameTimedEffect::Process(deltaTime);
}

void MoveAccelEffect::OnRecalculateProperty(const GameEntityProperty&, GameEntityProperty& p) {
    // Multiplied in 64 bits so a high stack cannot overflow. With accel 5 and max 20, three stacks
    // add 15; from the fourth on the gain stays 20 and the effect object is shown.
    const std::int64_t gain = static_cast<std::int64_t>(stack) * accel;
    p.move = platform::SaturateToInt(p.move + std::min<std::int64_t>(gain, max));
    if (platform::GameObject* fx = maxFx.Get()) fx->SetActive(gain >= max);
}

void AttackAccelEffect::Deactivate() {
    GameTimedEffect::Deactivate();
    stack = attackCount = counter = 0;
    resetTimeCounter = 0.0f;
}

void AttackAccelEffect::OnEntityAttack(int, GameEntity*, platform::Vector2, bool&) {
    // With counter at 3, the third attack brings the stack. Attacks short of that do not restart
    // the reset timer.
    if (++attackCount < counter) return;
    attackCount = 0;
    resetTimeCounter = 0.0f;
    ++stack;
    if (GameEntity* entity = Entity()) entity->RecalculateProperty();
}

bool AttackAccelEffect::Process(float deltaTime) {
    resetTimeCounter += deltaTime;
    if (resetTimeCounter >= resetTime) {
        // The lower delay lasts until the entity's next recalculation.
        stack = 0;
        resetTimeCounter = 0.0f;
    }
    return GameTimedEffect::Process(deltaTime);
}

void AttackAccelEffect::OnRecalculateProperty(const GameEntityProperty&, GameEntityProperty& p) {
    // The cut is capped before it is taken off the delay: accel 3, max 10 and four stacks cut 10,
    // not 12.
    const std::int64_t cut = std::min<std::int64_t>(static_cast<std::int64_t>(stack) * accel, max);
    p.delay = platform::SaturateToInt(p.delay - cut);
}
