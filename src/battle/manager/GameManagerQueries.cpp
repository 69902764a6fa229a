/*
 * Picks entities by team, distance, mode and state, and hands them to callers one at a time or as
 * a list. Single searches walk the team maps and hold their best candidate in local variables,
 * then search again with looser conditions when nothing fits. List searches clear the caller's
 * list, refill it and return that same list, so a second search on it replaces the first result.
 * The circle and collider searches share one static result buffer and turn its colliders into
 * entities through GetEntity. The sorts keep their reference point in member comparers, which must
 * be set before sorting starts.
 */
#include "battle/manager/GameManager.h"

#include <algorithm>
#include <cfloat>
#include <climits>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameUnit.h"
#include "battle/entities/IGameMagic.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

// Whom to shoot, buff or follow: the single-target searches, the many-target searches (team, circle,
// collider), the area attack, the densest group, the range tests and the two sort orders. Candidates
// come from the team maps in id order, so ties never depend on addresses or hashes.

namespace {

using TeamType = GameManager::TeamType;
using TargetModeType = GameManager::TargetModeType;

// Matching a target mode; None, LowHp and HighHp take every candidate.
bool MatchesMode(const GameEntity& entity, TargetModeType mode) {
    // Suicide is decided by the delay alone: 9999 does not match, 10000 does. The mode never
    // rejects anyone for hit points, since LowHp and HighHp rank candidates instead of filtering
    // them.
    switch (mode) {
    case TargetModeType::Melee: return !entity.IsRanged;
    case TargetModeType::Range: return entity.IsRanged;
    case TargetModeType::Large: return entity.UnitType() == MasterUnitType::Large;
    case TargetModeType::Suicide: return entity.Delay() > 9999;
    default: return true;
    }
}

// For Large, Suicide, LowHp and HighHp the walk stops after the units, so buildings and magics
// cannot be chosen in those modes.
bool WithBuildingsAndMagics(TargetModeType mode) {
    return mode == TargetModeType::None || mode == TargetModeType::Melee || mode == TargetModeType::Range;
}

// Stays squared to spare the root, so it must be compared with squared limits: points 3 and 4
// apart on the axes give 25.
float SqrDistance(platform::Vector2 a, platform::Vector2 b) {
    return (a - b).SqrMagnitude();
}

// A candidate of the mode, and mortal when immortal ones are excepted.
bool IsCandidate(const GameEntity& entity, TargetModeType mode, bool exceptImmortal) {
    return MatchesMode(entity, mode) && !(exceptImmortal && entity.IsImmortal());
}

bool InsideField(const platform::Rect& rect, platform::Vector2 at) {
    // Half open: in a field from 0 to 10, a candidate at 0 is inside and one at 10 is outside.
    return at.x >= rect.XMin() && at.x < rect.XMax() && at.y >= rect.YMin() && at.y < rect.YMax();
}

} // namespace

// Range tests ------------------------------------------------------------------------------------------------

bool GameManager::CheckRange(const GameEntity& attacker, const GameEntity& target) {
    return CheckRange(attacker.position, attacker, target);
}

// The position is separate from the attacker, so a place where it does not stand can be tested
// with its own reach and radius.
bool GameManager::CheckRange(platform::Vector2 position, const GameEntity& attacker, const GameEntity& target) {
    return OrvAsset::MathUtil::CheckDistance(SqrDistance(position, target.position), attacker.RealRange,
                                             attacker.RealRangeSqr, attacker.radius, attacker.RadiusSqr,
                                             target.radius, target.RadiusSqr);
}

bool GameManager::CheckRange(platform::Vector2 position, const GameEntity& attacker, const GameEntity& target,
                             float offset) {
    // The stored RealRangeSqr belongs to the range without the offset, so the square is made anew:
    // 5 with offset 1 passes 6 and 36.
    const float range = attacker.RealRange + offset;
    return OrvAsset::MathUtil::CheckDistance(SqrDistance(position, target.position), range, range * range,
                                             attacker.radius, attacker.RadiusSqr, target.radius, target.RadiusSqr);
}

// Here the offset takes the place of the attacker's range instead of being added to it.
bool GameManager::CheckDistance(const GameEntity& attacker, const GameEntity& target, float offset) {
    return OrvAsset::MathUtil::CheckDistance(SqrDistance(attacker.position, target.position), offset,
                                             offset * offset, attacker.radius, attacker.RadiusSqr, target.radius,
                                             target.RadiusSqr);
}

// Single targets ---------------------------------------------------------------------------------------------

