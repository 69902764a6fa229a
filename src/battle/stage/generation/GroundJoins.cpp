#include <array>

#include "battle/stage/generation/GenerationRun.h"
#include "battle/stage/generation/GroundRing.h"

using OrvAsset::Point;

bool GenerationRun::IsWalkableCell(Point cell) const {
    // A face on the bottom row has nothing below it yet: the stage assembly decides it against the canvas
    // underneath, where rock turns it into water. It may close, so it joins nothing.
    if (cell.y == 0 && IsLandscape(landscapeTiles, cell, GameLandscapeTileType::GroundDown)) return false;
    return GroundRing::IsWalkable(landscapeTiles, &objectTiles, cell);
}

bool GenerationRun::DiggingPartsGround(Point cell) const {
    const std::array<Point, 8> ring = GroundRing::Around(cell);
    std::array<bool, 8> open{};
    for (std::size_t i = 0; i < ring.size(); ++i) open[i] = IsWalkableCell(ring[i]);
    return GroundRing::SidesApart(open);
}
