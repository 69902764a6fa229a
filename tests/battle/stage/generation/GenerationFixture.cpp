/*
 * Turns picture rows into landscape and object grids and back, so that a test can state a field
 * and its expected result as text, and adds floods, a cell search and a hash for checking stage
 * data. The first row is the highest y, so parsing and drawing both flip the row index. Landscape
 * parses the plain tiles, FieldRun lays object letters over them, and Picture and FieldPicture go
 * the other way. The file also registers a test environment that loads the bundled master data,
 * which Reachable needs for its collider lookup.
 */
#include "GenerationFixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "masterdata/MasterData.h"

namespace generationtest {

namespace {

// Characters outside the notation, '.' and the object letters among them, give no tile. FieldRun
// counts on that and puts the ground under its objects itself.
std::optional<GameLandscapeTileType> TypeOf(char c) {
    switch (c) {
    case '#': return GameLandscapeTileType::Ground;
    case 'w': return GameLandscapeTileType::Wall;
    case '~': return GameLandscapeTileType::Water;
    case 'p': return GameLandscapeTileType::Pit;
    case 'v': return GameLandscapeTileType::GroundDown;
    case 'n': return GameLandscapeTileType::None;
    default: return std::nullopt;
    }
}

char CharOf(const std::optional<GameLandscapeTileData>& tile) {
    if (!tile) return '.';
    switch (tile->type) {
    case GameLandscapeTileType::Ground: return '#';
    case GameLandscapeTileType::Wall: return 'w';
    case GameLandscapeTileType::Water: return '~';
    case GameLandscapeTileType::Pit: return 'p';
    case GameLandscapeTileType::GroundDown: return 'v';
    case GameLandscapeTileType::None: return 'n';
    }
    return '?';
}

// Feeds the value in as eight bytes, lowest first, whatever the byte order of the machine: 258
// goes in as 2, 1 and six zeros, and -1 as eight bytes of 0xff.
void Mix(uint64_t& hash, int64_t value) {
    for (int i = 0; i < 8; ++i) {
        hash ^= static_cast<uint64_t>(value >> (8 * i)) & 0xffu;
        hash *= 1099511628211ull;
    }
}

std::optional<GameObjectTileData> ObjectOf(char c, OrvAsset::Point cell) {
    const auto tile = [&](GameObjectTileType type, const char* id = "") {
        GameObjectTileData object(cell, type);
        object.id = id;
        return object;
    };
    switch (c) {
    case 'W': return tile(GameObjectTileType::NeutralWall);
    case 'P': return tile(GameObjectTileType::MonsterPortal);
    case 'L': return tile(GameObjectTileType::Landing);
    case 'O': return tile(GameObjectTileType::Object, kBlockingObject);
    case 'o': return tile(GameObjectTileType::Object, kFlatObject);
    default: return std::nullopt;
    }
}

// Its length, then its bytes.
void MixText(uint64_t& hash, const std::string& text) {
    // Hashing the length first marks where the id ends, so its characters cannot run together with
    // the values mixed in after it.
    Mix(hash, static_cast<int64_t>(text.size()));
    for (char c : text) Mix(hash, c);
}

bool IsGroundOrPit(const LandscapeTileGrid& tiles, OrvAsset::Point cell) {
    return IsGround(tiles, cell) || IsLandscape(tiles, cell, GameLandscapeTileType::Pit);
}

char ObjectChar(const GameObjectTileData& object) {
    switch (object.type) {
    case GameObjectTileType::NeutralWall: return 'W';
    case GameObjectTileType::MonsterPortal: return 'P';
    case GameObjectTileType::Landing: return 'L';
    // Only the id tells the two letters apart: an Object tile with any id other than
    // kBlockingObject is drawn as 'o', even if it blocks its cell.
    case GameObjectTileType::Object: return object.id == kBlockingObject ? 'O' : 'o';
    case GameObjectTileType::None: break;
    }
    return '?';
}

// Every test of the suite sees the bundled master data, as a run in the game does.
class MasterDataEnvironment : public ::testing::Environment {
public:
    void SetUp() override { MasterData::LoadFile(MASTER_CONTENT_BUFFER); }
};
// The variable exists for its initializer, which registers the environment before main starts the
// tests. GoogleTest takes ownership of the pointer, so nothing here deletes it.
const auto* const kMasterDataEnvironment = ::testing::AddGlobalTestEnvironment(new MasterDataEnvironment);

}  // namespace

// The first row sets the width for the whole grid, so no later row may be shorter. An empty list
// gives a 0 x 0 grid.
LandscapeTileGrid Landscape(const std::vector<std::string_view>& rows) {
    const int height = static_cast<int>(rows.size());
    const int width = height == 0 ? 0 : static_cast<int>(rows[0].size());
    LandscapeTileGrid grid(width, height);
    for (int row = 0; row < height; ++row) {
        // With three rows, row 0 lands on y = 2 and row 2 on y = 0.
        const int y = height - 1 - row;
        for (int x = 0; x < width; ++x) {
            if (auto type = TypeOf(rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)]))
                grid(x, y) = GameLandscapeTileData({x, y}, *type);
        }
    }
    return grid;
}

