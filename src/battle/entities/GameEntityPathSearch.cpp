/*
 * Finds the way for an entity to a target or a point, and decides what to attack when no road
 * leads there. A search first runs on the Real graph; a path ending near enough to the target is
 * left in pathToApply and the callbacks are answered. Otherwise a search on the Ideal graph
 * continues from where the real path ended, and the first building found along it, from the far
 * end back, becomes the next goal. A monster with no ideal road either turns to neutral walls.
 * isTargetSearching is shared by these steps: it turns down new requests while one is open, so a
 * step lowers it before it starts the next search.
 */
#include "battle/entities/GameEntity.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "battle/entities/GameBuilding.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameEffector.h"
#include "battle/manager/IGamePlayer.h"
#include "foundation/MathUtil.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/Seeker.h"
#include "playerdata/UserData.h"

// What one search was asked for, and of whom. Answers hold a copy: the Ref and the id tell whether the
// entity is still the one that asked.
struct GameEntity::PathSearch {
    platform::Ref<GameEntity> self;
    int selfId = -1;
    platform::Ref<GameEntity> target;
    // Stays -1 for a point search and for a target that was already invalid when the search was
    // asked for.
    int targetId = -1;
    bool hasTargetEntity = false;
    platform::Vector2 targetPosition;
    float radius = 0.0f;
    // Marks a walk to something in the way rather than to the real goal. Even a ranged entity then
    // uses the melee points, and a monster that finds no ideal road does not look for yet another
    // wall.
    bool isMiddleSearch = false;
    EntityPathCallback entityCallback;
    PositionPathCallback positionCallback;

    // The entity that asked, while it still carries the id of the request.
    GameEntity* Asker() const {
        GameEntity* entity = self.Get();
        return entity != nullptr && entity->EntityId == selfId ? entity : nullptr;
    }
    // The target entity is gone, invalid or reused.
    bool IsTargetGone() const {
        // A point search has no entity to lose, so it does not count as gone.
        const GameEntity* entity = target.Get();
        return hasTargetEntity && (entity == nullptr || !entity->IsValid || entity->EntityId != targetId);
    }
    void Answer(GameEntity* found, platform::Vector2 at) const {
        if (entityCallback) entityCallback(found);
        if (positionCallback) positionCallback(at);
    }
};

namespace {

// Needs a path with at least one point; callers test for that first.
platform::Vector2 LastPoint(const platform::Path& found) {
    const platform::Vector3 last = found.Points().back();
    return {last.x, last.y};
}

// Null, failed and empty paths all count as no road.
bool HasPoints(const std::shared_ptr<platform::Path>& found) {
    return found && !found->Failed() && !found->Points().empty();
}

// How many of the closest neutral walls a walled-in monster tries to walk up to.
constexpr size_t NO_ROAD_WALL_CANDIDATES = 8;

constexpr std::array<const char*, 3> BLOCKED_ROAD_GUIDES{"guide_game_blocked_road_1", "guide_game_blocked_road_2",
                                                         "guide_game_blocked_road_3"};

} // namespace

IGamePathFinding* GameEntity::PathFinding() const {
    const GameManager* manager = Manager();
    return manager != nullptr ? manager->GamePathFinding() : nullptr;
}

bool GameEntity::IsUsable(const std::shared_ptr<platform::Path>& found) const { return HasPoints(found); }

void GameEntity::SearchAIPath(GameEntity* target, EntityPathCallback callback) {
    const platform::Vector2 at = target != nullptr ? target->position : platform::Vector2{};
    SearchAIPath(target, at, 0.0f, false, std::move(callback), {});
}

void GameEntity::SearchAIPath(platform::Vector2 target, PositionPathCallback callback) {
    SearchAIPath(nullptr, target, 0.0f, false, {}, std::move(callback));
}

