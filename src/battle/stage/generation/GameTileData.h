#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "battle/stage/generation/Grid2D.h"
#include "foundation/Point.h"
#include "masterdata/MasterEnums.h"
#include "playerdata/PlayerDataEnums.h"

// A generated tile: small records in flat grids, not scene objects. An empty grid cell is an empty
// optional.
struct GameTileData {
    OrvAsset::Point position;
    DirectionType direction = DirectionType::None;

    bool operator==(const GameTileData&) const = default;
};

// GroundDown is the face below a ground edge; the landscape rules count it, like None, as background.
enum class GameLandscapeTileType : std::int32_t {
    None = 0,
    Ground = 1,
    GroundDown = 2,
    Pit = 3,
    Wall = 4,
    Water = 5
};

struct GameLandscapeTileData : GameTileData {
    GameLandscapeTileType type = GameLandscapeTileType::None;

    GameLandscapeTileData() = default;
    GameLandscapeTileData(OrvAsset::Point cell, GameLandscapeTileType tileType)
        : GameTileData{cell, DirectionType::None}, type(tileType) {}

    bool operator==(const GameLandscapeTileData&) const = default;
};

enum class GameObjectTileType : std::int32_t {
    None = 0,
    MonsterPortal = 1,
    Landing = 2,
    NeutralWall = 3,
    Object = 4
};

struct GameObjectTileData : GameTileData {
    GameObjectTileType type = GameObjectTileType::None;
    // For Object: the field object id; the placed tile is the one for this id plus a facing suffix.
    std::string id;
    MasterWallExtraType wallExtraType = MasterWallExtraType::None;

    GameObjectTileData() = default;
    GameObjectTileData(OrvAsset::Point cell, GameObjectTileType tileType)
        : GameTileData{cell, DirectionType::None}, type(tileType) {}

    bool operator==(const GameObjectTileData&) const = default;
};

using LandscapeTileGrid = Grid2D<std::optional<GameLandscapeTileData>>;
using ObjectTileGrid = Grid2D<std::optional<GameObjectTileData>>;

// True when the cell is inside the grid and holds a tile of that type.
inline bool IsLandscape(const LandscapeTileGrid& grid, OrvAsset::Point cell, GameLandscapeTileType type) {
    if (!grid.Contains(cell)) return false;
    const auto& tile = grid[cell];
    return tile && tile->type == type;
}

inline bool IsGround(const LandscapeTileGrid& grid, OrvAsset::Point cell) {
    return IsLandscape(grid, cell, GameLandscapeTileType::Ground);
}
