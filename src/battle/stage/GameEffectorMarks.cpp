/*
 * Keeps one pool per kind of mark or effect and plays an object from it when a battle event asks
 * for one. MakeFlowPools builds the fixed pools and empties two caches, for reward marks and
 * fusion variants, which fill on first use. Marks are shown at a position and need no further
 * call, while effects are hung on an entity by Attach and stay there until their pointer is given
 * to Release. A null pool or an exhausted one leads to no mark or a null effect, not an error.
 */
#include <cctype>

#include "battle/entities/GameEntity.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/TypedTemplate.h"
#include "battle/stage/GameEffector.h"
#include "foundation/ShellServices.h"
#include "masterdata/MasterStageRules.h"

// The effector's floating numbers and marks and the effects it attaches to entities.

namespace {

template <class T> void HideOnMake(T& made) { made.GetGameObject().SetActive(false); }

// Builds the template id from the lower-cased enum name, so a type named Gold would give
// ingame_reward_mark_gold. Renaming an enum value therefore changes which template is looked up.
std::string RewardMarkId(MasterElementType type) {
    std::string id = "ingame_reward_mark_";
    for (const char* c = MasterSchema::EnumNameMasterElementType(type); *c != '\0'; ++c) {
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char can hold.
        id.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*c))));
    }
    return id;
}

} // namespace

// Returns null both when the template is missing and when the pool ends up with no objects, so a
// pool that is not null held at least one object when it was made.
template <class T> GameEffector::PoolOf<T> GameEffector::MakePool(std::string_view id, int size) {
    IBattleShell::Template maker = BattleServices::Shell().LoadGameSystemPrefab(std::string(id));
    if (!maker) return nullptr;
    auto pool = std::make_unique<OrvAsset::Pool<T>>(TypedTemplate<T>(std::move(maker)), &GetTransform(), size, HideOnMake<T>);
    return pool->Size() > 0 ? std::move(pool) : nullptr;
}

void GameEffector::MakeFlowPools() {
    healMarks = MakePool<GameDamageMark>("ingame_heal_mark", 1);
    damageMarks = MakePool<GameDamageMark>("ingame_damage_mark", 4);
    criticalDamageMarks = MakePool<GameDamageMark>("ingame_damage_critical_mark", 4);
    miss = MakePool<GameFlowMark>("ingame_miss_mark", 1);
    blocked = MakePool<GameFlowMark>("ingame_blocked_mark", 1);
    complete = MakePool<GameFlowMark>("ingame_complete_mark", 1);
    completeCheck = MakePool<GameFlowMark>("ingame_complete_check_mark", 1);
    danger = MakePool<GameFlowMark>("ingame_danger_mark", 1);
    fxFusion = MakePool<PoolableSceneObject>("ingame_fusion_loop", 1);
    fxShieldUnit = MakePool<PoolableSceneObject>("ingame_shield_unit", 1);
    fxShieldBuilding = MakePool<PoolableSceneObject>("ingame_shield_building", 1);
    // Emptying the caches also forgets the templates that were not found, so they are looked up
    // again on next use.
    fxFusionVariants.clear();
    rewardMarks.clear();
}

// Without a manager this is false, so the marks that depend on it stay silent outside a battle.
bool GameEffector::IsLanded() const {
    const GameManager* manager = Manager();
    return manager != nullptr && manager->IsLand;
}

void GameEffector::ShowFlow(const PoolOf<GameFlowMark>& pool, platform::Vector3 position) {
    if (GameFlowMark* mark = pool ? pool->GetNext() : nullptr) mark->Show(position.x, position.y);
}

void GameEffector::ShowNumber(const PoolOf<GameDamageMark>& pool, int value, platform::Vector3 position) {
    // Zero and negative values show no number at all.
    if (value <= 0) return;
    if (GameDamageMark* mark = pool ? pool->GetNext() : nullptr) mark->Show(value, position.x, position.y);
}