std::vector<std::string> Picture(const LandscapeTileGrid& grid) {
    std::vector<std::string> rows;
    for (int y = grid.Height() - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < grid.Width(); ++x) row += CharOf(grid(x, y));
        rows.push_back(row);
    }
    return rows;
}

GenerationRun FieldRun(const std::vector<std::string_view>& rows, OrvAsset::Point portal,
                       OrvAsset::Point start) {
    // The planet id and seed are fixed, so a test starts from the same state each time; one that
    // needs other settings or draws changes run.asset or run.rand afterwards.
    GenerationRun run(Param("t", 23));
    run.landscapeTiles = Landscape(rows);
    run.w = run.landscapeTiles.Width();
    run.h = run.landscapeTiles.Height();
    run.objectTiles = ObjectTileGrid(run.w, run.h);
    for (int row = 0; row < run.h; ++row) {
        const int y = run.h - 1 - row;
        for (int x = 0; x < run.w; ++x) {
            const OrvAsset::Point cell{x, y};
            if (auto object =
                    ObjectOf(rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)], cell)) {
                // Landscape left this cell empty because it does not know the object letters.
                run.landscapeTiles[cell] = GameLandscapeTileData(cell, GameLandscapeTileType::Ground);
                run.objectTiles[cell] = std::move(object);
            }
        }
    }
    // Neither point is checked against the grid. The default {100, 100} lies outside a small
    // picture and so keeps the portal far from all its cells.
    run.portalPoint = portal;
    run.startChunkCenter = start;
    return run;
}

std::vector<std::string> FieldPicture(const LandscapeTileGrid& landscape, const ObjectTileGrid& objects) {
    std::vector<std::string> rows = Picture(landscape);
    for (int y = 0; y < objects.Height(); ++y) {
        for (int x = 0; x < objects.Width(); ++x) {
            // An object letter replaces the landscape character, so the picture does not show what
            // lies beneath: an object on a wall or an empty cell looks the same as one on ground.
            if (const auto& object = objects(x, y))
                rows[static_cast<std::size_t>(objects.Height() - 1 - y)][static_cast<std::size_t>(x)] =
                    ObjectChar(*object);
        }
    }
    return rows;
}

uint64_t GridHash(const GameStageData& data) {
    uint64_t hash = 1469598103934665603ull;
    // With the size mixed in first, an empty 2 x 3 grid and an empty 3 x 2 grid feed different
    // values.
    Mix(hash, data.Width());
    Mix(hash, data.Height());
    for (int x = 0; x < data.Width(); ++x) {
        for (int y = 0; y < data.Height(); ++y) {
            const auto& tile = data.landscapeTiles(x, y);
            Mix(hash, tile ? static_cast<int64_t>(tile->type) : -1);
            // Packs x into the upper half and y into the lower: (1, 2) becomes 0x100000002. This
            // is the position stored in the tile, not the loop's cell, so a tile that was moved
            // without updating it changes the hash.
            if (tile) Mix(hash, (static_cast<int64_t>(tile->position.x) << 32) ^ tile->position.y);
            const auto& object = data.objectTiles(x, y);
            Mix(hash, object ? static_cast<int64_t>(object->type) : -1);
            if (!object) continue;
            Mix(hash, (static_cast<int64_t>(object->position.x) << 32) ^ object->position.y);
            MixText(hash, object->id);
            Mix(hash, static_cast<int64_t>(object->direction));
            Mix(hash, static_cast<int64_t>(object->wallExtraType));
        }
    }
    return hash;
}

