/*
 * Replaces an entity's normal shot with a beam that hits its target directly and grows stronger as
 * hits on it repeat. OnEntityAttack picks or keeps the target, builds the attack record from the
 * stacks and delivers the hit; Process runs between attacks and lets go of a target that is no
 * longer valid or in range. Both share targetInfo, stack and repeat, which are reset together
 * whenever the target changes or is lost.
 */
#include "battle/skills/BeamSkill.h"

#include <algorithm>
#include <cstdint>

#include "battle/entities/GameEntity.h"
#include "battle/manager/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/math/Rounding.h"
#include "platform/scene/Transform.h"

namespace {

// How long a new target is kept whatever becomes of it.
constexpr float GRACE_TIME = 0.5f;

// Worked out in 64 bits and then clamped to int: 100 with 20 per stack and 3 stacks gives 160.
int AddStacks(int base, int perStack, int stacks) {
    return platform::SaturateToInt(static_cast<std::int64_t>(base) + static_cast<std::int64_t>(perStack) * stacks);
}

} // namespace

bool BeamSkill::TargetInfo::IsValid() const {
    const GameEntity* target = entity.Get();
    // The id is compared as well, so an object reused for another entity doesn't pass for the old
    // target.
    return target != nullptr && target->EntityId == entityId && target->CanBeTarget();
}

void BeamSkill::Initialize(GameManager& manager, const std::string& skillData, const StatusBonusData& bonus) {
    GameSkill::Initialize(manager, skillData, bonus);
    chain = GetGameObject().GetComponentInChildren<GameChainLine>(true);
    if (GameChainLine* line = chain.Get()) line->Initialize(manager);
}

void BeamSkill::Activate(GameEntity& entity) {
    GameSkill::Activate(entity);
    targetInfo = {};
    stack = repeat = 0;
    GameChainLine* line = chain.Get();
    if (line == nullptr || firePositionIndex < 0) return;
    if (const platform::Transform* fire = entity.GetFirePosition(firePositionIndex)) {
        line->GetTransform().SetPosition(fire->Position());
    }
}

void BeamSkill::Deactivate() {
    GameSkill::Deactivate();
    if (GameChainLine* line = chain.Get()) {
        line->Deactivate();
        line->Hide();
    }
    targetInfo = {};
    stack = repeat = 0;
}

// Unlike Deactivate, leaves the skill itself active and doesn't hide the line, so the next attack
// can start a new beam.
void BeamSkill::Drop() {
    if (GameChainLine* line = chain.Get()) line->Deactivate();
    targetInfo = {};
    stack = repeat = 0;
}

bool BeamSkill::Process(float deltaTime) {
    GameSkill::Process(deltaTime);
    GameEntity* entity = Entity();
    const GameManager* manager = Manager();
    if (targetInfo.entityId < 1 || entity == nullptr || manager == nullptr) return true;
    // Checked before the grace time, so an owner that can't attack loses its beam at once.
    if (!entity->CanAttack()) {
        Drop();
        return true;
    }
    // A target picked at 10.0 is not tested until stage time has passed 10.5.
    if (manager->StageTime <= targetInfo.time) return true;
    const GameEntity* target = targetInfo.entity.Get();
    if (!targetInfo.IsValid() || target == nullptr || !GameManager::CheckRange(*entity, *target)) Drop();
    return true;
}

void BeamSkill::OnEntityAttack(int index, GameEntity* target, platform::Vector2 position, bool& isFiringBlocked) {
    GameSkill::OnEntityAttack(index, target, position, isFiringBlocked);
    isFiringBlocked = true;
    GameEntity* entity = Entity();
    const GameManager* manager = Manager();
    // Without a target entity there is nothing to beam at; the shot stays blocked.
    if (entity == nullptr || manager == nullptr || target == nullptr) return;
    GameAttackInfo record = GameAttackInfo::FromAttacker(*entity, entity->GetFirePosition(0), entity->GetLinePosition(0));
    record.actorType = ActorType;
    record.actorId = ActorId;
    // The stacks built so far, before this hit counts.
    record.att = AddStacks(record.att, property.att, stack);
    record.pen = AddStacks(record.pen, property.pen, stack);
    if (targetInfo.entityId != 0 && target->EntityId == targetInfo.entityId && targetInfo.entity.Get() == target) {
        if (++repeat >= property.repeat) {
            // With repeat 2 the first hit picks the target, the third raises the stack and the
            // fourth is the first to use it. The stack stops at property.stack and never falls
            // below 0.
            stack = std::max(0, std::min(stack + 1, property.stack));
            repeat = 0;
        }
    } else {
        if (GameChainLine* line = chain.Get()) line->Activate(*target);
        targetInfo = {target->EntityId, target, manager->StageTime + GRACE_TIME};
        stack = repeat = 0;
    }
    if (targetInfo.IsValid()) {
        targetInfo.entity.Get()->BeHit(isGeneralType ? GameEntity::WeaponType::General : GameEntity::WeaponType::Single,
                                       record, true);
    }
}
