/*
 * Copies come from pools that are made when a key is first asked for and then kept in a map, along
 * with the keys that have no template. Units and bullets are drawn from their pool and then set up
 * and started; buildings, landmarks and drones are instantiated directly instead. Template
 * failures pass through ReportTemplateError, which logs a key once, and the creating methods
 * answer them with null, so callers must test the result. The price methods at the end read counts
 * kept elsewhere in the manager.
 */
#include "battle/manager/GameManagerTemplates.h"

#include <algorithm>
#include <cstdint>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameBullet.h"
#include "battle/entities/GamePlayer.h"
#include "battle/entities/GameUnit.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameDebris.h"
#include "battle/manager/IGamePlayer.h"
#include "battle/manager/IGameWallExtraObject.h"
#include "battle/manager/TypedTemplate.h"
#include "foundation/GlobalLogger.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/math/Random.h"
#include "platform/math/Rounding.h"
#include "platform/records/TextFormat.h"
#include "playerdata/IGameStatusProvider.h"
#include "playerdata/UserData.h"

// The factories of the objects that enter a battle after its stage: pooled units, bullets, skills,
// effects, magics and wall decorations, buildings and landmarks made anew; and the running counts behind
// the in-battle building and fusion prices.

namespace {

// A root that is gone gives a null parent instead of a failed access.
platform::Transform* TransformOf(const platform::Ref<platform::GameObject>& root) {
    platform::GameObject* object = root.Get();
    return object != nullptr ? &object->GetTransform() : nullptr;
}

// A pooled object still carries the rotation and scale of its last use, so both are reset here.
// The height is forced to 0 whatever the caller passes.
void Place(platform::Transform& transform, platform::Vector3 position) {
    transform.SetPosition({position.x, position.y, 0.0f});
    transform.SetRotationZ(0.0f);
    transform.SetLocalScale(platform::Vector3::One());
}

// Sizes the first batch by how a unit type is expected to appear; a test battle starts from a
// single copy.
int FirstUnitPoolSize(MasterUnitType type, bool isTest) {
    if (isTest) return 1;
    switch (type) {
    case MasterUnitType::Small: return GameManager::SMALL_UNIT_POOL_SIZE;
    case MasterUnitType::Large: return GameManager::LARGE_UNIT_POOL_SIZE;
    case MasterUnitType::Herd: return GameManager::HERD_UNIT_POOL_SIZE;
    default: return 1;
    }
}

} // namespace

void GameManager::ReportTemplateError(const std::string& key, const std::string& what) {
    // The insert fails for a key already reported, which keeps a template requested over and over
    // from flooding the log. The key alone counts, so a second problem under the same key stays
    // silent.
    if (!reportedTemplateErrors.insert(key).second) return;
    GlobalLogger::LogError(LogCategory::Game, "[GameManager] The template of " + key + " " + what + ".");
}

namespace {

// A pool of copies of the template that hold a T, with `size` copies; none (reported once) when the
// template makes no T.
template <class T>
std::shared_ptr<OrvAsset::Pool<T>> MakePool(IBattleShell::Template maker, platform::Transform* parent, int size,
                                            std::function<void(T&)> setUp,
                                            const std::function<void(const std::string&)>& report) {
    // An empty template ends here without a report; a caller that needs the template has to report
    // it itself, as CreatePoolsOnce does.
    if (!maker) return nullptr;
    // Starts with one copy as a trial. If the template does not make a T, the pool stays empty and
    // the remaining copies are not attempted. With a size of 20, one copy is made here and 19
    // after the check.
    auto pool = std::make_shared<OrvAsset::Pool<T>>(TypedTemplate<T>(std::move(maker)), parent, 1, std::move(setUp));
    if (pool->Size() == 0) {
        report("does not make the requested class");
        return nullptr;
    }
    if (size > 1) pool->IncreaseSize(size - 1);
    return pool;
}

// The pool of a key, made on the first request; a key without one stays without one.
template <class Map, class Make> auto* PoolOf(Map& pools, const typename Map::key_type& key, Make&& make) {
    auto found = pools.find(key);
    // The result is stored even when it is null, so a missing template is looked up once and later
    // requests for that key get null straight away. The map keeps the pool alive; callers receive
    // a plain pointer to it.
    if (found == pools.end()) found = pools.emplace(key, make()).first;
    return found->second.get();
}

} // namespace

