#include "battle/manager/EntityFixture.h"
#include "battle/manager/GameManagerTestAccess.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "battle/entities/GameBullet.h"
#include "battle/manager/IGamePlayerAnimator.h"
#include "masterdata/MasterData.h"
#include "playerdata/AchievementType.h"

using ::testing::ElementsAre;
using Team = GameEntity::TeamType;
using Access = GameManagerTestAccess;

namespace {

class RegistryTest : public EntityTest {
protected:
    // The base set-up comes first because the stage used below is reached through the fixture. The
    // raw pointer has to be taken before the service is moved away, and it stays usable only while
    // PlayerDataServices holds that service.
    void SetUp() override {
        EntityTest::SetUp();
        auto service = std::make_unique<RecordingGameService>();
        games = service.get();
        PlayerDataServices::SetGameService(std::move(service));
        Stage()->recordEntityEvents = true;
    }
    RecordingGameService* games = nullptr;
};

} // namespace

TEST_F(RegistryTest, IdsRunInSequenceAndWrapAfterTheLastOne) {
    TestUnit* first = Monster("mo_crawler", {0, 0});
    EXPECT_EQ(first->EntityId, 0);
    // The id 2147483646 is one below the largest 32-bit int. Once it is handed out the sequence
    // stands at 0 again, so 2147483647 is not given and the counter never overflows.
    Access::SetEntityIdSequence(*manager, 2147483646);
    TestUnit* last = Monster("mo_crawler", {1, 0});
    EXPECT_EQ(last->EntityId, 2147483646);
    EXPECT_EQ(Access::EntityIdSequence(*manager), 0);
    EXPECT_EQ(manager->GetEntity(2147483646), last);
    EXPECT_THAT(Stage()->entityEvents, ElementsAre("create 0", "create 2147483646"));
}

TEST_F(RegistryTest, OnlyABattleBossAmongBossesCountsAsAMonster) {
    // The two bosses take different paths: the guardian stays out of the monster list and cannot
    // be aimed at, while the queen counts as an ordinary enemy. That is why the enemy count is 1
    // and not 2.
    TestUnit* guardian = Monster("mo_guardian", {0, 0});
    TestUnit* queen = Monster("mo_queen", {2, 0});
    EXPECT_FALSE(Access::InMonsterUnits(*manager, guardian->EntityId));
    EXPECT_TRUE(guardian->IsTargetExcepted) << "nothing aims at a boss playing its own part";
    EXPECT_TRUE(Access::InMonsterUnits(*manager, queen->EntityId));
    EXPECT_EQ(manager->EnemyUnitCount(), 1);
    EXPECT_EQ(manager->GetEntity(guardian->EntityId), guardian) << "it is still registered";
}

TEST_F(RegistryTest, AnInvalidEntityLeavesTheListsInTheNextPassAndIsResetForReuse) {
    TestUnit* unit = Monster("mo_crawler", {0, 0});
    // Saved now because the pass resets the unit's own id to -1, and the lookups below still need
    // the old one.
    const int id = unit->EntityId;
    int invalidated = 0;
    auto subscription = manager->OnEntityInvalidated().Subscribe([&](GameEntity&) { ++invalidated; });
    unit->Deactivate();
    // Subscribers are told inside Deactivate, before any pass runs, so a handler still sees the
    // entity with its id and team.
    EXPECT_EQ(invalidated, 1);
    EXPECT_FALSE(Access::InMonsterUnits(*manager, id));
    EXPECT_EQ(manager->GetEntity(id), unit) << "the id map keeps it until the frame loop's pass";
    Sweep();
    EXPECT_EQ(manager->GetEntity(id), nullptr);
    // The collider has a lookup of its own, which must be cleared together with the id map.
    // Otherwise a physics hit could still lead to an entity that is back in its pool.
    EXPECT_EQ(manager->GetEntity(unit->targetCollider.Get()), nullptr);
    EXPECT_EQ(unit->EntityId, -1);
    EXPECT_EQ(unit->Team, Team::None);
    EXPECT_FALSE(unit->IsUsing()) << "back in its pool";
    EXPECT_THAT(Stage()->entityEvents, ElementsAre("create 0", "invalidated 0"));
}

