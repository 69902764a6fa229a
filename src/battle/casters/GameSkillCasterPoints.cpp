/*
 * Collects and trims lists of grid cells for an attack and chooses the entity it aims at. The Add
 * functions append to the caller's list without clearing it, and the Except functions cut cells
 * out again. Target searches share the member list targets: FindPlayerTargets and FindAllies leave
 * their result there, while GetRandomTarget and AddBuildingPoints use it as scratch space and
 * empty it, so calling those during a cast loses the targets it kept.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "battle/casters/GameSkillCaster.h"
#include "battle/entities/GameBuilding.h"
#include "battle/manager/IGamePlayer.h"
#include "battle/manager/IGameStage.h"
#include "battle/stage/GameStage.h"
#include "foundation/CollectionExtension.h"
#include "platform/tilemap/Tilemap.h"

namespace {

using Point = OrvAsset::Point;

// Half-width n covers (2n + 1) x (2n + 1) cells: 9 for n = 1, the centre alone for n = 0, nothing
// for a negative n. Around (5, 5) with n = 1 the order starts (4, 4), (4, 5), (4, 6), (5, 4).
// Picks made by index depend on this order.
template <class Keep> void AddSquare(std::vector<Point>& points, Point centre, int n, Keep keep) {
    for (int i = -n; i <= n; ++i) {
        for (int j = -n; j <= n; ++j) {
            const Point point{centre.x + i, centre.y + j};
            if (keep(point)) points.push_back(point);
        }
    }
}

// In 64 bits: a centre not on the grid yet (an entity still landing stands at the lowest point) is
// far from every point instead of overflowing.
bool IsInside(Point point, Point centre, int n) {
    // Each axis is tested by itself, so the region is a square: with n = 2 around (0, 0), the
    // point (2, 2) is inside and (3, 0) is not.
    return std::abs(std::int64_t(point.x) - centre.x) <= n && std::abs(std::int64_t(point.y) - centre.y) <= n;
}

// Every grid point strictly inside the field rectangle, x outer, y inner.
template <class Keep> void AddFieldInterior(std::vector<Point>& points, const platform::Rect& field, Keep keep) {
    const Point min = IGameStage::GetGridPoint(field.XMin(), field.YMin(), 1);
    const Point max = IGameStage::GetGridPoint(field.XMax(), field.YMax(), 1);
    // The border cells are left out: corners at (0, 0) and (4, 3) give x from 1 to 3 and y from 1
    // to 2, six cells. A field under three cells wide or high gives none.
    for (int x = min.x + 1; x <= max.x - 1; ++x) {
        for (int y = min.y + 1; y <= max.y - 1; ++y) {
            if (keep(Point{x, y})) points.push_back({x, y});
        }
    }
}

} // namespace

void GameSkillCaster::AddNearPoint(PointList& points, Point centre, int n) const {
    AddSquare(points, centre, n, [](Point) { return true; });
}

void GameSkillCaster::AddNearGroundPoint(PointList& points, Point centre, int n) const {
    const GameManager* manager = gameManager.Get();
    const IGameStage* stage = manager != nullptr ? manager->Stage.Get() : nullptr;
    if (stage == nullptr) return;
    AddSquare(points, centre, n, [stage](Point point) { return stage->IsGroundTile(point); });
}

void GameSkillCaster::AddNearStandPoint(PointList& points, Point centre, int n) const {
    const GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    AddSquare(points, centre, n, [manager](Point point) { return manager->CanStandAt(point); });
}

void GameSkillCaster::AddGroundPoints(PointList& points) const {
    const GameManager* manager = gameManager.Get();
    const IGameStage* stage = manager != nullptr ? manager->Stage.Get() : nullptr;
    const GameEntity* self = entity.Get();
    if (stage == nullptr || self == nullptr) return;
    // In a battle test only cells within the entity's own field count, so they are tested one by
    // one; otherwise the stage's ready list is appended whole.
    if (manager->IsBattleTest()) {
        AddFieldInterior(points, self->FieldRect, [stage](Point point) { return stage->IsGroundTile(point); });
        return;
    }
    points.insert(points.end(), stage->GroundPoints().begin(), stage->GroundPoints().end());
}

void GameSkillCaster::AddStandPoints(PointList& points) const {
    const GameManager* manager = gameManager.Get();
    const IGameStage* stage = manager != nullptr ? manager->Stage.Get() : nullptr;
    const GameEntity* self = entity.Get();
    if (stage == nullptr || self == nullptr) return;
    const auto stand = [manager](Point point) { return manager->CanStandAt(point); };
    if (manager->IsBattleTest()) {
        AddFieldInterior(points, self->FieldRect, [stage, &stand](Point point) {
            return stage->IsGroundTile(point) && stand(point);
        });
        return;
    }
    // The stage's list already answers whether a cell is ground, so only standing is asked here,
    // while the battle test branch has to ask both.
    for (const Point point : stage->GroundPoints()) {
        if (stand(point)) points.push_back(point);
    }
}

void GameSkillCaster::AddWaterPoints(PointList& points) const {
    const GameManager* manager = gameManager.Get();
    const GameEntity* self = entity.Get();
    // The water cells belong to GameStage and not to the IGameStage interface, hence the cast;
    // with any other stage it gives null and nothing is added.
    const auto* stage = manager != nullptr ? dynamic_cast<const GameStage*>(manager->Stage.Get()) : nullptr;
    if (stage == nullptr || self == nullptr) return;
    if (manager->IsBattleTest()) {
        const platform::Tilemap* ground = stage->GroundTilemap();
        if (ground == nullptr) return;
        AddFieldInterior(points, self->FieldRect, [ground](Point point) {
            // In a battle test a cell counts as water when the ground tilemap's collider there is
            // of type Grid.
            return ground->GetColliderType(GameStage::PointToLocalPosition(point)) == platform::TileColliderType::Grid;
        });
        return;
    }
    points.insert(points.end(), stage->WaterPointSet.begin(), stage->WaterPointSet.end());
}

void GameSkillCaster::AddBuildingPoints(PointList& points, int n) {
    const GameManager* manager = gameManager.Get();
    const GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr) return;
    manager->FindTargets(TeamType::Player, targets);
    GameManager::Filtering(self, targets);
    const bool isBattleTest = manager->IsBattleTest();
    for (const platform::Ref<GameEntity>& ref : targets) {
        const GameEntity* target = ref.Get();
        if (target == nullptr || target->EntityType() != MasterEntityType::Building) continue;
        if (isBattleTest && !self->FieldRect.Contains(target->position)) continue;
        // Blocks of neighbouring buildings may overlap and the duplicates stay, so a cell shared
        // by two blocks is twice as likely to be drawn by TakeFallPoint as a cell in one.
        AddNearPoint(points, target->gridPoint, n);
    }
    targets.clear();
}

OrvAsset::Point GameSkillCaster::TakeFallPoint(PointList& points, bool firstShot) {
    if (firstShot || points.empty()) AddBuildingPoints(points, 1);
    const Point target =
        points.empty() ? Point::zero : points[static_cast<size_t>(GameManager::Random(0, static_cast<int>(points.size())))];
    // Half-width 2 clears a 5 x 5 block, duplicates included, so the next cell drawn from the rest
    // is at least 3 away on one axis. The 3 x 3 block of a lone building is used up by one shot,
    // whichever cell it hit, and the next shot fills the list again.
    ExceptInnerPoints(points, target, 2);
    return target;
}

void GameSkillCaster::ExceptInnerPoints(PointList& points, Point centre, int n) {
    std::erase_if(points, [centre, n](Point point) { return IsInside(point, centre, n); });
}

void GameSkillCaster::ExceptOuterPoints(PointList& points, Point centre, int n) {
    std::erase_if(points, [centre, n](Point point) { return !IsInside(point, centre, n); });
}

void GameSkillCaster::ExceptPlayerPoints(PointList& points, int n) const {
    const GameManager* manager = gameManager.Get();
    const IGamePlayer* player = manager != nullptr ? manager->Player.Get() : nullptr;
    const GameEntity* core = player != nullptr ? player->CoreEntity() : nullptr;
    // The square cut out is centred on the player's core; without a core the list stays as it is.
    if (core == nullptr) return;
    ExceptInnerPoints(points, core->gridPoint, n);
}

void GameSkillCaster::ExceptBuildingPoints(PointList& points) const {
    const GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    // Neutral buildings and complete player buildings block; sites under construction and monster
    // buildings do not.
    std::erase_if(points, [manager](Point point) {
        const GameBuilding* building = manager->FindBuilding(point, false);
        if (building == nullptr) return false;
        return building->Team == TeamType::None ||
               (building->Team == TeamType::Player && building->IsBuildCompleted());
    });
}

GameEntity* GameSkillCaster::GetDefaultTarget() const {
    const GameEntity* self = entity.Get();
    const GameManager* manager = gameManager.Get();
    if (self == nullptr || manager == nullptr) return nullptr;
    // The main target wins while it is still valid; otherwise the closest player target is
    // searched for afresh, so the answer may change between two calls in one cast.
    if (GameEntity* main = self->mainTarget.entity.Get(); main != nullptr && self->mainTarget.IsEntityValid()) {
        return main;
    }
    return manager->FindClosestTarget(self->position, TeamType::Player, nullptr);
}

GameEntity* GameSkillCaster::GetRandomTarget() {
    const GameManager* manager = gameManager.Get();
    const GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr) return nullptr;
    manager->FindTargets(TeamType::Player, targets);
    GameManager::Filtering(self, targets);
    GameEntity* chosen = RandomOf(targets);
    targets.clear();
    return chosen;
}

GameEntity* GameSkillCaster::GetNearWallTarget(GameEntity* around) const {
    const GameManager* manager = gameManager.Get();
    if (manager == nullptr) return nullptr;
    const GameEntity* centreEntity = around;
    if (centreEntity == nullptr) {
        const IGamePlayer* player = manager->Player.Get();
        centreEntity = player != nullptr ? player->CoreEntity() : nullptr;
    }
    if (centreEntity == nullptr) return nullptr;
    const Point centre = centreEntity->gridPoint;
    std::vector<GameEntity*> walls;
    // The square grows until it holds a neutral normal wall, so only the nearest ring can supply
    // the choice. With walls at offsets (2, 0), (0, -2) and (3, 1), r = 1 finds nothing, r = 2
    // finds the first two and the third is never looked at. Past 9 cells the search gives up.
    for (int r = 1; r <= 9 && walls.empty(); ++r) {
        for (int i = -r; i <= r; ++i) {
            for (int j = -r; j <= r; ++j) {
                GameBuilding* building = manager->FindBuilding({centre.x + i, centre.y + j}, true);
                if (building != nullptr && building->Team == TeamType::None &&
                    building->NeutralBuildingType() == MasterNeutralBuildingType::NormalWall) {
                    walls.push_back(building);
                }
            }
        }
    }
    return OrvAsset::CollectionExtension::Random(walls);
}

GameSkillCaster::EntityList& GameSkillCaster::FindPlayerTargets(float range) {
    const GameEntity* self = entity.Get();
    const GameManager* manager = gameManager.Get();
    targets.clear();
    if (self == nullptr || manager == nullptr) return targets;
    manager->FindTargets(self->position, range, TeamType::Player, targets);
    // The reference returned is the member list itself, so the next search overwrites it; a caller
    // that needs the result longer must copy it.
    return GameManager::Filtering(self, targets);
}

GameSkillCaster::EntityList& GameSkillCaster::FindAllies(float range, bool filtered) {
    const GameEntity* self = entity.Get();
    const GameManager* manager = gameManager.Get();
    targets.clear();
    if (self == nullptr || manager == nullptr) return targets;
    manager->FindTargets(self->position, range, TeamType::Monster, targets);
    return filtered ? GameManager::Filtering(self, targets) : targets;
}

GameEntity* GameSkillCaster::RandomOf(const EntityList& list) const {
    if (list.empty()) return nullptr;
    // Using the draw as an index needs Random to leave out its upper bound; the empty list is
    // answered above because it has no valid index.
    return list[static_cast<size_t>(GameManager::Random(0, static_cast<int>(list.size())))].Get();
}

GameEntity* GameSkillCaster::RandomKeptTarget() {
    DropReusedTargets();
    return RandomOf(targets);
}

void GameSkillCaster::DropReusedTargets() {
    // Ids and targets can be compared by index only while both lists are equally long. The ids are
    // emptied at the end, so later calls in the same cast find the lengths different and draw from
    // the list already trimmed.
    if (targetIds.size() == targets.size()) {
        size_t kept = 0;
        for (size_t i = 0; i < targets.size(); ++i) {
            const GameEntity* target = targets[i].Get();
            // Survivors slide down in their old order, and kept never passes i, so no unread entry
            // is overwritten. With stored ids 7, 8, 9 and the second object now carrying id 12,
            // the entries for 7 and 9 remain.
            if (target != nullptr && target->EntityId == targetIds[i]) targets[kept++] = targets[i];
        }
        targets.resize(kept);
    }
    targetIds.clear();
}