bool GameManager::PassesFog(const GameEntity& entity) const {
    // Outside fog stages everyone passes. In them, a point with no entry counts as hidden, just
    // like one whose value is 0.
    if (!IsFogOfWarStage) return true;
    const auto found = fogOfWarData.find(entity.fogOfWarPoint);
    return found != fogOfWarData.end() && found->second != 0;
}

// Visits units first, then buildings, then magics, and this order settles ties in the searches.
// The visitor runs while the maps are being iterated, so it must not add or remove entities;
// ForEachTargets is there for actions that might.
template <class F> void GameManager::WalkTargets(TargetModeType targetMode, TeamType targetTeam, F&& visit) const {
    const auto offer = [&](GameEntity* entity) {
        if (entity != nullptr) visit(*entity);
    };
    const auto walk = [&](const auto& units, const auto& buildings, const auto& magics) {
        for (const auto& [id, unit] : units) offer(unit.Get());
        if (!WithBuildingsAndMagics(targetMode)) return;
        for (const auto& [id, building] : buildings) offer(building.Get());
        for (const auto& [id, magic] : magics) offer(magic.Get());
    };
    switch (targetTeam) {
    case TeamType::Monster: walk(monsterUnits, monsterBuildings, monsterMagics); break;
    case TeamType::Player: walk(playerUnits, playerBuildings, playerMagics); break;
    // None means the neutral team here, not every team.
    case TeamType::None: walk(neutralUnits, neutralBuildings, neutralMagics); break;
    }
}

void GameManager::ForEachTargets(TargetModeType targetMode, TeamType targetTeam, bool exceptImmortal,
                                 const std::function<void(GameEntity&)>& action) const {
    if (!action) return;
    EntityList candidates;
    WalkTargets(targetMode, targetTeam, [&](GameEntity& entity) {
        // Just the mode and immortality are tested. Validity, fog and CanBeTarget are left to the
        // action, unlike in FindTarget.
        if (IsCandidate(entity, targetMode, exceptImmortal)) candidates.emplace_back(&entity);
    });
    // The action runs after the walk has ended, so it may change the team maps. Each reference is
    // resolved again because an earlier action may have destroyed a later candidate.
    for (const platform::Ref<GameEntity>& candidate : candidates) {
        if (GameEntity* entity = candidate.Get()) action(*entity);
    }
}

// Makes up to three passes, each looser than the last. A LowHp search that excepts immortals first
// tries that mode, then None still without immortals, then None with them, and returns null when
// that fails too. The asker's id, the range check and the team hold in every pass.
GameEntity* GameManager::FindTarget(int entityId, platform::Vector2 position, TargetModeType targetMode,
                                    bool targetRageMonsterFirst, TeamType targetTeam,
                                    const GameEntity* rangeCheckEntity, bool exceptImmortal) const {
    const bool byLowHp = targetMode == TargetModeType::LowHp;
    const bool byHighHp = targetMode == TargetModeType::HighHp;
    const bool byDistance = !byLowHp && !byHighHp;
    // Starts at the worst value for the mode, so the first candidate that qualifies is accepted:
    // any int is at most INT_MAX, and for HighHp any hp from 0 up is enough.
    int bestHp = byLowHp ? INT_MAX : 0;
    float bestDistance = FLT_MAX;
    GameEntity* best = nullptr;
    bool raging = false;
    WalkTargets(targetMode, targetTeam, [&](GameEntity& candidate) {
        // As good as the best so far when equal or better, so ties go to the later candidate. By distance
        // this is tested first: it reads only the position and, once a near candidate is found, turns
        // most of the others away. The tests have no effects, so their order does not change the result.
        float distance = 0.0f;
        if (byDistance) {
            distance = SqrDistance(position, candidate.position);
            // For squared distances 9, 4 and 4 the third candidate wins. The negated form also
            // turns away a distance that is not a number.
            if (!(distance <= bestDistance)) return;
        }
        // Keeps an entity from finding itself, which would otherwise be nearest at distance 0.
        if (!candidate.IsValid || candidate.EntityId == entityId) return;
        if (rangeCheckEntity != nullptr && !CheckRange(*rangeCheckEntity, candidate)) return;
        if (!IsCandidate(candidate, targetMode, exceptImmortal)) return;
        if (!PassesFog(candidate) || !candidate.CanBeTarget()) return;
        if (byLowHp && !(candidate.Hp() <= bestHp)) return;
        if (byHighHp && !(candidate.Hp() >= bestHp)) return;
        if (targetRageMonsterFirst && raging && !candidate.isRage) return;
        best = &candidate;
        if (byLowHp || byHighHp) {
            bestHp = candidate.Hp();
        } else {
            bestDistance = distance;
        }
        // A raging best is never displaced by a calm candidate.
        if (targetRageMonsterFirst && !raging) raging = candidate.isRage;
    });
    if (best != nullptr) return best;
    // Dropping the mode also brings buildings and magics into a search that had looked at units
    // alone.
    if (targetMode != TargetModeType::None) {
        return FindTarget(entityId, position, TargetModeType::None, targetRageMonsterFirst, targetTeam,
                          rangeCheckEntity, exceptImmortal);
    }
    // Reached with mode None, so the mode needs no further loosening. Passing false ends the
    // recursion, as neither fallback applies next time.
    if (exceptImmortal) {
        return FindTarget(entityId, position, TargetModeType::None, targetRageMonsterFirst, targetTeam,
                          rangeCheckEntity, false);
    }
    return nullptr;
}