TEST_F(RegistryTest, EntitiesAddedAfterAPassThatDroppedOthersComeLastInTheWalk) {
    TestUnit* a = Monster("mo_crawler", {0, 0});
    TestUnit* b = Monster("mo_crawler", {1, 0});
    TestUnit* c = Monster("mo_crawler", {2, 0});
    b->Deactivate();
    // This pass leaves a gap between a and c. If d were put into that gap, the walk would give it
    // before c and no longer follow the order of creation.
    Sweep();
    TestUnit* d = Monster("mo_crawler", {3, 0});
    a->Deactivate();
    Sweep();
    TestUnit* e = Monster("mo_crawler", {4, 0});
    std::vector<GameEntity*> walked;
    manager->ForEachEntity([&](GameEntity& entity) { walked.push_back(&entity); });
    EXPECT_THAT(walked, ElementsAre(c, d, e));
    EXPECT_EQ(Access::EntityCount(*manager), 3u);
}

TEST_F(RegistryTest, TheLandersInvalidationEndsTheCoreOnlyWhereTheCoreIsTheLander) {
    const struct {
        MasterStageType stage;
        bool live;
    } cases[] = {{MasterStageType::Protection, false},
                 {MasterStageType::Landmark, true},
                 {MasterStageType::LandmarkBoss, true},
                 {MasterStageType::Spaceship, true}};
    // Only under Protection does losing the lander end the battle by itself. The other three stage
    // types keep IsLive set although the player's core points to the same building.
    for (const auto& c : cases) {
        manager->StageType = c.stage;
        manager->IsLive = true;
        TestBuilding* lander = Building(Team::Player, {0, 0}, 1, 1, "bd_lander");
        player->core = lander;
        EXPECT_EQ(manager->GetBuildingCount("bd_lander", 1), 1);
        lander->Deactivate();
        EXPECT_EQ(manager->IsLive, c.live) << static_cast<int>(c.stage);
        // The count by id and level drops at once, while the list on the next line keeps the
        // building until the pass. Code that runs in between must not expect the two to agree.
        EXPECT_EQ(manager->GetBuildingCount("bd_lander", 1), 0);
        EXPECT_TRUE(Access::InPlayerBuildings(*manager, lander->EntityId)) << "listed until the next pass";
        // The player is not told about the lander's invalidation as it would be for an ordinary
        // building.
        EXPECT_EQ(player->invalidatedBuildings, 0);
        // The next case plays on: a lost core would end the battle at the frame's end condition.
        manager->IsLive = true;
        // Clears the dead lander out of the lists, so that the next case starts with a count of
        // exactly 1.
        Sweep();
        Step();
    }
}

TEST_F(RegistryTest, TheLandersDeathEndsTheCoreWithoutDebrisOrALoss) {
    TestBuilding* lander = Building(Team::Player, {0, 0}, 1, 1, "bd_lander");
    player->core = lander;
    // Unlike an ordinary player's building, the core leaves no debris, does not count as a loss
    // and is not reported to the player as a died building. Its death goes to the camera and the
    // effects instead, once each.
    lander->Die(false);
    EXPECT_FALSE(manager->IsLive);
    EXPECT_THAT(Calls("camera.OnDiePlayer"), ElementsAre("camera.OnDiePlayer"));
    EXPECT_THAT(Calls("effector.OnDiePlayer"), ElementsAre("effector.OnDiePlayer"));
    EXPECT_EQ(manager->DestroyedAllyBuildingCount, 0);
    EXPECT_EQ(Access::DebrisCount(*manager), 0u);
    EXPECT_EQ(player->diedBuildings, 0);
}

// A blueprint counts neither as debris nor as a loss, while a building marked without debris still
// counts as lost. The player hears of all three deaths, because the refund does not depend on
// either flag.
TEST_F(RegistryTest, ADestroyedBuildingLeavesDebrisUnlessABlueprintOrMarkedWithout) {
    const struct {
        bool blueprint;
        bool noDebris;
        size_t debris;
        int lost;
    } cases[] = {{false, false, 1, 1}, {true, false, 0, 0}, {false, true, 0, 1}};
    for (const auto& c : cases) {
        // The manager lives through all the cases and its counters keep growing, so each case
        // compares against the values from just before it.
        const size_t debrisBefore = Access::DebrisCount(*manager);
        const int lostBefore = manager->DestroyedAllyBuildingCount;
        TestBuilding* building = Building(Team::Player, {3, 2}, 1, 1, "bd_test", c.blueprint);
        building->noDebris = c.noDebris;
        building->Die(false);
        EXPECT_EQ(Access::DebrisCount(*manager) - debrisBefore, c.debris) << c.blueprint << c.noDebris;
        EXPECT_EQ(manager->DestroyedAllyBuildingCount - lostBefore, c.lost) << c.blueprint << c.noDebris;
        EXPECT_EQ(manager->IsBuildBlocked({3, 2}), c.debris == 1);
        // All cases build on the same cell. The block left by the first one's debris would
        // otherwise still be there when the next case checks the cell.
        manager->ClearBuildBlocked({3, 2});
    }
    EXPECT_EQ(player->diedBuildings, 3) << "every one is refunded";
}

