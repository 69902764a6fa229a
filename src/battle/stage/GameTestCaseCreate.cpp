/*
 * Turns what a test case describes into live entities. A placed entity or a keyed spot is first
 * reduced to a CreationInfo, and the overload taking that record does the work: CreateOne picks
 * the maker by type, then the field rectangle, test switches, move target and shield are applied
 * and the case starts listening. Since the record holds all that is needed, the same overload also
 * serves re-creation after an entity has gone.
 */
#include "battle/stage/GameTestCase.h"

#include "battle/casters/GameSkillCaster.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameUnit.h"
#include "battle/entities/IGameMagic.h"
#include "battle/entities/StatusEffect.h"
#include "battle/magics/GameMagic.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/stage/GameStage.h"
#include "battle/stage/StageTiles.h"
#include "battle/stage/GameTestEntity.h"
#include "foundation/GlobalLogger.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tilemap/Tilemap.h"
#include "playerdata/StatusBonusData.h"

// The placed entity serves as a template: its position, tags, skill caster and test settings are
// read, and a new entity is made from them. One that is no unit, building or magic keeps type
// None, for which CreateOne makes nothing.
void GameTestCase::Create(const GameEntity& placed) {
    CreationInfo info;
    info.position = placed.GetTransform().Position();
    info.count = 1;
    if (dynamic_cast<const GameUnit*>(&placed) != nullptr) {
        info.type = MasterEntityType::Unit;
    } else if (dynamic_cast<const GameBuilding*>(&placed) != nullptr) {
        info.type = MasterEntityType::Building;
    } else if (dynamic_cast<const IGameMagic*>(&placed) != nullptr) {
        info.type = MasterEntityType::Magic;
    }
    info.idTag = placed.idTag;
    info.levelTag = placed.levelTag;
    info.skillCaster = placed.GetGameObject().GetComponentInChildren<GameSkillCaster>(true);
    info.test = placed.GetComponent<GameEntityTestSetting>();
    Create(info);
}

// The loop does not stop at the first match: two settings with the spot's key and counts of 2 and
// 3 ask for five entities, all at the spot's position. No skill caster is recorded here, so units
// made this way keep their own caster settings.
void GameTestCase::Create(const GameTestEntity& placeholder) {
    for (const EntitySettings& settings : entitySettings) {
        if (settings.key != placeholder.Key()) continue;
        CreationInfo info;
        info.position = placeholder.GetTransform().Position();
        info.count = settings.count;
        info.type = settings.type;
        info.idTag = settings.id;
        info.levelTag = settings.level;
        info.test = settings.test;
        Create(info);
    }
}

void GameTestCase::Create(const CreationInfo& info) {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    const GameEntityTestSetting* test = info.test.Get();
    const platform::Vector3 corner = GetTransform().Position();
    // A count of zero or less makes nothing, and a failed pass does not stop the later ones.
    for (int pass = 0; pass < info.count; ++pass) {
        GameEntity* entity = CreateOne(info);
        if (entity == nullptr) continue;
        // The record is filed under the first entity's id and carries the whole count: with a
        // count of 3, the loss of that one can queue three new entities. If the first pass fails,
        // the batch has no record.
        if (pass == 0) creationInfoMap[entity->EntityId] = info;
        // The case's position is the top-left corner, while the rectangle starts at its lowest y.
        // A corner at (10, 20) with an area of 6 by 4 gives x 10, y 16, width 6, height 4. Without
        // a positive area the entity's field is left as it was.
        if (area.x > 0 && area.y > 0) {
            entity->SetFieldRect({corner.x, corner.y - static_cast<float>(area.y), static_cast<float>(area.x),
                                  static_cast<float>(area.y)});
        }
        if (test != nullptr) entity->SetTestSettings(test->testSettings);
        if (type == TestType::Move && entity->CanMove()) {
            if (const platform::Transform* end = moveSettings.endPosition.Get()) {
                const platform::Vector3 to = end->Position();
                entity->SetMainTarget(GameEntity::BehaviourTargetInfo::Of(platform::Vector2{to.x, to.y}));
            }
        }
        if (onShield) {
            manager->FindOrAddEffect<StatusEffect>(entity, "ef_shield_add", [](StatusEffect& effect) {
                effect.shield = 100;
                effect.remainTime = 9999.0f;
            });
        }
        // Comes after the setup because Listen checks the entity's id with the manager: one that
        // became invalid on the way is not added to newEntities.
        Listen(*entity);
    }
}

