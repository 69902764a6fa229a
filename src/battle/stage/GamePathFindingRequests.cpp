/*
 * Creates the path finding component from scene parameters and handles the entities' path
 * requests. Registration adds the path finder, its graphs and the blocker template; the graphs get
 * only a placeholder size there, and PrepareGraphs sizes them to the stage later. StartPath passes
 * each request to its seeker with the mask of one graph, and Claim and Release keep a list of the
 * path ids in use.
 */
#include "battle/stage/GamePathFinding.h"

#include <algorithm>
#include <limits>

#include "battle/manager/GameScene.h"
#include "platform/scene/GameObject.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/PathFinder.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/pathfinding/Seeker.h"

namespace {

// The scene's path finder with the graphs the parameters list: {"name", "nodeSize", "center": [x, y],
// "diameter", "obstacles": [layer names]}. A layer name that is not set blocks nothing.
void AddPathFinder(platform::GameObject& object, const nlohmann::ordered_json& graphs) {
    auto* finder = object.AddComponent<platform::PathFinder>();
    if (finder == nullptr || !graphs.is_array()) return;
    for (const nlohmann::ordered_json& entry : graphs) {
        if (!entry.is_object()) continue;
        platform::GridGraph* graph = finder->AddGridGraph(entry.value("name", std::string()));
        if (graph == nullptr) return;
        // Of these three values only the node size lasts: PrepareGraphs reads it back to work out
        // the real width and depth.
        graph->SetDimensions(1, 1, entry.value("nodeSize", 1.0f));
        if (const auto center = entry.find("center"); center != entry.end() && center->is_array() && center->size() == 2) {
            graph->SetCenter({(*center)[0].get<float>(), (*center)[1].get<float>()});
        }
        // The graph's own diameter serves as the default, so leaving the key out changes nothing.
        graph->Collision().diameter = entry.value("diameter", graph->Collision().diameter);
        int mask = 0;
        for (const nlohmann::ordered_json& name : entry.value("obstacles", nlohmann::ordered_json::array())) {
            if (!name.is_string()) continue;
            const int layer = platform::LayerMask::NameToLayer(name.get<std::string>());
            // Each layer sets one bit: layers 8 and 10 together give 256 + 1024 = 1280.
            if (layer >= 0) mask |= 1 << layer;
        }
        graph->Collision().mask = mask;
    }
}

// The obstacle Spaceship stages place on their closed edge cells: a trigger circle on its layer, so it
// shapes both graphs without pushing anything.
platform::GameObject* MakePathBlocker(platform::GameObject& parent, const nlohmann::ordered_json& params) {
    platform::GameObject* blocker = platform::GameObject::Create("PathBlocker", &parent.GetTransform());
    // A template only: hidden from the start, so it never stands in the physics world.
    blocker->SetActive(false);
    const int layer = platform::LayerMask::NameToLayer(params.value("layer", std::string("PathBlock")));
    // An unknown layer name leaves the object on the layer it was created with.
    if (layer >= 0) blocker->SetLayer(layer);
    blocker->AddComponent<platform::CircleCollider2D>(params.value("radius", 0.45f))->SetTrigger(true);
    return blocker;
}

} // namespace

void GamePathFinding::RegisterComponent() {
    GameScene::RegisterComponent("GamePathFinding", [](platform::GameObject& object, const nlohmann::ordered_json& params) {
        auto* made = object.AddComponent<GamePathFinding>();
        made->maxNearestNodeDistance = params.value("maxNearestNodeDistance", made->maxNearestNodeDistance);
        if (const auto graphs = params.find("graphs"); graphs != params.end()) AddPathFinder(object, *graphs);
        // Without a pathBlocker object in the parameters the reference stays empty, which Ready
        // tolerates.
        if (const auto blocker = params.find("pathBlocker"); blocker != params.end() && blocker->is_object()) {
            made->pathBlocker = MakePathBlocker(object, *blocker);
        }
    });
}

bool GamePathFinding::StartPath(const GamePathRequest& request, GamePathCallback callback) {
    platform::Seeker* seeker = request.seeker;
    const platform::GraphMask graphs =
        request.graph == GamePathGraphType::Real ? GraphMask_Real : GraphMask_Ideal;
    // The mask test turns requests away until the first full scan has published the masks. A false
    // return means that no search was started.
    if (seeker == nullptr || request.targets.empty() || graphs == platform::GraphMask::Nothing()) return false;
    platform::NearestNodeConstraint constraint = request.constraint;
    // Overwrites the distance in the copied constraint either way, so a limit that the caller put
    // there has no effect; only limitDistance decides.
    constraint.maxDistance =
        request.limitDistance ? maxNearestNodeDistance : std::numeric_limits<float>::infinity();
    const std::shared_ptr<platform::Path> path =
        request.targets.size() == 1
            ? seeker->StartPath(request.start, request.targets.front(), std::move(callback), graphs, constraint)
            : seeker->StartMultiTargetPath(request.start, request.targets, std::move(callback), graphs, constraint);
    return path != nullptr;
}

void GamePathFinding::PostProcess(platform::Path& path) const {
    // Simplified first, so the start and end adjustment works on the final set of points.
    platform::SimplifyModifier::Apply(path);
    platform::StartEndModifier::Apply(path);
}

void GamePathFinding::Claim(const std::shared_ptr<platform::Path>& path) {
    // Stores the id, not the pointer, so a claim does not keep the path alive. Claiming a path
    // twice adds two entries and takes two releases to clear.
    if (path) claimedPaths.push_back(path->Id());
}

void GamePathFinding::Release(const std::shared_ptr<platform::Path>& path) {
    if (!path) return;
    const auto found = std::find(claimedPaths.begin(), claimedPaths.end(), path->Id());
    // Removes a single entry; releasing a path that was not claimed does nothing.
    if (found != claimedPaths.end()) claimedPaths.erase(found);
}