TEST_F(RegistryTest, DebrisBlocksItsCellForExactlyItsDuration) {
    RecordingUIManager::debrisGauges = true;
    // Set before the building dies, because the debris takes its duration at that moment, as the
    // gauge's first refresh with 10 of 10 shows.
    player->debrisDuration = 10.0f;
    TestBuilding* building = Building(Team::Player, {2, 1});
    building->Die(false);
    EXPECT_TRUE(manager->IsBuildBlocked({2, 1}));
    EXPECT_FALSE(manager->CanBuildAt({2, 1}));
    EXPECT_THAT(Calls("gauge."), ElementsAre("gauge.Refresh 10 10"));
    // Nineteen steps of 0.5 make 9.5 seconds, and one more reaches 10 exactly. Half a second is
    // exact in binary floating point, so no rounding error can move the end by a step.
    Step(19, 0.5f);
    EXPECT_TRUE(manager->IsBuildBlocked({2, 1})) << "0.5 s left";
    Step(1, 0.5f);
    EXPECT_FALSE(manager->IsBuildBlocked({2, 1}));
    EXPECT_EQ(Access::DebrisCount(*manager), 0u);
    EXPECT_EQ(Calls("gauge.").back(), "gauge.Deactivate");
}

TEST_F(RegistryTest, TheBuilderAchievementComesOnceWithThe25thCompletedFirstLevelBuilding) {
    // The x values run from -5 to 4 and repeat, so later buildings share cells with earlier ones.
    // The achievement counts completions and does not care about the cells.
    for (int i = 0; i < 24; ++i) Building(Team::Player, {static_cast<float>(i % 10 - 5), 0}, 1);
    // An upgraded building must not count, or the achievement would come one building too early.
    Building(Team::Player, {0, 2}, 2);
    EXPECT_TRUE(games->unlocked.empty()) << "24 first-level buildings and one upgrade";
    Building(Team::Player, {0, 3}, 1);
    Building(Team::Player, {0, 4}, 1);
    EXPECT_THAT(games->unlocked, ElementsAre(AchievementType::ac_builder));
    // 24 and the two last ones make 26; the building of level 2 is missing from the sum. The list
    // of used buildings names an id once, however many were built.
    EXPECT_EQ(Access::BuildComplete(*manager), 26);
    EXPECT_THAT(Access::UsedBuildings(*manager), ElementsAre("bd_test"));
}

TEST_F(RegistryTest, KilledMonstersCountByKindAndDropTheirResource) {
    RecordingEffector::resourcePerMark = 5;
    // One monster of each kind dies first, then a suicide and one without resource. The first four
    // each drop a mark worth 5, which gives the player 20.
    Monster("mo_crawler", {0, 0})->Die(false);
    Monster("mo_brute", {1, 0})->Die(false);
    Monster("mo_swarmling", {2, 0})->Die(false);
    Monster("mo_queen", {3, 0})->Die(false);
    // The argument marks the death as a suicide: it plays the death effect but adds no kill and
    // drops nothing.
    Monster("mo_crawler", {4, 0})->Die(true);
    TestUnit* empty = Monster("mo_crawler", {5, 0});
    // This monster counts as a small kill, which makes two with the first crawler, but it drops no
    // resource and shows no resource effect.
    empty->IsResourceEmpty = true;
    empty->Die(false);
    EXPECT_EQ(manager->KillSmallUnitCount, 2);
    EXPECT_EQ(manager->KillLargeUnitCount, 1);
    EXPECT_EQ(manager->KillHerdUnitCount, 1);
    EXPECT_EQ(manager->TotalKillUnitCount(), 4) << "bosses and suicides count nowhere";
    EXPECT_THAT(Calls("effector.Play"),
                ElementsAre("effector.Play ingame_resource_boom_small (0, 0)", "effector.PlayResourceMark 1 False False (0, 0)",
                            "effector.Play ingame_dead_unit (0, 0)",
                            "effector.Play ingame_resource_boom_large (1, 0)", "effector.PlayResourceMark 2 False False (1, 0)",
                            "effector.Play ingame_dead_unit (1, 0)",
                            "effector.Play ingame_resource_boom_small (2, 0)", "effector.PlayResourceMark 4 False False (2, 0)",
                            "effector.Play ingame_dead_unit (2, 0)", "effector.PlayResourceMark 3 False False (3, 0)",
                            "effector.Play ingame_dead_unit (4, 0)", "effector.Play ingame_dead_unit (5, 0)"));
    EXPECT_EQ(player->resource, 20);
}

