/*
 * Follows entities and bullets from activation to removal and tells the player object, the stage
 * and the listeners at each step. Activation hands out the id and fills the lists, the collider
 * keys and the team maps; invalidation takes the entity out of its team map and reverses the
 * building count. Death is a step of its own that settles kills, rewards and debris without
 * touching the team maps. The lookups and walks at the end read the same containers, and what they
 * return may already be invalid.
 */
#include "battle/manager/GameManager.h"

#include <algorithm>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameBullet.h"
#include "battle/entities/GameUnit.h"
#include "battle/entities/IGameMagic.h"
#include "battle/manager/EntityClass.h"
#include "battle/manager/GameDebris.h"
#include "battle/manager/GameSystem.h"
#include "battle/manager/IGameEffector.h"
#include "battle/manager/IGamePlayer.h"
#include "battle/manager/IGameStage.h"
#include "battle/manager/NodeReuse.h"
#include "battle/manager/IGameWallExtraObject.h"
#include "foundation/GlobalLogger.h"
#include "platform/records/TextFormat.h"
#include "platform/physics/Collider2D.h"
#include "playerdata/AchievementType.h"
#include "playerdata/PlayerDataServices.h"

// The registry of the battle's living things: every entity and bullet gets its id when it starts to act
// and enters the maps the queries read; its hooks keep the counters, rewards and achievements that follow
// from activations, deaths, invalidations and constructions.

namespace {

// One below the largest 32-bit int, so id + 1 cannot overflow: 2147483645 is followed by
// 2147483646, and that by 0. Ids never become negative, which lets the hooks read a negative id as
// not activated.
constexpr int kMaxSequenceId = 2147483646;
// Both limits are compared with > after counting up, so the 25th building and the 5th fusion kill
// unlock.
constexpr int kBuilderAchievementCount = 24;
constexpr int kFusionAchievementCount = 4;

int NextSequenceId(int id) {
    return id >= kMaxSequenceId ? 0 : id + 1;
}

GameDebugTarget DebugTarget(const GameEntity* entity) {
    GameDebugTarget target;
    // For a null or invalid entity the target goes back with its default values.
    if (entity == nullptr || !entity->IsValid) return target;
    target.present = true;
    target.id = entity->Id;
    target.team = static_cast<int>(entity->Team);
    target.entityType = entity->EntityType();
    return target;
}

std::string PositionText(platform::Vector2 position) {
    return platform::Format("({0:F2}, {1:F2})", position.x, position.y);
}

void AddColliderKey(FlatIdMap<std::int64_t, platform::Ref<GameEntity>>& map, const platform::Collider2D* collider,
                    GameEntity& entity) {
    // Keyed by the collider's instance id, so an entity with two colliders gets two keys leading
    // to it. A key already there is overwritten.
    if (collider != nullptr) map[collider->InstanceId()] = &entity;
}

} // namespace

bool GameManager::IsDebugLogOn(DebugFilterType kind) const {
    return IsDebugOn && DebugSettings.battle && DebugSettings.Check(kind);
}

bool GameManager::IsDebugLogOn(DebugFilterType kind, const GameEntity* entity) const {
    return IsDebugOn && DebugSettings.battle && DebugSettings.Check(kind, DebugTarget(entity));
}

void GameManager::Log(DebugFilterType kind, const GameEntity* entity,
                      const std::function<std::string()>& line) const {
    // The line is passed as a function, so its text is built only when the filter lets it through.
    if (IsDebugLogOn(kind, entity)) GlobalLogger::Log(LogCategory::Game, line());
}

bool GameManager::IsPlayerValid() const {
    const IGamePlayer* player = Player.Get();
    return player != nullptr && player->CoreEntity() != nullptr;
}

void GameManager::EnableFrameSteps() {
    // The player object turns the frame steps on; the battle has none until the real player exists.
    SetEnabled(static_cast<bool>(Player));
}

void GameManager::ProcessPlayer(float deltaTime) {
    if (IGamePlayer* player = Player.Get()) player->Process(deltaTime);
}

void GameManager::CleanUpPlayer() {
    IGamePlayer* player = Player.Get();
    // Cleared before CleanUp, so anything that runs during the clean-up already finds no player.
    // The local pointer keeps the object reachable until it is destroyed.
    Player = nullptr;
    if (player == nullptr) return;
    player->CleanUp();
    platform::Object::Destroy(&player->GetGameObject());
}