GameEntity* GameManager::FindTarget(platform::Vector2 position, TargetModeType targetMode,
                                    bool targetRageMonsterFirst, TeamType targetTeam,
                                    const GameEntity* rangeCheckEntity) const {
    // The id -1 excludes nobody, since activated entities carry ids from 0 up. Immortals are left
    // out at first and admitted by the last pass.
    return FindTarget(-1, position, targetMode, targetRageMonsterFirst, targetTeam, rangeCheckEntity, true);
}

// Looks for the nearest entity without mode, rage or fog, and can hold the search to the asker's
// field. Its tie rule is the reverse of FindTarget's: the earlier candidate stays.
GameEntity* GameManager::FindClosestTarget(const GameEntity* entity, platform::Vector2 position,
                                           TeamType targetTeam, const GameEntity* rangeCheckEntity,
                                           bool exceptImmortal) const {
    const int askerId = entity != nullptr ? entity->EntityId : -1;
    GameEntity* best = nullptr;
    float bestDistance = FLT_MAX;
    // Mode None walks the team's units, buildings and magics without a mode filter.
    WalkTargets(TargetModeType::None, targetTeam, [&](GameEntity& candidate) {
        // Nearer than the best so far, tested first (the tests have no effects, so their order does not
        // change the result).
        const float distance = SqrDistance(position, candidate.position);
        // Strictly nearer: for squared distances 9, 4 and 4 the second candidate wins.
        if (!(distance < bestDistance)) return;
        if (!candidate.IsValid || candidate.EntityId == askerId) return;
        if (rangeCheckEntity != nullptr && !CheckRange(*rangeCheckEntity, candidate)) return;
        if (exceptImmortal && candidate.IsImmortal()) return;
        if (!candidate.CanBeTarget()) return;
        // The rectangle belongs to the asker, but it is the candidate's position that must lie
        // within it.
        if (entity != nullptr && entity->IsFieldLimited && !InsideField(entity->FieldRect, candidate.position)) return;
        best = &candidate;
        bestDistance = distance;
    });
    // Immortals are tried when no mortal fits; the second call passes false and so cannot recurse
    // again.
    if (best == nullptr && exceptImmortal) return FindClosestTarget(entity, position, targetTeam, rangeCheckEntity, false);
    return best;
}

GameEntity* GameManager::FindClosestTarget(platform::Vector2 position, TeamType targetTeam,
                                           const GameEntity* rangeCheckEntity) const {
    return FindClosestTarget(nullptr, position, targetTeam, rangeCheckEntity, true);
}

// Many targets -----------------------------------------------------------------------------------------------

GameManager::EntityList& GameManager::FindTargets(TeamType team, const EntityFilter& filter, EntityList& list) const {
    // Walks allEntities and not the team maps, so the result follows that list's order.
    list.clear();
    for (const platform::Ref<GameEntity>& item : allEntities) {
        GameEntity* entity = item.Get();
        if (entity == nullptr || !entity->IsValid || !entity->CanBeTarget() || entity->Team != team) continue;
        // An empty filter tests false and lets everyone through. The filter runs before the fog
        // test, so it may be called for monsters that are then dropped.
        if (filter && !filter(*entity)) continue;
        // Fog hides monsters alone; the other teams are listed whether or not their point is
        // visible.
        if (team == TeamType::Monster && !PassesFog(*entity)) continue;
        list.emplace_back(entity);
    }
    return list;
}

GameManager::EntityList& GameManager::FindTargets(TeamType team, EntityList& list) const {
    return FindTargets(team, EntityFilter(), list);
}

