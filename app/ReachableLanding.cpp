/*
 * Runs one grid search per landing point on the "Real" graph, between the node nearest the point
 * and the nodes of all the portals at once, and stops at the first point that connects. A stage or
 * path finder of another class than the battle's own falls back on the first point.
 */
#include "ReachableLanding.h"

#include <vector>

#include "battle/manager/GameManager.h"
#include "battle/stage/GamePathFinding.h"
#include "battle/stage/GameStage.h"
#include "platform/pathfinding/GridSearch.h"

std::optional<OrvAsset::Point> ReachableLandingPoint(GameManager& manager, const IGameStage& stage) {
    const std::vector<OrvAsset::Point> points = stage.LandingPoints();
    if (points.empty()) return std::nullopt;
    const auto* authored = dynamic_cast<const GameStage*>(&stage);
    auto* finding = dynamic_cast<GamePathFinding*>(manager.GamePathFinding());
    // The order of the tests matters: the scan runs only on a path finder that exists, and
    // RealGraph is dereferenced below only after a scan that succeeded.
    if (authored == nullptr || finding == nullptr || !finding->ScanRealGraphNow()) return points.front();
    const platform::GridGraph& graph = *finding->RealGraph();
    // The walkable nodes the monsters' searches stand on: the portals' and the core's.
    const auto node = [&graph](platform::Vector2 at) {
        float distance = 0.0f;
        return graph.Nearest(at, platform::NearestNodeConstraint{}, distance);
    };
    std::vector<int> portals;
    for (const IGameStage::LocationInfoPtr& location : authored->locationInfos) {
        if (!location || location->type != IGameStage::LocationType::MonsterOut) continue;
        const int portal = node(authored->GetPosition(*location));
        // A negative index means no node was found near the portal, so it cannot be a search
        // target.
        if (portal >= 0) portals.push_back(portal);
    }
    platform::GridSearch search;
    std::vector<int> path;
    int reached = -1;
    for (const OrvAsset::Point& point : points) {
        const int core = node(point.ToVector());
        if (core >= 0 && !portals.empty() && search.Run(graph, core, portals, {}, path, reached)) return point;
    }
    return points.front();
}
