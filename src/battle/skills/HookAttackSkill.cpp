/*
 * Replaces the entity's shot with chains that hold small monsters in place and damage them on each
 * attack. OnEntityAttack fills the free places through Hook and then hits the held targets, while
 * Process lets go of those that no longer qualify. The map of hooked targets, keyed by entity id,
 * is the state they share. The hold effects are not left to run out, so whatever drops a target
 * from the map must also take its effects off.
 */
#include "battle/skills/HookAttackSkill.h"

#include <algorithm>

#include "battle/entities/GameEntity.h"
#include "battle/entities/GameIconEffect.h"
#include "battle/manager/GameManagerTemplates.h"
#include "masterdata/MasterStageRules.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {

// Seconds after hooking during which a target that fails IsValid is still held.
constexpr float GRACE_TIME = 0.5f;
// Long enough that the hold ends through RemoveEffects and not by its own timer.
constexpr float HOLD_TIME = 9999.0f;

template <class E> void Hold(GameManager& manager, GameEntity& target, const char* effectId) {
    // Not stamped with the skill's actor.
    manager.FindOrAddEffect<E>(&target, effectId, [](E& effect) { effect.remainTime = HOLD_TIME; });
}

} // namespace

// The reference alone is not enough: an object hooked as id 12 may have come back from the pool as
// id 57, and the id check rejects it.
bool HookAttackSkill::TargetInfo::IsValid() const {
    const GameEntity* target = entity.Get();
    return target != nullptr && target->EntityId == entityId && target->CanBeTarget();
}

void HookAttackSkill::Initialize(GameManager& manager, const std::string& skillData, const StatusBonusData& bonus) {
    GameSkill::Initialize(manager, skillData, bonus);
    chainTemplate = GetGameObject().GetComponentInChildren<GameChainLine>(true);
    GameChainLine* chain = chainTemplate.Get();
    // Without a chain no pool is made, and Hook then holds its targets without drawing a line.
    if (chain == nullptr) return;
    chain->GetGameObject().SetActive(false);
    platform::Transform* parent = chain->GetTransform().Parent();
    const platform::Ref<GameChainLine> source = chain;
    // Sized for one line per hook, and at least one even when count is 0. The setup lambda keeps
    // the manager by reference, so the manager must outlive the pool's use of it.
    chainPool = std::make_unique<OrvAsset::Pool<GameChainLine>>(
        OrvAsset::ObjectTemplate<GameChainLine>([source](platform::Transform* under) -> GameChainLine* {
            const GameChainLine* original = source.Get();
            return original != nullptr ? original->MakeCopy(under) : nullptr;
        }),
        parent, std::max(1, property.count), [&manager](GameChainLine& line) { line.Initialize(manager); });
}

void HookAttackSkill::Deactivate() {
    GameSkill::Deactivate();
    if (chainPool) {
        chainPool->ForEach([](GameChainLine& line) {
            line.Deactivate();
            line.Hide();
        });
    }
    for (const auto& [id, info] : targetInfos) {
        if (info.IsValid()) RemoveEffects(info.entity.Get());
    }
    targetInfos.clear();
}

bool HookAttackSkill::Process(float deltaTime) {
    GameSkill::Process(deltaTime);
    const GameEntity* entity = Entity();
    const GameManager* manager = Manager();
    if (entity == nullptr || manager == nullptr || targetInfos.empty()) return true;
    const bool canAttack = entity->CanAttack();
    for (const auto& [id, info] : targetInfos) {
        const GameEntity* target = info.entity.Get();
        // A target hooked at stage time 20 may fail IsValid until 20.5 and still be held. The
        // grace covers only validity: losing the ability to attack or leaving the range releases
        // it at once.
        const bool held = canAttack && target != nullptr && (info.IsValid() || manager->StageTime <= info.time) &&
                          GameManager::CheckRange(*entity, *target);
        if (!held) removeInfos.push_back(id);
    }
    // Erased in a second pass, because erasing inside the loop above would invalidate its
    // iterator.
    for (const int id : removeInfos) {
        const auto found = targetInfos.find(id);
        if (found == targetInfos.end()) continue;
        // Copied because the erase destroys the entry, which Release still needs.
        const TargetInfo info = found->second;
        targetInfos.erase(found);
        Release(info);
    }
    removeInfos.clear();
    return true;
}

