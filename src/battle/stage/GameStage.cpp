/*
 * Answers questions about the map's geometry and tiles from the tilemaps and the authored
 * locations, and hands out copies of the stage-magic records. Without a ground tilemap the bounds
 * come back empty and the bridge test fails, while a missing background merely leaves the ground's
 * extent as it is. Apart from the constructor, nothing here changes the stage.
 */
#include "battle/stage/GameStage.h"

#include <algorithm>

#include "battle/manager/GameManager.h"
#include "platform/tilemap/Grid.h"
#include "platform/tilemap/Tilemap.h"

namespace {

// Keeps the stage's generator apart from the shared one seeded with the same battle seed.
constexpr int32_t STAGE_RANDOM_SALT = 0x53544147;

} // namespace

// The seed is read once, at construction, so the battle's settings must be in place before the
// stage is made.
GameStage::GameStage() : random(GameManager::LastGameSetting.seed ^ STAGE_RANDOM_SALT) {
    type = MasterStageType::Protection;
    planetNumber = 1;
    stageNumber = 1;
    timeLimit = 180;
}

GameStage::~GameStage() = default;

// Coordinates ----------------------------------------------------------------------------------------

platform::Vector2 GameStage::GetPosition(const LocationInfo& location) const {
    const platform::Vector3 origin = GetTransform().Position();
    // The location's point is the lowest cell of its footprint on both axes, so the centre lies
    // half of the remaining cells further on. Size 3 at point (4, 2) adds 1 and gives the origin
    // plus (5, 3); size 2 adds 0.5.
    const float half = static_cast<float>(GetLocationSize(location.type) - 1) * 0.5f;
    return {origin.x + static_cast<float>(location.point.x) + half, origin.y + static_cast<float>(location.point.y) + half};
}

std::optional<platform::Vector2> GameStage::FirstMonsterOutPosition() const {
    if (monsterOutLocationList.empty()) return std::nullopt;
    const MonsterOutLocationInfoPtr& first = monsterOutLocationList.front();
    // Only the first entry counts: when it is empty, later portals are not tried.
    if (!first || !first->locationInfo) return std::nullopt;
    return GetPosition(*first->locationInfo);
}

platform::Rect GameStage::Bounds() const {
    const platform::Tilemap* ground = GroundTilemap();
    if (ground == nullptr) return {};
    platform::Bounds bounds = ground->LocalBounds();
    // The boxes are merged in local space, then moved once by the grid's position. Rotation and
    // scale are not applied.
    if (const platform::Tilemap* background = BackgroundTilemap()) bounds.Encapsulate(background->LocalBounds());
    if (const platform::Grid* layout = Grid()) bounds.center = bounds.center + layout->GetTransform().Position();
    const platform::Vector3 min = bounds.Min();
    const platform::Vector3 size = bounds.Size();
    return {min.x, min.y, size.x, size.y};
}

platform::BoundsInt GameStage::CellBounds() const {
    const platform::Tilemap* ground = GroundTilemap();
    if (ground == nullptr) return {};
    platform::BoundsInt cells = ground->CellBounds();
    const platform::Tilemap* background = BackgroundTilemap();
    if (background == nullptr) return cells;
    const platform::BoundsInt border = background->CellBounds();
    // All four edges are taken before cells is overwritten. Ground x from 0 to 10 with background
    // x from -2 to 12 gives position -2 and size 14; z stays the ground's.
    const int xMin = std::min(cells.xMin(), border.xMin());
    const int yMin = std::min(cells.yMin(), border.yMin());
    const int xMax = std::max(cells.xMax(), border.xMax());
    const int yMax = std::max(cells.yMax(), border.yMax());
    cells.position = {xMin, yMin, cells.position.z};
    cells.size = {xMax - xMin, yMax - yMin, cells.size.z};
    return cells;
}

// Tile tests -----------------------------------------------------------------------------------------

bool GameStage::IsCanBuildBridgeTile(OrvAsset::Point point) const {
    const platform::Tilemap* ground = GroundTilemap();
    if (ground == nullptr) return false;
    // Points are one ahead of cells: point (5, 3) reads cell (4, 2, 0).
    const platform::Vector3Int cell = PointToLocalPosition(point);
    const platform::TileBase* tile = ground->GetTile(cell);
    if (tile == nullptr) return false;
    // The tile's own collider, not the cell's: a bridge sets the cell's to None.
    platform::TileData data;
    tile->GetTileData(cell, *ground, data);
    return data.colliderType == platform::TileColliderType::Grid;
}

bool GameStage::IsMonsterOutTile(OrvAsset::Point point) const {
    // Searches the authored list itself, skipping null entries, and compares the location's own
    // point, not its whole footprint.
    return std::any_of(locationInfos.begin(), locationInfos.end(), [point](const LocationInfoPtr& location) {
        return location && location->type == LocationType::MonsterOut && location->point == point;
    });
}

// The records are copies in creation order, so changing one does not alter the stage's own.
std::vector<GameStage::StageMagicData> GameStage::GetStageMagicData() const {
    std::vector<StageMagicData> data;
    data.reserve(magicDataMap.size());
    for (const auto& [id, record] : magicDataMap) data.push_back(record);
    return data;
}

std::vector<std::string> GameStage::GetShowIconMagics() const { return {showIconMagic.begin(), showIconMagic.end()}; }
