#include <string>

#include "battle/stage/GameLandscaper.h"
#include "battle/stage/GameLandscaperTables.h"
#include "battle/stage/GameStage.h"
#include "foundation/GlobalLogger.h"
#include "platform/GameObject.h"
#include "platform/tilemap/Grid.h"
#include "platform/tilemap/Tilemap.h"

using OrvAsset::Point;

namespace {

int CountAt(const IGameLandscaper::FogOfWarCounts& counts, Point point) {
    const auto found = counts.find(point);
    return found == counts.end() ? 0 : found->second;
}

} // namespace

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
    fogOfWarData.clear();
}

void GameLandscaper::UpdateFogOfWar(const FogOfWarCounts& counts) {
    if (!fogOfWar) return;
    for (const auto& [point, count] : counts) {
        if (CountAt(fogOfWarData, point) == count) continue;
        fogOfWarData[point] = count;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const Point queued(point.x + dx, point.y + dy);
                if (fogOfWarUpdateSet.insert(queued).second) fogOfWarUpdateList.push_back(queued);
            }
        }
    }
    for (const Point& point : fogOfWarUpdateList) RedrawFogOfWar(point);
    fogOfWarUpdateSet.clear();
    fogOfWarUpdateList.clear();
}

void GameLandscaper::RedrawFogOfWar(Point point) {
    platform::Tilemap& fog = *fogOfWar.Get();
    const platform::Vector3Int cell = GameStage::PointToLocalPosition(point);
    if (CountAt(fogOfWarData, point) < 1) {
        fog.SetTile(cell, tileFogFull);
        return;
    }
    using T = GameLandscaperTables;
    const auto visible = [this, point](int dx, int dy) { return CountAt(fogOfWarData, {point.x + dx, point.y + dy}) != 0; };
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
    fog.SetTransformMatrix(cell, row.transform != nullptr ? *row.transform : platform::Matrix4x4::Identity());
}