// Pools -------------------------------------------------------------------------------------------------------

void GameManager::CreatePoolsOnce() {
    IBattleShell& shell = BattleServices::Shell();
    // Each pool is made only while it is absent, so calling this again keeps existing pools and
    // tries once more for one that failed.
    if (!testBulletPool) {
        testBulletPool = MakePool<GameBullet>(
            shell.LoadBulletPrefab("bt_test"), TransformOf(bulletRoot), BULLET_DEFAULT_POOL_SIZE,
            [this](GameBullet& bullet) { bullet.Initialize(*this); },
            [this](const std::string& what) { ReportTemplateError("bullet bt_test", what); });
        // If the template made the wrong class, this key is already reported and the second
        // message is dropped.
        if (!testBulletPool) ReportTemplateError("bullet bt_test", "is missing");
    }
    if (!debrisPool) {
        debrisPool = MakePool<GameDebris>(
            shell.LoadGameSystemPrefab("ingame_debris"), TransformOf(buildingRoot), 1,
            [](GameDebris& debris) { debris.Initialize(); },
            [this](const std::string& what) { ReportTemplateError("system object ingame_debris", what); });
        if (!debrisPool) ReportTemplateError("system object ingame_debris", "is missing");
    }
}

// Empties the pools but leaves their map entries, so a later request for the same key finds the
// same pool object. Entries without a pool are null and are skipped.
void GameManager::ClearMagicPools() {
    for (const auto& [id, pool] : magicPools) {
        if (pool) pool->Clear();
    }
    for (const auto& [type, pool] : wallExtraObjectPools) {
        if (pool) pool->Clear();
    }
}

OrvAsset::Pool<GameBullet>* GameManager::FindBulletPool(const std::string& bulletId) {
    // The fallback is decided when an id is first requested and then stays. CreatePoolsOnce must
    // therefore run before the first shot, or an id without a template would be left with no pool
    // for good. Several ids may share the test pool, which is why it is held by shared pointer.
    return PoolOf(bulletPools, bulletId, [&] {
        auto pool = MakePool<GameBullet>(
            BattleServices::Shell().LoadBulletPrefab(bulletId), TransformOf(bulletRoot), BULLET_DEFAULT_POOL_SIZE,
            [this](GameBullet& bullet) { bullet.Initialize(*this); },
            [&](const std::string& what) { ReportTemplateError("bullet " + bulletId, what); });
        // A bullet id without a template fires the test bullet.
        return pool ? pool : testBulletPool;
    });
}

OrvAsset::Pool<GameEffect>* GameManager::FindEffectPool(const std::string& effectId) {
    return PoolOf(effectPools, effectId, [&] {
        // The set-up function captures the id by value because the pool keeps it beyond this call.
        // The report function is used only while the pool is being made, so it can hold a
        // reference.
        return MakePool<GameEffect>(
            BattleServices::Shell().LoadEffectPrefab(effectId), TransformOf(effectRoot), 1,
            [this, effectId](GameEffect& effect) { effect.Initialize(*this, effectId); },
            [&](const std::string& what) { ReportTemplateError("effect " + effectId, what); });
    });
}

OrvAsset::Pool<IGameMagic>* GameManager::FindMagicPool(const std::string& magicId) {
    return PoolOf(magicPools, magicId, [&] {
        return MakePool<IGameMagic>(
            BattleServices::Shell().LoadMagicPrefab(magicId), TransformOf(magicRoot), 1,
            [this](IGameMagic& magic) { magic.Initialize(*this); },
            [&](const std::string& what) { ReportTemplateError("magic " + magicId, what); });
    });
}

OrvAsset::Pool<IGameSkill>* GameManager::FindSkillPool(const std::string& skillJson, const StatusBonusData& bonus) {
    // Keyed by the text itself and the bonus: every copy a pool makes is set up with its one bonus.
    std::vector<SkillPool>& pools = skillPools[skillJson];
    // The bonus is compared for equality alone, so the pools of one skill text are searched in
    // order. The same text with two different bonuses ends up with two pools.
    const auto found =
        std::find_if(pools.begin(), pools.end(), [&bonus](const SkillPool& entry) { return entry.bonus == bonus; });
    if (found != pools.end()) return found->pool.get();
    const std::string id = IGameSkill::ReadSkillId(skillJson);
    // A text without a readable id is given an empty template, and so no pool.
    auto pool = MakePool<IGameSkill>(
        id.empty() ? IBattleShell::Template() : BattleServices::Shell().LoadSkillPrefab(id), TransformOf(skillRoot), 1,
        [this, skillJson, bonus](IGameSkill& skill) { skill.Initialize(*this, skillJson, bonus); },
        [this, &skillJson](const std::string& what) { ReportTemplateError("skill " + skillJson, what); });
    // Stored even when the pool is null, so the same text and bonus are not tried again. The
    // returned pointer survives growth of the list, since the list moves its shared pointers and
    // not the pools.
    pools.push_back({bonus, pool});
    return pool.get();
}

