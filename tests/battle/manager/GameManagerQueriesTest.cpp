/*
 * These tests place units, buildings and magics through the fixture's helpers and check what the
 * battle manager's queries give back: target searches, circle and front queries, AI search points,
 * connected ground, sorting and pooled hit sets. Nearly every expectation rests on distances
 * chosen by hand, so moving one entity can change which rule a test proves. Creation order matters
 * as well, because entities get rising ids and several searches break ties by that order. Queries
 * that take an output list refill it and return it, which lets one test pass the same list to
 * several calls in a row.
 */
#include "battle/manager/EntityFixture.h"
#include "battle/manager/GameManagerTestAccess.h"

#include <gmock/gmock.h>

#include <cmath>

#include "battle/entities/GameSharedHitEntitySet.h"
#include "platform/scene/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"

using ::testing::ElementsAre;
using Team = GameEntity::TeamType;
using Mode = GameEntity::TargetModeType;
using Access = GameManagerTestAccess;

namespace {

// A stage without ground that notes every cell it is asked about.
class AskedStage final : public IGameStage {
public:
    // Holds the cells in the order of the queries, so a test can cut the sequence into rings
    // afterwards.
    std::vector<OrvAsset::Point> asked;
    platform::Rect Bounds() const override { return {}; }
    const std::vector<OrvAsset::Point>& GroundPoints() const override { return none; }
    const platform::Tilemap* GroundTilemap() const override { return nullptr; }
    const platform::Tilemap* WallTilemap() const override { return nullptr; }
    bool IsGroundTile(OrvAsset::Point point) const override {
        // The interface makes this query const, so noting the cell needs the cast. It is well
        // defined because the stage object itself is created non-const.
        const_cast<AskedStage*>(this)->asked.push_back(point);
        // Refusing every cell keeps a search from ending early, so it goes through all the rings
        // it has.
        return false;
    }
    bool IsBuildableTile(OrvAsset::Point) const override { return false; }
    bool IsLandingTile(OrvAsset::Point) const override { return false; }
    void Process(float) override {}
    bool IsMissionCompleted() const override { return true; }
    bool IsFinalMonsterExist() const override { return false; }
    void CreateFinalMonster(std::function<void()>) override {}
    void ActivateAllNonRepeatableStageMagics() override {}
    void CleanUp() override {}
    IGameMonsterSequence* GetMonsterSequence(MasterDifficultyType) override { return nullptr; }
    void SetMonsterSequence(std::unique_ptr<IGameMonsterSequence>) override {}
    IGameStage* Copy(platform::Transform&) const override { return nullptr; }
    void OnCreateEntity(GameEntity&) override {}
    void OnDieEntity(GameEntity&, bool) override {}
    void OnInvalidatedEntity(GameEntity&) override {}
    int GetLocationSize(int) const override { return 1; }

private:
    // GroundPoints returns a reference, so the empty vector has to live as long as the stage.
    std::vector<OrvAsset::Point> none;
};

// Builds one array for each possible number of results: the array at index k - 1 holds k points.
// PointsSet(4) gives sizes 1, 2, 3 and 4, so a search that ends with three points can answer with
// the array at index 2.
GameManager::SearchPointsSet PointsSet(int arrays) {
    GameManager::SearchPointsSet set;
    for (int k = 1; k <= arrays; ++k) set.emplace_back(static_cast<size_t>(k));
    return set;
}

class QueryTest : public EntityTest {
protected:
    // Asks from the origin with -1 as the asker, an id no registered entity has, so no candidate
    // is left out as the asker. The null pointer means that no attacker's range limits the search.
    GameEntity* Target(Mode mode, bool rageFirst = false, Team team = Team::Monster, bool exceptImmortal = true) const {
        return manager->FindTarget(-1, {0, 0}, mode, rageFirst, team, nullptr, exceptImmortal);
    }
    GameManager::EntityList list;
};

} // namespace

TEST_F(QueryTest, LowHpPrefersTheWeakestAndGivesATieToTheLaterUnit) {
    TestUnit* a = Monster("mo_crawler", {1, 0});
    TestUnit* b = Monster("mo_crawler", {5, 0});
    TestUnit* strong = Monster("mo_crawler", {0.5f, 0});
    // The two weakest share 10 hp while b stands five times as far away as a. The expected b
    // therefore shows that a tie in hp is settled by candidate order and not by distance.
    a->property.hp = b->property.hp = 10;
    strong->property.hp = 50;
    EXPECT_EQ(Target(Mode::LowHp), b);
    EXPECT_EQ(Target(Mode::HighHp), strong);
    EXPECT_EQ(Target(Mode::None), strong) << "nearest";
    // With the nearest unit asking, the choice is between a at distance 1 and b at distance 5.
    EXPECT_EQ(manager->FindTarget(strong->EntityId, {0, 0}, Mode::None, false, Team::Monster, nullptr, true), a)
        << "the asker is never its own target";
}

