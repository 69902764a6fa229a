/*
 * Reshapes the cells of landscapeTiles around a portal: it opens a clearing and rooms, widens thin
 * ground, thins out broad floors, drops what the portal cannot reach, trims dead ends and shifts
 * the result towards the middle of the grid. The steps are methods of one GenerationRun and hand
 * their work on through its grids and portalPoint. Several of them also keep neutralWallPositions
 * in step with the ground they add or take. Random choices come from the shared rand, so changing
 * the number or order of draws changes all later ones.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "battle/stage/generation/GenerationRun.h"
#include "foundation/CollectionExtension.h"

using OrvAsset::Point;

namespace {

GameLandscapeTileData NewTile(Point cell, GameLandscapeTileType type) {
    return GameLandscapeTileData(cell, type);
}

// Both corners are inclusive, so x - 1 to x + 1 spans three cells. RemoveLargeSpace asks for x - 2
// with x = 1, so IsGround has to answer for cells outside the grid too.
int CountGround(const LandscapeTileGrid& tiles, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            if (IsGround(tiles, {x, y})) ++count;
        }
    }
    return count;
}

}  // namespace

void GenerationRun::ClearPortal() {
    const Point p = portalPoint;
    // Clamped to the grid: a portal at x = 0 gets a clearing two cells wide instead of three.
    for (int x = std::max(p.x - 1, 0); x <= std::min(p.x + 1, w - 1); ++x) {
        for (int y = std::max(p.y - 1, 0); y <= std::min(p.y + 1, h - 1); ++y) {
            landscapeTiles(x, y) = NewTile({x, y}, GameLandscapeTileType::Ground);
            if (Point{x, y} != p) objectTiles(x, y).reset();
        }
    }
}

void GenerationRun::AddRooms() {
    const int base = std::max(asset.roomSize.Random(rand), 1);
    const int count = asset.roomCount.Random(rand);
    OrvAsset::CollectionExtension::SimpleShuffle(chunkPoints, rand);
    // One chunk is held back so that skipping the portal's chunk, which raises n, still ends
    // within the list: 6 chunks and a count of 9 give n = 5, or 6 once the portal is met. An empty
    // list gives -1 and no room.
    int n = std::min(count, static_cast<int>(chunkPoints.size()) - 1);
    for (int i = 0; i < n && i < static_cast<int>(chunkPoints.size()); ++i) {
        const Point c = chunkCenters[chunkPoints[static_cast<std::size_t>(i)]];
        if (c == portalPoint) {
            // The portal already has its clearing: the next chunk gets the room instead.
            ++n;
            continue;
        }
        const int size = std::max(asset.roomSizeNoise.Random(rand) + base, 1);
        // An even size has no middle cell, so a coin flip picks the side that gets the extra one:
        // size 4 around x = 10 covers 8 to 11, or 9 to 12 with dx = 1. Odd sizes draw nothing.
        const int dx = size % 2 == 0 && rand.NextDouble() > 0.5 ? 1 : 0;
        const int x0 = std::max(c.x - size / 2 + dx, 0);
        // Measured from the clamped x0, so a room at the low edge slides inwards and keeps its
        // size, while one at the high edge is cut short.
        const int x1 = std::min(x0 + size - 1, w - 1);
        const int dy = size % 2 == 0 && rand.NextDouble() > 0.5 ? 1 : 0;
        const int y0 = std::max(c.y - size / 2 + dy, 0);
        const int y1 = std::min(y0 + size - 1, h - 1);
        for (int x = x0; x <= x1; ++x) {
            for (int y = y0; y <= y1; ++y) {
                landscapeTiles(x, y) = NewTile({x, y}, GameLandscapeTileType::Ground);
                neutralWallPositions.Remove({x, y});
            }
        }
    }
}

// The scan edits the grid it reads: ground added here counts as a neighbour for cells visited
// later, and is itself examined if it lies ahead of the scan.
void GenerationRun::ExpandSpaces() {
    expandCheck.clear();
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            if (!IsGround(landscapeTiles, {x, y})) continue;
            const std::array<Point, 8> around{Point{x - 1, y - 1}, Point{x, y - 1},    Point{x + 1, y - 1},
                                              Point{x - 1, y},     Point{x + 1, y},    Point{x - 1, y + 1},
                                              Point{x, y + 1},     Point{x + 1, y + 1}};
            int ground = 0;
            for (Point p : around) {
                if (!landscapeTiles.Contains(p)) continue;
                if (IsGround(landscapeTiles, p))
                    ++ground;
                else
                    expandCheck.push_back(p);
            }
            // Only cells with at most three ground neighbours out of eight may grow, and only
            // these draw random numbers.
            if (ground <= 3) {
                const double r = rand.NextDouble();
                const float chance = asset.spaceExpand.Random(rand);
                if (r < static_cast<double>(chance)) {
                    OrvAsset::CollectionExtension::SimpleShuffle(expandCheck, rand);
                    const Point self{x, y};
                    for (Point e : expandCheck) {
                        int sides = 0;
                        for (Point side : {e.Up(), e.Down(), e.Left(), e.Right()}) {
                            // The cell being widened does not count. The new cell must touch two
                            // further ground cells, so it closes a gap or a bend and never becomes
                            // a stub hanging on self alone.
                            if (side != self && IsGround(landscapeTiles, side)) ++sides;
                        }
                        if (sides < 2) continue;
                        landscapeTiles[e] = NewTile(e, GameLandscapeTileType::Ground);
                        // New ground takes over the neutral-wall plan of the cell it grew from.
                        if (neutralWallPositions.Contains(self)) neutralWallPositions.Add(e);
                        break;
                    }
                }
            }
            expandCheck.clear();
        }
    }
}

float GenerationRun::LargeSpaceRemovalFactor(int groundCount, bool nearPortal, int exponent) {
    const OrvAsset::MinMaxFloat removeCheck{10.0f, 26.0f};
    const float ratio = removeCheck.Ratio(static_cast<float>(groundCount));
    // Halved before the powers are taken, so the portal's effect depends on the exponent: an
    // eighth of the factor at 3, a quarter at 2, half at 1.
    const float base = nearPortal ? ratio * 0.5f : ratio;
    // Powered in double, one rounding, so the factor does not hang on the library's pow.
    double factor = 1.0;
    for (int i = 0; i < exponent; ++i) factor *= static_cast<double>(base);
    return static_cast<float>(factor);
}

void GenerationRun::RemoveLargeSpaces() {
    removedPoint.clear();
    removeCheck = {10.0f, 26.0f};
    // A base below 1 gives a growing factor as the exponent falls, 0.125, 0.25 and 0.5 for a base
    // of 0.5. The first pass is therefore the most sparing, and each later one works on what the
    // earlier left.
    for (int exponent : {3, 2, 1}) RemoveLargeSpace(exponent);
}

void GenerationRun::RemoveLargeSpace(int exponent) {
    for (int x = 1; x <= w - 2; ++x) {
        for (int y = 1; y <= h - 2; ++y) {
            if (CountGround(landscapeTiles, x - 1, y - 1, x + 1, y + 1) != 9) continue;
            const int m = CountGround(landscapeTiles, x - 2, y - 2, x + 2, y + 2);
            // The 5x5 count includes the nine cells just checked, so this passes over a 3x3 block
            // with no other ground around it.
            if (m < 10) continue;
            const bool near = std::abs(x - portalPoint.x) <= 2 || std::abs(y - portalPoint.y) <= 2;
            const float f = LargeSpaceRemovalFactor(m, near, exponent);
            if (asset.largeSpaceRemoval.Random(rand) > 1.0f - f) removedPoint.push_back({x, y});
        }
    }
    // Removal waits until the scan is over, so all cells of a pass are judged on the same ground
    // and not on holes made moments before.
    for (Point p : removedPoint) {
        landscapeTiles[p].reset();
        neutralWallPositions.Remove(p);
    }
    removedPoint.clear();
}

// A snapshot in random order: later changes to the set do not reach the list, which Recentre moves
// along with the map.
void GenerationRun::ListNeutralWallPositions() {
    neutralWallPositionList = neutralWallPositions.ToList();
    OrvAsset::CollectionExtension::SimpleShuffle(neutralWallPositionList, rand);
}

// Flood fill from the portal over the four sides. Ground that touches the rest only at a corner
// counts as unreachable.
void GenerationRun::RemoveUnreachableGround() {
    PointQueue& queue = scratch.searchPoints;
    PointVisitSet& reached = scratch.searchPointSet;
    reached.Cover(w, h);
    queue.Push(portalPoint);
    while (!queue.Empty()) {
        const Point p = queue.Pop();
        // A cell can be queued by several neighbours before its turn; only the first visit spreads
        // further, which also ends the search.
        if (!reached.Add(p)) continue;
        for (Point next :
             {Point{p.x - 1, p.y}, Point{p.x + 1, p.y}, Point{p.x, p.y - 1}, Point{p.x, p.y + 1}}) {
            if (IsGround(landscapeTiles, next)) queue.Push(next);
        }
    }
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            if (reached.Contains({x, y})) continue;
            // Clears tiles of every type that were not reached, not just ground.
            landscapeTiles(x, y).reset();
            neutralWallPositions.Remove({x, y});
        }
    }
    // Queue and set belong to the shared scratch and must be handed back empty.
    queue.Clear();
    reached.Clear();
}

void GenerationRun::RemoveCornerSpots() {
    const auto isOpen = [&](Point p) { return !IsGround(landscapeTiles, p); };
    const auto isCornerSpot = [&](Point p) {
        const int open = isOpen(p.Up()) + isOpen(p.Down()) + isOpen(p.Left()) + isOpen(p.Right());
        // Three closed sides make a dead end. A lone cell with four is left alone.
        return open == 3;
    };
    const auto isCandidate = [&](Point p) { return IsGround(landscapeTiles, p) && !objectTiles[p]; };

    // Walks from a border cell inwards; the first free ground cell met is the outermost one of that line.
    OrderedPointSet cornerSpots;
    const auto considerFirst = [&](Point from, Point step) {
        for (Point p = from; landscapeTiles.Contains(p); p = p + step) {
            // Ground that carries an object is walked past and does not end the line.
            if (!isCandidate(p)) continue;
            // Only collected here, so trimming one tip does not expose the next: a dead-end
            // corridor loses one cell, not its whole length. The set absorbs cells met from
            // several borders.
            if (isCornerSpot(p)) cornerSpots.Add(p);
            return;
        }
    };
    for (int x = 0; x < w; ++x) {
        considerFirst({x, 0}, {0, 1});
        considerFirst({x, h - 1}, {0, -1});
    }
    for (int y = 1; y <= h - 2; ++y) {
        considerFirst({0, y}, {1, 0});
        considerFirst({w - 1, y}, {-1, 0});
    }
    // The neutral-wall plans of removed tips stay listed.
    for (Point p : cornerSpots.ToList()) {
        if (!objectTiles[p]) landscapeTiles[p].reset();
    }
}

void GenerationRun::Recentre() {
    const auto empty = [&](int x, int y) { return !landscapeTiles(x, y).has_value(); };
    int bottom = h, top = h, left = w, right = w;
    for (int x = 0; x < w; ++x) {
        int below = 0;
        while (below < h && empty(x, below)) ++below;
        int above = 0;
        while (above < h && empty(x, h - 1 - above)) ++above;
        // The minimum over all columns is the empty margin of the whole map; a fully empty column
        // yields h and does not lower it.
        bottom = std::min(bottom, below);
        top = std::min(top, above);
    }
    for (int y = 0; y < h; ++y) {
        int before = 0;
        while (before < w && empty(before, y)) ++before;
        int after = 0;
        while (after < w && empty(w - 1 - after, y)) ++after;
        left = std::min(left, before);
        right = std::min(right, after);
    }
    if (std::abs(top - bottom) < 2 && std::abs(right - left) < 2) return;

    // Half the difference, rounded towards zero: margins of 1 on the left and 6 on the right give
    // dx = 2 and become 3 and 4.
    const int dx = (right - left) / 2;
    const int dy = (top - bottom) / 2;
    LandscapeTileGrid movedLandscape(w, h);
    ObjectTileGrid movedObjects(w, h);
    // Bounds keep both x and x - dx inside the grid. Landscape columns shifted out are empty,
    // since the shift never exceeds the margin on that side.
    for (int x = std::max(dx, 0); x <= std::min(w - 1 + dx, w - 1); ++x) {
        for (int y = std::max(dy, 0); y <= std::min(h - 1 + dy, h - 1); ++y) {
            auto landscape = landscapeTiles(x - dx, y - dy);
            // Tiles and objects store their own cell, which has to follow the move.
            if (landscape) landscape->position = {x, y};
            movedLandscape(x, y) = std::move(landscape);
            auto object = objectTiles(x - dx, y - dy);
            if (object) object->position = {x, y};
            movedObjects(x, y) = std::move(object);
        }
    }
    landscapeTiles = std::move(movedLandscape);
    objectTiles = std::move(movedObjects);

    // Whatever else holds map coordinates must move by the same shift, or it would point at the
    // old cells.
    const Point shift{dx, dy};
    for (int x = 0; x < cx; ++x) {
        for (int y = 0; y < cy; ++y) chunkCenters(x, y) = chunkCenters(x, y) + shift;
    }
    portalPoint = portalPoint + shift;
    for (Point& p : neutralWallPositionList) p = p + shift;
}