// Units ------------------------------------------------------------------------------------------------------

GameUnit* GameManager::GetNextUnit(TeamType team, const std::string& id, MasterUnitType unitType) {
    // The pool is found by id alone; team and unitType matter only for the first request of an id.
    // One id must therefore stand for one team and one unit template.
    OrvAsset::Pool<GameUnit>* pool = PoolOf(unitPools, id, [&] {
        return MakePool<GameUnit>(
            BattleServices::Shell().LoadUnitPrefab(static_cast<int>(team), id), TransformOf(unitRoot),
            FirstUnitPoolSize(unitType, IsTest()), [this](GameUnit& unit) { unit.Initialize(*this); },
            [&](const std::string& what) { ReportTemplateError("unit " + id, what); });
    });
    return pool != nullptr ? pool->GetNext() : nullptr;
}

// The three shorter overloads fill in a normal resource, an empty fusion record or both, and pass
// on to the last one, where the checks and the order of steps are kept.
GameUnit* GameManager::CreateUnit(const MasterMonster& master, bool isShield, platform::Vector3 position,
                                  bool createImmediately) {
    return CreateUnit(master, isShield, false, GameEntity::FusionInfo(), position, createImmediately);
}

GameUnit* GameManager::CreateUnit(const MasterMonster& master, bool isShield, bool isResourceEmpty,
                                  platform::Vector3 position, bool createImmediately) {
    return CreateUnit(master, isShield, isResourceEmpty, GameEntity::FusionInfo(), position, createImmediately);
}

GameUnit* GameManager::CreateUnit(const MasterMonster& master, bool isShield, const GameEntity::FusionInfo& fusionInfo,
                                  platform::Vector3 position, bool createImmediately) {
    return CreateUnit(master, isShield, false, fusionInfo, position, createImmediately);
}

GameUnit* GameManager::CreateUnit(const MasterMonster& master, bool isShield, bool isResourceEmpty,
                                  const GameEntity::FusionInfo& fusionInfo, platform::Vector3 position,
                                  bool createImmediately) {
    // No monster enters a battle that has finished, so a late request gets null just like a row
    // without data.
    if (master.ByteBuffer() == nullptr || IsFinished) return nullptr;
    GameUnit* unit = GetNextUnit(TeamType::Monster, master.Id().value_or(""), master.Type());
    if (unit == nullptr) return nullptr;
    // A random point within the unit circle, scaled, moves the unit by at most
    // UNIT_CREATION_DEFAULT_NOISE, so monsters created at one spot do not stack exactly. The
    // position is this method's own copy, so the caller's value stays as it was.
    const platform::Vector2 noise = platform::Random::InsideUnitCircle();
    position.x += noise.x * UNIT_CREATION_DEFAULT_NOISE;
    position.y += noise.y * UNIT_CREATION_DEFAULT_NOISE;
    // Placed before Configure and Activate, so that both find the unit at its final spot.
    Place(unit->GetTransform(), position);
    unit->Configure(master, isShield, fusionInfo, nullptr);
    unit->Activate();
    // Written after Configure and Activate, so this call's value holds whatever those two set.
    unit->IsResourceEmpty = isResourceEmpty;
    // Compares with the shifted position: the first argument is true when the player stands to the
    // left of where the unit really is.
    if (const IGamePlayer* player = Player.Get()) unit->SetLook(player->GetTransform().Position().x < position.x, true);
    if (createImmediately) unit->SetImmediatelyCreation();
    return unit;
}

// Buildings --------------------------------------------------------------------------------------------------

std::string GameManager::BuildingTemplateId(const std::string& id, int level, bool plain) {
    // Id "tower" at level 3 gives "tower_03"; a plain one stays "tower", whatever its level.
    return plain ? id : platform::Format("{0}_{1:00}", id, level);
}