// The farther building is created first, so the expected result can come only from comparing
// distances and not from taking the first candidate. The fallback stays within the requested team:
// with no player entity at all the answer is null.
TEST_F(QueryTest, AModeThatFindsNoUnitFallsBackToTheNearestOfAnyKind) {
    TestBuilding* far = Building(Team::Monster, {6, 0});
    TestBuilding* near = Building(Team::Monster, {2, 0});
    EXPECT_EQ(Target(Mode::LowHp), near);
    EXPECT_EQ(Target(Mode::Large), near);
    EXPECT_NE(Target(Mode::Large), far);
    EXPECT_EQ(Target(Mode::None, false, Team::Player), nullptr);
}

TEST_F(QueryTest, RageFirstKeepsARagingBestAndPassesOverARagingCandidateAfterACalmBest) {
    // Candidates come in id order.
    TestUnit* ragingFar = Monster("mo_crawler", {4, 0});
    TestUnit* calmNear = Monster("mo_crawler", {1, 0});
    ragingFar->isRage = true;
    // The raging unit has the lower id and becomes the best first. The calm one at distance 1
    // would beat its distance of 4, but with rage first it may not replace a raging best.
    EXPECT_EQ(Target(Mode::None, true), ragingFar) << "a raging best stays against a nearer calm one";
    EXPECT_EQ(Target(Mode::None, false), calmNear);

    ragingFar->Deactivate();
    calmNear->Deactivate();
    // The first pair has to be gone before the order is reversed, or the raging unit with the
    // lowest id would still win. After this pass the two old pointers must not be read as those
    // units any more.
    Sweep();
    TestUnit* calm = Monster("mo_crawler", {1, 0});
    TestUnit* raging = Monster("mo_crawler", {4, 0});
    raging->isRage = true;
    EXPECT_EQ(Target(Mode::None, true), calm) << "a farther raging one after a calm best is not taken";
    TestUnit* ragingNearer = Monster("mo_crawler", {0.5f, 0});
    ragingNearer->isRage = true;
    // Here the raging unit wins by plain distance, 0.5 against the calm best at 1, so being raging
    // does not keep a nearer candidate from being taken.
    EXPECT_EQ(Target(Mode::None, true), ragingNearer);
}

TEST_F(QueryTest, ImmortalCandidatesAreTakenOnlyWhenNothingElseIsLeft) {
    TestUnit* far = Monster("mo_crawler", {5, 0});
    TestUnit* near = Monster("mo_crawler", {1, 0});
    // The nearer unit is the immortal one, so plain distance would give the wrong answer on the
    // next line.
    near->property.isImmortal = true;
    EXPECT_EQ(Target(Mode::None), far);
    far->property.isImmortal = true;
    EXPECT_EQ(Target(Mode::None), near) << "only immortal ones: the nearest";
    EXPECT_EQ(manager->FindClosestTarget({0, 0}, Team::Monster, nullptr), near);
    far->property.isImmortal = false;
    // Once one mortal candidate exists it wins at distance 5 over the immortal one at distance 1.
    // The closest-target search follows the same two-stage rule as FindTarget.
    EXPECT_EQ(manager->FindClosestTarget({0, 0}, Team::Monster, nullptr), far);
}

TEST_F(QueryTest, FogHidesPlayerBuildingsFromTargetSearchesButOnlyMonstersFromCircles) {
    TestBuilding* building = Building(Team::Player, {1, 0});
    // The fog cells are written by hand because no frame runs in this test to refresh them from
    // the positions.
    building->fogOfWarPoint = {1, 0};
    TestUnit* monster = Monster("mo_crawler", {1, 1});
    monster->fogOfWarPoint = {1, 1};
    // Switched on only after both entities exist, so at this point neither cell has a view and the
    // hidden case comes first.
    manager->IsFogOfWarStage = true;
    EXPECT_EQ(Target(Mode::None, false, Team::Player), nullptr) << "its cell has no view";
    EXPECT_TRUE(manager->FindTargets({0, 0}, 3.0f, Team::Monster, list).empty());
    // The same unseen building that the target search refuses is found by the circle query, which
    // hides only monsters.
    EXPECT_THAT(manager->FindTargets({0, 0}, 3.0f, Team::Player, list), ElementsAre(building));
    // This view covers both (1, 0) and (1, 1), so one call uncovers the building for the target
    // search and the monster for the circle query.
    manager->AddFogOfWarView(0, 0, 1, 1);
    EXPECT_EQ(Target(Mode::None, false, Team::Player), building);
    EXPECT_THAT(manager->FindTargets({0, 0}, 3.0f, Team::Monster, list), ElementsAre(monster));
}

