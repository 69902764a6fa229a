#include <algorithm>

#include "battle/stage/generation/GameStageGenerator.h"

using OrvAsset::Point;

namespace {

bool IsBackground(const LandscapeTileGrid& tiles, Point p) {
    const auto& tile = tiles[p];
    return !tile || tile->type == GameLandscapeTileType::None ||
           tile->type == GameLandscapeTileType::GroundDown;
}

bool IsWalkedOn(const LandscapeTileGrid& tiles, Point p, int width, int height) {
    if (p.x < 0 || p.y < 0 || p.x >= width || p.y >= height) return false;
    const auto& tile = tiles[p];
    return tile &&
           (tile->type == GameLandscapeTileType::Ground || tile->type == GameLandscapeTileType::GroundDown);
}

// A face is walked on like ground; one that would meet walkable ground only at a cell corner, with both
// cells between them closed, is left as background: the path grid never steps across such a corner, so a
// monster that slipped over it could never walk back.
bool MeetsOnlyAtACorner(const LandscapeTileGrid& tiles, Point face, int width, int height) {
    const auto open = [&](Point p) { return IsWalkedOn(tiles, p, width, height); };
    for (const int dx : {-1, 1}) {
        for (const int dy : {-1, 1}) {
            const Point corner{face.x + dx, face.y + dy};
            if (open(corner) && !open({face.x + dx, face.y}) && !open({face.x, face.y + dy})) return true;
        }
    }
    return false;
}

}  // namespace

void GameStageGenerator::LandscapeAfterProcess(LandscapeTileGrid& tiles, int width, int height) {
    width = std::min(width, tiles.Width());
    height = std::min(height, tiles.Height());
    const auto inside = [&](Point p) { return p.x >= 0 && p.y >= 0 && p.x < width && p.y < height; };
    const auto waterToWall = [&](Point p) {
        if (!inside(p)) return;
        auto& tile = tiles[p];
        if (tile && tile->type == GameLandscapeTileType::Water) tile->type = GameLandscapeTileType::Wall;
    };

    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const Point cell{x, y};
            if (!IsBackground(tiles, cell)) continue;
            const Point above = cell.Up();
            if (!inside(above) || IsBackground(tiles, above)) continue;
            auto& tile = tiles[cell];
            if (!tile) tile = GameLandscapeTileData(cell, GameLandscapeTileType::None);
            const Point below = cell.Down();
            if (!inside(below) || IsBackground(tiles, below)) {
                tile->type = GameLandscapeTileType::GroundDown;
                waterToWall(above);
                waterToWall(cell.Left());
                waterToWall(cell.Right());
            } else {
                // A one-cell gap between two solid cells.
                tile->type = GameLandscapeTileType::Water;
            }
        }
    }

    // Taking a face away may leave another meeting ground only at a corner: until none is left.
    for (bool changed = true; changed;) {
        changed = false;
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                auto& tile = tiles(x, y);
                if (!tile || tile->type != GameLandscapeTileType::GroundDown) continue;
                if (!MeetsOnlyAtACorner(tiles, {x, y}, width, height)) continue;
                tile->type = GameLandscapeTileType::None;
                changed = true;
            }
        }
    }

    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const Point cell{x, y};
            auto& tile = tiles[cell];
            if (!tile || tile->type != GameLandscapeTileType::Water) continue;
            for (Point side : {cell.Up(), cell.Down(), cell.Left(), cell.Right()}) {
                if (inside(side) && IsBackground(tiles, side)) {
                    tile->type = GameLandscapeTileType::Wall;
                    break;
                }
            }
        }
    }
}