// Entities ---------------------------------------------------------------------------------------------------

void GameManager::OnActivateEntity(GameEntity& entity) {
    // Must come first: the maps, the log line and the hooks below all use this id.
    entity.EntityId = entityIdSequence;
    nodereuse::Append(allEntities, spareEntityNodes, &entity);
    // Ids wrap long after the entities that held them have left; a clash keeps the registered one.
    if (!allEntityMap.TryEmplace(entity.EntityId, &entity).second) {
        GlobalLogger::LogError(LogCategory::Game,
                               platform::Format("[GameManager] Entity id {0} is already registered.", entity.EntityId));
    }
    AddColliderKey(colliderMap, entity.collider.Get(), entity);
    // With both colliders registered, a physics hit on either one leads GetEntity to the entity.
    AddColliderKey(colliderMap, entity.targetCollider.Get(), entity);
    Log(DebugFilterType::LifeCycle, &entity, [&] {
        return platform::Format("[Game] Entity activated. Entity : {0}, Position : {1}", entity.ToString(),
                                PositionText(entity.position));
    });
    // Done before the stage and the listeners are called, so their queries can already find the
    // new entity.
    AddToTeamMap(entity);
    // Advanced before the callbacks, so an entity activated from within one of them gets an id of
    // its own.
    entityIdSequence = NextSequenceId(entityIdSequence);
    if (IGameStage* stage = Stage.Get()) stage->OnCreateEntity(entity);
    onEntityActivated.Invoke(entity);
}

void GameManager::AddToTeamMap(GameEntity& entity) {
    const int id = entity.EntityId;
    // Magic is tested first, then building, then unit. RemoveFromTeamMap asks in the same order,
    // and the two must agree or an entity would be erased from a map it never entered.
    if (auto* magic = EntityAs<IGameMagic>(&entity)) {
        switch (entity.Team) {
        case TeamType::None: neutralMagics.Insert(id, magic); break;
        case TeamType::Player: playerMagics.Insert(id, magic); break;
        case TeamType::Monster: monsterMagics.Insert(id, magic); break;
        }
    } else if (auto* building = EntityAs<GameBuilding>(&entity)) {
        switch (entity.Team) {
        case TeamType::None: neutralBuildings.Insert(id, building); break;
        case TeamType::Monster: monsterBuildings.Insert(id, building); break;
        case TeamType::Player:
            // The player object hears of the building before it is listed and counted, so the
            // count it could read here does not include it yet.
            if (IsPlayerValid()) Player->OnActivateBuilding(*building);
            playerBuildings.Insert(id, building);
            CountPlayerBuilding(*building, 1);
            // A building that starts above level 1 gets its fog view now; one at level 1 gets it
            // in OnBuildComplete.
            if (building->Level > 1) AddFogOfWarView(*building);
            break;
        }
    } else if (auto* unit = EntityAs<GameUnit>(&entity)) {
        switch (entity.Team) {
        case TeamType::None: neutralUnits.Insert(id, unit); break;
        case TeamType::Player: playerUnits.Insert(id, unit); break;
        case TeamType::Monster:
            // A boss that is no battle boss plays its own part: team queries never find it.
            if (unit->unitType != MasterUnitType::Boss || unit->IsBattleBoss()) monsterUnits.Insert(id, unit);
            break;
        }
    }
}

void GameManager::RemoveFromTeamMap(const GameEntity& entity) {
    const int id = entity.EntityId;
    // Also runs for a boss that AddToTeamMap left out, so Erase has to accept an id that is not
    // there.
    const auto erase = [id](auto& map) { map.Erase(id); };
    if (EntityAs<IGameMagic>(&entity) != nullptr) {
        erase(entity.Team == TeamType::None ? neutralMagics
                                            : (entity.Team == TeamType::Player ? playerMagics : monsterMagics));
    } else if (EntityAs<GameBuilding>(&entity) != nullptr) {
        erase(entity.Team == TeamType::None
                  ? neutralBuildings
                  : (entity.Team == TeamType::Player ? playerBuildings : monsterBuildings));
    } else if (EntityAs<GameUnit>(&entity) != nullptr) {
        erase(entity.Team == TeamType::None ? neutralUnits
                                            : (entity.Team == TeamType::Player ? playerUnits : monsterUnits));
    }
}