TEST_F(RegistryTest, TheFifthFusedKillUnlocksTheFusionAchievementOnce) {
    for (int i = 0; i < 6; ++i) {
        TestUnit* unit = Monster("mo_crawler", {static_cast<float>(i), 0});
        unit->IsFusion = true;
        unit->Die(false);
        // The index starts at 0, so the fifth kill is i = 4. The size stays at 1 for the sixth,
        // which shows that the unlock is not sent again.
        EXPECT_EQ(games->unlocked.size(), i < 4 ? 0u : 1u) << i;
    }
    EXPECT_EQ(manager->KillFusionUnitCount, 6);
    // Fused monsters have a counter of their own and are not counted a second time by size.
    EXPECT_EQ(manager->KillSmallUnitCount, 0);
}

TEST_F(RegistryTest, StrongholdMonstersPayTheirGoldAndWallsCountWhenDestroyed) {
    manager->GameMode = MasterGameModeType::StrongholdDefense;
    TestUnit* unit = Monster("mo_crawler", {0, 0});
    unit->Gold = 7;
    unit->Die(false);
    ASSERT_EQ(player->bonusRewards.size(), 1u);
    EXPECT_EQ(player->bonusRewards[0], ElementInfo(MasterElementType::Gold, 7));
    EXPECT_THAT(Calls("effector.PlayGoldMark"), ElementsAre("effector.PlayGoldMark 7 (0, 0)"));

    // The wall belongs to no team, so it is recognised by its neutral building type. The extra
    // object attached to it is collected when the wall dies.
    TestBuilding* wall = Building(Team::None, {3, 3});
    wall->neutralBuildingType = MasterNeutralBuildingType::RockWall;
    wall->WallExtraObject = platform::GameObject::Create("extra")->AddComponent<TestWallExtra>();
    wall->Die(false);
    EXPECT_EQ(manager->DestroyedWallCount, 1);
    EXPECT_EQ(TestWallExtra::collected, 1);
}

TEST_F(RegistryTest, BulletSlowDownIsClampedAndAnEqualValueChangesNoBullet) {
    TestBuilding* tower = Building(Team::Player, {0, 0});
    TestUnit* monster = Monster("mo_crawler", {4, 0});
    GameBullet* ours = manager->FireBullet("bt_test", tower, nullptr, nullptr, platform::Vector2(4, 0), false);
    GameBullet* theirs = manager->FireBullet("bt_test", monster, nullptr, nullptr, platform::Vector2(0, 0), false);
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(theirs, nullptr);
    // The value is limited to the range from 0 to 1, so 1.7 is stored as 1. Only bullets fired
    // from the player's side change, which the monster's bullet confirms.
    manager->SetPlayerBulletSlowDown(1.7f);
    EXPECT_EQ(manager->PlayerBulletSlowDown, 1.0f);
    EXPECT_EQ(ours->SlowDown, 1.0f);
    EXPECT_EQ(theirs->SlowDown, 0.0f);
    // Written by hand as a marker. If the setter wrote to the bullets again for an equal value,
    // the 0.3 would turn back into 1.
    ours->SlowDown = 0.3f;
    manager->SetPlayerBulletSlowDown(1.0f);
    EXPECT_EQ(ours->SlowDown, 0.3f) << "no change, no bullet touched";
    manager->SetMonsterBulletSlowDown(-2.0f);
    EXPECT_EQ(manager->MonsterBulletSlowDown, 0.0f);
    // Slowing down is not only sent to bullets in flight. A bullet fired later takes the stored
    // value, so the setter has to keep it in the manager as well.
    GameBullet* later = manager->FireBullet("bt_test", tower, nullptr, nullptr, platform::Vector2(4, 0), false);
    EXPECT_EQ(later->SlowDown, 1.0f) << "a new bullet reads the stored value";
}

