/*
 * Draws the fog of war as one tilemap and redraws just the cells whose look a changed count can
 * alter. GenerateFogOfWar must come first: it lays full fog over the stage and sizes the count and
 * mark grids alike. UpdateFogOfWar stores the counts that differ from those last drawn, queues the
 * cells around them once each, then draws the queue and resets its marks.
 */
#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/stage/GameLandscaper.h"
#include "battle/manager/GameManager.h"
#include "battle/stage/GameLandscaperTables.h"
#include "battle/stage/GameStage.h"
#include "foundation/GlobalLogger.h"
#include "platform/scene/GameObject.h"
#include "platform/tilemap/Grid.h"
#include "platform/tilemap/Tilemap.h"

using OrvAsset::Point;

namespace {

// A viewer counts the cells of its square around its own cell, and a changed cell redraws its neighbours
// too: so far beyond the stage's points the counts reach.
constexpr int FOG_MARGIN = GameManager::FOG_OF_WAR_VIEW_RANGE + 1;

} // namespace

// Needs the stage's grid and the template. On an early return fogOfWar is not touched, and while
// it is empty UpdateFogOfWar does nothing.
void GameLandscaper::GenerateFogOfWar() {
    GameStage* map = stage.Get();
    platform::Grid* grid = map != nullptr ? map->Grid() : nullptr;
    if (grid == nullptr) {
        GlobalLogger::LogError(LogCategory::Game, "[GameLandscaper] no grid for the fog");
        return;
    }
    platform::Tilemap* fog = fogTemplate.Instantiate(&grid->GetTransform());
    if (fog == nullptr) {
        // A template without a tilemap has said so itself.
        if (!fogTemplate) GlobalLogger::LogError(LogCategory::Game, "[GameLandscaper] no fog template");
        return;
    }
    platform::Transform& transform = fog->GetTransform();
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform.SetLocalRotationZ(0.0f);
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    fog->GetGameObject().SetName("Fog");
    fog->SetTintColor(fogColorOnReady);
    const platform::BoundsInt bounds = map->CellBounds();
    for (int y = bounds.yMin(); y < bounds.yMax(); ++y) {
        for (int x = bounds.xMin(); x < bounds.xMax(); ++x) fog->SetTile({x, y, 0}, tileFogFull);
    }
    fogOfWar = fog;
    // Grid points are cells plus (1, 1).
    const Point low(bounds.xMin() + 1 - FOG_MARGIN, bounds.yMin() + 1 - FOG_MARGIN);
    // With cells 0 to 9 the points run from 1 to 10, so the corners are 1 - FOG_MARGIN and 10 +
    // FOG_MARGIN.
    const Point high(bounds.xMax() + FOG_MARGIN, bounds.yMax() + FOG_MARGIN);
    // A count of 0 draws as full fog, which the tiles laid above already show, so the grid starts
    // in step with the tilemap.
    fogOfWarData.Reset(low, high, 0);
    fogOfWarDataOutside.clear();
    fogOfWarUpdateSet.Reset(low, high, 0);
    fogOfWarUpdateSetOutside.clear();
}

int GameLandscaper::FogOfWarCount(Point point) const {
    if (fogOfWarData.Contains(point)) return fogOfWarData.Get(point);
    const auto found = fogOfWarDataOutside.find(point);
    return found == fogOfWarDataOutside.end() ? 0 : found->second;
}

void GameLandscaper::StoreFogOfWarCount(Point point, int count) {
    if (int* stored = fogOfWarData.Find(point)) {
        *stored = count;
    } else {
        fogOfWarDataOutside[point] = count;
    }
}

void GameLandscaper::QueueFogOfWarRedraw(Point point) {
    bool first = false;
    if (std::uint8_t* mark = fogOfWarUpdateSet.Find(point)) {
        first = *mark == 0;
        *mark = 1;
    } else {
        const auto at = std::lower_bound(fogOfWarUpdateSetOutside.begin(), fogOfWarUpdateSetOutside.end(), point,
                                         GridPointOrder{});
        // lower_bound gives the first entry not ordered before the point. If the point is not
        // ordered before that entry either, the two are equal and the point is already queued.
        // Inserting there keeps the list sorted for the next search.
        first = at == fogOfWarUpdateSetOutside.end() || GridPointOrder{}(point, *at);
        if (first) fogOfWarUpdateSetOutside.insert(at, point);
    }
    if (first) fogOfWarUpdateList.push_back(point);
}

void GameLandscaper::UpdateFogOfWar(const FogOfWarCounts& counts) {
    if (!fogOfWar) return;
    for (const auto& [point, count] : counts) {
        const int drawn = FogOfWarCount(point);
        if (drawn == count) continue;
        StoreFogOfWarCount(point, count);
        // A cell draws its own fog when its count is below 1 and reads a neighbour as seen when it is not
        // 0: a change that moves neither leaves all nine cells drawn as they are.
        if ((drawn < 1) == (count < 1) && (drawn != 0) == (count != 0)) continue;
        // The fog edges of the eight neighbours depend on this cell. If (5, 5) and (6, 5) both
        // become seen, the first queues nine cells and the second adds only the three at x = 7.
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) QueueFogOfWarRedraw({point.x + dx, point.y + dy});
        }
    }
    // Drawing waits until the counts are all stored: a cell's tile depends on its neighbours'
    // counts, and those may come later in the same update.
    for (const Point& point : fogOfWarUpdateList) RedrawFogOfWar(point);
    // Resets just the marks that were set, without sweeping the grid. A mark left at 1 would keep
    // its cell from being queued again.
    for (const Point& point : fogOfWarUpdateList) {
        if (std::uint8_t* mark = fogOfWarUpdateSet.Find(point)) *mark = 0;
    }
    fogOfWarUpdateSetOutside.clear();
    fogOfWarUpdateList.clear();
}

void GameLandscaper::RedrawFogOfWar(Point point) {
    platform::Tilemap& fog = *fogOfWar.Get();
    const platform::Vector3Int cell = GameStage::PointToLocalPosition(point);
    if (FogOfWarCount(point) < 1) {
        fog.SetTile(cell, tileFogFull);
        return;
    }
    using T = GameLandscaperTables;
    const auto visible = [this, point](int dx, int dy) { return FogOfWarCount({point.x + dx, point.y + dy}) != 0; };
    // With only down, right and down-right visible the mask is 2 + 8 + 128 = 138, and FindFog
    // gives tileFogCornerIn without a turn.
    const uint8_t neighbours = (visible(0, 1) ? T::FogUp : 0) | (visible(0, -1) ? T::FogDown : 0) |
                               (visible(-1, 0) ? T::FogLeft : 0) | (visible(1, 0) ? T::FogRight : 0) |
                               (visible(-1, 1) ? T::FogUpLeft : 0) | (visible(-1, -1) ? T::FogDownLeft : 0) |
                               (visible(1, 1) ? T::FogUpRight : 0) | (visible(1, -1) ? T::FogDownRight : 0);
    const T::FogRow& row = T::FindFog(neighbours);
    if (row.tile == nullptr) {
        fog.SetTile(cell, nullptr);
        return;
    }
    fog.SetTile(cell, this->*row.tile);
    // The matrix is written even when it is identity, so a turn from an earlier redraw does not
    // carry over to this tile.
    fog.SetTransformMatrix(cell, row.transform != nullptr ? *row.transform : platform::Matrix4x4::Identity());
}
