/*
 * Reads the ground and wall tilemaps and creates the objects that their tiles stand for. LED
 * ground cells become plate magics. Object tiles on the wall become magics, neutral walls or the
 * landmark and are then taken off the tilemap. Wall magics that are mission targets are added to
 * the list and counters of their mission. The wall extras come from tileExtraMap, and the landing
 * points gathered from the locations are trimmed where a block was placed, so both must be filled
 * beforehand.
 */
#include <optional>

#include "battle/entities/GameBuilding.h"
#include "battle/manager/IGameEffector.h"
#include "battle/stage/GameStageTemplates.h"
#include "battle/stage/StageMissionMagics.h"
#include "masterdata/MasterData.h"
#include "platform/tilemap/Tilemap.h"
#include "playerdata/Parameter.h"

// Set-up of what the tilemaps stand for: the LED plates of the ground and the objects of the wall tilemap
// (magics, neutral walls, the landmark), whose object tiles give way to what they made.

namespace {

// An empty cell, or a tile of another class, is not an LED cell.
bool IsLedCell(const platform::Tilemap& ground, platform::Vector3Int cell) {
    const auto* tile = ground.GetTile<StairsTile>(cell);
    return tile != nullptr && tile->m_Tag == "led";
}

// Adds the magic only if it really is a T. Otherwise list and counters stay untouched, so a
// mission never waits for an object it does not list.
template <class T>
void AddToMission(std::vector<platform::Ref<T>>& list, int& totalCount, int& remainCount, GameMagic& magic) {
    T* typed = dynamic_cast<T*>(&magic);
    if (typed == nullptr) return;
    list.emplace_back(typed);
    totalCount += 1;
    remainCount += 1;
}

} // namespace

void GameStage::CreateLedPlates() {
    const platform::Tilemap* ground = GroundTilemap();
    if (ground == nullptr) return;
    const platform::Tilemap* wall = WallTilemap();
    GameManager* manager = Manager();
    // Read when the first plate is needed and reused for the rest, so a layout without LED cells
    // never asks for the parameter.
    std::optional<int> recover;
    for (const platform::Vector3Int& cell : ground->UsedCells()) {
        if (cell.z != 0 || !IsLedCell(*ground, cell)) continue;
        // An LED cell hidden under a wall tile gets no plate.
        if (wall != nullptr && wall->HasTile(cell)) continue;
        // Tells whether the LED area goes on upwards. In a column at y 2, 3 and 4, the plates at 2
        // and 3 are of kind b and the one at 4 is of kind a. The test looks at the ground alone,
        // so a wall over the upper cell makes no difference.
        const bool above = IsLedCell(*ground, {cell.x, cell.y + 1, 0});
        const OrvAsset::Point point = LocalPositionToPoint(cell.x, cell.y);
        if (!recover) recover = Parameter("mg_led_plate_recover").IntValue();
        GameMagic* plate = manager->CreateMagic<GameMagic>(GameEntity::TeamType::Monster,
                                                           {static_cast<float>(point.x), static_cast<float>(point.y), 0.0f},
                                                           above ? "mg_led_plate_b" : "mg_led_plate_a");
        if (plate == nullptr) continue;
        // A plate is a switch of any class; its regeneration is set once it stands, as activation
        // rebuilds its properties from the template.
        plate->baseProperty.hpRecover = *recover;
        // The new base value counts only after the properties are worked out again.
        plate->RecalculateProperty();
    }
}