TEST_F(RegistryTest, BulletIdsRunInFiringOrderAndLeaveWithTheNextPass) {
    const GameAttackInfo record = GameAttackInfo::Without(Team::Monster, {0, 0}, {0, 0}, MasterAttackType::Physics, 1, 0);
    GameBullet* a = manager->FireBullet("bt_test", record, platform::Vector2(1, 0), false);
    GameBullet* b = manager->FireBullet("bt_test", record, platform::Vector2(1, 0), false);
    EXPECT_EQ(a->BulletId, 0);
    EXPECT_EQ(b->BulletId, 1);
    a->Remove();
    Sweep();
    // The bullet object is still readable after the pass because it went back to its pool and was
    // not destroyed. Its id is reset there, just as for entities.
    EXPECT_EQ(a->BulletId, -1);
    EXPECT_FALSE(a->IsUsing());
    std::vector<int> live;
    manager->ForEachBullet([&](GameBullet& bullet) { live.push_back(bullet.BulletId); });
    EXPECT_THAT(live, ElementsAre(1));
}

// The bullet walk keeps a list's order and reach: a bullet fired during another's step steps in the same
// pass, unless the one firing it was the last then; removed bullets leave, wherever they stood.
TEST_F(RegistryTest, BulletsStepInFiringOrderAndOneFiredDuringTheLastStepWaitsForTheNextPass) {
    const GameAttackInfo record = GameAttackInfo::Without(Team::Monster, {0, 0}, {0, 0}, MasterAttackType::Physics, 1, 0);
    const auto fire = [&] { return manager->FireBullet("bt_test", record, platform::Vector2(1, 0), false); };
    // One pass both steps the bullets by 0.1 and drops the removed ones, so a bullet's time tells
    // how many passes it has taken part in.
    const auto pass = [&] { Access::ProcessComponents(*manager, 0.1f); };
    // The bullet's step fires one more bullet, once.
    const auto firesDuringItsStep = [&](GameBullet& bullet, GameBullet*& fired) {
        return bullet.OnBulletRefresh().Subscribe([&](GameBullet&) {
            // The refresh event comes with every step, and both watched bullets live through later
            // passes. Without this guard they would fire again each time and upset the ids listed
            // at the end.
            if (fired == nullptr) fired = fire();
        });
    };
    std::vector<GameBullet*> first;
    for (int i = 0; i < 10; ++i) first.push_back(fire());
    // One bullet is taken from the middle and one from the very end, so that both kinds of gap are
    // closed before the order is tested.
    first[3]->Remove();
    first[9]->Remove();
    pass();

    // The subscribed bullet is followed by another one, so it is not the last in the walk. The
    // bullet it fires is appended behind that one and is still reached in the same pass, giving it
    // a time of 0.1.
    GameBullet* before = fire();
    GameBullet* after = fire();
    GameBullet* firedMidway = nullptr;
    platform::Subscription midway = firesDuringItsStep(*before, firedMidway);
    pass();
    ASSERT_NE(firedMidway, nullptr);
    EXPECT_EQ(after->Time(), 0.1f);
    EXPECT_EQ(firedMidway->Time(), 0.1f) << "fired during a step that was not the last";

    GameBullet* last = fire();
    GameBullet* firedLast = nullptr;
    platform::Subscription atEnd = firesDuringItsStep(*last, firedLast);
    pass();
    ASSERT_NE(firedLast, nullptr);
    EXPECT_EQ(last->Time(), 0.1f);
    // The walk was already at its last bullet when this one was appended, so it was not stepped
    // and its time is still 0. The following pass brings it to 0.1.
    EXPECT_EQ(firedLast->Time(), 0.0f) << "fired during the last step: waits for the next pass";
    pass();
    EXPECT_EQ(firedLast->Time(), 0.1f);

    std::vector<int> ids;
    manager->ForEachBullet([&](GameBullet& bullet) { ids.push_back(bullet.BulletId); });
    // Ids 3 and 9 are missing because those bullets were removed, and their numbers are not given
    // out again. The two fired during a step are 12 and 14.
    EXPECT_THAT(ids, ElementsAre(0, 1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14));
}