void HookAttackSkill::Release(const TargetInfo& info) {
    if (GameChainLine* chain = info.chain.Get()) chain->Deactivate();
    // A pooled monster that came back under another id is someone else now: its effects are not ours.
    GameEntity* target = info.entity.Get();
    if (target != nullptr && target->EntityId == info.entityId) RemoveEffects(target);
}

void HookAttackSkill::RemoveEffects(GameEntity* target) {
    if (target == nullptr) return;
    target->RemoveEffect("ef_no_move");
    target->RemoveEffect("ef_no_attack");
    // Taken off only when this skill is set to add it, so a no-recover effect from elsewhere is
    // left in place.
    if (property.noRecover) target->RemoveEffect("ef_no_recover");
    target->SetCollider(true, false);
}

void HookAttackSkill::Hook(GameEntity& target) {
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    // The chain is only the visible part: with none to be had the target is hooked all the same,
    // and Release copes with the null reference.
    GameChainLine* chain = chainPool ? chainPool->GetNext() : nullptr;
    if (chain != nullptr) chain->Activate(target);
    Hold<NoAttackEffect>(*manager, target, "ef_no_attack");
    Hold<NoMoveEffect>(*manager, target, "ef_no_move");
    if (property.noRecover) Hold<NoRecoverEffect>(*manager, target, "ef_no_recover");
    target.SetCollider(false, false);
    targetInfos[target.EntityId] = {target.EntityId, &target, chain, manager->StageTime + GRACE_TIME};
}

void HookAttackSkill::OnEntityAttack(int index, GameEntity* target, platform::Vector2 position, bool& isFiringBlocked) {
    GameSkill::OnEntityAttack(index, target, position, isFiringBlocked);
    // Set before the checks below, so the ordinary shot is withheld even when the attack then
    // returns early.
    isFiringBlocked = true;
    GameEntity* entity = Entity();
    GameManager* manager = Manager();
    if (entity == nullptr || manager == nullptr) return;
    // Built once from fire and line position 0, whatever the index, and used for every hit of this
    // attack.
    GameAttackInfo record = GameAttackInfo::FromAttacker(*entity, entity->GetFirePosition(0), entity->GetLinePosition(0));
    record.actorType = ActorType;
    record.actorId = ActorId;
    // Counts afresh at each call, so it follows the hooks made in the loop. With a count of 3 and
    // two held, one more is taken; with a count of 0 it is full from the start.
    const auto full = [this] { return static_cast<int>(targetInfos.size()) >= property.count; };
    if (!full()) {
        targets.clear();
        // A valid main target is the only candidate, so such an attack adds at most one hook.
        // Otherwise the search reaches 1 beyond the real range, and CheckRange makes the final
        // decision for each candidate.
        if (entity->mainTarget.IsEntityValid()) {
            targets.push_back(entity->mainTarget.entity);
        } else {
            manager->FindTargets(entity->position, entity->RealRange + 1.0f, entity->GetTargetTeam(), targets);
            manager->SortByTargetMode(entity->position, entity->TargetMode, targets);
        }
        for (const platform::Ref<GameEntity>& item : targets) {
            GameEntity* candidate = item.Get();
            if (candidate == nullptr || !MasterStageRules::IsSmallOrHerd(candidate->UnitType()) ||
                !GameManager::CheckRange(*entity, *candidate)) {
                continue;
            }
            // Skipping the already hooked keeps their first grace time and avoids giving them a
            // second chain.
            if (!targetInfos.contains(candidate->EntityId)) Hook(*candidate);
            if (full()) break;
        }
        targets.clear();
    }
    // A hit can end this skill (a counter-attack that kills the entity empties the map), so the hooked
    // are taken first and the hits stop once the skill has left its entity.
    targets.clear();
    for (const auto& [id, info] : targetInfos) {
        // Targets held only by the grace time are left out, so they take no damage.
        if (info.IsValid()) targets.push_back(info.entity);
    }
    for (const platform::Ref<GameEntity>& item : targets) {
        GameEntity* hooked = item.Get();
        if (Entity() != entity) break;
        // Checked again here because an earlier hit in this loop may have changed the state of a
        // later target.
        if (hooked != nullptr && hooked->IsValid) hooked->BeHit(GameEntity::WeaponType::Single, record, true);
    }
    targets.clear();
}
