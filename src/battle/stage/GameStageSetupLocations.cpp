/*
 * Walks the layout's authored locations once and turns each into a portal, a boss, a landing point
 * or a magic, according to its type. Portals go into monsterOutLocationList, which the landing
 * search, the start of play and the clean-up read later. Mission objects are listed and counted in
 * their stage's record as they are made. The monster sequence has to be ready first, since portal
 * timers start from FirstMonsterTime.
 */
#include "battle/entities/GameUnit.h"
#include "battle/manager/GameUIManager.h"
#include "battle/manager/IGameTimeGauge.h"
#include "battle/stage/GameEffector.h"
#include "battle/stage/GameStageTemplates.h"
#include "battle/stage/StageMissionMagics.h"
#include "masterdata/MasterData.h"

// Set-up of the authored locations: portals and their gauges, the boss spot, landing points and the magics
// that locations stand for.

void GameStage::SetUpLocations() {
    for (const LocationInfoPtr& location : locationInfos) {
        if (location == nullptr) continue;
        // A location without a tag is still set up below, but cannot be found through locationMap.
        if (!location->tag.empty()) locationMap.TryAdd(location->tag, location);
        switch (location->type) {
        case LocationType::MonsterOut: SetUpMonsterOut(location); break;
        case LocationType::MonsterBoss: SetUpBossArea(location); break;
        case LocationType::Landing: LandingPointSet.insert(location->point); break;
        case LocationType::LandingMission: LandingMissionPointSet.insert(location->point); break;
        default: SetUpLocationMagic(location); break;
        }
    }
}

// Returns null when there is no UI manager or no gauge was made, so callers must check the result.
IGameTimeGauge* GameStage::CreatePortalGauge(const LocationInfo& location, float remainTime) const {
    GameUIManager* ui = Manager()->UIManager();
    if (ui == nullptr) return nullptr;
    const platform::Vector2 at = GetPosition(location);
    IGameTimeGauge* gauge = ui->CreateMonsterTimeGauge({at.x, at.y, 0.0f});
    if (gauge != nullptr) gauge->Refresh(remainTime, remainTime);
    return gauge;
}

// A portal is normally just an effect. In TrojanHorse mode a horse magic with its own hit points
// takes its place and is also counted as a mission target.
void GameStage::SetUpMonsterOut(const LocationInfoPtr& location) {
    GameManager* manager = Manager();
    const platform::Vector2 position = GetPosition(*location);
    if (manager->GameMode != MasterGameModeType::TrojanHorse) {
        if (auto* effector = dynamic_cast<GameEffector*>(manager->Effector())) {
            effector->CreateMonsterPortal({position.x, position.y, 0.0f});
        }
    } else {
        const int hp = manager->MasterTrojanHorse.Hp();
        TrojanHorseMagic* horse = manager->CreateMagic<TrojanHorseMagic>(
            GameEntity::TeamType::Monster, {position.x, position.y, 0.0f}, "mg_trojan_horse",
            [hp](TrojanHorseMagic& made) { made.Configure(hp); });
        if (horse != nullptr) {
            // The horse and its location refer to each other, so either can be reached from the
            // other.
            horse->LocationInfo = location;
            TrojanHorseStage.trojanHorses.emplace_back(horse);
            // Counted only once the horse exists, so a failed creation leaves no target that could
            // never be destroyed.
            TrojanHorseStage.totalCount += 1;
            TrojanHorseStage.remainCount += 1;
            location->portal = horse;
        }
    }
    MonsterOutPointSet.insert(GetGridPoint(position.x, position.y, 1));
    auto info = std::make_shared<MonsterOutLocationInfo>();
    info->locationInfo = location;
    if (!manager->IsTutorialStage) {
        info->timeGauge = CreatePortalGauge(*location, FirstMonsterTime);
        // Hidden until OnStartPlay shows it, so no countdown is seen before the battle begins.
        if (IGameTimeGauge* gauge = info->timeGauge.Get()) gauge->GetGameObject().SetActive(false);
    }
    // Both start from the first generation's time: if that is 12, the portal has 12 left out of
    // 12.
    info->remainTime = FirstMonsterTime;
    info->duration = FirstMonsterTime;
    // Map and list share the same info object. The map entry has to come first, because the push
    // moves the pointer away. Untagged portals are in the list alone.
    if (!location->tag.empty()) monsterOutLocationMap.TryAdd(location->tag, info);
    monsterOutLocationList.push_back(std::move(info));
}