TEST_F(RegistryTest, RemovedBulletsLeaveTheWalkAndTheRestKeepTheirOrder) {
    const GameAttackInfo record = GameAttackInfo::Without(Team::Monster, {0, 0}, {0, 0}, MasterAttackType::Physics, 1, 0);
    // One, the last, a run, every other one, all: few enough to leave gaps and enough to close them up.
    const std::vector<std::vector<int>> removals = {{0}, {15}, {3, 4, 5, 6, 7}, {0, 2, 4, 6, 8, 10, 12, 14}, {}};
    // Taken by value because an empty entry means all bullets and is filled in below.
    for (std::vector<int> removed : removals) {
        // Clears what the previous round left. Removing bullets inside the walk works because
        // Remove only marks them and they leave with the pass after it.
        manager->ForEachBullet([](GameBullet& bullet) { bullet.Remove(); });
        Sweep();
        std::vector<GameBullet*> fired;
        for (int i = 0; i < 16; ++i) fired.push_back(manager->FireBullet("bt_test", record, platform::Vector2(1, 0), false));
        if (removed.empty()) {
            for (int i = 0; i < 16; ++i) removed.push_back(i);
        }
        for (int i : removed) fired[static_cast<size_t>(i)]->Remove();
        Sweep();
        // This has to be checked before the next bullet is fired, since that one may reuse a
        // pooled object and give it a new id.
        for (int i : removed) EXPECT_EQ(fired[static_cast<size_t>(i)]->BulletId, -1);
        // Fired right after the pass that closed the gaps, so it must end up behind all survivors
        // and not in a place that has become free.
        GameBullet* later = manager->FireBullet("bt_test", record, platform::Vector2(1, 0), false);
        Sweep();
        std::vector<GameBullet*> expected;
        for (int i = 0; i < 16; ++i) {
            if (std::find(removed.begin(), removed.end(), i) == removed.end()) expected.push_back(fired[static_cast<size_t>(i)]);
        }
        expected.push_back(later);
        std::vector<GameBullet*> walked;
        manager->ForEachBullet([&](GameBullet& bullet) { walked.push_back(&bullet); });
        EXPECT_EQ(walked, expected) << removed.size() << " removed";
    }
}

TEST_F(RegistryTest, TheClearingBlastFiresItsBulletsRoundFromUp) {
    auto* animator = platform::GameObject::Create("Clear")->AddComponent<IGamePlayerAnimator>();
    animator->boomBulletCount = 7;
    animator->boomBulletAngle = 0.0f;
    // With no duration the blast needs no frames, and the bullets can be read directly after the
    // call.
    animator->boomCurve.duration = 0.0f;
    manager->ClearBoom(*animator, {1, 1, 0});
    std::vector<int> degrees;
    manager->ForEachBullet([&](GameBullet& bullet) {
        const platform::Vector2 d = bullet.TargetPosition() - platform::Vector2(1, 1);
        // Counter-clockwise from up.
        const float angle = std::atan2(-d.x, d.y) * 57.29578f;
        degrees.push_back(static_cast<int>(std::lround(angle < 0 ? angle + 360.0f : angle)));
        EXPECT_EQ(bullet.GetGameObject().Name(), "bt_game_clear(Clone)");
    });
    // A seventh of a circle is about 51.43 degrees. Twice that is 102.86, yet 102 is expected, and
    // 308 instead of 309 for the last: each multiple is cut to whole degrees on its own. Cutting
    // the step itself to 51 would give 153 for the fourth bullet instead of 154.
    EXPECT_THAT(degrees, ElementsAre(0, 51, 102, 154, 205, 257, 308));
}

TEST_F(RegistryTest, TheClearingBlastKillsMonstersWithinItsRadiusAndSendsBossesOff) {
    auto* animator = platform::GameObject::Create("Clear")->AddComponent<IGamePlayerAnimator>();
    animator->boomCurve = OrvAsset::FromToCurve::DefaultLinear();
    // The radius grows from 0 to 3 within half a second. The unit at 1 and the boss at 2 are
    // inside at the end, and the unit at 5 is never reached.
    animator->boomCurve.from = 0.0f;
    animator->boomCurve.to = 3.0f;
    animator->boomCurve.duration = 0.5f;
    // The clearing looks for the boss by this id. Together with the location info below, this
    // marks the guardian as the stage's own boss.
    Stage()->bossMonsterId = "mo_guardian";
    Stage()->locationSize = 2;
    TestUnit* near = Monster("mo_crawler", {1, 0});
    TestUnit* far = Monster("mo_crawler", {5, 0});
    TestUnit* boss = Monster("mo_guardian", {2, 0});
    boss->LocationInfo = std::make_shared<IGameStage::LocationInfo>();
    boss->LocationInfo->point = {4, 4};
    boss->LocationInfo->type = IGameStage::LocationType::MonsterBoss;
    TestMagic* permanent = Magic(Team::Monster, {0, 1});
    // Both magics stand at distance 1, inside the blast, so only the permanent flag decides which
    // of them survives.
    permanent->isPermanent = true;
    TestMagic* temporary = Magic(Team::Monster, {0, -1});

    manager->ClearBoom(*animator, {0, 0, 0});
    Step(40);
    EXPECT_FALSE(near->IsValid);
    EXPECT_TRUE(far->IsValid);
    EXPECT_FALSE(temporary->IsValid);
    EXPECT_TRUE(permanent->IsValid);
    EXPECT_EQ(manager->KillSmallUnitCount, 1);
    EXPECT_TRUE(boss->IsDirecting) << "a boss is directed off, not killed";
    Step(60);
    EXPECT_FALSE(boss->IsValid) << "deactivated after its directing";
    const platform::Transform* after = manager->Stage->GetTransform().Find("ingame_boss_after_mo_guardian(Clone)");
    ASSERT_NE(after, nullptr);
    // The location starts at cell 4 and is two cells wide, so its centre is at 4 + (2 - 1) / 2 =
    // 4.5 on both axes.
    EXPECT_EQ(after->Position().x, 4.5f);
    EXPECT_EQ(after->Position().y, 4.5f);
}