bool GameManager::HasBuildingTemplate(const MasterBuildingStatus& status) const {
    if (status.ByteBuffer() == nullptr) return false;
    // Items and fusion buildings share one template across their levels. CreateBuilding builds its
    // template id by the same rule; if the two drift apart, this check would answer for another
    // template than the one created.
    const std::string templateId = BuildingTemplateId(status.Id().value_or(""), status.Level(),
                                                      status.IsItem() || status.Type() == MasterBuildingType::Fusion);
    return static_cast<bool>(BattleServices::Shell().LoadBuildingPrefab(static_cast<int>(TeamType::Player), templateId));
}

// Shared by buildings and landmarks, and stops short of Configure and Activate. Each caller has to
// run these two itself, in that order, because the kinds of building are configured from different
// data.
GameBuilding* GameManager::InstantiateBuilding(TeamType team, const std::string& templateId,
                                               platform::Transform* parent, platform::Vector3 position) {
    const IBattleShell::Template maker = BattleServices::Shell().LoadBuildingPrefab(static_cast<int>(team), templateId);
    platform::GameObject* object = maker.Instantiate(parent);
    if (object == nullptr) return nullptr;
    auto* building = object->GetComponent<GameBuilding>();
    if (building == nullptr) {
        ReportTemplateError("building " + templateId, "does not make a building");
        // The object was already made below the parent; without this it would stay in the scene as
        // a leftover that no one refers to.
        platform::Object::DestroyImmediate(object);
        return nullptr;
    }
    // Initialize hands over the manager before the caller's Configure runs.
    building->Initialize(*this);
    Place(building->GetTransform(), position);
    return building;
}

GameBuilding* GameManager::CreateBuilding(const MasterBuildingStatus& status, const StatusBonusData& bonus,
                                          int enhance,
                                          const std::vector<UserDataRecords::RenovationInfo>& renovationInfos,
                                          bool isBluePrint, bool isUpgrade, platform::Vector3 position, bool isAirDrop,
                                          int upgradeStartHp, int upgradeStartShield) {
    // A row without data is refused before its id, level and type are read for the template name.
    if (status.ByteBuffer() == nullptr) return nullptr;
    const std::string templateId = BuildingTemplateId(status.Id().value_or(""), status.Level(),
                                                      status.IsItem() || status.Type() == MasterBuildingType::Fusion);
    GameBuilding* building = InstantiateBuilding(TeamType::Player, templateId, TransformOf(buildingRoot), position);
    if (building == nullptr) return nullptr;
    building->Configure(status, bonus, enhance, renovationInfos, isBluePrint, isUpgrade, isAirDrop, upgradeStartHp,
                        upgradeStartShield, nullptr);
    building->Activate();
    return building;
}

GameBuilding* GameManager::CreateBuilding(const MasterNeutralBuilding& master, MasterWallExtraType extraType,
                                          platform::Vector3 position) {
    // Without a team the building is neutral.
    return CreateBuilding(master, extraType, TeamType::None, position);
}

GameBuilding* GameManager::CreateBuilding(const MasterNeutralBuilding& master, MasterWallExtraType extraType,
                                          TeamType team, platform::Vector3 position) {
    if (master.ByteBuffer() == nullptr) return nullptr;
    const std::string type = GameBuilding::NeutralTypeName(master.Type());
    const std::string planet = master.PlanetId().value_or("");
    // With planet "ice" and type name "rock" the id is "ne_ice_rock"; without a planet it is
    // "ne_rock".
    const std::string id = planet.empty() ? "ne_" + type : "ne_" + planet + "_" + type;
    // The template is looked up under TeamType::None even when the building will belong to a team;
    // the team only enters through Configure below.
    GameBuilding* building = InstantiateBuilding(TeamType::None, id, TransformOf(buildingRoot), position);
    if (building == nullptr) return nullptr;
    if (team == TeamType::None) {
        building->Configure(master, extraType, nullptr);
    } else {
        building->Configure(master, extraType, team, nullptr);
    }
    building->Activate();
    return building;
}