TEST_F(QueryTest, TheClosestTargetStaysInsideTheAskersField) {
    TestUnit* asker = Monster("mo_crawler", {0, 0});
    // The asker is moved to the other side so that it searches for monsters as an opponent would.
    asker->Team = Team::Player;
    TestBuilding* near = Building(Team::Monster, {-1, 0});
    TestBuilding* inside = Building(Team::Monster, {2, 0});
    EXPECT_EQ(manager->FindClosestTarget(asker, {0, 0}, Team::Monster, nullptr, true), near);
    // The rectangle takes a corner and a size, so it spans x from 0 to 5. The building at -1 is
    // nearer but lies outside, which leaves the one at 2.
    asker->SetFieldRect(platform::Rect(0, -5, 5, 10));
    EXPECT_EQ(manager->FindClosestTarget(asker, {0, 0}, Team::Monster, nullptr, true), inside);
    // Now x ends exactly at 2, where the remaining building stands. The upper edge does not belong
    // to the field, so nothing is left.
    asker->SetFieldRect(platform::Rect(0, -5, 2, 10));
    EXPECT_EQ(manager->FindClosestTarget(asker, {0, 0}, Team::Monster, nullptr, true), nullptr)
        << "the maximum edge is outside";
}

TEST_F(QueryTest, ARangeCheckLimitsTargetsToTheAttackersRange) {
    TestBuilding* tower = Building(Team::Player, {0, 0});
    // Ranges are held in hundredths of a unit: 150 becomes 1.5. The recalculation after it carries
    // the base value into the property that the range checks read.
    tower->baseProperty.range = 150;
    tower->RecalculateProperty();
    TestUnit* inRange = Monster("mo_crawler", {2.2f, 0});
    // Seen from (5, 0) this unit is nearer than the other, 2.7 against 2.8. It loses only because
    // 2.3 exceeds the tower's reach of 2.25.
    Monster("mo_crawler", {2.3f, 0});
    // 1.5 range + 0.5 + 0.25 radii.
    EXPECT_TRUE(GameManager::CheckRange(*tower, *inRange));
    EXPECT_EQ(manager->FindTarget({5, 0}, Mode::None, false, Team::Monster, tower), inRange);
    EXPECT_TRUE(GameManager::CheckDistance(*tower, *inRange, 1.5f));
    // Measured from (-1, 0) instead of the tower's own place, the distance grows to 3.2 and passes
    // 2.25. The extra range of 1.0 on the next line raises the limit to 3.25, which is enough
    // again.
    EXPECT_FALSE(GameManager::CheckRange({-1, 0}, *tower, *inRange));
    EXPECT_TRUE(GameManager::CheckRange({-1, 0}, *tower, *inRange, 1.0f));
}

TEST_F(QueryTest, ANearerCandidateTurnedAwayDoesNotHideAFartherOneAndEqualDistancesKeepTheirOrder) {
    TestBuilding* tower = Building(Team::Player, {0, 0});
    tower->baseProperty.range = 150;
    tower->RecalculateProperty();
    // In id order: one in the tower's range, the nearest to (5, 0) but out of that range, then two in range
    // at the same distance from the tower, a little farther from (5, 0) than the first.
    TestUnit* far = Monster("mo_crawler", {-2.0f, 0});
    // Only 0.5 away from (5, 0) but 4.5 from the tower. If the search noted its distance as the
    // best before checking the range, the three units farther off could no longer win.
    Monster("mo_crawler", {4.5f, 0});
    TestUnit* first = Monster("mo_crawler", {-2.0f, 0.5f});
    TestUnit* second = Monster("mo_crawler", {-2.0f, -0.5f});
    EXPECT_EQ(manager->FindTarget({5, 0}, Mode::None, false, Team::Monster, tower), far);
    EXPECT_EQ(manager->FindClosestTarget(tower, {5, 0}, Team::Monster, tower, true), far);
    // The unit at distance 2.0 has to go before the tie is tested, since the other two stand about
    // 2.06 from the tower.
    far->Deactivate();
    Sweep();
    // Both searches get the same two equal candidates and settle the tie in opposite ways. Giving
    // them one common comparison would break one of these two expectations.
    EXPECT_EQ(manager->FindTarget(-1, {0, 0}, Mode::None, false, Team::Monster, tower, true), second)
        << "a tie goes to the later candidate";
    EXPECT_EQ(manager->FindClosestTarget(nullptr, {0, 0}, Team::Monster, tower, true), first)
        << "and to the first for the closest";
}