// Works in two legs: the first search may end on whichever candidate point around the target it
// reaches, the second walks to that one point. A request made while the entity is invalid or
// already searching is dropped without an answer, so a caller cannot count on its callback being
// run.
void GameEntity::SearchAIPath(GameEntity* target, platform::Vector2 targetPosition, float radius, bool isMiddleSearch,
                              EntityPathCallback entityCallback, PositionPathCallback positionCallback) {
    // An answer carries the record, at most two paths and a start point: it must fit the callback's own room.
    static_assert(sizeof(PathSearch) + 2 * sizeof(std::shared_ptr<platform::Path>) + sizeof(platform::Vector2) <=
                  platform::kPathCallbackRoom);
    if (!IsValid || !isAIValid || isTargetSearching) return;
    PathSearch search;
    search.self = this;
    search.selfId = EntityId;
    search.target = target;
    search.hasTargetEntity = target != nullptr;
    search.targetId = target != nullptr && target->IsValid ? target->EntityId : -1;
    search.targetPosition = targetPosition;
    search.radius = radius;
    search.isMiddleSearch = isMiddleSearch;
    search.entityCallback = std::move(entityCallback);
    search.positionCallback = std::move(positionCallback);

    // Already in range: the answer comes at once, with the entity's own position as the place to
    // stand. It is given before isTargetSearching is raised, so the callback may start a search of
    // its own. An id above 0 also means target is not null, which the range check needs.
    if (CanAttack() && search.targetId > 0 && GameManager::CheckRange(*this, *target)) {
        search.Answer(target, position);
        return;
    }
    // From here on further requests are turned down until an answer or a refused request lowers
    // the flag. Left raised, it would keep the entity from searching again.
    isTargetSearching = true;
    // For an entity target its current position replaces the one passed in; the parameter counts
    // for point searches.
    if (target != nullptr) search.targetPosition = target->position;
    const std::vector<platform::Vector3>* points = SearchPoints(search, false);
    // No place to stand on the real graph is handled like a missing path, which leads on to the
    // ideal search.
    if (points == nullptr) {
        OnPathSearched(search, nullptr);
        return;
    }
    const bool started = StartSearch(GamePathGraphType::Real, position, *points, true,
                                     [search](const std::shared_ptr<platform::Path>& reached) {
        GameEntity* entity = search.Asker();
        if (entity == nullptr) return;
        // No road to the candidates: the second leg is skipped and the answer is judged as it is.
        if (!HasPoints(reached)) {
            entity->OnPathSearched(search, reached);
            return;
        }
        // The second leg starts from where the entity stands now, as it may have moved since the
        // request. The array can be a local one because StartSearch copies its points into
        // aiSearchTargets.
        const platform::Vector3 end[] = {reached->Points().back()};
        const bool walking = entity->StartSearch(GamePathGraphType::Real, entity->position, end, true,
                                                 [search](const std::shared_ptr<platform::Path>& walk) {
            // Checked again, since the entity may have been reused between the two legs.
            if (GameEntity* asker = search.Asker()) asker->OnPathSearched(search, walk);
        });
        if (!walking) entity->isTargetSearching = false;
    });
    if (!started) isTargetSearching = false;
}

// Chooses where to stand: a ring around the target for a ranged entity with a present target, else
// the points close to the target position. Null without a manager or when the manager offers no
// points.
std::vector<platform::Vector3>* GameEntity::SearchPoints(const PathSearch& search, bool ideal) {
    GameManager* manager = Manager();
    if (manager == nullptr) return nullptr;
    const platform::Vector3 end{search.targetPosition.x, search.targetPosition.y, 0.0f};
    const GameEntity* target = search.target.Get();
    if (!search.hasTargetEntity || !IsRanged || search.isMiddleSearch || target == nullptr) {
        return manager->GetAISearchPointsForMelee(end, GameManager::AI_MELEE_SEARCH_OFFSET,
                                                  ideal ? aiSearchPointsForMeleeIdealSet : aiSearchPointsForMeleeSet,
                                                  manager->Stage.Get());
    }
    // With radius 0.5, RealRange 3, a target radius of 0.5 and a search radius of 0, the ring is 4
    // plus the offset. The floor of 0 keeps the sum from turning into a negative radius.
    const float ring =
        std::max(radius + RealRange + target->radius + search.radius + GameManager::AI_RANGE_SEARCH_OFFSET, 0.0f);
    return manager->GetAISearchPointsForRanged(end, ring,
                                               ideal ? aiSearchPointsForRangedIdealSet : aiSearchPointsForRangedSet,
                                               manager->Stage.Get(), true);
}