GameBuilding* GameManager::CreateLandmark(platform::Vector3 position, const std::string& id) {
    // The id is used as the template name as it stands, without a level suffix, and the landmark
    // hangs below the manager itself instead of buildingRoot.
    GameBuilding* building = InstantiateBuilding(TeamType::Player, id, &GetTransform(), position);
    if (building == nullptr) return nullptr;
    building->GetGameObject().SetName(id);
    const UserData* user = UserData::Data();
    // Without a player record the landmark is set up for level 1.
    building->Configure(id, user != nullptr ? user->Level() : 1, nullptr);
    building->Activate();
    building->SetTargetExcepted(true);
    // The length of this list also splits the time limit of landmark stages into phases in
    // CheckStageEndCondition, so a landmark that could not be created must not be added.
    Landmarks.emplace_back(building);
    return building;
}

// Drones -----------------------------------------------------------------------------------------------------

GameDrone* GameManager::CreateDrone(GamePlayer& player, int index, GameDrone::FunctionType function) {
    // The drone's template and name belong to the player's skin, so the skin is looked up first.
    const IBattleShell::PlayerSkinData skin =
        BattleServices::Shell().LoadPlayerSkinDataAsset(player.StatusProvider().SkinId());
    platform::GameObject* object = skin.dronePrefab.Instantiate(&GetTransform());
    if (object == nullptr) {
        ReportTemplateError("drone " + skin.droneName, "is missing");
        return nullptr;
    }
    auto* drone = object->GetComponent<GameDrone>();
    if (drone == nullptr) {
        ReportTemplateError("drone " + skin.droneName, "does not make a drone");
        // Removes the object at once, since nothing else would hold on to it.
        platform::Object::DestroyImmediate(object);
        return nullptr;
    }
    // The index keeps the names of several drones of one skin apart: a droneName of "fly" with
    // index 1 gives "fly_1".
    object->SetName(platform::Format("{0}_{1}", skin.droneName, index));
    drone->Initialize(*this);
    // At the core: the player's own object stays where the manager made it.
    const platform::Vector2 at = player.Position();
    // Placed before Configure, which can then start from the core's position.
    drone->GetTransform().SetPosition({at.x, at.y, 0.0f});
    drone->Configure(player, index, function);
    return drone;
}

// Bullets ----------------------------------------------------------------------------------------------------

GameBullet* GameManager::FireBullet(const std::string& bulletId, const GameAttackInfo& record, GameEntity* target,
                                    platform::Vector2 targetPosition, platform::Vector2 endPosition, bool noFeedback,
                                    const BulletConfigure& onConfigure) {
    if (bulletId.empty()) return nullptr;
    OrvAsset::Pool<GameBullet>* pool = FindBulletPool(bulletId);
    GameBullet* bullet = pool != nullptr ? pool->GetNext() : nullptr;
    if (bullet == nullptr) return nullptr;
    // Runs before Fire, so the caller's changes are in place when the shot starts. An empty
    // function is skipped.
    if (onConfigure) onConfigure(*bullet);
    // Bullets are fired after the finish too.
    bullet->Fire(record, target, targetPosition, endPosition, noFeedback);
    return bullet;
}

GameBullet* GameManager::FireBullet(const std::string& bulletId, const GameAttackInfo& record,
                                    platform::Vector2 targetPosition, bool noFeedback,
                                    const BulletConfigure& onConfigure) {
    // With a single position, the shot's target point is also its end point, and there is no
    // target entity.
    return FireBullet(bulletId, record, nullptr, targetPosition, targetPosition, noFeedback, onConfigure);
}

GameBullet* GameManager::FireBullet(const std::string& bulletId, const GameAttackInfo& record, GameEntity* target,
                                    bool noFeedback, const BulletConfigure& onConfigure) {
    // With a target entity, both positions stay at zero.
    return FireBullet(bulletId, record, target, {}, {}, noFeedback, onConfigure);
}

GameBullet* GameManager::FireBullet(const std::string& bulletId, const GameAttackInfo& record,
                                    platform::Vector2 targetPosition, platform::Vector2 endPosition, bool noFeedback,
                                    const BulletConfigure& onConfigure) {
    return FireBullet(bulletId, record, nullptr, targetPosition, endPosition, noFeedback, onConfigure);
}

GameBullet* GameManager::FireFromAttacker(const std::string& bulletId, GameEntity* attacker,
                                          platform::Transform* firePosition, platform::Transform* linePosition,
                                          int index, GameEntity* target, platform::Vector2 targetPosition,
                                          platform::Vector2 endPosition, bool noFeedback,
                                          const BulletConfigure& onConfigure) {
    // The attack record is read from the attacker, so without one there is no shot.
    if (attacker == nullptr) return nullptr;
    GameAttackInfo record = GameAttackInfo::FromAttacker(*attacker, firePosition, linePosition);
    // Set before firing, because Fire is given the record.
    record.index = index;
    GameBullet* bullet = FireBullet(bulletId, record, target, targetPosition, endPosition, noFeedback, onConfigure);
    // The transform is attached after Fire and only if a bullet came out, as FireBullet may return
    // null.
    if (bullet != nullptr) bullet->SetFiringTransform(firePosition);
    return bullet;
}