TEST_F(QueryTest, LargeAndSuicideSearchesConsiderUnitsOnly) {
    Building(Team::Monster, {1, 0});
    TestUnit* brute = Monster("mo_brute", {3, 0});
    TestUnit* bomber = Monster("mo_crawler", {4, 0});
    // Only this unit gets the long delay, and only it turns up in the Suicide walk. The brute
    // keeps its own delay and is passed over.
    bomber->property.delay = 10000;
    std::vector<GameEntity*> large, suicide, all;
    // ForEachTargets has no fallback of the kind FindTarget uses: the building is not visited for
    // Large although it is the nearest entity.
    manager->ForEachTargets(Mode::Large, Team::Monster, true, [&](GameEntity& e) { large.push_back(&e); });
    manager->ForEachTargets(Mode::Suicide, Team::Monster, true, [&](GameEntity& e) { suicide.push_back(&e); });
    manager->ForEachTargets(Mode::None, Team::Monster, true, [&](GameEntity& e) { all.push_back(&e); });
    EXPECT_THAT(large, ElementsAre(brute));
    EXPECT_THAT(suicide, ElementsAre(bomber));
    // The building was created first and has the lowest id, yet it comes last, because the walk
    // goes through all units before the buildings.
    EXPECT_EQ(all.size(), 3u) << "units, then buildings";
    EXPECT_EQ(all.back()->EntityType(), MasterEntityType::Building);
}

TEST_F(QueryTest, ACircleQuerySeesAtMost64Colliders) {
    // The last unit stands at x = 0.69, far inside the radius of 2, so all 70 qualify and only the
    // limit on colliders can bring the count down to 64. Which six are dropped is left open.
    for (int i = 0; i < 70; ++i) Monster("mo_swarmling", {0.01f * static_cast<float>(i), 0});
    EXPECT_EQ(manager->FindTargets({0, 0}, 2.0f, Team::Monster, list).size(), 64u);
}

// The unit at 0.5 is inside the minimum of 1 by its centre. The one at 2.2 has its centre beyond
// the maximum of 2, but its radius of 0.25 reaches in to 1.95.
TEST_F(QueryTest, TheMinimumDistanceCountsFromTheCentreAndTheMaximumFromTheCollider) {
    TestUnit* halfway = Monster("mo_crawler", {0.5f, 0});
    TestUnit* edge = Monster("mo_crawler", {2.2f, 0});
    EXPECT_THAT(manager->FindTargets({0, 0}, 1.0f, 2.0f, list), ElementsAre(edge))
        << "its collider overlaps the circle, but its centre is within the minimum";
    EXPECT_THAT(manager->FindTargets({0, 0}, 2.0f, list), ElementsAre(halfway, edge));
    // With a minimum of 0 and a maximum of 3 both units would be found, so only the predicate
    // removes the first.
    EXPECT_THAT(manager->FindTargets({0, 0}, 0.0f, 3.0f, [&](GameEntity& e) { return &e != halfway; }, list),
                ElementsAre(edge));
}