TEST_F(RegistryTest, AFusionWithoutPartnersStillMakesAFusedMonster) {
    TestUnit* unit = Monster("mo_crawler", {0, 0});
    manager->FusionMonster(unit, 0.0f, "");
    // Set at once, while the unit is still valid: until its directing ends nothing can take it as
    // a target.
    EXPECT_TRUE(unit->IsDirecting);
    EXPECT_TRUE(unit->IsTargetExcepted);
    Step(70);
    EXPECT_FALSE(unit->IsValid);
    GameUnit* fused = nullptr;
    // The fused monster is a new entity, so it has to be looked for. The original has left by now,
    // and its going does not count as a kill.
    manager->ForEachEntity([&](GameEntity& entity) {
        if (entity.IsValid && entity.IsFusion) fused = dynamic_cast<GameUnit*>(&entity);
    });
    ASSERT_NE(fused, nullptr);
    EXPECT_EQ(fused->Id, "mo_crawler");
    EXPECT_EQ(Calls("effector.Play ingame_fusion").size(), 1u);
    EXPECT_EQ(manager->KillSmallUnitCount, 0);
}

TEST_F(RegistryTest, AFusionTakesTheNearestPartnersInRangeAndLetsThemLeaveWithoutAKill) {
    // The bundled settings fuse three monsters: the unit and its two nearest partners.
    ASSERT_EQ(MasterData::GamePlaySetting().MonsterFusionCount(), 3);
    TestUnit* unit = Monster("mo_crawler", {0, 0});
    // Created before the nearer partner, so that picking by order of creation instead of distance
    // would give itself away only through the third unit, which is left out at 2.5.
    TestUnit* second = Monster("mo_crawler", {2, 0});
    TestUnit* first = Monster("mo_swarmling", {1, 0});
    TestUnit* third = Monster("mo_crawler", {0, 2.5f});
    TestUnit* outside = Monster("mo_crawler", {3.5f, 0});
    // The nearest of all at 0.5. It would take the place of a real partner if size were not
    // checked before distance.
    TestUnit* large = Monster("mo_brute", {0.5f, 0});
    // The half second passed here keeps the unit itself longer than its partners, so they are gone
    // after the first 70 steps while it is still there. The last argument becomes the ending of
    // the effect names.
    manager->FusionMonster(unit, 0.5f, "ice");
    EXPECT_TRUE(first->IsDirecting);
    EXPECT_TRUE(second->IsDirecting);
    EXPECT_FALSE(third->IsDirecting) << "only the two nearest";
    EXPECT_FALSE(outside->IsDirecting);
    EXPECT_FALSE(large->IsDirecting) << "large monsters do not fuse";
    EXPECT_EQ(Calls("effector.Play ingame_fusion_clear_ice").size(), 2u);
    Step(70);
    EXPECT_FALSE(first->IsValid);
    EXPECT_FALSE(second->IsValid);
    EXPECT_TRUE(unit->IsValid) << "its directing lasts half a second longer";
    Step(30);
    EXPECT_FALSE(unit->IsValid);
    EXPECT_EQ(Calls("effector.Play ingame_fusion_ice").size(), 1u);
    EXPECT_EQ(manager->TotalKillUnitCount(), 0);
}

TEST_F(RegistryTest, AYoungMonsterIsNeverCheckedForFusion) {
    // The units stand close enough together to fuse and no frame runs, so their age stays at zero.
    // The check is repeated a hundred times so that a choice made only now and then would still
    // show up.
    for (int i = 0; i < 5; ++i) Monster("mo_crawler", {0.3f * static_cast<float>(i), 0});
    for (int i = 0; i < 100; ++i) Access::CheckMonsterFusion(*manager);
    int directed = 0;
    manager->ForEachEntity([&](GameEntity& entity) { directed += entity.IsDirecting ? 1 : 0; });
    EXPECT_EQ(directed, 0) << "younger than the fusion time";
}