// Callers take false to mean that no answer will come and lower isTargetSearching themselves. In
// this file the Real graph is searched with the distance limit and the Ideal graph without it.
bool GameEntity::StartSearch(GamePathGraphType graph, platform::Vector2 start,
                             std::span<const platform::Vector3> points, bool limitDistance,
                             GamePathCallback onAnswer) {
    IGamePathFinding* pathFinding = PathFinding();
    if (pathFinding == nullptr || points.empty()) return false;
    aiSearchTargets.clear();
    for (const platform::Vector3& point : points) aiSearchTargets.push_back({point.x, point.y});
    GamePathRequest request;
    request.seeker = seeker.Get();
    request.graph = graph;
    request.start = start;
    request.targets = aiSearchTargets;
    // An entity without a constraint of its own searches with the default one.
    request.constraint = pathConstraint.value_or(platform::NearestNodeConstraint{});
    request.limitDistance = limitDistance;
    return pathFinding->StartPath(request, std::move(onAnswer));
}

// Judges the answer from the Real graph; null and failed paths are expected here. One that ends
// within reach of the target is applied and reported, the others go on to the ideal search.
void GameEntity::OnPathSearched(const PathSearch& search, std::shared_ptr<platform::Path> found) {
    isTargetSearching = false;
    if (!IsValid || !isAIValid) return;
    IGamePathFinding* pathFinding = PathFinding();
    // Done before the last point is read, so the reach test below sees the path as it will be
    // applied.
    if (found && !found->Failed() && pathFinding != nullptr) pathFinding->PostProcess(*found);
    if (found) {
        // The target was lost during the search: the path is still taken, but no callback is run
        // for it.
        if (search.IsTargetGone()) {
            SetPathToApply(found);
            return;
        }
        if (!found->Failed()) {
            // An empty path that did not fail counts as having arrived, and a point search has no
            // target to measure against.
            bool reaches = found->Points().empty() || !search.hasTargetEntity;
            if (!reaches) {
                const GameEntity* target = search.target.Get();
                const platform::Vector2 last = LastPoint(*found);
                const platform::Vector2 d{last.x - target->position.x, last.y - target->position.y};
                // A range below 1 counts as 1. With RealRange 0.6, radius 0.4 and a target radius
                // of 0.5 the reach is 1.9, so a squared distance up to 3.61 passes.
                const float reach = std::max(RealRange, 1.0f) + radius + target->radius;
                reaches = d.SqrMagnitude() <= reach * reach;
            }
            if (reaches) {
                const platform::Vector2 last = found->Points().empty() ? position : LastPoint(*found);
                SetPathToApply(found);
                // The ranged entity came here on melee points, so it searches once more for the
                // same target, now as a normal search on the ring. This works because the flag was
                // lowered above; the path just set stays waiting until another replaces it. The
                // callbacks are handed on and answered by the new search.
                if (search.isMiddleSearch && IsRanged && search.hasTargetEntity) {
                    GameEntity* target = search.target.Get();
                    SearchAIPath(target, target->position, search.radius, false, search.entityCallback,
                                 search.positionCallback);
                } else {
                    search.Answer(search.target.Get(), last);
                }
                return;
            }
        }
    }
    // Reached with no path, a failed one, or one that ends too far from the target.
    StartIdealSearch(search, std::move(found));
}