// Objects do not stop this flood, so ground under a neutral wall counts as ground. Without a
// portal nothing is reached and the result is the number of all ground and pit cells.
int UnreachableGround(const GameStageData& data) {
    std::optional<OrvAsset::Point> portal;
    for (int x = 0; x < data.Width() && !portal; ++x) {
        for (int y = 0; y < data.Height(); ++y) {
            const auto& object = data.objectTiles(x, y);
            if (object && object->type == GameObjectTileType::MonsterPortal) {
                portal = OrvAsset::Point{x, y};
                break;
            }
        }
    }
    Grid2D<char> reached(data.Width(), data.Height(), 0);
    std::deque<OrvAsset::Point> queue;
    // The flood starts on the portal's cell whatever it holds, as the generator's own does.
    if (portal) queue.push_back(*portal);
    while (!queue.empty()) {
        const OrvAsset::Point p = queue.front();
        queue.pop_front();
        // Several neighbours can queue the same cell before its turn comes; the later copies are
        // dropped here.
        if (reached[p]) continue;
        reached[p] = 1;
        for (OrvAsset::Point next : {p.Up(), p.Down(), p.Left(), p.Right()}) {
            // The tile test comes first, so reached is only indexed with cells that passed it.
            if (IsGroundOrPit(data.landscapeTiles, next) && !reached[next]) queue.push_back(next);
        }
    }
    int unreachable = 0;
    for (int x = 0; x < data.Width(); ++x) {
        for (int y = 0; y < data.Height(); ++y) {
            if (IsGroundOrPit(data.landscapeTiles, {x, y}) && !reached(x, y)) ++unreachable;
        }
    }
    return unreachable;
}

Grid2D<char> Reachable(const GameStageData& data, OrvAsset::Point from, bool throughPits) {
    const auto walkable = [&](OrvAsset::Point p) {
        if (!(IsGround(data.landscapeTiles, p) ||
              (throughPits && IsLandscape(data.landscapeTiles, p, GameLandscapeTileType::Pit))))
            return false;
        const auto& object = data.objectTiles[p];
        if (!object) return true;
        if (object->type == GameObjectTileType::NeutralWall) return false;
        // Portals and landing points can be walked over; an Object tile is decided by its master
        // data entry, looked up by id.
        return object->type != GameObjectTileType::Object ||
               !MasterData::GetFieldObject(object->id).HaveCollider();
    };
    Grid2D<char> reached(data.Width(), data.Height(), 0);
    std::deque<OrvAsset::Point> queue{from};
    while (!queue.empty()) {
        const OrvAsset::Point p = queue.front();
        queue.pop_front();
        // Neighbours are queued unchecked, so the bounds test has to come before reached is
        // indexed. The start skips the walkable test and is marked even on a wall or a blocking
        // object; a start outside the grid reaches nothing.
        if (!reached.Contains(p) || reached[p] || (p != from && !walkable(p))) continue;
        reached[p] = 1;
        for (OrvAsset::Point next : {p.Up(), p.Down(), p.Left(), p.Right()}) queue.push_back(next);
    }
    return reached;
}

std::vector<OrvAsset::Point> CellsWith(const ObjectTileGrid& objects, GameObjectTileType type) {
    std::vector<OrvAsset::Point> cells;
    for (int x = 0; x < objects.Width(); ++x) {
        for (int y = 0; y < objects.Height(); ++y) {
            if (objects(x, y) && objects(x, y)->type == type) cells.push_back({x, y});
        }
    }
    return cells;
}

}  // namespace generationtest