namespace {

// The circle query shared by the overloads with and without a team: the overlap counts from the collider's
// shape, distanceMin from the entity's centre.
template <class Accept>
GameManager::EntityList& CircleTargets(const GameManager& manager, platform::Vector2 position, float distanceMin,
                                       float distanceMax, Accept&& accept, GameManager::EntityList& list) {
    list.clear();
    // Fills the shared buffer that the loop below still reads. A filter called through accept must
    // therefore not start another circle or collider search, which would overwrite the colliders
    // not yet handled.
    const int found = platform::Physics2D::OverlapCircle(position, distanceMax, GameManager::RaycastResultColliders,
                                                         GameManager::LAYERMASK_ENTITYTARGET);
    const float minSqr = distanceMin * distanceMin;
    for (int i = 0; i < found; ++i) {
        GameEntity* entity = manager.GetEntity(GameManager::RaycastResultColliders[static_cast<size_t>(i)]);
        if (entity == nullptr || !entity->IsValid || !entity->CanBeTarget() || !accept(*entity)) continue;
        // With distanceMin 2 the limit is 4: a centre exactly 2 away stays, one 1.9 away (3.61) is
        // dropped. With distanceMin 0 the test is skipped.
        if (minSqr > 0.0f && SqrDistance(entity->position, position) < minSqr) continue;
        list.emplace_back(entity);
    }
    return list;
}

} // namespace

GameManager::EntityList& GameManager::FindTargets(platform::Vector2 position, float distanceMin, float distanceMax,
                                                  TeamType team, const EntityFilter& filter,
                                                  EntityList& list) const {
    // Team and fog are tested before the caller's filter, so the filter sees just visible entities
    // of the wanted team.
    return CircleTargets(*this, position, distanceMin, distanceMax, [&](GameEntity& entity) {
        if (entity.Team != team) return false;
        if (team == TeamType::Monster && !PassesFog(entity)) return false;
        return !filter || filter(entity);
    }, list);
}

GameManager::EntityList& GameManager::FindTargets(platform::Vector2 position, float distance, TeamType team,
                                                  const EntityFilter& filter, EntityList& list) const {
    return FindTargets(position, 0.0f, distance, team, filter, list);
}

GameManager::EntityList& GameManager::FindTargets(platform::Vector2 position, float distanceMin, float distanceMax,
                                                  TeamType team, EntityList& list) const {
    return FindTargets(position, distanceMin, distanceMax, team, EntityFilter(), list);
}

GameManager::EntityList& GameManager::FindTargets(platform::Vector2 position, float distance, TeamType team,
                                                  EntityList& list) const {
    return FindTargets(position, 0.0f, distance, team, EntityFilter(), list);
}

GameManager::EntityList& GameManager::FindTargets(platform::Vector2 position, float distanceMin, float distanceMax,
                                                  const EntityFilter& filter, EntityList& list) const {
    // With no team to go by, fog is not tested either; a caller that must respect it has to do so
    // in the filter.
    return CircleTargets(*this, position, distanceMin, distanceMax,
                         [&](GameEntity& entity) { return !filter || filter(entity); }, list);
}

GameManager::EntityList& GameManager::FindTargets(platform::Vector2 position, float distanceMin, float distanceMax,
                                                  EntityList& list) const {
    return FindTargets(position, distanceMin, distanceMax, EntityFilter(), list);
}

GameManager::EntityList& GameManager::FindTargets(platform::Vector2 position, float distance, EntityList& list) const {
    return FindTargets(position, 0.0f, distance, EntityFilter(), list);
}

GameManager::EntityList& GameManager::FindTargets(const platform::Collider2D* selector, TeamType targetTeam,
                                                  EntityList& list) const {
    list.clear();
    // A missing selector gives an empty list, not the previous contents.
    if (selector == nullptr) return list;
    const int found = platform::Physics2D::OverlapCollider(*selector, RaycastResultColliders, LAYERMASK_ENTITYTARGET);
    for (int i = 0; i < found; ++i) {
        GameEntity* entity = GetEntity(RaycastResultColliders[static_cast<size_t>(i)]);
        // Anything the selector touches counts, wherever its centre lies, and fog plays no part.
        if (entity != nullptr && entity->IsValid && entity->CanBeTarget() && entity->Team == targetTeam) {
            list.emplace_back(entity);
        }
    }
    return list;
}