void GameManager::CountPlayerBuilding(const GameBuilding& building, int delta) {
    // Counted per pair of Id and Level, so the level at removal has to be the one counted at
    // activation.
    int& count = playerBuildingCountMap[{building.Id, building.Level}];
    // Never drops below zero: one removal too many leaves 0, and the next building still counts as
    // 1.
    count = std::max(count + delta, 0);
}

// Handles death by kind and team, then always tells the stage last. The entity stays in its team
// map until it is invalidated.
void GameManager::OnDieEntity(GameEntity& entity, bool isSuicide) {
    Log(DebugFilterType::LifeCycle, &entity, [&] { return "[Game] Entity dead. Entity : " + entity.ToString(); });
    const platform::Vector3 at{entity.position.x, entity.position.y, 0.0f};
    IGamePlayer* player = Player.Get();
    auto* building = EntityAs<GameBuilding>(&entity);
    auto* unit = EntityAs<GameUnit>(&entity);

    if (building != nullptr && entity.Team == TeamType::Player) {
        // Losing the core building ends the battle through OnDiePlayer; it leaves no debris and
        // does not count as a destroyed ally building.
        if (player != nullptr && player->CoreEntity() == building) {
            OnDiePlayer();
        } else {
            if (player != nullptr) player->OnDieBuilding(*building);
            // A blueprint leaves nothing behind and is not counted. NoDebris suppresses just the
            // debris; such a building still counts as destroyed.
            if (!building->IsBluePrint) {
                if (!building->NoDebris()) CreateDebris(at, building->gridPoint);
                ++DestroyedAllyBuildingCount;
            }
        }
    } else if (building != nullptr && entity.Team == TeamType::None &&
               building->NeutralBuildingType() != MasterNeutralBuildingType::None) {
        ++DestroyedWallCount;
    } else if (unit != nullptr && entity.Team == TeamType::Monster && !isSuicide) {
        // Units that killed themselves never get here, so they bring no resources, gold or kill
        // count.
        const MasterUnitType type = unit->unitType;
        IGameEffector* effects = effector.Get();
        if (!IsFinished && !unit->IsResourceEmpty && effects != nullptr) {
            // Built once, not at every death.
            static const std::string kBoomSmall = "ingame_resource_boom_small";
            static const std::string kBoomLarge = "ingame_resource_boom_large";
            if (type == MasterUnitType::Small || type == MasterUnitType::Herd) {
                effects->Play(kBoomSmall, at);
            } else if (type == MasterUnitType::Large) {
                effects->Play(kBoomLarge, at);
            }
            // Held as a reference for the callback, which finds null and pays nothing if the
            // player is gone when the amount arrives.
            const platform::Ref<IGamePlayer> receiver(player);
            // The resource amount is paid through this callback alone, so without an effector
            // there is none.
            effects->PlayResourceMark(type, unit->IsFusion, player != nullptr && player->IsLootDouble(), at,
                                      [receiver](int amount) {
                                          if (IGamePlayer* target = receiver.Get()) target->AddResource(amount);
                                      });
        }
        if (GameMode == MasterGameModeType::StrongholdDefense && !IsFinished && unit->Gold > 0) {
            // Gold is credited at once; the mark played next just shows it. Without an effector
            // the reward is still paid.
            if (player != nullptr) player->AddBonusReward(ElementInfo(MasterElementType::Gold, unit->Gold));
            if (effects != nullptr) effects->PlayGoldMark(unit->Gold, at);
        }
        // A fusion unit counts as fusion alone, so a small one does not raise KillSmallUnitCount
        // as well.
        if (unit->IsFusion) {
            // The count goes on after the unlock; the flag keeps the achievement from being
            // requested twice.
            if (++KillFusionUnitCount > kFusionAchievementCount && !check_ac_fusion) {
                check_ac_fusion = true;
                PlayerDataServices::GameService().UnlockAchievement(AchievementType::ac_fusion);
            }
        } else if (type == MasterUnitType::Small) {
            ++KillSmallUnitCount;
        } else if (type == MasterUnitType::Large) {
            ++KillLargeUnitCount;
        } else if (type == MasterUnitType::Herd) {
            ++KillHerdUnitCount;
        }
    }
    // When the core building has just died, OnDiePlayer has already cleared IsLive, so nothing is
    // collected for it.
    if (IsLive && !IsFinished) {
        if (IGameWallExtraObject* extra = entity.WallExtraObject.Get()) extra->Collect();
    }
    if (IGameStage* stage = Stage.Get()) stage->OnDieEntity(entity, isSuicide);
}

