#include "battle/stage/GamePathFinding.h"

#include <algorithm>
#include <limits>

#include "battle/manager/GameScene.h"
#include "platform/GameObject.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/Seeker.h"

void GamePathFinding::RegisterComponent() {
    GameScene::RegisterComponent("GamePathFinding", [](platform::GameObject& object, const nlohmann::ordered_json& params) {
        auto* made = object.AddComponent<GamePathFinding>();
        made->maxNearestNodeDistance = params.value("maxNearestNodeDistance", made->maxNearestNodeDistance);
    });
}

bool GamePathFinding::StartPath(const GamePathRequest& request, GamePathCallback callback) {
    platform::Seeker* seeker = request.seeker;
    const platform::GraphMask graphs =
        request.graph == GamePathGraphType::Real ? GraphMask_Real : GraphMask_Ideal;
    if (seeker == nullptr || request.targets.empty() || graphs == platform::GraphMask::Nothing()) return false;
    platform::NearestNodeConstraint constraint = request.constraint;
    constraint.maxDistance =
        request.limitDistance ? maxNearestNodeDistance : std::numeric_limits<float>::infinity();
    platform::PathCallback answer = [callback = std::move(callback)](const std::shared_ptr<platform::Path>& path) {
        if (callback) callback(path);
    };
    const std::shared_ptr<platform::Path> path =
        request.targets.size() == 1
            ? seeker->StartPath(request.start, request.targets.front(), std::move(answer), graphs, constraint)
            : seeker->StartMultiTargetPath(request.start, request.targets, std::move(answer), graphs, constraint);
    return path != nullptr;
}

void GamePathFinding::PostProcess(platform::Path& path) const {
    platform::SimplifyModifier::Apply(path);
    platform::StartEndModifier::Apply(path);
}

void GamePathFinding::Claim(const std::shared_ptr<platform::Path>& path) {
    if (path) claimedPaths.push_back(path->Id());
}

void GamePathFinding::Release(const std::shared_ptr<platform::Path>& path) {
    if (!path) return;
    const auto found = std::find(claimedPaths.begin(), claimedPaths.end(), path->Id());
    if (found != claimedPaths.end()) claimedPaths.erase(found);
}
