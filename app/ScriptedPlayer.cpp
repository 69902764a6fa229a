#include "ScriptedPlayer.h"

#include <cstdint>
#include <string>
#include <vector>

#include "ReachableLanding.h"
#include "RunnerOutput.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GamePlayer.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameStage.h"

bool ScriptedPlayer::Step(GameManager& manager) {
    // A stopped battle that starts again (the next game of an expedition) is landed on anew.
    if (!GameManager::IsActivate) landed_ = false;
    if (!GameManager::IsActivate || manager.IsFinished) return true;
    if (!manager.IsLand && !manager.IsLanding) return Land(manager);
    if (manager.IsLand && build_) BuildWhileAffordable(manager);
    return true;
}

bool ScriptedPlayer::Land(GameManager& manager) {
    const IGameStage* stage = manager.Stage.Get();
    // A battle whose stage is not made yet is still starting.
    if (landed_ || stage == nullptr) return true;
    std::optional<OrvAsset::Point> point = landing_;
    if (!point) point = ReachableLandingPoint(manager, *stage);
    if (!point) {
        Print("no landing point");
        return false;
    }
    landed_ = true;
    Print("landing at (" + std::to_string(point->x) + ", " + std::to_string(point->y) + ")");
    manager.Land(*point);
    return true;
}

void ScriptedPlayer::BuildWhileAffordable(GameManager& manager) {
    auto* player = dynamic_cast<GamePlayer*>(manager.Player.Get());
    const IGameStage* stage = manager.Stage.Get();
    if (player == nullptr || stage == nullptr || player->CoreEntity() == nullptr) return;
    const GamePlayer::BuildingInfo record = player->GetBuildingInfo(kSlot, 1);
    if (record.id.empty()) return;
    while (player->Resource >= static_cast<float>(player->GetBuildPrice(record))) {
        const std::optional<OrvAsset::Point> cell = NearestFreeCell(manager, *stage, *player->CoreEntity());
        if (!cell) return;
        int price = 0;
        if (player->Build(kSlot, *cell, price) == nullptr) return;
        ++builds_;
        Print("build " + record.id + " at (" + std::to_string(cell->x) + ", " + std::to_string(cell->y) +
              ") for " + std::to_string(price) + ", resource left " + Fixed(player->Resource));
    }
}

std::optional<OrvAsset::Point> ScriptedPlayer::NearestFreeCell(const GameManager& manager, const IGameStage& stage,
                                                          const GameEntity& core) {
    const platform::Vector3 at = core.GetTransform().Position();
    const OrvAsset::Point origin = IGameStage::GetGridPoint(at.x, at.y, 1);
    std::optional<OrvAsset::Point> best;
    std::int64_t bestDistance = 0;
    for (const OrvAsset::Point& point : stage.GroundPoints()) {
        const std::int64_t dx = static_cast<std::int64_t>(point.x) - origin.x;
        const std::int64_t dy = static_cast<std::int64_t>(point.y) - origin.y;
        // Every other cell across and up: the lanes between keep the monsters' road to the core open.
        if (dx % 2 != 0 || dy % 2 != 0 || !manager.CanBuildAt(point)) continue;
        const std::int64_t distance = dx * dx + dy * dy;
        const bool better = !best || distance < bestDistance ||
                            (distance == bestDistance && (point.y < best->y || (point.y == best->y && point.x < best->x)));
        if (better) {
            best = point;
            bestDistance = distance;
        }
    }
    return best;
}
