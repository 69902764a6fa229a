#include "battle/manager/GameManager.h"

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameBullet.h"
#include "battle/entities/GameEntityCommonData.h"
#include "battle/entities/GameUnit.h"
#include "battle/entities/IGameMagic.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/EntityClass.h"
#include "battle/manager/GameDebris.h"
#include "battle/manager/IGameStage.h"
#include "battle/manager/NodeReuse.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

// The registry's share of the frame loop and the clean-up. Every walk takes the next node before it
// handles the current one, so an entity, bullet or debris may end itself or others during its own step;
// only these walks take invalid items out of the lists.

namespace {

// A battle's lists hold thousands of pooled objects spread over the heap, and a walk that met each one's
// node and fields cold waited on memory for most of its time (a bullet's first test reads its third cache
// line). While the current item runs, the next one's first fields and the node after it are asked for.
// These are hints: the walk's order and what it visits are as before.
constexpr std::size_t kFieldsAhead = 192;

template <class T> void PrefetchAhead(std::list<platform::Ref<T>>& list, typename std::list<platform::Ref<T>>::iterator next) {
    const auto end = list.end();
    if (next == end) return;
    next->Prefetch(std::min(kFieldsAhead, sizeof(T)));
    const auto after = std::next(next);
    if (after != end) platform::PrefetchAddress(&*after);
}

template <class T, class F> void WalkList(std::list<platform::Ref<T>>& list, F&& visit) {
    for (auto it = list.begin(); it != list.end();) {
        const auto current = it++;
        PrefetchAhead(list, it);
        visit(current);
    }
}

template <class Map> void EraseDestroyed(Map& map) {
    std::erase_if(map, [](const auto& entry) { return !entry.second; });
}

} // namespace

void GameManager::ProcessEntities(float deltaTime) {
    WalkList(allEntities, [&](std::list<platform::Ref<GameEntity>>::iterator node) {
        GameEntity* entity = node->Get();
        if (entity == nullptr) {
            // Destroyed while registered (its scene went): forget it everywhere.
            nodereuse::Drop(allEntities, spareEntityNodes, node);
            PurgeDestroyedEntities();
        } else if (entity->IsValid) {
            entity->Process(deltaTime);
        } else {
            nodereuse::Drop(allEntities, spareEntityNodes, node);
            UnregisterEntity(*entity);
        }
    });
    // Between walks, so no walk of a team map loses its place.
    ForEachTeamMap([](auto& map) { map.Compact(); });
}

void GameManager::UnregisterEntity(GameEntity& entity) {
    RemoveFromTeamMap(entity);
    if (auto* magic = EntityAs<IGameMagic>(&entity)) {
        if (platform::GameObject* root = magicRoot.Get()) magic->GetTransform().SetParent(&root->GetTransform());
    }
    ForgetEntity(entity.EntityId, &entity);
    entity.EntityId = -1;
    entity.OnRemoved();
    for (const platform::Collider2D* shape : {entity.collider.Get(), entity.targetCollider.Get()}) {
        if (shape == nullptr) continue;
        const platform::Ref<GameEntity>* found = colliderMap.Find(shape->InstanceId());
        if (found != nullptr && *found == &entity) colliderMap.Erase(shape->InstanceId());
    }
}

void GameManager::ForgetEntity(int entityId, const GameEntity* entity) {
    const platform::Ref<GameEntity>* found = allEntityMap.Find(entityId);
    if (found != nullptr && *found == entity) allEntityMap.Erase(entityId);
}

void GameManager::PurgeDestroyedEntities() {
    allEntityMap.EraseIf([](const platform::Ref<GameEntity>& entity) { return !entity; });
    colliderMap.EraseIf([](const platform::Ref<GameEntity>& entity) { return !entity; });
    EraseDestroyed(occupiedPointMap);
    ForEachTeamMap([](auto& map) { map.EraseDestroyed(); });
}

