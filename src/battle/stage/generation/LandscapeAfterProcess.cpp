#include <algorithm>
#include <array>

#include "battle/stage/generation/GameStageGenerator.h"
#include "battle/stage/generation/GroundRing.h"

using OrvAsset::Point;

namespace {

bool IsBackground(const LandscapeTileGrid& tiles, Point p) {
    const auto& tile = tiles[p];
    return !tile || tile->type == GameLandscapeTileType::None ||
           tile->type == GameLandscapeTileType::GroundDown;
}

// A face is walked on like ground. One that meets walkable ground only at a cell corner, with both cells
// between them closed, is left as background: the path grid never steps across such a corner, so a monster
// that slipped over it could never walk back. It stays when it is what joins its own open sides.
bool FaceGoes(const LandscapeTileGrid& tiles, const ObjectTileGrid* objects, Point face, int width,
              int height) {
    const std::array<Point, 8> ring = GroundRing::Around(face);
    std::array<bool, 8> open{};
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Point p = ring[i];
        open[i] =
            p.x >= 0 && p.y >= 0 && p.x < width && p.y < height && GroundRing::IsWalkable(tiles, objects, p);
    }
    bool onlyAtACorner = false;
    for (std::size_t i = 1; i < open.size(); i += 2)
        onlyAtACorner = onlyAtACorner || (open[i] && !open[i - 1] && !open[(i + 1) % open.size()]);
    return onlyAtACorner && !GroundRing::SidesApart(open);
}

void AfterProcess(LandscapeTileGrid& tiles, const ObjectTileGrid* objects, int width, int height) {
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

    // Taking a face away may leave another meeting ground only at a corner: until none is left. Faces only
    // go, so the passes end.
    for (bool changed = true; changed;) {
        changed = false;
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                auto& tile = tiles(x, y);
                if (!tile || tile->type != GameLandscapeTileType::GroundDown) continue;
                if (!FaceGoes(tiles, objects, {x, y}, width, height)) continue;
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

}  // namespace

void GameStageGenerator::LandscapeAfterProcess(LandscapeTileGrid& tiles, int width, int height) {
    AfterProcess(tiles, nullptr, width, height);
}

void GameStageGenerator::LandscapeAfterProcess(LandscapeTileGrid& tiles, const ObjectTileGrid& objects,
                                               int width, int height) {
    AfterProcess(tiles, &objects, width, height);
}
