/*
 * Keeps the battle's per-cell state and answers questions about it. occupiedPointMap links a cell
 * to the entity standing on it: OccupyGridPoint and ReleaseGridPoint write it, and the cell tests
 * and FindBuilding read it. fogOfWarData counts how many views cover a cell, so overlapping views
 * can come and go in any order. Both parts rely on giving back the same cells that were taken,
 * which is why the origin of a covered area has to stay known until it is released. Debris comes
 * from a pool and goes into a list.
 */
#include "battle/manager/GameManager.h"

#include <algorithm>

#include "battle/entities/GameBuilding.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/EntityClass.h"
#include "battle/manager/GameDebris.h"
#include "battle/manager/GameUIManager.h"
#include "battle/manager/IGamePlayer.h"
#include "battle/manager/IGameStage.h"
#include "battle/manager/NodeReuse.h"
#include "foundation/Pool.h"
#include "masterdata/MasterData.h"

// Grid occupancy, the build-blocked cells and the cell tests, the fog-of-war counts, and debris.

namespace {

// The side of the square of cells an entity covers.
int CoveredSide(const GameEntity& entity) {
    // A gridSize of zero or less counts as 1, so an entity covers at least its own cell; a size of
    // 3 covers nine.
    return std::max(entity.gridSize, 1);
}

// Every cell of an inclusive rectangle; 64-bit counters, so a bound at the end of the int range still ends.
template <class F> void ForEachCell(int minX, int minY, int maxX, int maxY, F&& visit) {
    // A rectangle whose minimum lies above its maximum visits nothing, and one from 3 to 5 on both
    // axes visits nine cells.
    for (std::int64_t x = minX; x <= maxX; ++x) {
        for (std::int64_t y = minY; y <= maxY; ++y) visit(OrvAsset::Point(static_cast<int>(x), static_cast<int>(y)));
    }
}

} // namespace

void GameManager::OccupyGridPoint(GameEntity& entity) {
    // Harmless for an entity that holds no cells yet, as no entry then points to it. For a
    // building it also marks the cell index as moved, which nothing else in this method does.
    ReleaseGridPoint(entity);
    const int side = CoveredSide(entity);
    for (int i = 0; i < side; ++i) {
        // The square grows from gridPoint towards higher x and y: side 2 at (4, 7) takes (4, 7),
        // (4, 8), (5, 7) and (5, 8). An entry of another entity is overwritten, so the last one to
        // occupy a cell holds it.
        for (int j = 0; j < side; ++j) occupiedPointMap[entity.gridPoint + OrvAsset::Point(i, j)] = &entity;
    }
}

void GameManager::ReleaseGridPoint(GameEntity& entity) {
    // Every move frees the cells first: the building cell index must look again.
    if (EntityAs<GameBuilding>(&entity) != nullptr) buildingCells.MarkMoved();
    // The cells are worked out from the present gridPoint and gridSize, so release has to come
    // before either changes; otherwise entries from the old square stay in the map.
    const int side = CoveredSide(entity);
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j) {
            const auto found = occupiedPointMap.find(entity.gridPoint + OrvAsset::Point(i, j));
            // A cell another entity took over in the meantime stays its.
            if (found != occupiedPointMap.end() && found->second == &entity) occupiedPointMap.erase(found);
        }
    }
}

bool GameManager::CanBuildAt(OrvAsset::Point point) const {
    const IGameStage* stage = Stage.Get();
    // The map is asked for the key alone, so an entry blocks the cell whatever its reference
    // resolves to.
    return stage != nullptr && stage->IsBuildableTile(point) && !occupiedPointMap.contains(point) &&
           !IsBuildBlocked(point);
}

bool GameManager::CanStandAt(OrvAsset::Point point) const {
    const IGameStage* stage = Stage.Get();
    return stage != nullptr && stage->IsGroundTile(point) && !occupiedPointMap.contains(point);
}

// A free ground cell passes, and an occupied one passes only when its holder is a building of the
// player's team. An entry whose reference yields null gives false; it is not treated as free.
bool GameManager::IsGroundOrPlayerBuilding(OrvAsset::Point point) const {
    const IGameStage* stage = Stage.Get();
    if (stage == nullptr || !stage->IsGroundTile(point)) return false;
    const auto found = occupiedPointMap.find(point);
    if (found == occupiedPointMap.end()) return true;
    const GameEntity* entity = found->second.Get();
    return entity != nullptr && entity->Team == TeamType::Player && entity->EntityType() == MasterEntityType::Building;
}

