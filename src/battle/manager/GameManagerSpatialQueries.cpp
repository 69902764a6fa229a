/*
 * Answers spatial questions about the battlefield: what a ray meets, which buildings or magics lie
 * at a cell or along a line, which cells connect, and where a unit may stand around a goal. The
 * front-target overloads funnel into FrontTarget or FrontTargets, which take their hits from
 * CastFront and turn colliders into entities through GetEntity. The ray queries over many hits
 * share the RaycastResults buffer, so one cast overwrites the hits of the one before. The flood
 * fill likewise borrows shared containers and leaves them empty for its next call. The
 * search-point methods write into vectors the caller has sized beforehand and return a pointer
 * into them, or null when nothing fits.
 */
#include "battle/manager/GameManager.h"

#include <array>
#include <cfloat>
#include <cmath>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameSharedHitEntitySet.h"
#include "battle/entities/IGameMagic.h"
#include "battle/manager/IGameStage.h"
#include "foundation/ClassicPool.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

// The queries along rays, over buildings, magics and cells, and the search points of path-finding.

namespace {

// Squared, so no root is taken; that is enough for ranking distances, but a limit compared with it
// must be squared too.
float SqrDistance(platform::Vector2 a, platform::Vector2 b) {
    return (a - b).SqrMagnitude();
}

// Floor division, so a negative range gives an empty window.
int HalfRoundedDown(int range) {
    // Plain division rounds toward zero, so -1 / 2 would give 0 and still cover the centre cell.
    // Here 5 gives 2, 0 gives 0, -1 gives -1 and -3 gives -2.
    return range >= 0 ? range / 2 : -((1 - range) / 2);
}

// The z coordinate plays no part; the point is mapped to a grid cell by x and y alone.
bool IsGroundCell(const IGameStage& stage, platform::Vector3 point) {
    return stage.IsGroundTile(IGameStage::GetGridPoint(point.x, point.y, 1));
}

} // namespace

// Rays -------------------------------------------------------------------------------------------------------

int GameManager::CastFront(const GameEntity* asker, platform::Vector2 origin, platform::Vector2 direction,
                           bool includeAllElement, float maxDistance) const {
    // With an asker the distance counts from its edge rather than its centre: a maxDistance of 3
    // and a radius of 0.5 reach 3.5 plus RAYCAST_OFFSET. Without one the distance is taken as
    // given.
    const float reach = asker != nullptr ? maxDistance + asker->radius + RAYCAST_OFFSET : maxDistance;
    // The wider mask also returns colliders that belong to no entity, so callers must handle a
    // null from GetEntity.
    const int mask = includeAllElement ? LAYERMASK_ENTITYTARGET_OBJECT_GROUND_WALL : LAYERMASK_ENTITYTARGET;
    // The hits stay in RaycastResults and the return value says how many entries are current. Read
    // them before any other cast runs, since entries past the count may be left from an earlier
    // one.
    return platform::Physics2D::RaycastAll(origin, direction, RaycastResults, reach, mask);
}

// Picks the nearest valid entity by comparing each hit, so it doesn't depend on the order of the
// cast's results. An empty team accepts every team, and null comes back when no hit qualifies.
GameEntity* GameManager::FrontTarget(const GameEntity* asker, platform::Vector2 origin, platform::Vector2 direction,
                                     std::optional<TeamType> team, bool includeAllElement, float maxDistance) const {
    // UnregisterEntity sets an entity's id to -1, so without an asker the id test below passes
    // over entities already taken out of the registry.
    const int askerId = asker != nullptr ? asker->EntityId : -1;
    const int found = CastFront(asker, origin, direction, includeAllElement, maxDistance);
    GameEntity* best = nullptr;
    float bestDistance = FLT_MAX;
    for (int i = 0; i < found; ++i) {
        const platform::RaycastHit2D& hit = RaycastResults[static_cast<size_t>(i)];
        // A hit on a collider of no entity (a wall, the ground) hides nothing behind it.
        GameEntity* entity = GetEntity(hit.collider);
        if (entity == nullptr || !entity->IsValid || entity->EntityId == askerId) continue;
        if (team && entity->Team != *team) continue;
        // Measured to where the ray enters the collider, not to the entity's centre, so a large
        // entity counts by its near side.
        const float distance = SqrDistance(hit.point, origin);
        // Strictly less, so of two hits at the same distance the earlier one in the buffer wins.
        if (distance < bestDistance) {
            best = entity;
            bestDistance = distance;
        }
    }
    return best;
}