void GameManager::ProcessBullets(float deltaTime) {
    allBullets.Walk([&](std::size_t index) {
        GameBullet* bullet = allBullets.Get(index);
        if (bullet == nullptr) {
            allBullets.Drop(index);
        } else if (bullet->IsValid) {
            bullet->Process(deltaTime);
            allBullets.SetFlying(index, !bullet->IsDestroyed);
        } else {
            allBullets.Drop(index);
            bullet->BulletId = -1;
            bullet->OnRemoved();
        }
    });
    allBullets.Compact();
}

void GameManager::ProcessDebris(float deltaTime) {
    WalkList(debrisList, [&](std::list<platform::Ref<GameDebris>>::iterator node) {
        GameDebris* debris = node->Get();
        if (debris == nullptr || !debris->Process(deltaTime)) nodereuse::Drop(debrisList, spareDebrisNodes, node);
    });
}

void GameManager::CheckMonsterFusion() {
    const MasterGamePlaySetting& play = MasterData::GamePlaySetting();
    const float duration = BattleServices::Shell().EntityCommonData().fusionDirectingDuration;
    for (const auto& [id, member] : monsterUnits) {
        GameUnit* unit = member.Get();
        if (unit == nullptr || !unit->CanFusionCheck() || !(Random() < play.MonsterFusionChance())) continue;
        const int found = platform::Physics2D::OverlapCircle(unit->position, MONSTER_FUSION_CHECK_RANGE,
                                                             RaycastResultColliders, LAYERMASK_ENTITYTARGET);
        int partners = 0;
        for (int i = 0; i < found; ++i) {
            const GameEntity* other = GetEntity(RaycastResultColliders[static_cast<size_t>(i)]);
            if (other != nullptr && other != unit && other->CanFusion()) ++partners;
        }
        if (partners >= play.MonsterFusionCount()) FusionMonster(unit, duration, std::string());
    }
}

void GameManager::TickEntities() {
    WalkList(allEntities, [](std::list<platform::Ref<GameEntity>>::iterator node) {
        if (GameEntity* entity = node->Get(); entity != nullptr && entity->IsValid) entity->OnTick();
    });
}

void GameManager::RecalculateAllEntities() {
    ForEachEntity([](GameEntity& entity) { entity.RecalculateProperty(); });
}

void GameManager::RefreshFogOfWarPoints() {
    WalkList(allEntities, [this](std::list<platform::Ref<GameEntity>>::iterator node) {
        GameEntity* entity = node->Get();
        if (entity == nullptr || !entity->IsValid) return;
        const OrvAsset::Point point = IGameStage::GetGridPoint(entity->position.x, entity->position.y, 1);
        const MasterEntityType type = entity->EntityType();
        if (type == MasterEntityType::Unit || type == MasterEntityType::Magic) {
            entity->fogOfWarPoint = point;
        } else if (type == MasterEntityType::Building && entity->Team == TeamType::Player &&
                   entity->IsBuildCompleted() && point != entity->fogOfWarPoint) {
            // The view follows a completed building whose cell changed.
            RemoveFogOfWarView(*entity);
            AddFogOfWarView(*entity);
        }
    });
}

void GameManager::PauseEntities(bool pause) {
    ForEachEntity([pause](GameEntity& entity) { pause ? entity.OnPause() : entity.OnResume(); });
}

void GameManager::ProcessLateComponents(float deltaTime) {
    WalkList(allEntities, [deltaTime](std::list<platform::Ref<GameEntity>>::iterator node) {
        if (GameEntity* entity = node->Get(); entity != nullptr && entity->IsValid) entity->LateProcess(deltaTime);
    });
}

void GameManager::DeactivateAllEntities() {
    ForEachEntity([](GameEntity& entity) { entity.Deactivate(); });
}

void GameManager::RemoveAllBullets() {
    ForEachBullet([](GameBullet& bullet) { bullet.Remove(); });
    ForEachDebris([](GameDebris& debris) { debris.Remove(); });
}