void GameEffector::PlayHealMark(int value, platform::Vector3 position) { ShowNumber(healMarks, value, position); }

void GameEffector::PlayDamageMark(int value, platform::Vector3 position, bool isCritical) {
    ShowNumber(isCritical ? criticalDamageMarks : damageMarks, value, position);
}

void GameEffector::PlayCompletedMark(platform::Vector3 position) {
    // Holds back the sound together with the marks. Once landed, the sound plays even if neither
    // mark has a pool.
    if (!IsLanded()) return;
    ShowFlow(complete, position);
    ShowFlow(completeCheck, position);
    ShellServices::Play(std::string(COMPLETED_SOUND));
}

void GameEffector::PlayDangerMark(platform::Vector3 position) {
    if (IsLanded()) ShowFlow(danger, position);
}

void GameEffector::PlayRewardMark(MasterElementType type, int value, platform::Vector3 position) {
    if (type == MasterElementType::None) return;
    auto found = rewardMarks.find(type);
    // A missing template is remembered as none and not looked up again.
    if (found == rewardMarks.end()) found = rewardMarks.emplace(type, MakePool<GameRewardMark>(RewardMarkId(type), 1)).first;
    // Unlike ShowNumber, this passes on zero and negative values as they are.
    if (GameRewardMark* mark = found->second ? found->second->GetNext() : nullptr) mark->Show(value, position.x, position.y);
}

// Moves a pooled effect onto the entity and returns the object that Release later takes back.
// Until then it is a child of the entity and flagged as in use.
platform::GameObject* GameEffector::Attach(const PoolOf<PoolableSceneObject>& pool, GameEntity* entity, float scale) {
    if (entity == nullptr || !pool) return nullptr;
    PoolableSceneObject* effect = pool->GetNext();
    if (effect == nullptr) return nullptr;
    platform::Transform& transform = effect->GetTransform();
    transform.SetParent(&entity->GetTransform(), false);
    // Local position and scale are written anew on each use, because Release keeps the world
    // placement when it changes the parent and so leaves other local values behind.
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform.SetLocalScale({scale, scale, scale});
    effect->SetUsing(true);
    effect->GetGameObject().SetActive(true);
    return &effect->GetGameObject();
}

platform::GameObject* GameEffector::SetShieldUnitEffect(GameEntity* entity) {
    // Attach has its own null test, but the unit type is read before that call.
    if (entity == nullptr) return nullptr;
    const float scale = MasterStageRules::IsSmallOrHerd(entity->UnitType()) ? 1.0f : largeUnitShieldScale;
    return Attach(fxShieldUnit, entity, scale);
}

platform::GameObject* GameEffector::SetShieldBuildingEffect(GameEntity* entity) { return Attach(fxShieldBuilding, entity, 1.0f); }

// An empty variant uses the plain pool. Any other name gets its own pool, so "x" loads
// ingame_fusion_loop_x. If that template is missing, the null pool is cached and the result is
// null, with no return to the plain effect.
platform::GameObject* GameEffector::SetFusionEffect(GameEntity* entity, const std::string& variant) {
    if (entity == nullptr) return nullptr;
    if (variant.empty()) return Attach(fxFusion, entity, 1.0f);
    auto found = fxFusionVariants.find(variant);
    if (found == fxFusionVariants.end()) {
        found = fxFusionVariants.emplace(variant, MakePool<PoolableSceneObject>("ingame_fusion_loop_" + variant, 1)).first;
    }
    return Attach(found->second, entity, 1.0f);
}

// Accepts null, so the result of a failed attach can be handed in unchecked. An object without the
// poolable component is still moved back and hidden.
void GameEffector::Release(platform::GameObject* effect) {
    if (effect == nullptr) return;
    // Back under the effector where it stands in the world, free and hidden.
    effect->GetTransform().SetParent(&GetTransform(), true);
    if (auto* poolable = effect->GetComponent<PoolableSceneObject>()) poolable->SetUsing(false);
    effect->SetActive(false);
}