TEST_F(RegistryTest, ReleasingCellsSparesTheCellsAnotherEntityTook) {
    // An even size has its centre between cells: (0.5, 0.5) with size 2 covers cells 0 to 1 on
    // both axes, and the grid point is the lowest of them.
    TestBuilding* large = Building(Team::Player, {0.5f, 0.5f}, 1, 2);
    ASSERT_EQ(large->gridPoint, OrvAsset::Point(0, 0));
    for (const OrvAsset::Point cell : {OrvAsset::Point(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
        EXPECT_EQ(Access::Occupant(*manager, cell), large);
    }
    TestBuilding* small = Building(Team::Player, {1, 1});
    EXPECT_EQ(Access::Occupant(*manager, {1, 1}), small) << "taken over";
    // Releasing compares the occupant of each cell with the entity before clearing it. Without
    // that comparison cell (1, 1) would become free while the small building still stands on it.
    manager->ReleaseGridPoint(*large);
    EXPECT_EQ(Access::Occupant(*manager, {0, 0}), nullptr);
    EXPECT_EQ(Access::Occupant(*manager, {1, 0}), nullptr);
    EXPECT_EQ(Access::Occupant(*manager, {1, 1}), small);
    EXPECT_FALSE(manager->CanStandAt({1, 1}));
    EXPECT_TRUE(manager->CanStandAt({0, 0}));
}

TEST_F(RegistryTest, FogViewsComeAtActivationAboveLevelOneAndElseAtCompletion) {
    manager->IsFogOfWarStage = true;
    // At level 3 the view is there as soon as the building is active. It covers a square, since
    // the corner (2, 2) is inside while (3, 0) is not.
    TestBuilding* upgraded = Building(Team::Player, {0, 0}, 3);
    EXPECT_TRUE(upgraded->fogOfWarView);
    EXPECT_EQ(Access::FogCount(*manager, {2, 2}), 1);
    EXPECT_EQ(Access::FogCount(*manager, {3, 0}), 0) << "two cells around the centre";
    TestBuilding* blueprint = Building(Team::Player, {-6, 0}, 1, 1, "bd_test", true);
    EXPECT_FALSE(blueprint->fogOfWarView);
    EXPECT_EQ(Access::FogCount(*manager, {-6, 0}), 0);
    blueprint->IsBluePrint = false;
    // A blueprint has no view until this call. The flag is cleared first, so the building is no
    // longer a blueprint when its completion is handled.
    manager->OnBuildComplete(blueprint);
    EXPECT_EQ(Access::FogCount(*manager, {-6, 0}), 1);

    TestUnit* seen = Monster("mo_crawler", {1, 1});
    // At x = -3 this unit is just outside the first building's view, which ends at -2, and the
    // second building at -6 does not uncover it either.
    TestUnit* hidden = Monster("mo_crawler", {-3, 0});
    EXPECT_TRUE(manager->CheckFogOfWarView(*seen));
    EXPECT_FALSE(manager->CheckFogOfWarView(*hidden));
    upgraded->Deactivate();
    EXPECT_EQ(Access::FogCount(*manager, {2, 2}), 0) << "the view goes with the invalidation";
    // The count was already 0 here and goes to -1. Each removal therefore has to match an earlier
    // addition, or the next view added over these cells would leave them hidden.
    manager->RemoveFogOfWarView(2, 2, 2, 2);
    EXPECT_EQ(Access::FogCount(*manager, {2, 2}), -1) << "counts are not floored";
}

TEST_F(RegistryTest, TheFogRefreshMovesTheViewOfACompletedBuildingThatMoved) {
    manager->IsFogOfWarStage = true;
    TestBuilding* building = Building(Team::Player, {0, 0}, 1);
    TestUnit* unit = Monster("mo_crawler", {2, 3});
    // Moving the building does not touch the fog by itself. The view follows when the refresh runs
    // during the steps below.
    MoveTo(*building, {-5, 0});
    Step(20);
    EXPECT_EQ(building->fogOfWarPoint, OrvAsset::Point(-5, 0));
    // The refresh has to take the view away at the old recorded cell before it records the new
    // one. From -5 the view reaches only to -3, so nothing may remain at the origin.
    EXPECT_EQ(Access::FogCount(*manager, {0, 0}), 0);
    EXPECT_EQ(Access::FogCount(*manager, {-5, 0}), 1);
    EXPECT_EQ(unit->fogOfWarPoint, OrvAsset::Point(2, 3));
}
