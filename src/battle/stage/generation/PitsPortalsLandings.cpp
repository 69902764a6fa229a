#include <algorithm>
#include <vector>

#include "battle/stage/generation/GenerationRun.h"
#include "foundation/CollectionExtension.h"
#include "foundation/WeightUtility.h"
#include "platform/math/Rounding.h"

using OrvAsset::CollectionExtension;
using OrvAsset::Point;

namespace {

struct WeightedCell {
    Point point;
    float weight = 0.0f;
    float Weight() const { return weight; }
};

// A portal's working rectangle, ends included.
struct PortalRect {
    int xMin = 0;
    int yMin = 0;
    int xMax = 0;
    int yMax = 0;

    // The border cells: with corners the bottom and top rows whole, then the two sides between them;
    // without, the rows lose their end cells. Cells off the map are listed too.
    std::vector<Point> Around(bool includeCorner) const {
        std::vector<Point> cells;
        const int from = includeCorner ? xMin : xMin + 1;
        const int to = includeCorner ? xMax : xMax - 1;
        for (int x = from; x <= to; ++x) {
            cells.push_back({x, yMin});
            cells.push_back({x, yMax});
        }
        for (int y = yMin + 1; y <= yMax - 1; ++y) {
            cells.push_back({xMin, y});
            cells.push_back({xMax, y});
        }
        return cells;
    }
};

}  // namespace

void GenerationRun::PlacePitsPortalsAndLandings() {
    DigOpenSpacePits();
    DigCornerPits();
    PlaceMonsterPortals();
    PlaceLandingPoints();
}

void GenerationRun::DigOpenSpacePits() {
    int spaces = 0;
    std::vector<WeightedCell> candidates;
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            if (!IsFreeGround({x, y})) continue;
            ++spaces;
            int n = 0;
            for (int i = std::max(x - 2, 0); i <= std::min(x + 2, w - 1); ++i) {
                for (int j = std::max(y - 2, 0); j <= std::min(y + 2, h - 1); ++j) {
                    if (IsFreeGround({i, j})) ++n;
                }
            }
            if (n >= 6) candidates.push_back({{x, y}, static_cast<float>(n - 4)});
        }
    }
    const int pits =
        platform::RoundHalfToEven(asset.pitOnSpace.Random(rand) * static_cast<float>(spaces)) - 1;
    for (int i = 0; i < pits && !candidates.empty(); ++i) {
        const int index = WeightUtility::SelectIndex(candidates, rand);
        const Point cell = candidates[static_cast<std::size_t>(index)].point;
        candidates.erase(candidates.begin() + index);
        // A refused pit still takes its draw, so the corner pits and the portal count are drawn as before;
        // the portal rings, which shuffle only as their cells stand, and the waves may draw otherwise.
        if (!DiggingPartsGround(cell))
            landscapeTiles[cell] = GameLandscapeTileData(cell, GameLandscapeTileType::Pit);
    }
}

void GenerationRun::DigCornerPits() {
    const int corners = static_cast<int>(onCornerPoints.size());
    // A share above 1 makes every corner a pit, no more.
    const int m = std::clamp(
        platform::RoundHalfToEven(asset.pitOnCorner.Random(rand) * static_cast<float>(corners)), 0, corners);
    for (int i = 0; i < m; ++i) {
        const Point cell = onCornerPoints[static_cast<std::size_t>(i)];
        auto& tile = landscapeTiles[cell];
        if (tile && !objectTiles[cell] && !DiggingPartsGround(cell)) tile->type = GameLandscapeTileType::Pit;
    }
}

void GenerationRun::PlaceMonsterPortals() {
    const int count = asset.monsterPortalCount.Random(rand);
    MonsterPortalProcess(portalPoint);
    std::size_t index = 0;
    for (int k = 1; k < count; ++k) {
        Point chunk;
        if (k == 1 && !param.randomPortal) {
            chunk = endChunkPoint;
        } else {
            while (index < chunkPoints.size() && monsterPortalPositions.Contains(chunkPoints[index])) ++index;
            // More portals than chunks without one: the rest are left out.
            if (index >= chunkPoints.size()) break;
            chunk = chunkPoints[index];
        }
        MonsterPortalProcess(chunkCenters[chunk]);
        monsterPortalPositions.Add(chunk);
    }
}