bool GameManager::IsWallExit(OrvAsset::Point point, int gridSize) const {
    for (int i = 0; i < gridSize; ++i) {
        for (int j = 0; j < gridSize; ++j) {
            // Passing false also finds buildings marked IsTargetExcepted. One matching cell of the
            // square is enough, and a gridSize of zero looks at no cell and gives false.
            const GameBuilding* building = FindBuilding(point + OrvAsset::Point(i, j), false);
            if (building != nullptr && building->NeutralBuildingType() != MasterNeutralBuildingType::None) return true;
        }
    }
    return false;
}

// A building wider than one cell is found from each cell it covers, since OccupyGridPoint enters
// them all. A free cell, an entity that is no building and, with onlyCanTarget, an excepted
// building give null alike.
GameBuilding* GameManager::FindBuilding(OrvAsset::Point point, bool onlyCanTarget) const {
    const auto found = occupiedPointMap.find(point);
    if (found == occupiedPointMap.end()) return nullptr;
    auto* building = EntityAs<GameBuilding>(found->second.Get());
    if (building == nullptr || (onlyCanTarget && building->IsTargetExcepted)) return nullptr;
    return building;
}

// Fog of war -------------------------------------------------------------------------------------------------

void GameManager::AddFogOfWarView(GameEntity& entity) {
    if (!IsFogOfWarStage) return;
    const OrvAsset::Point centre = IGameStage::GetGridPoint(entity.position.x, entity.position.y, 1);
    // The centre cell is stored because the entity may move while its view stands; removal has to
    // work from this cell and not from the later position.
    entity.fogOfWarPoint = centre;
    entity.fogOfWarView = true;
    AddFogOfWarView(centre.x - FOG_OF_WAR_VIEW_RANGE, centre.y - FOG_OF_WAR_VIEW_RANGE,
                    centre.x + FOG_OF_WAR_VIEW_RANGE, centre.y + FOG_OF_WAR_VIEW_RANGE);
}

void GameManager::RemoveFogOfWarView(GameEntity& entity) {
    if (!entity.fogOfWarView) return;
    // Uses the stored cell, so the square subtracted is the one that AddFogOfWarView counted.
    const OrvAsset::Point centre = entity.fogOfWarPoint;
    RemoveFogOfWarView(centre.x - FOG_OF_WAR_VIEW_RANGE, centre.y - FOG_OF_WAR_VIEW_RANGE,
                       centre.x + FOG_OF_WAR_VIEW_RANGE, centre.y + FOG_OF_WAR_VIEW_RANGE);
}

void GameManager::AddFogOfWarView(int minX, int minY, int maxX, int maxY) {
    if (!IsFogOfWarStage) return;
    // A cell not yet in the map starts at zero. Under two views it reaches 2, and when one leaves
    // it drops to 1 and stays visible.
    ForEachCell(minX, minY, maxX, maxY, [this](OrvAsset::Point cell) { ++fogOfWarData[cell]; });
    // CheckFogOfWar picks this flag up at its next interval and hands the counts to the
    // landscaper.
    fogOfWarUpdate = true;
}

void GameManager::RemoveFogOfWarView(int minX, int minY, int maxX, int maxY) {
    ForEachCell(minX, minY, maxX, maxY, [this](OrvAsset::Point cell) { --fogOfWarData[cell]; });
    fogOfWarUpdate = true;
}

bool GameManager::CheckFogOfWarView(const GameEntity& target) const {
    if (!IsFogOfWarStage) return true;
    const auto found = fogOfWarData.find(IGameStage::GetGridPoint(target.position.x, target.position.y, 1));
    // Cells keep their entry when the count falls back to zero, so finding one is not enough and
    // the count must be tested too.
    return found != fogOfWarData.end() && found->second > 0;
}

// Debris -----------------------------------------------------------------------------------------------------

void GameManager::CreateDebris(platform::Vector3 position, OrvAsset::Point point) {
    OrvAsset::Pool<GameDebris>* pool = debrisPool.get();
    GameDebris* debris = pool != nullptr ? pool->GetNext() : nullptr;
    if (debris == nullptr) return;
    const IGamePlayer* player = Player.Get();
    // Without a player the master duration stands for the player's.
    const float duration = player != nullptr ? player->DebrisDuration() : MasterData::GamePlaySetting().DebrisDuration();
    GameUIManager* ui = uiManager.Get();
    // The gauge is made only once a debris object is in hand, so an empty pool leaves no gauge
    // behind. Without a UI manager the debris is set up with null.
    debris->Set(*this, position, point, duration, ui != nullptr ? ui->CreateDebrisTimeGauge(position) : nullptr);
    nodereuse::Append(debrisList, spareDebrisNodes, debris);
}
