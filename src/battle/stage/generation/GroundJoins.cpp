#include <array>

#include "battle/stage/generation/GenerationRun.h"
#include "masterdata/MasterData.h"

using OrvAsset::Point;

namespace {

// For a ring's open cells (in Ring order): whether its open sides fall into more than one stretch.
bool OpenSidesApart(const std::array<bool, 8>& open) {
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
            // Even places of the ring are the four sides.
            stretchHasSide = stretchHasSide || i % 2 == 0;
        } else if (inStretch) {
            if (stretchHasSide) ++stretchesWithASide;
            inStretch = false;
            stretchHasSide = false;
        }
    }
    return stretchesWithASide > 1;
}

}  // namespace

std::array<Point, 8> GenerationRun::Ring(Point cell) {
    return {cell.Up(),   cell.RightUp(),  cell.Right(), cell.RightDown(),
            cell.Down(), cell.LeftDown(), cell.Left(),  cell.LeftUp()};
}

bool GenerationRun::IsWalkableCell(Point cell) const {
    if (!landscapeTiles.Contains(cell)) return false;
    const auto& tile = landscapeTiles[cell];
    // The face below a ground edge is painted with the land tile, so monsters walk on it too.
    if (!tile) return false;
    const bool ground =
        tile->type == GameLandscapeTileType::Ground || tile->type == GameLandscapeTileType::GroundDown;
    if (!ground) return false;
    const auto& object = objectTiles[cell];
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

bool GenerationRun::DiggingPartsGround(Point cell) const {
    // The path grid steps diagonally only past two open sides, so the open sides of a blocked cell stay
    // joined only through an unbroken stretch of open cells around it.
    const std::array<Point, 8> ring = Ring(cell);
    std::array<bool, 8> open{};
    for (std::size_t i = 0; i < ring.size(); ++i) open[i] = IsWalkableCell(ring[i]);
    return OpenSidesApart(open);
}