// Collects every qualifying hit in the order the cast returned it, without sorting by distance.
// Duplicates aren't filtered: an entity hit through two colliders that both map to it is listed
// twice. The list passed in is emptied first and returned for chaining.
GameManager::EntityList& GameManager::FrontTargets(const GameEntity* asker, platform::Vector2 origin,
                                                   platform::Vector2 direction, std::optional<TeamType> team,
                                                   bool includeAllElement, float maxDistance,
                                                   EntityList& list) const {
    list.clear();
    const int askerId = asker != nullptr ? asker->EntityId : -1;
    const int found = CastFront(asker, origin, direction, includeAllElement, maxDistance);
    for (int i = 0; i < found; ++i) {
        GameEntity* entity = GetEntity(RaycastResults[static_cast<size_t>(i)].collider);
        if (entity == nullptr || !entity->IsValid || entity->EntityId == askerId) continue;
        // Fog matters only when monsters are asked for by team. With no team given, or another
        // team, entities are listed whatever the fog; FrontTarget has no fog test at all.
        if (team && (entity->Team != *team || (*team == TeamType::Monster && !PassesFog(*entity)))) continue;
        list.emplace_back(entity);
    }
    return list;
}

namespace {

// Lets the overloads that start at the entity itself accept null: the ray then starts at a default
// Vector2, and the null asker adds nothing to the reach.
platform::Vector2 PositionOf(const GameEntity* entity) {
    return entity != nullptr ? entity->position : platform::Vector2();
}

} // namespace

// With no asker, nobody is excluded as the caller and the reach isn't lengthened by a radius.
GameEntity* GameManager::FindFrontTarget(platform::Vector2 position, platform::Vector2 direction,
                                         bool includeAllElement, float maxDistance) const {
    return FrontTarget(nullptr, position, direction, std::nullopt, includeAllElement, maxDistance);
}

// The ray starts at the given position, yet the entity still matters: it is left out of the
// results and its radius lengthens the reach.
GameEntity* GameManager::FindFrontTarget(const GameEntity* entity, platform::Vector2 position,
                                         platform::Vector2 direction, bool includeAllElement,
                                         float maxDistance) const {
    return FrontTarget(entity, position, direction, std::nullopt, includeAllElement, maxDistance);
}

// Starts at the entity's own position, which is why the entity has to be excluded from the hits.
GameEntity* GameManager::FindFrontTarget(const GameEntity* entity, platform::Vector2 direction,
                                         bool includeAllElement, float maxDistance) const {
    return FrontTarget(entity, PositionOf(entity), direction, std::nullopt, includeAllElement, maxDistance);
}

// The team converts to a filled optional, which switches on the team filter in FrontTarget.
GameEntity* GameManager::FindFrontTarget(platform::Vector2 position, platform::Vector2 direction, TeamType team,
                                         bool includeAllElement, float maxDistance) const {
    return FrontTarget(nullptr, position, direction, team, includeAllElement, maxDistance);
}

GameEntity* GameManager::FindFrontTarget(const GameEntity* entity, platform::Vector2 position,
                                         platform::Vector2 direction, TeamType team, bool includeAllElement,
                                         float maxDistance) const {
    return FrontTarget(entity, position, direction, team, includeAllElement, maxDistance);
}

GameEntity* GameManager::FindFrontTarget(const GameEntity* entity, platform::Vector2 direction, TeamType team,
                                         bool includeAllElement, float maxDistance) const {
    return FrontTarget(entity, PositionOf(entity), direction, team, includeAllElement, maxDistance);
}

// Same search as the FindFrontTargets overloads, with neither an asker nor a team filter.
GameManager::EntityList& GameManager::FindFrontTargetss(platform::Vector2 position, platform::Vector2 direction,
                                                        bool includeAllElement, float maxDistance,
                                                        EntityList& list) const {
    return FrontTargets(nullptr, position, direction, std::nullopt, includeAllElement, maxDistance, list);
}

GameManager::EntityList& GameManager::FindFrontTargets(const GameEntity* entity, platform::Vector2 position,
                                                       platform::Vector2 direction, bool includeAllElement,
                                                       float maxDistance, EntityList& list) const {
    return FrontTargets(entity, position, direction, std::nullopt, includeAllElement, maxDistance, list);
}