void GameStage::CreateWallObjects() {
    platform::Tilemap* wall = WallTilemap();
    if (wall == nullptr) return;
    GameManager* manager = Manager();
    // Empty when there is no stage record or it names no landmark; the landmark branch below is
    // then never taken.
    const std::string landmark = manager->MasterStage.ByteBuffer() != nullptr ? manager->MasterStage.Landmark().value_or("") : "";
    // The cells are taken first: each object tile is removed as it is used.
    for (const platform::Vector3Int& cell : wall->UsedCells()) {
        if (cell.z != 0) continue;
        const auto* tile = wall->GetTile<ObjectTile>(cell);
        // Ordinary wall tiles are not object tiles and stay on the tilemap.
        if (tile == nullptr) continue;
        const ObjectTileItem item = tile->m_Item;
        const OrvAsset::Point point = LocalPositionToPoint(cell.x, cell.y);
        bool placedBlock = false;
        if (item.id.starts_with("mg")) {
            CreateWallMagic(item, cell, point);
        } else if (item.id == "ne_normalwall") {
            // Extras are looked up by grid point, not by tilemap cell; a wall without an entry is
            // a plain one.
            const auto extra = tileExtraMap.find(point);
            const MasterWallExtraType extraType = extra != tileExtraMap.end() ? extra->second.wallExtraType : MasterWallExtraType::None;
            placedBlock = CreateBuilding(point, MasterNeutralBuildingType::NormalWall, extraType) != nullptr;
            WallPointSet.insert(point);
        } else if (!landmark.empty() && item.id == landmark) {
            placedBlock = manager->CreateLandmark({static_cast<float>(point.x), static_cast<float>(point.y), 0.0f}, item.id) != nullptr;
        }
        // True for a neutral wall or landmark that was really made; the lander can then no longer
        // touch down on that cell. Magics leave the landing points as they are here.
        if (placedBlock) {
            LandingPointSet.erase(point);
            LandingMissionPointSet.erase(point);
        }
        // Reached for all object tiles, including those whose id matched no branch, so none stays
        // visible on the wall.
        wall->SetTile(cell, nullptr);
    }
}

// The sub-type is set through the creation callback and the rest of the tile's settings afterwards
// by ConfigureMagic. The id then decides which mission, if any, counts the magic.
void GameStage::CreateWallMagic(const ObjectTileItem& item, platform::Vector3Int cell, OrvAsset::Point point) {
    const int subType = item.subType;
    GameMagic* magic = CreateMagic(false, point, item.id, [subType](GameMagic& made) { made.SetSubType(subType); });
    if (magic == nullptr) return;
    ConfigureMagic(*magic, item, cell, point);
    if (item.id == "mg_defense_turret") {
        AddToMission(RepairStage.magics, RepairStage.totalCount, RepairStage.remainCount, *magic);
    } else if (item.id == "mg_search_debris") {
        AddToMission(SearchStage.magics, SearchStage.totalCount, SearchStage.remainCount, *magic);
        const platform::Ref<GameStage> self(this);
        // Invalidation of the debris counts as finding it: it leaves the list, a completed mark
        // plays where it lay, and the remaining count drops. With three pieces, the first find
        // leaves a total of 3 and 2 remaining. CleanUp clears these subscriptions.
        searchTargetSubscriptions.push_back(magic->OnInvalidateEntity().Subscribe([self](GameEntity& found) {
            GameStage* stage = self.Get();
            if (stage == nullptr) return;
            // Compares object addresses, so just the entry for this piece is removed.
            std::erase_if(stage->SearchStage.magics, [&found](const platform::Ref<GameMagic>& m) { return m.Get() == &found; });
            if (GameManager* manager = stage->Manager()) {
                if (IGameEffector* effector = manager->Effector()) effector->PlayCompletedMark({found.position.x, found.position.y, 0.0f});
            }
            stage->SearchStage.remainCount -= 1;
        }));
    } else if (item.id == "mg_magic_statue") {
        AddToMission(ConstructionStage.statues, ConstructionStage.totalCount, ConstructionStage.remainCount, *magic);
    } else if (item.id == "mg_altar_of_victim") {
        AddToMission(AltarStage.altars, AltarStage.totalCount, AltarStage.remainCount, *magic);
    } else if (item.id == "mg_sealed_crystal") {
        AddToMission(DestructionStage.crystals, DestructionStage.totalCount, DestructionStage.remainCount, *magic);
    }
}