void GenerationRun::MonsterPortalProcess(Point t) {
    const int s = rand.Next(asset.roomSizeNoise.min, asset.roomSizeNoise.max + 3);
    const int a = std::max(s - 3, 0);
    const int b = a / 2;

    PortalRect room{std::max(t.x - b - 1, 0), std::max(t.y - b - 1, 0), std::min(t.x + b + 1, w - 1),
                    std::min(t.y + b + 1, h - 1)};
    if (a % 2 == 1) {
        // An even side: the room grows by one towards a corner drawn here.
        if (rand.NextDouble() < 0.5) {
            room.xMin = std::max(room.xMin - 1, 0);
            room.yMin = std::max(room.yMin - 1, 0);
        } else {
            room.xMax = std::min(room.xMax + 1, w - 1);
            room.yMax = std::min(room.yMax + 1, h - 1);
        }
    }
    for (int x = room.xMin; x <= room.xMax; ++x) {
        for (int y = room.yMin; y <= room.yMax; ++y) {
            PaintPortalGround({x, y});
            if (Point{x, y} != t) objectTiles(x, y).reset();
        }
    }

    const PortalRect ring{t.x - 2, t.y - 2, t.x + 2, t.y + 2};
    std::vector<Point> tiles;
    for (Point cell : ring.Around(false)) {
        if (IsGround(landscapeTiles, cell)) tiles.push_back(cell);
    }
    if (param.makePortalNearSpace) {
        for (Point cell : ring.Around(true)) {
            if (!landscapeTiles.Contains(cell)) continue;
            PaintPortalGround(cell);
            objectTiles[cell].reset();
        }
    } else if (tiles.size() > 2) {
        const auto open = std::count_if(tiles.begin(), tiles.end(), [&](Point p) { return !objectTiles[p]; });
        if (open <= 2) {
            // At least three of the side ring cells are kept open.
            std::erase_if(tiles, [&](Point p) { return !objectTiles[p]; });
            CollectionExtension::SimpleShuffle(tiles, rand);
            for (std::size_t i = 0; i < static_cast<std::size_t>(3 - open); ++i)
                objectTiles[tiles[i]].reset();
        }
    }

    tiles.clear();
    for (Point cell : ring.Around(true)) {
        if (IsFreeCell(cell)) tiles.push_back(cell);
    }
    const auto pits = std::count_if(tiles.begin(), tiles.end(), [&](Point p) {
        return landscapeTiles[p]->type == GameLandscapeTileType::Pit;
    });
    const auto half = static_cast<std::ptrdiff_t>(tiles.size() / 2);
    if (pits < half) {
        CollectionExtension::SimpleShuffle(tiles, rand);
        // The first half - pits cells, a pit already among them staying one; a cell where a pit would part
        // the ground gives its place to the next one in the shuffled order, with no further draw.
        std::ptrdiff_t taken = 0;
        for (std::size_t i = 0; i < tiles.size() && taken < half - pits; ++i) {
            auto& tile = landscapeTiles[tiles[i]];
            if (tile->type != GameLandscapeTileType::Pit) {
                if (DiggingPartsGround(tiles[i])) continue;
                tile->type = GameLandscapeTileType::Pit;
            }
            ++taken;
        }
    }

    // A chunk centre moved off the map by the recentring gets its room and ring, but no portal.
    if (objectTiles.Contains(t)) objectTiles[t] = GameObjectTileData(t, GameObjectTileType::MonsterPortal);
}

void GenerationRun::PaintPortalGround(Point cell) {
    landscapeTiles[cell] = GameLandscapeTileData(cell, GameLandscapeTileType::Ground);
    const Point above = cell.Up();
    if (IsLandscape(landscapeTiles, above, GameLandscapeTileType::GroundDown))
        landscapeTiles[above]->type = GameLandscapeTileType::Ground;
}

int GenerationRun::SetLanding(int need) {
    landingPoints.clear();
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const Point cell{x, y};
            if (!IsFreeGround(cell)) continue;
            const int sides = need >= 1 ? IsFreeCell(cell.Up()) + IsFreeCell(cell.Down()) +
                                              IsFreeCell(cell.Left()) + IsFreeCell(cell.Right())
                                        : 0;
            if (sides >= need) landingPoints.push_back(cell);
        }
    }
    for (Point cell : landingPoints)
        objectTiles[cell] = GameObjectTileData(cell, GameObjectTileType::Landing);
    return static_cast<int>(landingPoints.size());
}

void GenerationRun::PlaceLandingPoints() {
    landingPoints.clear();
    if (SetLanding(2) > 0) return;
    if (SetLanding(1) > 0) return;
    SetLanding(0);
}