GameManager::EntityList& GameManager::FindFrontTargets(const GameEntity* entity, platform::Vector2 direction,
                                                       bool includeAllElement, float maxDistance,
                                                       EntityList& list) const {
    return FrontTargets(entity, PositionOf(entity), direction, std::nullopt, includeAllElement, maxDistance, list);
}

// Asking for TeamType::Monster here also applies the fog test in FrontTargets, so the list can be
// shorter than the one without a team, even if only monsters stand on the ray.
GameManager::EntityList& GameManager::FindFrontTargets(platform::Vector2 position, platform::Vector2 direction,
                                                       TeamType team, bool includeAllElement, float maxDistance,
                                                       EntityList& list) const {
    return FrontTargets(nullptr, position, direction, team, includeAllElement, maxDistance, list);
}

GameManager::EntityList& GameManager::FindFrontTargets(const GameEntity* entity, platform::Vector2 position,
                                                       platform::Vector2 direction, TeamType team,
                                                       bool includeAllElement, float maxDistance,
                                                       EntityList& list) const {
    return FrontTargets(entity, position, direction, team, includeAllElement, maxDistance, list);
}

GameManager::EntityList& GameManager::FindFrontTargets(const GameEntity* entity, platform::Vector2 direction,
                                                       TeamType team, bool includeAllElement, float maxDistance,
                                                       EntityList& list) const {
    return FrontTargets(entity, PositionOf(entity), direction, team, includeAllElement, maxDistance, list);
}

// Returns the nearest raw hit instead of an entity, so walls, ground and objects count as
// obstacles here. A null entity or a clear path gives a default RaycastHit2D, which the caller has
// to test for.
platform::RaycastHit2D GameManager::RaycastFront(const GameEntity* entity, platform::Vector2 direction,
                                                 float maxDistance) const {
    if (entity == nullptr) return {};
    const float reach = entity->radius + RAYCAST_OFFSET + maxDistance;
    const int found = platform::Physics2D::RaycastAll(entity->position, direction, RaycastResults, reach,
                                                      LAYERMASK_BUILDING_OBJECT_GROUND_WALL);
    const platform::Collider2D* own = entity->targetCollider.Get();
    platform::RaycastHit2D best;
    float bestDistance = FLT_MAX;
    for (int i = 0; i < found; ++i) {
        const platform::RaycastHit2D& hit = RaycastResults[static_cast<size_t>(i)];
        // The ray starts inside the entity, so its own target collider could otherwise be the
        // nearest hit and hide whatever is in front.
        if (hit.collider == own) continue;
        const float distance = SqrDistance(hit.point, entity->position);
        if (distance < bestDistance) {
            best = hit;
            bestDistance = distance;
        }
    }
    return best;
}

// Finds how far a move along the direction can go before ground or wall stops it, keeping offset
// away from the obstacle. With a wall 5 away and an offset of 1 the result is 4 along the ray;
// with no hit it is maxDistance along it.
platform::Vector2 GameManager::RaycastPosition(platform::Vector2 position, platform::Vector2 direction, float offset,
                                               float maxDistance) const {
    const float length = direction.Magnitude();
    // A direction of almost no length can't be normalized without dividing by about zero. The zero
    // vector used instead makes the result the start position when nothing is hit.
    const platform::Vector2 unit = length > 0.00001f ? direction / length : platform::Vector2();
    const platform::RaycastHit2D hit = platform::Physics2D::Raycast(position, direction, maxDistance, LAYERMASK_GROUND_WALL);
    if (!hit) return position + unit * maxDistance;
    if (offset <= 0.0f) return hit.point;
    // Backing off from a hit closer than the offset would land behind the start. A wall 0.5 away
    // with an offset of 1 compares 0.25 with 1, so the start position is returned.
    return SqrDistance(position, hit.point) > offset * offset ? hit.point - unit * offset : position;
}

// The random vector supplies only a direction, because the other overload normalizes it: an
// unobstructed result lies at the full range, not somewhere within it. Note that range and offset
// trade places in the call.
platform::Vector2 GameManager::RaycastPosition(platform::Vector2 position, float range, float offset) const {
    return RaycastPosition(position, platform::Random::InsideUnitCircle(), offset, range);
}

// Buildings and magics ---------------------------------------------------------------------------------------

