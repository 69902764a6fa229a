#include "battle/stage/generation/GroundRing.h"

#include "masterdata/MasterData.h"

using OrvAsset::Point;

namespace GroundRing {

std::array<Point, 8> Around(Point cell) {
    return {cell.Up(),   cell.RightUp(),  cell.Right(), cell.RightDown(),
            cell.Down(), cell.LeftDown(), cell.Left(),  cell.LeftUp()};
}

bool SidesApart(const std::array<bool, 8>& open) {
    // Walk from a closed cell, so that no stretch wraps round the start; a ring open all round is one.
    std::size_t start = 0;
    while (start < open.size() && open[start]) ++start;
    if (start == open.size()) return false;
    int stretchesWithASide = 0;
    bool inStretch = false;
    bool stretchHasSide = false;
    for (std::size_t k = 1; k <= open.size(); ++k) {
        const std::size_t i = (start + k) % open.size();
        if (open[i]) {
            inStretch = true;
            stretchHasSide = stretchHasSide || i % 2 == 0;
        } else if (inStretch) {
            if (stretchHasSide) ++stretchesWithASide;
            inStretch = false;
            stretchHasSide = false;
        }
    }
    return stretchesWithASide > 1;
}

bool IsWalkable(const LandscapeTileGrid& tiles, const ObjectTileGrid* objects, Point cell) {
    if (!tiles.Contains(cell)) return false;
    const auto& tile = tiles[cell];
    // The face below a ground edge is painted with the land tile, so monsters walk on it too.
    if (!tile) return false;
    const bool ground =
        tile->type == GameLandscapeTileType::Ground || tile->type == GameLandscapeTileType::GroundDown;
    if (!ground) return false;
    if (objects == nullptr || !objects->Contains(cell)) return true;
    const auto& object = (*objects)[cell];
    if (!object) return true;
    switch (object->type) {
    case GameObjectTileType::MonsterPortal:
    case GameObjectTileType::Landing: return true;
    case GameObjectTileType::Object: {
        if (!MasterData::IsLoaded()) return false;
        const MasterFieldObject record = MasterData::GetFieldObject(object->id);
        return record.ByteBuffer() && !record.HaveCollider();
    }
    default: return false;
    }
}

}  // namespace GroundRing