void GameManager::RangeAttack(platform::Vector2 position, TeamType targetTeam, float range, MasterAttackType attType,
                              int att, int pen, EntityList& list, bool noFeedback) {
    // One record serves all the hits, so every target receives the same attack type, attack and
    // penetration values.
    const GameAttackInfo record = GameAttackInfo::Without(targetTeam, position, position, attType, att, pen);
    // All targets are gathered before the first hit. Monsters hidden by fog are not among them and
    // take no damage.
    FindTargets(position, 0.0f, range, targetTeam, EntityFilter(), list);
    // By index over a copied reference: a hit that starts another area attack on the same list (a death
    // boom) refills it without leaving this walk on freed storage.
    for (size_t i = 0; i < list.size(); ++i) {
        const platform::Ref<GameEntity> target = list[i];
        if (GameEntity* entity = target.Get()) entity->BeHit(GameEntity::WeaponType::Range, record, noFeedback);
    }
}

// Chooses a crowded member, fills the list with everyone within the radius of it and returns their
// average position. Counting compares every member with every other, so the cost grows with the
// square of the group: 50 members take 2500 tests.
platform::Vector2 GameManager::FindDenseGroupPosition(TeamType team, float radius, const EntityFilter& filter,
                                                      EntityList& list) const {
    FindTargets(team, filter, list);
    // The default position returned here is no real place; the caller can tell by the empty list.
    if (list.empty()) return {};
    // A copy, because the list is emptied and refilled below while the members are still needed.
    const EntityList members = list;
    const float radiusSqr = radius * radius;
    const auto within = [radiusSqr](const GameEntity& a, const GameEntity& b) {
        return SqrDistance(a.position, b.position) <= radiusSqr;
    };
    EntityList candidates;
    int highest = 0;
    for (const platform::Ref<GameEntity>& member : members) {
        int count = 0;
        // Each member also counts itself, so a lone entity has a count of 1 and still becomes a
        // candidate.
        for (const platform::Ref<GameEntity>& other : members) count += within(*member, *other) ? 1 : 0;
        // Counts of 2, 5, 3, 5 and 6 make candidates of the first, second and fifth member: only a
        // new high is added, and earlier ones stay.
        if (count > highest) {
            candidates.push_back(member);
            highest = count;
        }
    }
    // One of the ever-denser candidates, not necessarily the densest.
    const EntityList& pool = candidates.empty() ? members : candidates;
    // The pool's size is passed as the upper bound, so Random has to exclude it for the index to
    // stay in range.
    const GameEntity& pick = *pool[static_cast<size_t>(Random(0, static_cast<int>(pool.size())))];
    list.clear();
    platform::Vector2 sum;
    for (const platform::Ref<GameEntity>& member : members) {
        if (!within(pick, *member)) continue;
        list.push_back(member);
        sum += member->position;
    }
    // Members at (0, 0), (2, 0) and (4, 0) give (2, 0), which need not be where any of them
    // stands.
    return list.empty() ? pick.position : sum / static_cast<float>(list.size());
}

// Sorting ----------------------------------------------------------------------------------------------------

int GameManager::TargetModeComparer::Compare(const GameEntity* e1, const GameEntity* e2) const {
    // Nulls sort to the end. Two nulls give 1 either way round, which the sort's test for below 0
    // reads as equal.
    if (e1 == nullptr) return 1;
    if (e2 == nullptr) return -1;
    switch (targetMode) {
    case TargetModeType::Melee:
    case TargetModeType::Range:
    case TargetModeType::Large:
    case TargetModeType::Suicide: {
        // Those matching the mode come first, however far away; distance decides within each half.
        // For Range, a ranged unit at 9 precedes a melee unit at 2.
        const bool first = MatchesMode(*e1, targetMode);
        if (first != MatchesMode(*e2, targetMode)) return first ? -1 : 1;
        break;
    }
    // None, LowHp and HighHp have no grouping here and sort by distance alone, so hit points do
    // not affect the order.
    default: break;
    }
    return DistanceComparer<GameEntity>{position}.Compare(e1, e2);
}

void GameManager::SortByDistance(platform::Vector2 position, EntityList& list) {
    distanceComparer.position = position;
    // Stable, so entities at equal distance keep the order the caller gave them.
    std::stable_sort(list.begin(), list.end(), [this](const platform::Ref<GameEntity>& a, const platform::Ref<GameEntity>& b) {
        return distanceComparer.Compare(a.Get(), b.Get()) < 0;
    });
}

void GameManager::SortByTargetMode(platform::Vector2 position, TargetModeType targetMode, EntityList& list) {
    // Both comparer fields must be set before the sort, as Compare reads them from the member. A
    // change during the sort would make the order inconsistent.
    targetModeComparer.position = position;
    targetModeComparer.targetMode = targetMode;
    std::stable_sort(list.begin(), list.end(), [this](const platform::Ref<GameEntity>& a, const platform::Ref<GameEntity>& b) {
        return targetModeComparer.Compare(a.Get(), b.Get()) < 0;
    });
}