GameBullet* GameManager::FireBullet(const std::string& bulletId, GameEntity* attacker, platform::Transform* firePosition,
                                    platform::Transform* linePosition, GameEntity* target, bool noFeedback,
                                    const BulletConfigure& onConfigure) {
    // Overloads without an index fire with index 0.
    return FireFromAttacker(bulletId, attacker, firePosition, linePosition, 0, target, {}, {}, noFeedback,
                            onConfigure);
}

GameBullet* GameManager::FireBullet(const std::string& bulletId, GameEntity* attacker, platform::Transform* firePosition,
                                    platform::Transform* linePosition, int index, GameEntity* target, bool noFeedback,
                                    const BulletConfigure& onConfigure) {
    return FireFromAttacker(bulletId, attacker, firePosition, linePosition, index, target, {}, {}, noFeedback,
                            onConfigure);
}

GameBullet* GameManager::FireBullet(const std::string& bulletId, GameEntity* attacker, platform::Transform* firePosition,
                                    platform::Transform* linePosition, platform::Vector2 targetPosition,
                                    bool noFeedback, const BulletConfigure& onConfigure) {
    // The position is passed twice, as target point and as end point.
    return FireFromAttacker(bulletId, attacker, firePosition, linePosition, 0, nullptr, targetPosition,
                            targetPosition, noFeedback, onConfigure);
}

GameBullet* GameManager::FireBullet(const std::string& bulletId, GameEntity* attacker, platform::Transform* firePosition,
                                    platform::Transform* linePosition, int index, platform::Vector2 targetPosition,
                                    bool noFeedback, const BulletConfigure& onConfigure) {
    return FireFromAttacker(bulletId, attacker, firePosition, linePosition, index, nullptr, targetPosition,
                            targetPosition, noFeedback, onConfigure);
}

GameBullet* GameManager::FireBullet(const std::string& bulletId, GameEntity* attacker, platform::Transform* firePosition,
                                    platform::Transform* linePosition, platform::Vector2 targetPosition,
                                    platform::Vector2 endPosition, bool noFeedback,
                                    const BulletConfigure& onConfigure) {
    return FireFromAttacker(bulletId, attacker, firePosition, linePosition, 0, nullptr, targetPosition, endPosition,
                            noFeedback, onConfigure);
}

// Skills, effects and wall decorations -------------------------------------------------------------------

bool GameManager::CanHost(const GameEntity* entity) {
    // The null test comes first, so the flags are read only from an entity that exists. A dead
    // entity is refused even while it is still valid.
    return entity != nullptr && entity->IsValid && !entity->IsDead;
}

void GameManager::AfterSkillAdded(GameEntity& entity, IGameSkill& skill) {
    // A new skill can change what the entity's values add up to, so they are worked out again
    // right after it is added. The log text is passed as a function, and the string is built only
    // if Log calls it.
    entity.RecalculateProperty();
    Log(DebugFilterType::Skill, &entity, [&] { return "[Game] Skill activated. Skill : " + skill.SkillJson(); });
}

void GameManager::AfterEffectAdded(GameEntity& entity, GameEffect& effect) {
    entity.RecalculateProperty();
    Log(DebugFilterType::Effect, &entity, [&] { return "[Game] Effect activated. Effect : " + effect.EffectId; });
}

void GameManager::OnDeactivateSkill(IGameSkill& skill) {
    Log(DebugFilterType::Skill, GetEntity(skill.EntityId),
        [&] { return "[Game] Skill deactivated. Skill : " + skill.SkillJson(); });
    // Moves the skill back below its pool's root, so it no longer hangs on a parent that may be
    // destroyed. When the root itself is gone, the parent is left as it is.
    if (platform::Transform* root = TransformOf(skillRoot)) skill.GetTransform().SetParent(root);
    // Ends the tick registration, so an idle pooled skill is not ticked while it waits for its
    // next use.
    UnregisterTickEvent(&skill);
}

