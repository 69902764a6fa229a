#include "GenerationFixture.h"

#include <deque>
#include <optional>

namespace generationtest {

namespace {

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

void Mix(uint64_t& hash, int64_t value) {
    for (int i = 0; i < 8; ++i) {
        hash ^= static_cast<uint64_t>(value >> (8 * i)) & 0xffu;
        hash *= 1099511628211ull;
    }
}

}  // namespace

LandscapeTileGrid Landscape(const std::vector<std::string_view>& rows) {
    const int height = static_cast<int>(rows.size());
    const int width = height == 0 ? 0 : static_cast<int>(rows[0].size());
    LandscapeTileGrid grid(width, height);
    for (int row = 0; row < height; ++row) {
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

uint64_t GridHash(const GameStageData& data) {
    uint64_t hash = 1469598103934665603ull;
    Mix(hash, data.Width());
    Mix(hash, data.Height());
    for (int x = 0; x < data.Width(); ++x) {
        for (int y = 0; y < data.Height(); ++y) {
            const auto& tile = data.landscapeTiles(x, y);
            Mix(hash, tile ? static_cast<int64_t>(tile->type) : -1);
            if (tile) Mix(hash, (static_cast<int64_t>(tile->position.x) << 32) ^ tile->position.y);
            const auto& object = data.objectTiles(x, y);
            Mix(hash, object ? static_cast<int64_t>(object->type) : -1);
            if (object) Mix(hash, (static_cast<int64_t>(object->position.x) << 32) ^ object->position.y);
        }
    }
    return hash;
}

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
        if (reached[p]) continue;
        reached[p] = 1;
        for (OrvAsset::Point next : {p.Up(), p.Down(), p.Left(), p.Right()}) {
            if (IsGround(data.landscapeTiles, next) && !reached[next]) queue.push_back(next);
        }
    }
    int unreachable = 0;
    for (int x = 0; x < data.Width(); ++x) {
        for (int y = 0; y < data.Height(); ++y) {
            if (IsGround(data.landscapeTiles, {x, y}) && !reached(x, y)) ++unreachable;
        }
    }
    return unreachable;
}

}  // namespace generationtest