GameManager::RefList<GameBuilding>& GameManager::FindBuildings(OrvAsset::Point point, int range, TeamType targetTeam,
                                                               RefList<GameBuilding>& list) const {
    // The index gives the three maps' buildings of the square in their walk order.
    buildingCells.FindInSquare({&neutralBuildings, &playerBuildings, &monsterBuildings}, point, HalfRoundedDown(range),
                               list);
    // The index is asked over all three maps, so the team is settled here by the building's own
    // Team field. Destroyed and invalid buildings go in the same pass, and the order of the rest
    // is kept.
    std::erase_if(list, [targetTeam](const platform::Ref<GameBuilding>& item) {
        const GameBuilding* building = item.Get();
        return building == nullptr || !building->IsValid || building->Team != targetTeam;
    });
    return list;
}

// Of the buildings the segment from p1 to p2 crosses, returns the one whose centre is nearest to
// position. That point is separate from the segment, so the result need not be the first building
// met from p1.
GameBuilding* GameManager::FindBuildingOnLine(platform::Vector2 position, platform::Vector2 p1, platform::Vector2 p2,
                                              TeamType targetTeam, const GameEntity* ignore) const {
    const EntityTeamMap<GameBuilding>* buildings = nullptr;
    switch (targetTeam) {
    case TeamType::None: buildings = &neutralBuildings; break;
    case TeamType::Player: buildings = &playerBuildings; break;
    case TeamType::Monster: buildings = &monsterBuildings; break;
    }
    // Reached with null when targetTeam holds a value the switch doesn't list.
    if (buildings == nullptr) return nullptr;
    const int ignoredId = ignore != nullptr ? ignore->EntityId : -1;
    GameBuilding* best = nullptr;
    float bestDistance = FLT_MAX;
    for (const auto& [id, item] : *buildings) {
        GameBuilding* building = item.Get();
        if (building == nullptr || !building->IsValid || !building->CanBeTarget()) continue;
        if (ignore != nullptr && building->EntityId == ignoredId) continue;
        const platform::Vector2 at = building->position;
        // Each building is tested as a one-by-one square around its position, whatever its
        // gridSize: one at (3, 2) covers x from 2.5 to 3.5 and y from 1.5 to 2.5.
        if (!OrvAsset::MathUtil::LineIntersectsRect(p1, p2, at.x - 0.5f, at.y - 0.5f, 1.0f, 1.0f)) continue;
        const float distance = SqrDistance(position, at);
        if (distance < bestDistance) {
            best = building;
            bestDistance = distance;
        }
    }
    return best;
}

namespace {

// Visits neutral, then player, then monster magics until the visitor returns false, which ends the
// whole walk and not just the current map. Null references are skipped here, but validity is left
// to the visitor.
template <class F> void ForEachMagic(const EntityTeamMap<IGameMagic>& neutral, const EntityTeamMap<IGameMagic>& player,
                                     const EntityTeamMap<IGameMagic>& monster, F&& visit) {
    for (const auto* magics : {&neutral, &player, &monster}) {
        for (const auto& [id, item] : *magics) {
            if (IGameMagic* magic = item.Get()) {
                if (!visit(*magic)) return;
            }
        }
    }
}

} // namespace

// Puts both identifiers of each magic into one set, so a lookup can't tell which of the two
// matched. Magics that are no longer valid but still in the maps are included, unlike in the Find
// methods.
std::set<std::string> GameManager::GetMagicMap() const {
    std::set<std::string> ids;
    ForEachMagic(neutralMagics, playerMagics, monsterMagics, [&ids](IGameMagic& magic) {
        ids.insert(magic.idTag);
        ids.insert(magic.itemId);
        return true;
    });
    return ids;
}

GameManager::RefList<IGameMagic>& GameManager::FindAllMagics(RefList<IGameMagic>& list) const {
    list.clear();
    ForEachMagic(neutralMagics, playerMagics, monsterMagics, [&list](IGameMagic& magic) {
        if (magic.IsValid) list.emplace_back(&magic);
        return true;
    });
    return list;
}

GameManager::RefList<IGameMagic>& GameManager::FindMagics(const std::string& magicId, RefList<IGameMagic>& list) const {
    list.clear();
    ForEachMagic(neutralMagics, playerMagics, monsterMagics, [&](IGameMagic& magic) {
        if (magic.IsValid && magic.idTag == magicId) list.emplace_back(&magic);
        return true;
    });
    return list;
}