TEST_F(QueryTest, AnAreaAttackHitsEveryTargetOfItsTeamInTheCircle) {
    TestUnit* a = Monster("mo_crawler", {0.5f, 0});
    TestUnit* b = Monster("mo_crawler", {-1, 0});
    TestBuilding* ours = Building(Team::Player, {0, 1});
    // The team names who is hit, not who attacks. No attacker is passed, which is why the recorded
    // hit carries -1 as its attacker id. The list serves as working space and still holds the two
    // targets afterwards.
    manager->RangeAttack({0, 0}, Team::Monster, 2.0f, MasterAttackType::Energy, 12, 3, list, false);
    // The checks below read hits[0], so the test has to stop here if no hit arrived.
    ASSERT_EQ(a->hits.size(), 1u);
    EXPECT_EQ(b->hits.size(), 1u);
    EXPECT_TRUE(ours->hits.empty());
    EXPECT_EQ(a->hits[0].att, 12);
    EXPECT_EQ(a->hits[0].pen, 3);
    EXPECT_EQ(a->hits[0].attType, MasterAttackType::Energy);
    EXPECT_EQ(a->hits[0].attackerId, -1);
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(QueryTest, TheColliderQueryTakesTheTargetsUnderTheSelector) {
    TestUnit* under = Monster("mo_crawler", {3, 3});
    Monster("mo_crawler", {-3, -3});
    platform::GameObject* area = platform::GameObject::Create("Selector");
    area->GetTransform().SetPosition({3, 3, 0});
    auto* selector = area->AddComponent<platform::CircleCollider2D>(1.0f);
    selector->SetTrigger(true);
    // Physics learns of the moved selector only through this call. Without it the query could
    // still work with the place where the collider was before the move.
    platform::Physics2D::SyncTransforms();
    EXPECT_THAT(manager->FindTargets(selector, Team::Monster, list), ElementsAre(under));
    EXPECT_TRUE(manager->FindTargets(selector, Team::Player, list).empty());
    // The cast selects the collider overload, since a bare nullptr does not tell the overloads
    // apart. A missing selector gives an empty list.
    EXPECT_TRUE(manager->FindTargets(static_cast<const platform::Collider2D*>(nullptr), Team::Monster, list).empty());
}

TEST_F(QueryTest, FrontTargetsLookPastCollidersOfNoEntity) {
    platform::GameObject* wall = platform::GameObject::Create("Wall");
    wall->SetLayer(kWallLayer);
    wall->GetTransform().SetPosition({2, 0, 0});
    // The wall's circle ends at x = 1.6 on the side facing the origin. The ray checks further down
    // are worked out from that edge.
    wall->AddComponent<platform::CircleCollider2D>(0.4f);
    TestUnit* behind = Monster("mo_crawler", {4, 0});
    TestUnit* further = Monster("mo_crawler", {6, 0});
    platform::Physics2D::SyncTransforms();
    EXPECT_EQ(manager->FindFrontTarget({0, 0}, {1, 0}, true, 10.0f), behind);
    EXPECT_EQ(manager->FindFrontTarget({0, 0}, {1, 0}, Team::Player, true, 10.0f), nullptr);
    EXPECT_THAT(manager->FindFrontTargetss({0, 0}, {1, 0}, true, 10.0f, list), ElementsAre(behind, further));
    EXPECT_THAT(manager->FindFrontTargets(behind, {1, 0}, false, 10.0f, list), ElementsAre(further))
        << "the asker is left out";
    // The near edge of the first unit is at 3.75, beyond the reach of 3. The wall is within reach
    // but belongs to no entity, so it does not count as a target.
    EXPECT_EQ(manager->FindFrontTarget({0, 0}, {1, 0}, false, 3.0f), nullptr) << "out of reach";
    // The ray starts at the unit's own place and still reports the wall, so the asker's own
    // collider does not stop it.
    EXPECT_EQ(manager->RaycastFront(behind, {-1, 0}, 5.0f).collider, wall->GetComponent<platform::Collider2D>());
    // The gap is taken off the hit point: 1.6 - 0.5 = 1.1. A negative gap counts as zero, so the
    // next case stays at 1.6 instead of moving into the wall. With nothing hit, the result is the
    // full distance along the direction.
    EXPECT_NEAR(manager->RaycastPosition({0, 0}, {1, 0}, 0.5f, 10.0f).x, 1.1f, 1e-5f) << "short of the wall";
    EXPECT_NEAR(manager->RaycastPosition({0, 0}, {1, 0}, -1.0f, 10.0f).x, 1.6f, 1e-5f) << "on the wall";
    EXPECT_EQ(manager->RaycastPosition({0, 0}, {0, 1}, 0.5f, 10.0f), platform::Vector2(0, 10));
}

TEST_F(QueryTest, RangedSearchRingsShrinkByOneAfterASecondTryAndStopAt2Point5) {
    AskedStage* stage = platform::GameObject::Create("Asked")->AddComponent<AskedStage>();
    const auto radii = [&](float range) {
        // The same stage serves both ranges, so the cells of the earlier search must go first.
        stage->asked.clear();
        GameManager::SearchPointsSet set = PointsSet(GameManager::AI_RANGE_SEARCH_DETAILS);
        EXPECT_EQ(manager->GetAISearchPointsForRanged({0, 0, 0}, range, set, stage, false), nullptr);
        // The mean distance of each ring's 16 cells from the end point.
        std::vector<float> rings;
        // Relies on every ring asking about exactly 16 cells. A different number would shift the
        // groups and mix the radii of neighbouring rings.
        for (size_t ring = 0; ring * 16 < stage->asked.size(); ++ring) {
            float sum = 0.0f;
            // The end point is the origin, so the length of the cell vector is already its
            // distance from there.
            for (size_t i = ring * 16; i < (ring + 1) * 16; ++i) sum += stage->asked[i].ToVector().Magnitude();
            rings.push_back(sum / 16.0f);
        }
        return rings;
    };
    using ::testing::FloatNear;
    // From 3.4 the ring is tried twice, and the next radius of 2.4 falls under 2.5, which ends the
    // search. From 4.0 the rings are 4, 4 and 3, and 2 is too small. The tolerance of 0.4 makes up
    // for points being moved onto whole cells.
    EXPECT_THAT(radii(3.4f), ElementsAre(FloatNear(3.4f, 0.4f), FloatNear(3.4f, 0.4f)));
    EXPECT_THAT(radii(4.0f), ElementsAre(FloatNear(4.0f, 0.4f), FloatNear(4.0f, 0.4f), FloatNear(3.0f, 0.4f)));
}

TEST_F(QueryTest, SearchPointsKeepTheGroundCellsInTheirOrder) {
    GameManager::SearchPointsSet melee = PointsSet(4);
    // The stage's ground ends at x = 10: the point to the right of (10, 0) is off the ground.
    std::vector<platform::Vector3>* points = manager->GetAISearchPointsForMelee({10, 0, 0}, 1.0f, melee, Stage());
    ASSERT_NE(points, nullptr);
    // Three of the four points remain, so the answer is the array of size three at index 2. The
    // result points into the caller's set and lives only as long as that set does.
    EXPECT_EQ(points, &melee[2]);
    EXPECT_THAT(*points, ElementsAre(platform::Vector3(9, 0, 0), platform::Vector3(10, -1, 0), platform::Vector3(10, 1, 0)));
    // No ground near the point and no stage at all both give null, never an empty array, so
    // callers test the pointer.
    EXPECT_EQ(manager->GetAISearchPointsForMelee({30, 0, 0}, 1.0f, melee, Stage()), nullptr);
    EXPECT_EQ(manager->GetAISearchPointsForMelee({0, 0, 0}, 1.0f, melee, nullptr), nullptr);

    GameManager::SearchPointsSet ranged = PointsSet(GameManager::AI_RANGE_SEARCH_DETAILS);
    points = manager->GetAISearchPointsForRanged({0, 0, 0}, 3.0f, ranged, Stage(), false);
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->size(), 16u) << "the whole ring stands on ground";
}

