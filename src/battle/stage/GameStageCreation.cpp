/*
 * Turns locations, grid points and template ids into calls on the manager's factories. The
 * overloads differ only in how a place is given: each works out a position and passes on to a
 * common one. Units are the exception, as a location with a portal leaves the creation to that
 * portal. Results can be null, both as return values and in callbacks.
 */
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameUnit.h"
#include "battle/magics/IGameMonsterPortal.h"
#include "battle/manager/IGameEffector.h"
#include "battle/stage/GameStageTemplates.h"
#include "masterdata/MasterData.h"

// What the stage places itself (the boss, wave monsters, neutral walls, the magics of locations and wall
// tiles) goes through the manager's factories from here.

void GameStage::CreateUnit(const LocationInfoPtr& info, const std::string& id, bool isShield, bool isResourceEmpty, int value,
                           float clipDuration, float clipTime, platform::Vector2 offset, UnitCallback onCreated) {
    // Without a manager or location the callback still runs, with null, so a caller waiting for it
    // isn't left hanging.
    GameManager* manager = Manager();
    if (manager == nullptr || info == nullptr) {
        if (onCreated) onCreated(nullptr);
        return;
    }
    const platform::Vector2 position = GetPosition(*info);
    // The offset moves only the unit. With a location at (3, 1) and an offset of (0, 2) the effect
    // below plays at (3, 1) and the unit appears at (3, 3).
    const platform::Vector2 spawn = position + offset;
    // The portal takes over the callback too. LocationInfo and Gold are not set on this path, so a
    // caller that needs the location sets it in its callback, as OnSuccessorCreated does.
    if (auto* portal = dynamic_cast<IGameMonsterPortal*>(info->portal.Get())) {
        portal->Create(MasterData::GetMonster(id), isShield, isResourceEmpty, spawn, clipDuration, clipTime, std::move(onCreated));
        return;
    }
    if (info->type == LocationType::MonsterOut) {
        if (IGameEffector* effector = manager->Effector()) effector->Play("ingame_monster_create", {position.x, position.y, 0.0f});
    }
    GameUnit* unit = manager->CreateUnit(MasterData::GetMonster(id), isShield, isResourceEmpty, {spawn.x, spawn.y, 0.0f}, false);
    if (unit != nullptr) {
        // Set before the callback, which may already read the location. The value reaches the unit
        // only in StrongholdDefense mode; in other modes it is dropped here.
        unit->LocationInfo = info;
        if (manager->GameMode == MasterGameModeType::StrongholdDefense) unit->Gold = value;
    }
    if (onCreated) onCreated(unit);
}

GameBuilding* GameStage::CreateBuilding(OrvAsset::Point point, MasterNeutralBuildingType type, MasterWallExtraType extraType) {
    return CreateBuilding(point.ToVector(), type, extraType);
}

GameBuilding* GameStage::CreateBuilding(const LocationInfo& info, MasterNeutralBuildingType type, MasterWallExtraType extraType) {
    return CreateBuilding(GetPosition(info), type, extraType);
}

GameBuilding* GameStage::CreateBuilding(platform::Vector2 position, MasterNeutralBuildingType type, MasterWallExtraType extraType) {
    GameManager* manager = Manager();
    // The type looked up is the parameter, which hides the stage's own type. A kind missing from
    // the table gives null, and find adds no entry for it.
    const auto found = masterNeutralBuildings.find(type);
    if (manager == nullptr || found == masterNeutralBuildings.end()) return nullptr;
    return manager->CreateBuilding(found->second, extraType, {position.x, position.y, 0.0f});
}

GameMagic* GameStage::CreateMagic(bool autoConfigure, OrvAsset::Point point, const std::string& id, MagicCallback onCreated) {
    return CreateMagic<GameMagic>(autoConfigure, point, id, std::move(onCreated));
}

GameMagic* GameStage::CreateMagic(bool autoConfigure, const LocationInfo& info, const std::string& id, MagicCallback onCreated) {
    return CreateMagic<GameMagic>(autoConfigure, info, id, std::move(onCreated));
}

// Configures a new magic with an empty tile item, taking its place from its own grid point. With
// ignore set, or without a magic, the argument is returned untouched, so it can wrap a creation
// call directly.
GameMagic* GameStage::AfterCreateMagic(bool ignore, GameMagic* magic) {
    if (!ignore && magic != nullptr) ConfigureMagic(*magic, ObjectTileItem{}, PointToLocalPosition(magic->gridPoint), magic->gridPoint);
    return magic;
}
