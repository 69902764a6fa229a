#include <algorithm>

#include "battle/stage/generation/GameStageGenerator.h"

using OrvAsset::Point;

namespace {

bool IsBackground(const LandscapeTileGrid& tiles, Point p) {
    const auto& tile = tiles[p];
    return !tile || tile->type == GameLandscapeTileType::None ||
           tile->type == GameLandscapeTileType::GroundDown;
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