TEST_F(QueryTest, RangedSearchPointsAvoidingBlockedCellsSkipOccupiedGround) {
    // A 7 x 7 building covers every cell of the ring at radius 3 around its centre.
    Building(Team::Player, {0, 0}, 1, 7);
    GameManager::SearchPointsSet ranged = PointsSet(GameManager::AI_RANGE_SEARCH_DETAILS);
    std::vector<platform::Vector3>* points = manager->GetAISearchPointsForRanged({0, 0, 0}, 3.0f, ranged, Stage(), false);
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->size(), 16u) << "occupied ground is still ground";
    // The last argument asks for cells that are free as well as ground. Rings 3 and 3 lie wholly
    // under the building, and a ring of 2 would be below the limit, so no array is left to return.
    EXPECT_EQ(manager->GetAISearchPointsForRanged({0, 0, 0}, 3.0f, ranged, Stage(), true), nullptr);
    points = manager->GetAISearchPointsForRanged({0, 0, 0}, 4.0f, ranged, Stage(), true);
    ASSERT_NE(points, nullptr) << "the ring at 4 reaches past the building";
    // Part of the ring at 4 can still fall under the building towards its corners, so the test
    // checks each returned point instead of expecting all 16.
    for (const platform::Vector3& point : *points) {
        EXPECT_TRUE(manager->CanStandAt(IGameStage::GetGridPoint(point.x, point.y, 1))) << point.x << ", " << point.y;
    }
}

TEST_F(QueryTest, FindBuildingsCoversASquareOfHalfTheRangeRoundedDown) {
    const auto found = [&](int range) {
        GameManager::RefList<GameBuilding> buildings;
        manager->FindBuildings({0, 0}, range, Team::Player, buildings);
        return buildings.size();
    };
    for (int x = -2; x <= 2; ++x) {
        for (int y = -2; y <= 2; ++y) Building(Team::Player, {static_cast<float>(x), static_cast<float>(y)});
    }
    // Stands on the same cell as a player's building. The count of 9 shows that it neither counts
    // itself nor hides the building it shares the cell with.
    Building(Team::Monster, {0, 0});
    // Half of 3 rounds down to 1, which gives 3 x 3 cells; 4 gives 2 and 5 x 5; 1 gives 0 and the
    // centre cell alone. For -1, integer division would also give 0, yet a negative range must
    // find nothing.
    EXPECT_EQ(found(3), 9u);
    EXPECT_EQ(found(4), 25u);
    EXPECT_EQ(found(1), 1u);
    EXPECT_EQ(found(-1), 0u);
}