// Clears the boss's field out of the walkable and buildable cells, records where the boss stands,
// and creates it if this mode has one from the start.
void GameStage::SetUpBossArea(const LocationInfoPtr& location) {
    // On planet n10 the cells around the boss keep their place in the point sets.
    if (planetId != "n10") {
        const int s = customBossFieldSize;
        // The offsets are uneven around the location's point. A size below 6 gives -1 to 5, a
        // square of 7 cells; size 6 gives -1 to 6, or 8 cells; size 9 gives -3 to 9, or 13 cells.
        // The division drops the fraction.
        const int from = s < 6 ? -1 : -((s - 3) / 2);
        const int to = s < 6 ? 5 : s;
        for (int dx = from; dx <= to; ++dx) {
            for (int dy = from; dy <= to; ++dy) {
                const OrvAsset::Point point = location->point + OrvAsset::Point(dx, dy);
                if (GroundPointSet.erase(point) > 0) std::erase(groundPoints, point);
                WaterPointSet.erase(point);
                BuildablePointSet.erase(point);
            }
        }
    }
    // Set before the return below, since CreateMark places the marks here even in Endless mode,
    // where no boss is created by this step.
    bossPosition = GetPosition(*location);
    GameManager* manager = Manager();
    if (manager->PlayContents == MasterPlayContentsType::None || manager->GameMode == MasterGameModeType::Endless) return;
    bossOffset = planetId == "n05" ? platform::Vector2{0.0f, -1.5f} : planetId == "n10" ? platform::Vector2{0.0f, 0.0f}
                                                                                        : platform::Vector2{0.0f, -1.0f};
    CreateUnit(location, bossMonsterId, true, false, 0, bossOffset, [this, location](GameUnit* unit) {
        // Boss takes the result even when it is null, so it never keeps an earlier unit after a
        // failed creation.
        Boss = unit;
        if (unit == nullptr) return;
        unit->LocationInfo = location;
        unit->SetLook(unit->GetTransform().Position().x > 0.0f, true);
        SubscribeBossDeath(*unit);
        // Deactivated last, after the look and the death subscription are set, so the boss waits
        // fully prepared but inactive.
        unit->GetGameObject().SetActive(false);
    });
}

void GameStage::SetUpLocationMagic(const LocationInfoPtr& location) {
    const LocationInfo& at = *location;
    switch (at.type) {
    case LocationType::MagicCrystal:
        // List and counters are updated in the callback, which receives the made crystal.
        CreateMagic<TurretMagic>(true, at, "mg_magic_crystal", [this, location](TurretMagic& crystal) {
            crystal.gridPoint = location->point;
            RestorationStage.crystals.emplace_back(&crystal);
            RestorationStage.totalCount += 1;
            RestorationStage.remainCount += 1;
        });
        break;
    case LocationType::MagicCrystalMain:
        // Main crystals are listed apart and do not raise the totals of the restoration mission.
        CreateMagic(true, at, "mg_magic_crystal_main",
                    [this](GameMagic& crystal) { RestorationStage.mainCrystals.emplace_back(&crystal); });
        break;
    case LocationType::MonsterCave:
        CreateMagic<MonsterCaveMagic>(true, at, "mg_monster_cave",
                                      [this, location](MonsterCaveMagic& cave) { AddCave(cave, location->tag); });
        break;
    case LocationType::GiantEgg: CreateMagic(true, at, "mg_giant_egg_nest"); break;
    case LocationType::GiantCactus: CreateMagic(true, at, "mg_giant_cactus"); break;
    case LocationType::Organ: CreateMagic(true, at, "mg_organ"); break;
    case LocationType::PropertyObject1x1:
    case LocationType::PropertyObject2x2:
    case LocationType::PropertyObject3x3: {
        const MasterStageProperty record = MasterData::GetStageProperty(property);
        if (record.ByteBuffer() == nullptr) break;
        const std::string object = record.Obj().value_or("");
        // Without an object in the record the id is built from the property: "ice" would give
        // "mg_ice_object". With no record at all, nothing is created.
        CreateMagic(true, at, !object.empty() ? object : "mg_" + property + "_object");
        break;
    }
    case LocationType::TagObject1x1:
    case LocationType::TagObject2x2:
    case LocationType::TagObject3x3:
        // A cave of another template (one the player signals, say) takes the waves tagged with its id.
        CreateMagic(true, at, at.tag, [this, location](GameMagic& made) {
            // The location's tag serves as the magic's id too. A magic that is not a cave is
            // created and left out of the extermination counters.
            if (auto* cave = dynamic_cast<MonsterCaveMagic*>(&made)) AddCave(*cave, location->tag);
        });
        break;
    default: break;
    }
}

// Shared by both kinds of cave location, so list and counters stay in step.
// PruneLandingPointsOnHard later starts its search from the caves listed here.
void GameStage::AddCave(MonsterCaveMagic& cave, const std::string& tag) {
    cave.Configure(tag);
    ExterminationStage.caves.emplace_back(&cave);
    ExterminationStage.totalCount += 1;
    ExterminationStage.remainCount += 1;
}
