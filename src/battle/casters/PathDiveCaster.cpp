/*
 * Finds a route that passes beneath occupied cells and moves a unit along it while it cannot be
 * targeted. A cast first searches for a route and is refused when there is none; the start of the
 * cast takes the unit out of targeting, and each processed frame moves it towards the last entry
 * of the path. Finishing restores the unit and empties the path, whether the route ended, time ran
 * out or the cast was cut short.
 */
#include "battle/casters/PathDiveCaster.h"

#include "battle/casters/CasterMoves.h"
#include "battle/manager/IGameStage.h"
#include "foundation/CollectionExtension.h"

// Marks a cell as seen and returns true only the first time. The square is centred on origin: with
// distance 3, side is 7 and the start maps to column 3, row 3, index 24.
bool GroundPathSearch::Check(OrvAsset::Point point) {
    const int x = point.x - origin.x + side / 2;
    const int y = point.y - origin.y + side / 2;
    if (x < 0 || y < 0 || x >= side || y >= side) return false;
    unsigned char& seen = checkSet[static_cast<size_t>(y) * static_cast<size_t>(side) + static_cast<size_t>(x)];
    if (seen != 0) return false;
    seen = 1;
    ++lookedAt;
    return true;
}

// Walks back from the leaf, looking for an occupied cell and then a free one. Free, occupied, free
// qualifies; a route whose only occupied cell is the start does not, as nothing free follows it.
bool GroundPathSearch::Qualifies(const GameManager& manager, int leaf) const {
    if (!manager.CanStandAt(pathInfos[static_cast<size_t>(leaf)].point)) return false;
    bool blocked = false;
    for (int n = pathInfos[static_cast<size_t>(leaf)].prev; n >= 0; n = pathInfos[static_cast<size_t>(n)].prev) {
        const bool free = manager.CanStandAt(pathInfos[static_cast<size_t>(n)].point);
        if (!blocked) {
            blocked = !free;
        } else if (free) {
            return true;
        }
    }
    return false;
}

void GroundPathSearch::Search(const GameManager& manager, OrvAsset::Point start, int distance,
                              platform::SeededRandom& random, std::vector<PathInfo>& path) {
    path.clear();
    const IGameStage* stage = manager.Stage.Get();
    if (stage == nullptr) return;
    const int reach = std::max(distance, 0);
    origin = start;
    side = 2 * reach + 1;
    checkSet.assign(static_cast<size_t>(side) * static_cast<size_t>(side), 0);
    lookedAt = 0;
    pathInfos.clear();
    pathInfos.push_back({-1, start, 0});
    Check(start);
    for (size_t head = 0; head < pathInfos.size(); ++head) {
        // Copied, because push_back below may reallocate pathInfos.
        const PathInfo n = pathInfos[head];
        if (n.distance < distance) {
            for (const OrvAsset::Point step : {OrvAsset::Point{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const OrvAsset::Point next{n.point.x + step.x, n.point.y + step.y};
                // Check runs first, so a cell that is not ground is also marked and never tested
                // again.
                if (Check(next) && stage->IsGroundTile(next)) pointShuffle.push_back(next);
            }
        }
        // A node is a leaf at full distance or when it adds no new cell, so dead ends shorter than
        // distance also count as routes.
        if (n.distance >= distance || pointShuffle.empty()) {
            finalPathInfos.push_back(static_cast<int>(head));
            continue;
        }
        OrvAsset::CollectionExtension::SimpleShuffle(pointShuffle, &random);
        for (const OrvAsset::Point cell : pointShuffle) pathInfos.push_back({static_cast<int>(head), cell, n.distance + 1});
        pointShuffle.clear();
    }
    for (const int leaf : finalPathInfos) {
        if (Qualifies(manager, leaf)) pathInfoSelections.push_back(leaf);
    }
    finalPathInfos.clear();
    if (!pathInfoSelections.empty()) {
        // The result is used directly as an index, so the upper bound has to be exclusive.
        const int chosen = pathInfoSelections[static_cast<size_t>(
            GameManager::Random(0, static_cast<int>(pathInfoSelections.size())))];
        for (int n = chosen; n >= 0; n = pathInfos[static_cast<size_t>(n)].prev) {
            PathInfo node = pathInfos[static_cast<size_t>(n)];
            path.push_back(node);
        }
    }
    pathInfoSelections.clear();
}

void PathDiveCaster::SearchPath() {
    const GameManager* manager = gameManager.Get();
    if (manager == nullptr) {
        path.clear();
        return;
    }
    search.Search(*manager, GridPoint(), p.distance, random, path);
}

// The search comes before the base cast so that a unit without a route never starts casting.
bool PathDiveCaster::Cast(const std::string& stateName, std::function<void()> onFinish) {
    if (TargetAtLeast(static_cast<float>(p.distance) * 0.5f) == nullptr) return false;
    SearchPath();
    if (path.empty() || !GameSkillCaster::Cast(stateName, std::move(onFinish))) return false;
    isFirstCasted = true;
    return true;
}

void PathDiveCaster::OnStartCast() {
    isFirstCasted = true;
    // Tested before the base call, so a repeated start during a cast does not reset the clock or
    // run OnDiveStart again.
    if (!IsCasting()) {
        castTime = 0.0f;
        if (GameEntity* self = entity.Get()) CasterMoves::Except(*self);
        OnDiveStart();
    }
    GameSkillCaster::OnStartCast();
}

void PathDiveCaster::OnProcess(float deltaTime) {
    FirstDamageCaster::OnProcess(deltaTime);
    GameEntity* self = entity.Get();
    if (self == nullptr) return;
    if (!IsCasting()) {
        // A dive cut short still gives the unit back.
        if (self->IsTargetExcepted && !path.empty()) OnFinishCast();
        return;
    }
    castTime += deltaTime;
    if (castTime < MAX_CAST_TIME && !path.empty()) {
        const platform::Vector2 aim = CasterMoves::CellPosition(path.back().point);
        self->SetLook(aim, true);
        const platform::Vector2 toAim = aim - self->position;
        const float distance = toAim.Magnitude();
        // Already on the cell: moving on here also avoids dividing by zero below.
        if (distance <= 0.0f) {
            path.pop_back();
            return;
        }
        // Share of the remaining way covered this frame: speed 2, 0.1 s and distance 1 give 0.2.
        // From 1 upwards the cell counts as reached.
        const float k = moveSpeed * deltaTime / distance;
        self->MovePosition(self->position + toAim * k);
        if (k >= 1.0f) path.pop_back();
    } else {
        OnFinishCast();
    }
}

void PathDiveCaster::OnFinishCast() {
    GameSkillCaster::OnFinishCast();
    if (GameEntity* self = entity.Get()) CasterMoves::Restore(*self);
    // Emptying the path also keeps OnProcess from finishing the same dive twice.
    path.clear();
    OnDiveEnd();
}