void GameManager::OnDeactivateEffect(GameEffect& effect) {
    Log(DebugFilterType::Effect, GetEntity(effect.EntityId),
        [&] { return "[Game] Effect deactivated. Effect : " + effect.EffectId; });
    // The same return as for skills, to the root under which effect copies are made.
    if (platform::Transform* root = TransformOf(effectRoot)) effect.GetTransform().SetParent(root);
    UnregisterTickEvent(&effect);
}

IGameWallExtraObject* GameManager::CreateWallExtraObject(GameEntity* entity) {
    if (entity == nullptr || !entity->IsValid) return nullptr;
    const MasterWallExtraType type = entity->WallExtraType();
    if (type == MasterWallExtraType::None) return nullptr;
    // Keyed by decoration type, so entities with the same type draw from one pool. As with the
    // other pools, a type without a template is remembered as null.
    OrvAsset::Pool<IGameWallExtraObject>* pool = PoolOf(wallExtraObjectPools, type, [&] {
        return MakePool<IGameWallExtraObject>(
            BattleServices::Shell().LoadWallExtraObjectPrefab(type), TransformOf(extraRoot), 1,
            [](IGameWallExtraObject& extra) { extra.Initialize(); },
            [&](const std::string& what) {
                ReportTemplateError(std::string("wall extra ") + MasterSchema::EnumNameMasterWallExtraType(type), what);
            });
    });
    IGameWallExtraObject* extra = pool != nullptr ? pool->GetNext() : nullptr;
    if (extra == nullptr) return nullptr;
    platform::Transform* display = entity->displayRoot.Get();
    platform::Transform& transform = extra->GetTransform();
    // Hung below the display root if the entity has one, so it moves with what is shown; otherwise
    // below the entity itself.
    transform.SetParent(display != nullptr ? display : &entity->GetTransform());
    // These values are relative to the parent and must be set after SetParent. They also wipe what
    // the pooled copy kept from its last host.
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform.SetLocalRotationZ(0.0f);
    transform.SetLocalScale(platform::Vector3::One());
    extra->Configure(*this, *entity);
    return extra;
}

void GameManager::RemoveWallExtraObject(GameEntity* entity) {
    if (entity == nullptr || !entity->IsValid) return;
    // An entity without a decoration is left alone, so this may be called whether or not one was
    // created.
    if (IGameWallExtraObject* extra = entity->WallExtraObject.Get()) extra->Remove();
}

// Prices -----------------------------------------------------------------------------------------------------

int GameManager::GetBuildingCount(const std::string& id, int level) const {
    // Levels above 3 must stop here: the range would begin behind its own end, and the loop below
    // would run past it.
    if (id.empty() || level > 3) return 0;
    std::int64_t count = 0;
    // Counts the buildings of this id from the given level up to 3. With 4 at level 1, 2 at level
    // 2 and 1 at level 3, asking for level 2 gives 3 and for level 1 gives 7. This relies on the
    // map keeping the levels of one id next to each other in rising order.
    const auto last = playerBuildingCountMap.upper_bound(BuildingLevelOrder::View{id, 3});
    for (auto it = playerBuildingCountMap.lower_bound(BuildingLevelOrder::View{id, level}); it != last; ++it) {
        count += it->second;
    }
    return platform::SaturateToInt(count);
}

int GameManager::GetBuildingPrice(const std::string& id, int level, int defaultPrice) const {
    if (id.empty()) return 0;
    // Each counted building raises the price by the same step. With a default of 100, a step of 10
    // and 3 buildings of this level or higher, the price is 130. The count is widened before the
    // multiplication, so the product cannot overflow an int.
    const std::int64_t rise = static_cast<std::int64_t>(GetBuildingCount(id, level)) *
                              MasterData::GamePlayerSetting().BuildingPriceUp();
    return platform::SaturateToInt(static_cast<std::int64_t>(defaultPrice) + rise);
}

int GameManager::GetFusionPrice() const {
    const MasterGamePlayerSetting& setting = MasterData::GamePlayerSetting();
    // Uses one running count for fusions of all kinds, unlike the building price, which goes by id
    // and level. A base of 200 with a step of 50 and 2 fusion buildings gives 300.
    return platform::SaturateToInt(static_cast<std::int64_t>(setting.FusionPrice()) +
                                   static_cast<std::int64_t>(playerFusionBuildingCount) * setting.FusionPriceUp());
}
