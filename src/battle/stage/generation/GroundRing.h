#pragma once

#include <array>

#include "battle/stage/generation/GameTileData.h"
#include "foundation/Point.h"

// The path grid joins cells by their sides and steps diagonally only past two open sides: the helpers
// that tell whether closing one cell parts the walkable cells around it.
namespace GroundRing {

// The eight cells around one, clockwise from the one above; the even places are its four sides.
std::array<OrvAsset::Point, 8> Around(OrvAsset::Point cell);

// For the ring's open cells (in Around order): whether its open sides fall into more than one unbroken
// stretch of open cells, so that they would be joined, if at all, only beyond the ring.
bool SidesApart(const std::array<bool, 8>& open);

// Ground or the face below it, as monsters walk on both. With objects, the cell must also hold no object
// tile or only a portal, a landing point or a field object without a collider.
bool IsWalkable(const LandscapeTileGrid& tiles, const ObjectTileGrid* objects, OrvAsset::Point cell);

}  // namespace GroundRing