void GameManager::OnDiePlayer() {
    // Cleared before the systems are called, so they already see a battle that is lost.
    IsLive = false;
    ForEachSystem([](GameSystem& system) { system.OnDiePlayer(); });
}

// Undoes the registration: maps and counts first, then tick event and grid point, then stage and
// listeners, who therefore find the entity already gone from its team map unless it is the lander.
void GameManager::OnInvalidateEntity(GameEntity& entity) {
    // A negative id means the entity was never activated, so there is nothing to undo.
    if (entity.EntityId < 0) return;
    Log(DebugFilterType::LifeCycle, &entity, [&] { return "[Game] Entity invalidated. Entity : " + entity.ToString(); });
    auto* building = EntityAs<GameBuilding>(&entity);
    if (building != nullptr && entity.Team == TeamType::Player) {
        const IGamePlayer* player = Player.Get();
        const bool isLander = player != nullptr && player->CoreEntity() == building;
        // An ordinary building leaves the map at once. Losing the lander ends the battle, except
        // in the three stage types named below, where the battle goes on.
        if (!isLander) {
            if (IsPlayerValid()) Player->OnInvalidateBuilding(*building);
            playerBuildings.Erase(entity.EntityId);
        } else if (StageType != MasterStageType::Landmark && StageType != MasterStageType::LandmarkBoss &&
                   StageType != MasterStageType::Spaceship) {
            // The lander stays listed until the frame loop drops it with the other invalid entities.
            IsLive = false;
        }
        // Counts down for the lander too, since activation counted every player building.
        CountPlayerBuilding(*building, -1);
        if (building->BuildingType() == MasterBuildingType::Fusion) --playerFusionBuildingCount;
    } else {
        RemoveFromTeamMap(entity);
    }
    UnregisterTickEvent(&entity);
    ReleaseGridPoint(entity);
    if (IGameStage* stage = Stage.Get()) stage->OnInvalidatedEntity(entity);
    onEntityInvalidated.Invoke(entity);
}

void GameManager::OnDeactivateEntity(GameEntity& entity) {
    Log(DebugFilterType::LifeCycle, &entity, [&] { return "[Game] Entity deactivated. Entity : " + entity.ToString(); });
}

// Bullets ----------------------------------------------------------------------------------------------------

void GameManager::OnCreateBullet(GameBullet& bullet) {
    bullet.BulletId = bulletIdSequence;
    allBullets.Add(bullet);
    if (IsDebugLogOn(DebugFilterType::Bullet)) {
        GlobalLogger::Log(LogCategory::Game, "[Game] Bullet fired. Bullet : " + bullet.ToString());
    }
    // Moves on after the bullet has taken its number, wrapping to 0 like the entity ids but in a
    // sequence of its own.
    bulletIdSequence = NextSequenceId(bulletIdSequence);
}

void GameManager::OnRemoveBullet(GameBullet& bullet) {
    // A bullet that never got a number is passed over in silence.
    if (bullet.BulletId < 0) return;
    if (IsDebugLogOn(DebugFilterType::Bullet)) {
        GlobalLogger::Log(LogCategory::Game, "[Game] Bullet removed. Bullet : " + bullet.ToString());
    }
}

void GameManager::SetPlayerBulletSlowDown(float value) {
    // Clamped before the comparison, so 1.5 asked for while the value is already 1 changes nothing
    // and the bullets are not walked.
    value = std::clamp(value, 0.0f, 1.0f);
    if (OrvAsset::MathUtil::Approximately(value, PlayerBulletSlowDown)) return;
    PlayerBulletSlowDown = value;
    ApplyBulletSlowDown(TeamType::Player, value);
}