TEST_F(QueryTest, TheBuildingOnALineIsTheNearestCrossedOne) {
    TestBuilding* near = Building(Team::Monster, {2, 0});
    TestBuilding* far = Building(Team::Monster, {4, 0});
    Building(Team::Monster, {3, 3});
    EXPECT_EQ(manager->FindBuildingOnLine({0, 0}, {0, 0}, {5, 0}, Team::Monster, nullptr), near);
    // The last argument is left out of the search, so passing the previous result gives the next
    // building along the line. The one at (3, 3) is never crossed.
    EXPECT_EQ(manager->FindBuildingOnLine({0, 0}, {0, 0}, {5, 0}, Team::Monster, near), far);
    EXPECT_EQ(manager->FindBuildingOnLine({0, 0}, {0, 0}, {5, 0}, Team::Player, nullptr), nullptr);
}

TEST_F(QueryTest, MagicsAreFoundByIdAndCellUnlessFormless) {
    TestMagic* big = Magic(Team::Monster, {2, 2}, "mg_big");
    big->gridSize = 2;
    // A magic of size 2 has its centre between cells, so after the size is set it moves to (2.5,
    // 2.5) and covers cells 2 to 3 on both axes.
    MoveTo(*big, {2.5f, 2.5f});
    TestMagic* formless = Magic(Team::Player, {0, 0}, "mg_cloud");
    formless->isFormless = true;
    formless->itemId = "it_cloud";
    EXPECT_EQ(manager->FindMagic({3, 3}, false), big);
    EXPECT_EQ(manager->FindMagic({3, 3}, "mg_other", false), nullptr);
    EXPECT_EQ(manager->FindMagic({0, 0}, false), nullptr) << "formless";
    big->SetTargetExcepted(true);
    EXPECT_EQ(manager->FindMagic({3, 3}, true), big) << "the target flag filters no magic";
    EXPECT_EQ(manager->FindMagic({3, 3}, "mg_big", true), big);
    GameManager::RefList<IGameMagic> magics;
    // Being formless takes a magic out of the search by cell only. It is still found by id and
    // still counted among all magics, whatever its team.
    EXPECT_THAT(manager->FindMagics("mg_cloud", magics), ElementsAre(formless));
    EXPECT_EQ(manager->FindAllMagics(magics).size(), 2u);
    const std::set<std::string> ids = manager->GetMagicMap();
    EXPECT_TRUE(ids.contains("mg_big") && ids.contains("mg_cloud") && ids.contains("it_cloud"));
    EXPECT_FALSE(GameManager::ContainPoint(*big, {4, 2}));
    EXPECT_TRUE(GameManager::ContainPoint(*big, {2, 3}));
}