// Looks for the road that would exist on the Ideal graph, starting where the real path ended, so
// that the result covers the stretch the real one could not. It has two legs like the real search
// and ends in OnIdealPathSearched.
void GameEntity::StartIdealSearch(const PathSearch& search, std::shared_ptr<platform::Path> real) {
    // No road even without the player's buildings: the monster is walled in by neutral walls. Left at that it
    // would stand idle for good, so it walks up to a neutral wall and attacks it: the nearest one it can reach
    // of those on the line to its target, else of the closest walls (a search for that wall looks no further).
    const auto noRoad = [](const auto& self, GameEntity& entity, const PathSearch& asked, bool inTheWay) -> void {
        GameManager* manager = entity.Manager();
        // Limited to monsters with a live entity target. A middle search is left out because it is
        // itself a walk up to an obstacle, and would otherwise send the monster from wall to wall.
        if (manager == nullptr || entity.Team != TeamType::Monster || asked.isMiddleSearch ||
            !asked.hasTargetEntity || asked.IsTargetGone()) {
            return;
        }
        const platform::Vector2 to = asked.target.Get()->position;
        GameManager::EntityList found;
        manager->FindTargets(TeamType::None, found);
        std::vector<std::pair<float, platform::Ref<GameEntity>>> walls;
        for (const platform::Ref<GameEntity>& item : found) {
            GameEntity* wall = item.Get();
            if (wall == nullptr || wall->NeutralBuildingType() == MasterNeutralBuildingType::None) continue;
            const platform::Vector2 at = wall->position;
            // A wall is taken as a square of side 1 around its position: one at (3, 2) covers x
            // from 2.5 to 3.5 and y from 1.5 to 2.5.
            if (inTheWay && !OrvAsset::MathUtil::LineIntersectsRect(entity.position, to, at.x - 0.5f, at.y - 0.5f, 1.0f,
                                                                    1.0f)) {
                continue;
            }
            const platform::Vector2 d{at.x - entity.position.x, at.y - entity.position.y};
            walls.emplace_back(d.SqrMagnitude(), item);
        }
        // Closest first, first found among equals.
        std::stable_sort(walls.begin(), walls.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        if (walls.size() > NO_ROAD_WALL_CANDIDATES) walls.resize(NO_ROAD_WALL_CANDIDATES);
        std::vector<platform::Vector3> points;
        for (const auto& candidate : walls) {
            const platform::Vector2 at = candidate.second.Get()->position;
            const std::vector<platform::Vector3>* around = manager->GetAISearchPointsForMelee(
                {at.x, at.y, 0.0f}, GameManager::AI_MELEE_SEARCH_OFFSET, entity.aiSearchPointsForMeleeIdealSet,
                manager->Stage.Get());
            // Copied out at once, because the same point set is handed in again for the next wall.
            if (around != nullptr) points.insert(points.end(), around->begin(), around->end());
        }
        if (points.empty()) {
            // The second pass runs with inTheWay false and cannot repeat itself, so the choice
            // widens from the walls on the line to the closest ones just once. The lambda gets
            // itself as an argument because it cannot name itself.
            if (inTheWay) self(self, entity, asked, false);
            return;
        }
        entity.isTargetSearching = true;
        const auto onReached = [self, asked, walls, inTheWay](const std::shared_ptr<platform::Path>& reached) {
            GameEntity* asker = asked.Asker();
            if (asker == nullptr) return;
            // Lowered before the calls below, which would otherwise be turned down as a second
            // search.
            asker->isTargetSearching = false;
            if (!asker->IsValid || !asker->isAIValid) return;
            if (!HasPoints(reached)) {
                if (inTheWay) self(self, *asker, asked, false);
                return;
            }
            // The answer tells which point was reached, not which wall it belongs to, so the wall
            // nearest to that point is taken.
            const platform::Vector2 end = LastPoint(*reached);
            GameEntity* nearest = nullptr;
            float best = 0.0f;
            for (const auto& candidate : walls) {
                GameEntity* wall = candidate.second.Get();
                // Walls may have fallen while the search ran.
                if (wall == nullptr || !wall->IsValid) continue;
                const platform::Vector2 d{wall->position.x - end.x, wall->position.y - end.y};
                if (nearest == nullptr || d.SqrMagnitude() < best) {
                    nearest = wall;
                    best = d.SqrMagnitude();
                }
            }
            if (nearest == nullptr) return;
            // Asked as a middle search, with the original callbacks: they will hear of the wall as
            // the entity to go for.
            asker->SearchAIPath(nearest, nearest->position, asked.radius, true, asked.entityCallback,
                                asked.positionCallback);
        };
        if (!entity.StartSearch(GamePathGraphType::Real, entity.position, points, true, onReached)) {
            entity.isTargetSearching = false;
        }
    };
    isTargetSearching = true;
    const platform::Vector2 start = HasPoints(real) ? LastPoint(*real) : position;
    const std::vector<platform::Vector3>* points = SearchPoints(search, true);
    if (points == nullptr) {
        // No place to stand around the target says nothing of the road (a ranged ring draws its points at
        // random): the entity keeps its current path rather than turning on a wall.
        isTargetSearching = false;
        return;
    }
    // The answers copy the record out of its const reference: a const copy's moves would copy its callbacks
    // and might throw, which keeps an answer off the callback's own room.
    const bool started = StartSearch(GamePathGraphType::Ideal, start, *points, false,
                                     [search = PathSearch(search), real, start,
                                      noRoad](const std::shared_ptr<platform::Path>& reached) {
        GameEntity* entity = search.Asker();
        if (entity == nullptr) return;
        if (!entity->IsValid || !entity->isAIValid) {
            // Died meanwhile: a path left waiting would be walked by the entity's next life.
            entity->isTargetSearching = false;
            return;
        }
        // Not even an ideal road: the entity takes the real path as far as it goes, and a monster
        // then also looks for a wall to break.
        if (!HasPoints(reached)) {
            entity->isTargetSearching = false;
            if (HasPoints(real)) entity->SetPathToApply(real);
            noRoad(noRoad, *entity, search, true);
            return;
        }
        // Starts from the same place as the first leg, not from the entity's current position, so
        // the path continues the real one.
        const platform::Vector3 end[] = {reached->Points().back()};
        const bool walking = entity->StartSearch(GamePathGraphType::Ideal, start, end, false,
                                                 [search = PathSearch(search),
                                                  real](const std::shared_ptr<platform::Path>& ideal) {
            if (GameEntity* asker = search.Asker()) asker->OnIdealPathSearched(search, real, ideal);
        });
        if (!walking) entity->isTargetSearching = false;
    });
    if (!started) {
        isTargetSearching = false;
        return;
    }
    ShowBlockedRoadGuide();
}

// Shows the guide for a melee monster unit that has lived at least 5 seconds and is able to act
// and move.
void GameEntity::ShowBlockedRoadGuide() {
    GameManager* manager = Manager();
    if (manager == nullptr || !manager->IsAutoGuideExist() || !manager->AutoGuide_BlockedRoad) return;
    if (IsRanged || Team != TeamType::Monster || EntityType() != MasterEntityType::Unit || LiveTime < 5.0f ||
        !CanBehave() || !CanMove()) {
        return;
    }
    // The flag and the count change together, so this guide is used up and is not counted among
    // the open ones again.
    manager->AutoGuide_BlockedRoad = false;
    --manager->AutoGuideCount;
    if (IGameEffector* effector = manager->Effector()) {
        effector->ShowHelpBubble(&GetTransform(), DirectionType::Up, false, "help_game_road");
    }
    UserData* user = UserData::Data();
    if (user == nullptr) return;
    // The search stops before the last id, which is the fallback. With the first seen and the
    // second not, the second is written; with both seen, the third is written without being
    // checked.
    const auto unseen = std::find_if(BLOCKED_ROAD_GUIDES.begin(), BLOCKED_ROAD_GUIDES.end() - 1,
                                     [user](const char* id) { return !user->CheckElement(id); });
    user->WriteElementCheck(*unseen);
}

// Turns the ideal road into a goal: it looks for a building on it and goes for that one, or walks
// to the road's end when nothing stands in the way. The real path is the fallback.
void GameEntity::OnIdealPathSearched(const PathSearch& search, std::shared_ptr<platform::Path> real,
                                     std::shared_ptr<platform::Path> ideal) {
    isTargetSearching = false;
    if (!IsValid || !isAIValid) return;
    const bool realUsable = HasPoints(real);
    if (!ideal || ideal->Failed()) {
        if (real && !real->Failed()) SetPathToApply(real);
        return;
    }
    if (IGamePathFinding* pathFinding = PathFinding()) pathFinding->PostProcess(*ideal);
    if (search.IsTargetGone()) {
        SetPathToApply(realUsable ? real : ideal);
        return;
    }
    GameManager* manager = Manager();
    const std::vector<platform::Vector3>& points = ideal->Points();
    GameBuilding* blocking = nullptr;
    if (manager != nullptr && !points.empty()) {
        // The target itself may stand at the end of the road and must not be taken for its own
        // obstacle.
        const GameEntity* ignore = search.target.Get();
        const auto find = [&](size_t later, size_t earlier) {
            const platform::Vector2 p1{points[later].x, points[later].y};
            const platform::Vector2 p2{points[earlier].x, points[earlier].y};
            return manager->FindBuildingOnLine(p1, p1, p2, GetTargetTeam(), ignore);
        };
        // The last point alone first, then each segment back towards the start.
        const size_t last = points.size() - 1;
        blocking = find(last, last);
        // With four points the checks run 3-3, 3-2, 2-1, 1-0, so the building closest to the
        // target's end is found first.
        for (size_t later = last; later > 0 && blocking == nullptr; --later) blocking = find(later, later - 1);
    }
    const platform::Vector2 idealEnd = points.empty() ? position : LastPoint(*ideal);
    // Nothing blocks the ideal road, so its end is searched for on the Real graph from where the
    // entity stands.
    if (blocking == nullptr) {
        isTargetSearching = true;
        const platform::Vector3 end[] = {{idealEnd.x, idealEnd.y, 0.0f}};
        const bool walking = StartSearch(GamePathGraphType::Real, position, end, true,
                                         [search = PathSearch(search), real,
                                          ideal](const std::shared_ptr<platform::Path>& walk) {
            GameEntity* entity = search.Asker();
            if (entity == nullptr) return;
            entity->isTargetSearching = false;
            if (!entity->IsValid || !entity->isAIValid) return;
            const GameEntity* target = search.target.Get();
            const bool targetKept = search.hasTargetEntity && target != nullptr && target->IsValid &&
                                    target->EntityId == search.targetId;
            if (HasPoints(walk) && targetKept) {
                if (IGamePathFinding* pathFinding = entity->PathFinding()) pathFinding->PostProcess(*walk);
                entity->SetPathToApply(walk);
                search.Answer(search.target.Get(), LastPoint(*walk));
                return;
            }
            // Without a usable walk the entity falls back on the real path, or on the ideal one
            // when the real path has no points.
            entity->SetPathToApply(HasPoints(real) ? real : ideal);
        });
        if (!walking) {
            isTargetSearching = false;
            // The request was refused, so the callbacks are answered here. The position comes from
            // whatever path is still waiting, and is left out when there is none.
            if (search.entityCallback) search.entityCallback(search.target.Get());
            if (pathToApply && !pathToApply->Points().empty() && search.positionCallback) {
                search.positionCallback(LastPoint(*pathToApply));
            }
        }
        return;
    }
    // The real path is set first, so the entity has something to walk while the search for the
    // blocking building runs.
    if (real && !real->Failed()) SetPathToApply(real);
    const IGamePlayer* player = manager->Player.Get();
    // A blocking building other than the player's core becomes a middle goal. If it is the core,
    // no further search starts and the original target is reported.
    if (player == nullptr || player->CoreEntity() != blocking) {
        SearchAIPath(blocking, blocking->position, search.radius, true, search.entityCallback, search.positionCallback);
        return;
    }
    if (search.entityCallback) search.entityCallback(search.target.Get());
    if (pathToApply && !pathToApply->Points().empty() && search.positionCallback) {
        search.positionCallback(LastPoint(*pathToApply));
    }
}

// The waiting path is claimed here and released when it is replaced or applied, so claims and
// releases stay in pairs. A null path just clears the waiting one.
void GameEntity::SetPathToApply(std::shared_ptr<platform::Path> found) {
    ReleasePathToApply();
    pathToApply = std::move(found);
    if (IGamePathFinding* pathFinding = PathFinding(); pathFinding != nullptr && pathToApply) {
        pathFinding->Claim(pathToApply);
    }
}

void GameEntity::ReleasePathToApply() {
    if (!pathToApply) return;
    // Released before the reset, while the pointer still names the path.
    if (IGamePathFinding* pathFinding = PathFinding()) pathFinding->Release(pathToApply);
    pathToApply.reset();
}
