/*
 * Hands the waiting path to the follower with its inner waypoints scattered, and drops one that
 * repeats the current path's id or has fewer than two points.
 */
#include "battle/entities/GameEntity.h"

#include "battle/manager/GameManager.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/PathFollower.h"

void GameEntity::ApplyPath() {
    if (!pathToApply) return;
    const std::shared_ptr<platform::Path> found = pathToApply;
    if (path && path->Id() == found->Id()) {
        ReleasePathToApply();
        IsStucked = false;
        return;
    }
    std::vector<platform::Vector3>& points = found->Points();
    platform::PathFollower* follower = ai.Get();
    if (points.size() < 2 || follower == nullptr) {
        IsStucked = false;
        ReleasePathToApply();
        return;
    }
    if (points.size() > 2) {
        // Scattered waypoints keep a crowd from walking in single file; the draw is the battle's seeded one.
        const float scatter = follower->PickNextWaypointDistance() * GameManager::AI_PATH_WAYPOINT_RANDOM_FACTOR *
                              static_cast<float>(Move()) * 0.01f;
        for (size_t i = 1; i + 1 < points.size(); ++i) points[i] = GameManager::RandomPosition(points[i], scatter);
    }
    const platform::Vector2 d{points.front().x - position.x, points.front().y - position.y};
    // Scattering leaves the first point in place, so this measures how far from the entity the
    // found road begins.
    IsStucked = d.SqrMagnitude() > GameManager::AI_STUCK_LENGTH_SQR;
    follower->SetPath(found);
    path = found;
    OnPathApply(*found);
    ReleasePathToApply();
    // Comes after the release, so that a path this search leaves waiting is not dropped with the
    // old one.
    if (IsStucked) SearchTarget();
}
