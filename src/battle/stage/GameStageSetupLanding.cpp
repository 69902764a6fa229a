/*
 * Narrows the landing points by a breadth-first search over the ground, starting from portals and
 * monster caves, then clears the cells around the portals. It reads the portal list, the caves and
 * the magics made by earlier steps and rewrites the point sets in place. If the search leaves
 * nothing, the authored landing points come back, and the clearing around portals still applies to
 * them.
 */
#include <array>
#include <deque>

#include "battle/manager/GameManager.h"
#include "battle/stage/GameStage.h"
#include "battle/stage/StageMissionMagics.h"
#include "foundation/GlobalLogger.h"
#include "masterdata/MasterData.h"
#include "platform/tilemap/Tilemap.h"

// Set-up of where the lander may touch down: on Hard only cells monsters can walk to, and never next to
// a portal.

namespace {

constexpr std::array<OrvAsset::Point, 4> NEIGHBOURS = {{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};

// A missing tilemap blocks nothing, so a layout without a wall tilemap is searched by its ground
// alone.
bool Blocks(const platform::Tilemap* tilemap, platform::Vector3Int cell) {
    return tilemap != nullptr && tilemap->GetColliderType(cell) != platform::TileColliderType::None;
}

} // namespace

void GameStage::PruneLandingPointsOnHard() {
    GameManager* manager = Manager();
    if (manager->GameMode != MasterGameModeType::Standard || manager->Difficulty != MasterDifficultyType::Hard ||
        MasterData::IsLandmarkStage(type)) {
        return;
    }
    const platform::Tilemap* ground = GroundTilemap();
    if (ground == nullptr) return;
    const platform::Tilemap* wall = WallTilemap();
    PointSet visited;
    std::deque<OrvAsset::Point> queue;
    // Seeds are marked as visited, so a portal's or cave's own cell is never offered as a landing
    // point by the search.
    const auto seed = [&](OrvAsset::Point point) {
        visited.insert(point);
        queue.push_back(point);
    };
    for (const auto& out : monsterOutLocationList) seed(out->locationInfo->point);
    for (const auto& cave : ExterminationStage.caves) {
        if (const MonsterCaveMagic* c = cave.Get()) seed(c->gridPoint);
    }
    // These go into the queue without being marked as visited, so a neighbour can still reach them
    // and put them back into the set.
    if (type == MasterStageType::SpaceBoss) queue.insert(queue.end(), LandingPointSet.begin(), LandingPointSet.end());
    // A layout can leave no reachable landing point; the battle could then never start.
    const PointSet before = LandingPointSet;
    LandingPointSet.clear();
    LandingMissionPointSet.clear();
    while (!queue.empty()) {
        const OrvAsset::Point point = queue.front();
        queue.pop_front();
        for (const OrvAsset::Point& offset : NEIGHBOURS) {
            const OrvAsset::Point next = point + offset;
            // Marked before the tile tests, so a blocked cell is examined once, however many
            // neighbours lead to it.
            if (!visited.insert(next).second) continue;
            const platform::Vector3Int cell = PointToLocalPosition(next);
            if (!ground->HasTile(cell) || Blocks(ground, cell) || Blocks(wall, cell)) continue;
            // A walkable cell is searched onward even if nothing can land there. From a portal at
            // (0, 0), a magic at (1, 0) keeps that cell out of the set, yet (2, 0) can still be
            // reached through it.
            queue.push_back(next);
            if (manager->CanBuildAt(next) && manager->FindMagic(next, false) == nullptr) LandingPointSet.insert(next);
        }
    }
    // Removed after the search, so such stairs still serve as a way to the cells behind them.
    std::erase_if(LandingPointSet, [ground](OrvAsset::Point point) {
        const auto* tile = ground->GetTile<StairsTile>(PointToLocalPosition(point));
        return tile != nullptr && tile->m_NotBuildable;
    });
    if (LandingPointSet.empty() && !before.empty()) {
        GlobalLogger::LogWarning(LogCategory::Game, "[" + GetGameObject().Name() +
                                                        "] No landing point is reachable from a portal; the landing points stay as authored.");
        LandingPointSet = before;
    }
}

// Clears the 3 by 3 block around each portal: one at (5, 5) takes out x 4 to 6 and y 4 to 6. It
// comes after the Hard search, which would otherwise add these cells again.
void GameStage::ClearAroundPortals() {
    for (const auto& out : monsterOutLocationList) {
        const OrvAsset::Point center = out->locationInfo->point;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const OrvAsset::Point point = center + OrvAsset::Point(dx, dy);
                BuildablePointSet.erase(point);
                LandingPointSet.erase(point);
                LandingMissionPointSet.erase(point);
            }
        }
    }
}
