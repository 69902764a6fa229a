/*
 * Looks up the stage's grid and tilemaps, keeps them, and sorts the ground cells into point sets.
 * Each accessor goes through FindTilemaps, so the first caller pays for the search and later ones
 * read the kept refs. RefreshTilemaps forces a new search and is the step that classifies the
 * cells; the accessors leave the point sets alone.
 */
#include "battle/stage/GameStage.h"

#include <algorithm>

#include "battle/stage/StageTiles.h"
#include "platform/tilemap/Grid.h"
#include "platform/tilemap/Tilemap.h"

namespace {

platform::Tilemap* TilemapAt(const platform::Transform& root, std::string_view path) {
    const platform::Transform* child = root.Find(path);
    return child != nullptr ? child->GetGameObject().GetComponent<platform::Tilemap>() : nullptr;
}

} // namespace

// Tilemaps -------------------------------------------------------------------------------------------

void GameStage::FindTilemaps() const {
    if (tilemapsFound) return;
    // Set whether or not every map turns up: a stage that lacks one is not searched again until
    // RefreshTilemaps clears the flag.
    tilemapsFound = true;
    const platform::Transform& root = GetTransform();
    grid = GetGameObject().GetComponentInChildren<platform::Grid>(true);
    allTilemaps.clear();
    for (platform::Tilemap* tilemap : GetGameObject().GetComponentsInChildren<platform::Tilemap>(true)) {
        allTilemaps.emplace_back(tilemap);
    }
    groundTilemap = TilemapAt(root, "Field/Ground");
    backgroundTilemap = TilemapAt(root, "Field/Background");
    wallTilemap = TilemapAt(root, "Field/Wall");
    floorTilemap = TilemapAt(root, "Field/Floor");
    blockedTilemaps.clear();
    if (backgroundTilemap) blockedTilemaps.push_back(backgroundTilemap);
    if (wallTilemap) blockedTilemaps.push_back(wallTilemap);
}

platform::Grid* GameStage::Grid() const {
    FindTilemaps();
    return grid.Get();
}

const std::vector<platform::Ref<platform::Tilemap>>& GameStage::AllTilemaps() const {
    FindTilemaps();
    return allTilemaps;
}

platform::Tilemap* GameStage::GroundTilemap() {
    FindTilemaps();
    return groundTilemap.Get();
}

const platform::Tilemap* GameStage::GroundTilemap() const {
    FindTilemaps();
    return groundTilemap.Get();
}

platform::Tilemap* GameStage::BackgroundTilemap() const {
    FindTilemaps();
    return backgroundTilemap.Get();
}

platform::Tilemap* GameStage::WallTilemap() {
    FindTilemaps();
    return wallTilemap.Get();
}

const platform::Tilemap* GameStage::WallTilemap() const {
    FindTilemaps();
    return wallTilemap.Get();
}

platform::Tilemap* GameStage::FloorTilemap() const {
    FindTilemaps();
    return floorTilemap.Get();
}

const std::vector<platform::Ref<platform::Tilemap>>& GameStage::BlockedTilemaps() const {
    FindTilemaps();
    return blockedTilemaps;
}

void GameStage::RefreshTilemaps() {
    tilemapsFound = false;
    FindTilemaps();
    LandingPointSet.clear();
    LandingMissionPointSet.clear();
    BuildablePointSet.clear();
    const platform::Tilemap* ground = groundTilemap.Get();
    // The landing and buildable sets are already empty here, so a stage without a ground map is
    // left with none of those points.
    if (ground == nullptr) return;
    const platform::BoundsInt cells = ground->CellBounds();
    // The upper bounds are exclusive: x from 0 to 3 visits 0, 1 and 2. Rows run from the lowest y
    // up, which sets the order of new entries in groundPoints.
    for (int y = cells.yMin(); y < cells.yMax(); ++y) {
        for (int x = cells.xMin(); x < cells.xMax(); ++x) {
            const platform::Vector3Int cell{x, y, 0};
            const auto* tile = ground->GetTile<StairsTile>(cell);
            if (tile == nullptr) continue;
            const OrvAsset::Point point = LocalPositionToPoint(x, y);
            if (ground->GetColliderType(cell) != platform::TileColliderType::Grid) {
                // One grid collider at the same cell of the background or wall map is enough to
                // keep the cell out of both the buildable and the ground points.
                const bool blocked = std::any_of(blockedTilemaps.begin(), blockedTilemaps.end(), [cell](const auto& map) {
                    return map && map->GetColliderType(cell) == platform::TileColliderType::Grid;
                });
                if (blocked) continue;
                // m_NotBuildable bars the tile from this set alone; it still counts as ground
                // below.
                if (!tile->m_NotBuildable) BuildablePointSet.insert(point);
                // A second refresh finds the same points again: the list keeps each once.
                if (GroundPointSet.insert(point).second) groundPoints.push_back(point);
            } else if (tile->Name().find("down") != std::string::npos) {
                // Only ground tiles with a grid collider get here. The name match is
                // case-sensitive, so "step_down_2" counts and "Down" does not.
                WaterPointSet.insert(point);
            }
        }
    }
}