GameEntity* GameTestCase::CreateOne(const CreationInfo& info) {
    switch (info.type) {
    case MasterEntityType::Magic: return CreateMagic(info);
    case MasterEntityType::Building: return CreateBuilding(info);
    case MasterEntityType::Unit: return CreateUnit(info);
    default: return nullptr;
    }
}

GameEntity* GameTestCase::CreateMagic(const CreationInfo& info) {
    // Not checked for null here or in the two makers below: Create has already returned if the
    // manager is gone.
    GameManager& manager = *gameManager.Get();
    GameMagic* magic =
        manager.CreateMagic<GameMagic>(GameEntity::TeamType::None, {info.position.x, info.position.y, 0.0f}, info.idTag);
    if (magic == nullptr) {
        GlobalLogger::LogError(LogCategory::Game, "[" + GetGameObject().Name() + "] Can't create magic(" + info.idTag + ").");
        return nullptr;
    }
    if (auto* stage = dynamic_cast<GameStage*>(manager.Stage.Get())) {
        if (const platform::Tilemap* ground = stage->GroundTilemap()) {
            const platform::Vector3Int cell = ground->WorldToCell({magic->position.x, magic->position.y, 0.0f});
            // The cell comes from where the magic actually stands, and the point is one higher on
            // both axes: cell (3, 4) becomes point (4, 5).
            stage->ConfigureMagic(*magic, ObjectTileItem{}, cell, OrvAsset::Point(cell.x + 1, cell.y + 1));
        }
    }
    return magic;
}

GameEntity* GameTestCase::CreateBuilding(const CreationInfo& info) {
    GameManager& manager = *gameManager.Get();
    const std::optional<MasterBuildingStatus> status = MasterData::FindBuildingStatus(info.idTag, info.levelTag);
    if (!status) return nullptr;
    StatusBonusData bonus;
    int enhance = 0;
    // Without test settings the building gets an empty bonus and enhancement 0.
    if (const GameEntityTestSetting* test = info.test.Get()) {
        bonus.AddEnhance(MasterData::GetBuilding(info.idTag), 5, 1);
        bonus.AddModule(*status, test->module1, 1);
        bonus.AddModule(*status, test->module2, 1);
        enhance = test->enhance;
    }
    GameBuilding* building =
        manager.CreateBuilding(*status, bonus, enhance, {}, false, false, info.position, false, 0, 0);
    if (building == nullptr) return nullptr;
    const float delay = attackSettings.buildingDelay.random();
    // A delay of zero adds no stun; otherwise each building draws its own, so those of one batch
    // can start at different times.
    if (delay > 0.0f) {
        manager.FindOrAddEffect<StunEffect>(building, "ef_stun", [delay](StunEffect& stun) { stun.remainTime = delay; });
    }
    return building;
}

GameEntity* GameTestCase::CreateUnit(const CreationInfo& info) {
    GameManager& manager = *gameManager.Get();
    const MasterMonster master = MasterData::GetMonster(info.idTag);
    if (master.ByteBuffer() == nullptr) return nullptr;
    const GameEntityTestSetting* test = info.test.Get();
    GameUnit* unit = manager.CreateUnit(master, test != nullptr && test->testSettings.isShieldOn, info.position, true);
    if (unit == nullptr) return nullptr;
    auto* caster = dynamic_cast<GameSkillCaster*>(unit->SkillCaster.Get());
    const GameSkillCaster* given = info.skillCaster.Get();
    // Copies the placed unit's caster settings onto the new unit's caster. Both must exist: a unit
    // from a spot has no given caster, and a re-created one may find that the placed caster is
    // gone.
    if (caster != nullptr && given != nullptr) {
        caster->SetDelayRange(given->DelayRange());
        caster->SetStateNames(given->StateNames());
        if (given->UseTestParam()) {
            if (const std::optional<std::string> params = given->TestParamData()) caster->Configure(*params);
        }
    }
    return unit;
}