// Returns the first match in walk order, so where magics overlap on a cell a neutral one wins over
// a player's, and a player's over a monster's.
IGameMagic* GameManager::FindMagic(OrvAsset::Point point, bool) const {
    IGameMagic* found = nullptr;
    ForEachMagic(neutralMagics, playerMagics, monsterMagics, [&](IGameMagic& magic) {
        if (magic.IsValid && !magic.isFormless && ContainPoint(magic, point)) found = &magic;
        // Returning false once something is found stops the walk, which also keeps a later match
        // from replacing the first.
        return found == nullptr;
    });
    return found;
}

// Filtering by idTag inside the walk matters when magics overlap: a different magic on the same
// cell doesn't end the search.
IGameMagic* GameManager::FindMagic(OrvAsset::Point point, const std::string& magicId, bool) const {
    IGameMagic* found = nullptr;
    ForEachMagic(neutralMagics, playerMagics, monsterMagics, [&](IGameMagic& magic) {
        if (magic.IsValid && !magic.isFormless && magic.idTag == magicId && ContainPoint(magic, point)) {
            found = &magic;
        }
        return found == nullptr;
    });
    return found;
}

// For sizes of 2 and up gridPoint is the lowest corner of the footprint, not its centre: at (4, 4)
// with size 2 the cells 4 and 5 on each axis belong to it, and 6 doesn't. Smaller sizes, zero
// included, cover exactly gridPoint.
bool GameManager::ContainPoint(const GameEntity& entity, OrvAsset::Point point) {
    if (entity.gridSize < 2) return point == entity.gridPoint;
    // Widened before subtracting, so cells at opposite extremes can't overflow a 32-bit difference
    // and appear to lie inside.
    const std::int64_t dx = static_cast<std::int64_t>(point.x) - entity.gridPoint.x;
    const std::int64_t dy = static_cast<std::int64_t>(point.y) - entity.gridPoint.y;
    return dx >= 0 && dx < entity.gridSize && dy >= 0 && dy < entity.gridSize;
}

// Cells ------------------------------------------------------------------------------------------------------

std::vector<OrvAsset::Point>& GameManager::GetConnectedGrounds(OrvAsset::Point point, std::vector<OrvAsset::Point>& list) {
    // A breadth-first fill over the four side neighbours, so the list comes out ordered by the
    // number of steps from the start. Diagonal contact alone doesn't connect two cells.
    list.clear();
    // The start is queued without asking CanStandAt, so it is always the first entry, even when it
    // is blocked. Both shared containers must be empty at this point.
    sharedPointList.push_back(point);
    sharedPointSet.insert(point);
    while (!sharedPointList.empty()) {
        const OrvAsset::Point current = sharedPointList.front();
        sharedPointList.pop_front();
        list.push_back(current);
        for (const OrvAsset::Point next : {current.Up(), current.Down(), current.Left(), current.Right()}) {
            // Marked as seen before the standing test, so a blocked cell is also examined once,
            // however many neighbours lead to it. Without the mark two adjacent cells would queue
            // each other forever.
            if (!sharedPointSet.insert(next).second) continue;
            if (CanStandAt(next)) sharedPointList.push_back(next);
        }
    }
    // A cell left in the set would count as already visited in the next call and cut off the
    // ground behind it.
    sharedPointList.clear();
    sharedPointSet.clear();
    return list;
}

// Offers the left, lower, right and upper points around the goal, keeping those on ground. The
// result goes into the entry of pointsSet that matches the count: three usable points use
// pointsSet[2], which must already hold at least three elements. The returned pointer refers to
// the caller's storage, so the next search with the same set may overwrite it.
std::vector<platform::Vector3>* GameManager::GetAISearchPointsForMelee(platform::Vector3 end, float offset,
                                                                       SearchPointsSet& pointsSet,
                                                                       const IGameStage* stage) const {
    if (stage == nullptr) return nullptr;
    const std::array<platform::Vector3, 4> candidates{{{end.x - offset, end.y, end.z},
                                                       {end.x, end.y - offset, end.z},
                                                       {end.x + offset, end.y, end.z},
                                                       {end.x, end.y + offset, end.z}}};
    std::array<platform::Vector3, 4> kept;
    size_t count = 0;
    for (const platform::Vector3& candidate : candidates) {
        if (IsGroundCell(*stage, candidate)) kept[count++] = candidate;
    }
    // The count test comes first because count - 1 would wrap around for zero. A set with no entry
    // large enough also gives null, as the copy below doesn't grow the vector.
    if (count == 0 || pointsSet.size() < count || pointsSet[count - 1].size() < count) return nullptr;
    std::vector<platform::Vector3>& result = pointsSet[count - 1];
    std::copy_n(kept.begin(), count, result.begin());
    return &result;
}

