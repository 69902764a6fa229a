/*
 * Sets neutral walls on a generated map while keeping its routes open: first the cells of
 * neutralWallPositionList, then a random share along the edges of the free ground, then extra
 * kinds for walls already standing. CreateNeutralWall is the one place here that writes a wall,
 * and it does so only when EveryStartReachesStartChunk agrees. PlacePlannedWalls has to run first,
 * since it sets startChunkCenter and empties pathSearchPositions before the first test. The extra
 * kinds come last because they are dealt out over a scan of the finished walls.
 */
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "battle/stage/generation/RouteSearch.h"
#include "foundation/CollectionExtension.h"
#include "foundation/WeightUtility.h"
#include "platform/math/Rounding.h"

using OrvAsset::Point;

namespace {

bool HoldsWall(const ObjectTileGrid& objects, Point cell) {
    const auto& object = objects[cell];
    return object && object->type == GameObjectTileType::NeutralWall;
}

}  // namespace

void GenerationRun::PlaceNeutralWalls() {
    PlacePlannedWalls();
    AddNeutralWalls();
    GiveWallsExtraKinds();
}

// A side is blocked when it is not ground or when an object of whatever type stands on it. Ground
// is tested first, so objectTiles is read only for a ground cell.
bool GenerationRun::IsBlockedSide(Point cell) const {
    return !IsGround(landscapeTiles, cell) || objectTiles[cell].has_value();
}

// Expects pathSearchPositions to be empty and leaves it empty on each return. The result tells
// whether the target had a neighbour to search from, not whether a wall now stands: a target
// refused by the route test also returns true.
bool GenerationRun::CreateNeutralWall(Point target) {
    // A planned cell moved off the map by the recentring cannot hold a wall.
    if (!objectTiles.Contains(target)) return false;
    for (Point side : {target.Up(), target.Down(), target.Left(), target.Right()}) {
        if (!IsGround(landscapeTiles, side)) continue;
        // A side with a wall stays a start of the search and is flagged by has_value; a side with
        // another kind of object is left out.
        const auto& object = objectTiles[side];
        if (!object || object->type == GameObjectTileType::NeutralWall)
            pathSearchPositions.emplace_back(side, object.has_value());
    }
    if (pathSearchPositions.empty()) return false;

    const bool open = EveryStartReachesStartChunk(
        target, pathSearchPositions, [&](Point p) { return IsGround(landscapeTiles, p); },
        [&](Point p) { return HoldsWall(objectTiles, p); });
    if (open) objectTiles[target] = GameObjectTileData(target, GameObjectTileType::NeutralWall);
    pathSearchPositions.clear();
    return true;
}

void GenerationRun::PlacePlannedWalls() {
    startChunkCenter = chunkCenters[startChunkPoint];
    // With the first portal drawn elsewhere the start chunk's centre may have lost its ground; routes kept
    // open towards a cell off the ground could still part the field, so they lead to the portal instead.
    if (!IsGround(landscapeTiles, startChunkCenter)) startChunkCenter = portalPoint;
    pathSearchPositions.clear();
    for (Point cell : neutralWallPositionList) CreateNeutralWall(cell);
}

void GenerationRun::AddNeutralWalls() {
    candidatePointSet.Clear();
    candidatePoints.clear();
    int edges = 0;
    const auto isOpen = [&](int x, int y) { return IsFreeGround({x, y}); };
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            if (!isOpen(x, y)) continue;
            const Point cell{x, y};
            if (!IsBlockedSide(cell.Up()) && !IsBlockedSide(cell.Down()) && !IsBlockedSide(cell.Left()) &&
                !IsBlockedSide(cell.Right()))
                continue;
            // Counted before the room test below, so the share is taken of all edge cells, cramped
            // ones included.
            ++edges;
            int n = 0;
            for (int i = std::max(x - 2, 0); i <= std::min(x + 2, w - 1); ++i) {
                for (int j = std::max(y - 2, 0); j <= std::min(y + 2, h - 1); ++j) {
                    // The portal's own clearing does not make a place open.
                    if (std::abs(i - portalPoint.x) <= 1 && std::abs(j - portalPoint.y) <= 1) continue;
                    if (isOpen(i, j)) ++n;
                }
            }
            if (n < 6) continue;
            candidatePointSet.Add(cell);
            // Roomy places are strongly preferred: 6 open cells in the 5 x 5 window weigh 25, 11
            // weigh 100.
            candidatePoints.push_back({cell, static_cast<float>((n - 1) * (n - 1))});
        }
    }

    // A share of 0.25 over 10 edge cells gives 2.5, which rounds to the even 2.
    const int target =
        platform::RoundHalfToEven(asset.neutralWallAdd.Random(rand) * static_cast<float>(edges));
    create = 0;
    if (target < 1) return;
    while (!candidatePoints.empty()) {
        const int index = WeightUtility::SelectIndex(candidatePoints, rand);
        const Point cell = candidatePoints[static_cast<std::size_t>(index)].point;
        candidatePoints.erase(candidatePoints.begin() + index);
        if (CreateNeutralWall(cell)) {
            ++create;
            // All four sides are read before the wall grows, so a neighbour added below does not
            // change them. With down and left blocked, the cells above and to the right are tried.
            // The target is checked only afterwards, so the count may pass it.
            const bool up = IsBlockedSide(cell.Up());
            const bool down = IsBlockedSide(cell.Down());
            const bool left = IsBlockedSide(cell.Left());
            const bool right = IsBlockedSide(cell.Right());
            // A wall in a corner grows along the open side, so that walls come in short runs.
            if (down && (left || right)) CreateNear(cell.Up());
            if (up && (left || right)) CreateNear(cell.Down());
            if (right && (up || down)) CreateNear(cell.Left());
            if (left && (up || down)) CreateNear(cell.Right());
        }
        if (create >= target) break;
    }
}

void GenerationRun::CreateNear(Point cell) {
    if (!candidatePointSet.Contains(cell) || !CreateNeutralWall(cell)) return;
    ++create;
    // Taken out of the weighted list too, or a later draw could pick the same cell again.
    std::erase_if(candidatePoints, [&](const CandidatePoint& entry) { return entry.point == cell; });
    candidatePointSet.Remove(cell);
}

void GenerationRun::GiveWallsExtraKinds() {
    if (!param.extraWall) return;
    std::vector<Point> walls;
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            if (HoldsWall(objectTiles, {x, y})) walls.push_back({x, y});
        }
    }
    OrvAsset::CollectionExtension::SimpleShuffle(walls, rand);
    const std::vector<MasterWallExtraType> kinds = param.extraWall->GetValues(rand);
    // Surplus walls stay plain and surplus kinds are dropped.
    for (std::size_t i = 0; i < std::min(walls.size(), kinds.size()); ++i)
        objectTiles[walls[i]]->wallExtraType = kinds[i];
}