void GameManager::SetMonsterBulletSlowDown(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (OrvAsset::MathUtil::Approximately(value, MonsterBulletSlowDown)) return;
    MonsterBulletSlowDown = value;
    ApplyBulletSlowDown(TeamType::Monster, value);
}

void GameManager::ApplyBulletSlowDown(TeamType team, float value) {
    for (std::size_t i = 0; i < allBullets.Size(); ++i) {
        GameBullet* bullet = allBullets.Get(i);
        // IsAttackValid has to come before the attacker is dereferenced. Bullets are matched by
        // their attacker's team, not by their target.
        if (bullet != nullptr && bullet->IsAttackValid() && bullet->Attack().attacker->Team == team) {
            bullet->SlowDown = value;
        }
    }
}

// Constructions and signals ----------------------------------------------------------------------------------

void GameManager::OnBuildStart(GameBuilding& building) {
    const IGamePlayer* player = Player.Get();
    const bool isLander = player != nullptr && player->CoreEntity() == &building;
    // The lander is no building of the player's choosing and stays out of the used tags, but its
    // start is still signalled.
    if (building.Team == TeamType::Player && !isLander) check_usedBuildings.insert(building.idTag);
    onStartedBuild.Invoke(building);
}

void GameManager::OnBuildComplete(GameBuilding* building) {
    if (building == nullptr || !building->IsValid) return;
    if (building->Team == TeamType::Player) {
        const IGamePlayer* player = Player.Get();
        const bool isLander = player != nullptr && player->CoreEntity() == building;
        // The order matters: the count rises only for a level 1 building that is not the lander,
        // so upgrades do not add to it. It keeps rising once the achievement is unlocked.
        if (!isLander && building->Level == 1 && ++check_build_complete > kBuilderAchievementCount &&
            !check_ac_builder) {
            check_ac_builder = true;
            PlayerDataServices::GameService().UnlockAchievement(AchievementType::ac_builder);
        }
        // Skipped when the view exists, as for a building that got one on activation above level
        // 1.
        if (!building->fogOfWarView) AddFogOfWarView(*building);
    }
    onCompletedBuild.Invoke(*building);
}

void GameManager::OnSignalMagic(IGameMagic&) {
    // Just the number of signals is kept; which magic sent it makes no difference.
    ++check_signal;
}

// Lookups ----------------------------------------------------------------------------------------------------

GameEntity* GameManager::GetEntity(const platform::Collider2D* collider) const {
    if (collider == nullptr) return nullptr;
    // Works for the body collider and the target collider alike. A collider that belongs to no
    // entity gives null, which the searches skip.
    const platform::Ref<GameEntity>* found = colliderMap.Find(collider->InstanceId());
    return found != nullptr ? found->Get() : nullptr;
}

GameEntity* GameManager::GetEntity(int entityId) const {
    const platform::Ref<GameEntity>* found = allEntityMap.Find(entityId);
    return found != nullptr ? found->Get() : nullptr;
}

// Being found is not enough: an entity can still be registered by id after it has become invalid.
bool GameManager::IsValidEntity(int entityId) const {
    const GameEntity* entity = GetEntity(entityId);
    return entity != nullptr && entity->IsValid;
}

void GameManager::ForEachEntity(const std::function<void(GameEntity&)>& action) const {
    if (!action) return;
    for (auto it = allEntities.begin(); it != allEntities.end();) {
        // The iterator moves on before the action runs, so the action may take the visited entity
        // out of the list. Removing the one after it would break the walk.
        GameEntity* entity = (it++)->Get();
        if (entity != nullptr) action(*entity);
    }
}

void GameManager::ForEachBullet(const std::function<void(GameBullet&)>& action) const {
    if (!action) return;
    allBullets.Walk([&](std::size_t index) {
        // Fetched by index at each step; a slot without a bullet is skipped.
        if (GameBullet* bullet = allBullets.Get(index)) action(*bullet);
    });
}

void GameManager::ForEachDebris(const std::function<void(GameDebris&)>& action) const {
    if (!action) return;
    for (auto it = debrisList.begin(); it != debrisList.end();) {
        // Steps on first for the same reason as in ForEachEntity: the action may remove the debris
        // it is given.
        GameDebris* debris = (it++)->Get();
        if (debris != nullptr) action(*debris);
    }
}