TEST_F(QueryTest, ConnectedGroundsSpreadThroughStandableNeighboursBreadthFirst) {
    std::vector<OrvAsset::Point> cells;
    // These six buildings close in the pair (0, 0) and (0, 1). The diagonal cells (1, -1) and (-1,
    // -1) stay open, so the result also shows that the spread does not go diagonally.
    for (const OrvAsset::Point wall : {OrvAsset::Point(1, 0), {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {0, 2}}) {
        Building(Team::Player, wall.ToVector());
    }
    EXPECT_THAT(manager->GetConnectedGrounds({0, 0}, cells), ElementsAre(OrvAsset::Point(0, 0), OrvAsset::Point(0, 1)));
    Building(Team::Player, {0, 1});
    EXPECT_THAT(manager->GetConnectedGrounds({0, 0}, cells), ElementsAre(OrvAsset::Point(0, 0))) << "isolated";
    // The ground has 21 x 11 = 231 cells. Seven are occupied, and the enclosed cell (0, 0) cannot
    // be reached from here, which leaves 223.
    EXPECT_THAT(manager->GetConnectedGrounds({9, 4}, cells).size(), 21u * 11u - 8u);
}

TEST_F(QueryTest, SortByTargetModePutsMatchesFirstThenTheNearest) {
    TestUnit* far = Monster("mo_crawler", {5, 0});
    TestUnit* near = Monster("mo_crawler", {1, 0});
    TestUnit* middle = Monster("mo_crawler", {3, 0});
    for (TestUnit* unit : {far, near, middle}) {
        // An equal range of 3.0 for all three keeps any of them from matching Melee, so the first
        // sort can go by distance alone.
        unit->baseProperty.range = 300;
        unit->RecalculateProperty();
    }
    list = {far, near, middle};
    manager->SortByTargetMode({0, 0}, Mode::Melee, list);
    EXPECT_THAT(list, ElementsAre(near, middle, far)) << "none matches: by distance";
    middle->baseProperty.range = 50;
    middle->OriginalAtt = 0;  // kept below the battle's minimum range only without an attack
    middle->RecalculateProperty();
    // The list comes in sorted by distance, and the match moves ahead of the nearer unit. The
    // others keep their order by distance.
    manager->SortByTargetMode({0, 0}, Mode::Melee, list);
    EXPECT_THAT(list, ElementsAre(middle, near, far));
    list = {far, GameManager::EntityList::value_type(), near};
    manager->SortByDistance({0, 0}, list);
    EXPECT_EQ(list[0], near);
    EXPECT_EQ(list[1], far);
    EXPECT_EQ(list[2], nullptr) << "a missing entity sorts last";
}

TEST_F(QueryTest, FilteringKeepsTheEntitiesInsideTheField) {
    TestUnit* inside = Monster("mo_crawler", {1, 1});
    TestUnit* onEdge = Monster("mo_crawler", {3, 1});
    list = {inside, onEdge};
    EXPECT_THAT(GameManager::Filtering(platform::Rect(0, 0, 3, 3), list), ElementsAre(inside));
    // Filled again so that the second call starts with both units, whatever the first call left in
    // the list. The unit passed there has no field set, so nothing is filtered out.
    list = {inside, onEdge};
    EXPECT_EQ(GameManager::Filtering<GameEntity>(inside, list).size(), 2u) << "not field-limited";
}

TEST_F(QueryTest, TheDenseGroupIsAroundAPickedCandidate) {
    Monster("mo_crawler", {-8, 0});
    Monster("mo_crawler", {4, 0});
    Monster("mo_crawler", {4.5f, 0});
    Monster("mo_crawler", {5, 0});
    // The pick among the candidates is not fixed, so each possible centre is accepted. A centre is
    // the mean of its group: 4 and 4.5 give 4.25, and all three give 4.5. The unit at 5 is exactly
    // 1 away from the one at 4 and does not belong to its group.
    const platform::Vector2 centre = manager->FindDenseGroupPosition(Team::Monster, 1.0f, nullptr, list);
    // Each member denser than those before is a candidate: the lone one, then two and three together.
    EXPECT_TRUE(centre == platform::Vector2(-8, 0) || centre == platform::Vector2(4.25f, 0) ||
                centre == platform::Vector2(4.5f, 0))
        << centre.x;
    EXPECT_EQ(manager->FindDenseGroupPosition(Team::Player, 1.0f, nullptr, list), platform::Vector2());
}

TEST_F(QueryTest, ABulletPositionOutsideTheFieldIsClampedOntoIt) {
    manager->FieldRange = platform::Rect(-10, -5, 20, 10);
    platform::Vector2 clamped;
    EXPECT_FALSE(manager->IsInBulletRange({-12, 7}, clamped));
    // Each axis is clamped for itself. The output is also written when the point is inside, and
    // then it equals the input.
    EXPECT_EQ(clamped, platform::Vector2(-10, 5));
    EXPECT_TRUE(manager->IsInBulletRange({10, -5}, clamped)) << "edges included";
    EXPECT_EQ(clamped, platform::Vector2(10, -5));
}

TEST_F(QueryTest, SharedHitSetsAreReusedOnceNoHolderIsLeft) {
    TestUnit* unit = Monster("mo_crawler", {0, 0});
    std::shared_ptr<GameSharedHitEntitySet> first = manager->GetSharedHitEntitySet();
    // Registers one holder. The test keeps its own shared_ptr throughout, so reuse depends on the
    // count kept by Assign and Release and not on who still owns a pointer.
    first->Assign(1);
    EXPECT_TRUE(first->Check(unit));
    EXPECT_FALSE(first->Check(unit));
    EXPECT_NE(manager->GetSharedHitEntitySet(), first) << "held";
    first->Release(1);
    std::shared_ptr<GameSharedHitEntitySet> again = manager->GetSharedHitEntitySet();
    EXPECT_EQ(again, first);
    // The same unit was already noted in this set before the release, so a first hit here proves
    // that the notes were cleared.
    EXPECT_TRUE(again->Check(unit)) << "a reused set starts without hits";
}