// Spreads points evenly on a circle around the goal and keeps the usable ones. The last vector of
// pointsSet serves as scratch space, and its size sets how many directions are tried, so its
// contents change even when the search fails.
std::vector<platform::Vector3>* GameManager::SearchRing(platform::Vector3 end, float radius, SearchPointsSet& pointsSet,
                                                        const IGameStage& stage, bool avoidBlocked) const {
    if (pointsSet.empty()) return nullptr;
    std::vector<platform::Vector3>& scratch = pointsSet.back();
    const int n = static_cast<int>(scratch.size());
    if (n < 1) return nullptr;
    // A random turn of up to about one step varies the points between calls. With 8 points and a
    // start of 10 the angles are 10, 55, 100 and so on up to 325.
    const int start = Random(0, 360 / n);
    size_t count = 0;
    for (int i = 0; i < n; ++i) {
        // The remainder keeps the index within 0 to 359 for the whole-degree sine and cosine
        // tables. Multiplying before dividing spreads the rounding: 7 points step by 51 or 52
        // degrees instead of always 51.
        const size_t degree = static_cast<size_t>((start + i * 360 / n) % 360);
        const platform::Vector3 point{end.x - CosCache[degree] * radius, end.y - SinCache[degree] * radius, end.z};
        // Avoiding blocked cells asks for a cell a unit can stand on: ground that nothing occupies.
        const bool usable = IsGroundCell(stage, point) &&
                            (!avoidBlocked || !occupiedPointMap.contains(IGameStage::GetGridPoint(point.x, point.y, 1)));
        // Packs the usable points at the front; count can't pass i, so the writes stay inside the
        // scratch vector.
        if (usable) scratch[count++] = point;
    }
    if (count == 0 || pointsSet.size() < count || pointsSet[count - 1].size() < count) return nullptr;
    std::vector<platform::Vector3>& result = pointsSet[count - 1];
    // When every direction is usable, the matching entry can be the scratch vector itself, as with
    // 8 entries and 8 points. The points are then already in place, and copying a range onto its
    // own start isn't allowed for std::copy_n.
    if (&result != &scratch) std::copy_n(scratch.begin(), count, result.begin());
    return &result;
}

std::vector<platform::Vector3>* GameManager::GetAISearchPointsForRanged(platform::Vector3 end, float range,
                                                                        SearchPointsSet& pointsSet,
                                                                        const IGameStage* stage,
                                                                        bool avoidBlocked) const {
    if (stage == nullptr) return nullptr;
    float radius = range;
    std::vector<platform::Vector3>* found = SearchRing(end, radius, pointsSet, *stage, avoidBlocked);
    // Each radius after the first gets a second try with a new start angle before it shrinks by one.
    while (found == nullptr) {
        // Tested before each further try, so a range of 2.5 or less gets a single search. If
        // nothing is found, a range of 5 is tried at 5, 5, 4 and 3, and the search ends when the
        // radius has come down to 2.
        if (radius <= 2.5f) return nullptr;
        // Repeating the same radius is worthwhile because SearchRing draws a new start angle each
        // time.
        found = SearchRing(end, radius, pointsSet, *stage, avoidBlocked);
        radius -= 1.0f;
    }
    return found;
}

// Reports whether the position lies in the field, edges included, and fills clamped in either
// case. For a field from 0 to 10 on both axes, (12, 3) gives false and (10, 3), while an inside
// position comes back unchanged.
bool GameManager::IsInBulletRange(platform::Vector2 position, platform::Vector2& clamped) const {
    const platform::Rect& field = FieldRange;
    const bool inside = position.x >= field.XMin() && position.x <= field.XMax() && position.y >= field.YMin() &&
                        position.y <= field.YMax();
    clamped = inside ? position
                     : platform::Vector2(std::clamp(position.x, field.XMin(), field.XMax()),
                                         std::clamp(position.y, field.YMin(), field.YMax()));
    return inside;
}

std::shared_ptr<GameSharedHitEntitySet> GameManager::GetSharedHitEntitySet() {
    std::shared_ptr<GameSharedHitEntitySet> set = sharedHitEntitySetPool->GetNext();
    // A set nobody holds still remembers its last volley's hits, which must not spare the next.
    set->Clear();
    return set;
}
