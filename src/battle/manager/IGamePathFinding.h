#pragma once

#include <functional>
#include <memory>
#include <span>

#include "foundation/SafeCoroutine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/math/Vector2.h"
#include "platform/pathfinding/NearestNodeConstraint.h"
#include "platform/pathfinding/PathCallback.h"

class GameManager;
namespace platform {
class Path;
class Seeker;
} // namespace platform

// The two grids a search runs on: "Real" is blocked by the player's buildings, "Ideal" by terrain only.
enum class GamePathGraphType { Real, Ideal };

// One path search of an entity. With one target it is a point-to-point search; with several the path
// ends at the first one reached. The seeker carries the traversable tags and tag penalties and runs
// one search at a time.
struct GamePathRequest {
    platform::Seeker* seeker = nullptr;
    GamePathGraphType graph = GamePathGraphType::Real;
    platform::Vector2 start;
    std::span<const platform::Vector2> targets;
    // Which nodes may stand for the start and the targets (walkable, tags).
    platform::NearestNodeConstraint constraint;
    // The nodes standing for the points lie within the path finder's nearest-node distance.
    bool limitDistance = false;
};

// The answer, on a later frame; a failed path says why.
using GamePathCallback = platform::PathCallback;

// The battle's path finder as the manager and the entities see it.
class IGamePathFinding : public platform::Component {
public:
    // A routine to wait on until the path graphs of the running stage are set up.
    virtual platform::Routine Ready(GameManager& manager) = 0;
    // Queue a rescan of the "Real" grid (blocked by buildings) or the "Ideal" grid (terrain only).
    virtual void UpdateRealGraph() {}
    virtual void UpdateIdealGraph() {}

    // The landing's full scan of the path graphs: the wait object ends with it, onEnd (may be empty) after
    // it. Without graphs to scan it is over at once.
    virtual OrvAsset::SafeCoroutine Scan(std::function<void()> onEnd) {
        if (onEnd) onEnd();
        return {};
    }

    // Starts a search; false when it cannot start (the callback is then never called). Without a path
    // finder there is no path.
    virtual bool StartPath(const GamePathRequest& request, GamePathCallback callback) {
        (void)request;
        (void)callback;
        return false;
    }
    // The smoothing and start-end modifiers, on a path that succeeded.
    virtual void PostProcess(platform::Path& path) const { (void)path; }
    // A path kept beyond its answer is claimed, and released once applied or dropped.
    virtual void Claim(const std::shared_ptr<platform::Path>& path) { (void)path; }
    virtual void Release(const std::shared_ptr<platform::Path>& path) { (void)path; }
};
