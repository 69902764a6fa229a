/*
 * Checks how a battle entity chooses a target, gets a road to it, attacks it and handles its sound
 * and mass, in small scenes of walkers, buildings and walls. Time advances in two ways: a direct
 * ProcessBehaviour call moves one entity's timers by a chosen amount, while EngineTest::Step and
 * StepUntil run the engine, which path searches need because their answers arrive in later steps.
 * Tests that put up walls call Rescan before the search, so that the path grids take in the new
 * colliders. Loops that build a new unit for each case deactivate the old one and call Sweep
 * before the next case starts.
 */
#include "battle/entities/BehaviourFixture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <gtest/gtest.h>

#include "battle/casters/GameSkillCaster.h"
#include "platform/pathfinding/Path.h"
#include "playerdata/UserData.h"
#include "support/EngineTest.h"

namespace {

using Team = GameEntity::TeamType;
using Behaviour = GameEntity::BehaviourType;
using TargetType = GameEntity::BehaviourTargetType;
using testsupport::EngineTest;

// Frame counts below turn into seconds through this value: 90 calls of ProcessBehaviour with it
// make 1.5 s, 300 make 5 s.
constexpr float kFrame = 1.0f / 60.0f;

class EntityBehaviourTest : public BehaviourTest {
protected:
    // A tower-like attacker that cannot move, next to a target in its range.
    // Already attacking it.
    WalkerUnit* Shooter(int delay, const std::function<void(WalkerUnit&)>& authored = {}) {
        TestBuilding* victim = Building(Team::Player, {2.0f, 0.0f});
        WalkerUnit* unit = Walker(Team::Monster, {1.0f, 0.0f}, 0, 100, 10, delay, authored);
        unit->property.delay = delay;  // below the battle's minimum where a case asks for it
        // The target is set and Attack entered by hand, so no search or walk comes before the
        // first shot and the frame counts of the tests start from a known state.
        unit->behaviourTarget = GameEntity::BehaviourTargetInfo::Of(victim);
        unit->ChangeBehaviour(Behaviour::Attack, false);
        return unit;
    }
};


} // namespace

TEST_F(EntityBehaviourTest, AttacksComeOncePerDelayHundredthsOfASecond) {
    // The first shot comes at once, and each later one after delay / 100 seconds. In 90 frames
    // (1.5 s) a delay of 100 gives shots at 0 and 1.0 s, and a delay of 50 gives them at 0, 0.5
    // and 1.0 s. A delay of 0 does not fire without end within a frame: 10 frames give 10 shots.
    struct Case {
        int delay;
        int frames;
        size_t shots;
    } cases[] = {{100, 90, 2}, {50, 90, 3}, {0, 10, 10}};
    for (const Case& c : cases) {
        WalkerUnit* unit = Shooter(c.delay);
        AttackRecorder* attacks = RecordAttacks(*unit);
        for (int i = 0; i < c.frames; ++i) unit->ProcessBehaviour(kFrame);
        EXPECT_EQ(unit->behaviour, Behaviour::Attack) << "delay " << c.delay;
        EXPECT_EQ(attacks->indices.size(), c.shots) << "delay " << c.delay;
        // The victim of this round stays in the scene; that does no harm, as Shooter assigns each
        // new unit its own victim.
        unit->Deactivate();
        Sweep();
    }
}

TEST_F(EntityBehaviourTest, FireIndicesGoInTurnOrAllAtOnce) {
    // With delay 0 each frame is one attack, so the frame count equals the number of attacks and
    // the order of the indices can be read off directly.
    WalkerUnit* sequential = Shooter(0, [](WalkerUnit& unit) {
        unit.animationSet.attackFireIndices = {0, 1, 2};
        unit.animationSet.sequentialAttackFire = true;
    });
    AttackRecorder* inTurn = RecordAttacks(*sequential);
    for (int i = 0; i < 4; ++i) sequential->ProcessBehaviour(kFrame);
    // The fourth attack wraps round to the first index instead of running past the end of the
    // list.
    EXPECT_EQ(inTurn->indices, (std::vector<int>{0, 1, 2, 0}));

    WalkerUnit* volley = Shooter(0, [](WalkerUnit& unit) { unit.animationSet.attackFireIndices = {0, 1, 2}; });
    AttackRecorder* together = RecordAttacks(*volley);
    // Without the sequential flag a single attack reports each index of the list, in list order.
    volley->ProcessBehaviour(kFrame);
    EXPECT_EQ(together->indices, (std::vector<int>{0, 1, 2}));
}

TEST_F(EntityBehaviourTest, ASuicideAttackerDiesEnteringAttackUnlessEasySparesIt) {
    // The attacker is spared just when both conditions hold: the difficulty is Easy and
    // isSuicideAttackOnHard is set. Either one alone still lets it die, as the second and fourth
    // rows show.
    struct Case {
        MasterDifficultyType difficulty;
        bool onHard;
        bool dies;
    } cases[] = {{MasterDifficultyType::Normal, false, true},
                 {MasterDifficultyType::Normal, true, true},
                 {MasterDifficultyType::Easy, true, false},
                 {MasterDifficultyType::Easy, false, true}};
    for (const Case& c : cases) {
        manager->Difficulty = c.difficulty;
        TestBuilding* victim = Building(Team::Player, {2.0f, 0.0f});
        WalkerUnit* bomber = Walker(Team::Monster, {1.5f, 0.0f}, 100, 0, 30, 100, [&](WalkerUnit& unit) {
            unit.specialAbility.isSuicideAttack = true;
            unit.specialAbility.isSuicideAttackOnHard = c.onHard;
            // The victim stands 0.5 away, well inside this range, so a missing hit in the spared
            // case can't be put down to distance.
            unit.specialAbility.suicideAttackRange = 1.0f;
        });
        // Death and hit both happen inside this call; no frame is processed before the checks.
        bomber->ChangeBehaviour(Behaviour::Attack, false);
        EXPECT_EQ(bomber->IsDead, c.dies);
        EXPECT_EQ(victim->hits.size(), c.dies ? 1u : 0u);
        // The bomber is deactivated in the spared case too, where it is still alive and would
        // otherwise stand in the next round.
        bomber->Deactivate();
        victim->Deactivate();
        Sweep();
    }
}

TEST_F(EntityBehaviourTest, AMonsterGoesForTheCoreUnlessRaging) {
    Core({6.0f, 0.0f});
    // The tower is about 2.8 from each monster and the core more than 12, so distance alone would
    // send both to the tower. The two monsters mirror each other across the x axis, which leaves
    // rage as the difference that decides.
    TestBuilding* tower = Building(Team::Player, {-4.0f, 0.0f});
    WalkerUnit* calm = Walker(Team::Monster, {-6.0f, 2.0f});
    WalkerUnit* raging = Walker(Team::Monster, {-6.0f, -2.0f});
    raging->SetRage(true);
    calm->SearchTarget();
    raging->SearchTarget();
    // Both searches are awaited, since a target read while one is still pending would say nothing
    // about the choice.
    ASSERT_TRUE(StepUntil([&] { return !calm->isTargetSearching && !raging->isTargetSearching; }));
    EXPECT_EQ(TargetOf(*calm), player->core.Get());
    EXPECT_EQ(TargetOf(*raging), tower) << "the nearest of the player's side";
}

TEST_F(EntityBehaviourTest, AnEntityThatCannotMoveTakesOnlyTargetsInRange) {
    // The speed of 0 makes this walker a fixed one, and its range of 200 covers a target at
    // distance 2 but not one at distance 5.
    WalkerUnit* tower = Walker(Team::Player, {0.0f, 0.0f}, 0, 200);
    WalkerUnit* far = Walker(Team::Monster, {5.0f, 0.0f}, 0);
    tower->SearchTarget();
    EXPECT_EQ(tower->nextBehaviourTarget.type, TargetType::None);
    EngineTest::Step();
    MoveTo(*far, {2.0f, 0.0f});
    // No step follows this call: a unit that cannot move needs no road, so its target is queued
    // and the search closed by the time the call returns.
    tower->SearchTarget();
    EXPECT_EQ(tower->nextBehaviourTarget.entity.Get(), far);
    EXPECT_FALSE(tower->isTargetSearching);
}

TEST_F(EntityBehaviourTest, MainTargetsCommandASearchOnlyWhenTheyChange) {
    WalkerUnit* unit = Walker(Team::Player, {0.0f, 0.0f});
    TestBuilding* other = Building(Team::Monster, {4.0f, 0.0f});
    // The searches field is a running total, not a count per step. A row that repeats the number
    // before it therefore means that the new target was taken as unchanged.
    struct Step {
        GameEntity::BehaviourTargetInfo target;
        int searches;
    } steps[] = {{GameEntity::BehaviourTargetInfo::Of(platform::Vector2{3.0f, 1.0f}), 1},
                 {GameEntity::BehaviourTargetInfo::Of(platform::Vector2{3.000001f, 1.0f}), 1},
                 {GameEntity::BehaviourTargetInfo::Of(platform::Vector2{3.5f, 1.0f}), 2},
                 {GameEntity::BehaviourTargetInfo::Of(other), 3},
                 {GameEntity::BehaviourTargetInfo::Of(other), 3},
                 {GameEntity::BehaviourTargetInfo::None(), 4},
                 {GameEntity::BehaviourTargetInfo::None(), 4},
                 {GameEntity::BehaviourTargetInfo::Cancel(), 5},
                 {GameEntity::BehaviourTargetInfo::Cancel(), 5}};
    for (const Step& step : steps) {
        // Each step starts with no search pending, so the count depends on the change of target
        // and not on whether an earlier answer has come in.
        unit->isTargetSearching = false;
        unit->SetMainTarget(step.target);
        EXPECT_EQ(unit->searches, step.searches);
    }
}

TEST_F(EntityBehaviourTest, ACancelTargetForcesASearchAndADeadQueuedTargetIsDropped) {
    WalkerUnit* unit = Walker(Team::Player, {0.0f, 0.0f});
    // Ten seconds on the search timer rule out that the timer itself causes the search after a
    // single frame; the Cancel target must be the cause.
    unit->targetSearchingTime = 10.0f;
    unit->behaviourTarget = GameEntity::BehaviourTargetInfo::Cancel();
    unit->ProcessBehaviour(kFrame);
    EXPECT_EQ(unit->searches, 1);
    EXPECT_EQ(unit->behaviour, Behaviour::Idle);
    // The search also sets the timer back to one second, so the old ten seconds are not waited
    // out.
    EXPECT_FLOAT_EQ(unit->targetSearchingTime, 1.0f);

    TestBuilding* doomed = Building(Team::Monster, {3.0f, 0.0f});
    unit->nextBehaviourTarget = GameEntity::BehaviourTargetInfo::Of(doomed);
    unit->mainTarget = GameEntity::BehaviourTargetInfo::Of(doomed);
    // The building dies after it was queued, which leaves both fields naming a dead entity. The
    // next ProcessBehaviour has to clear the queued and the main target before either is used.
    doomed->Die(false);
    unit->ProcessBehaviour(kFrame);
    EXPECT_EQ(unit->nextBehaviourTarget.type, TargetType::None);
    EXPECT_EQ(unit->mainTarget.type, TargetType::None);
}

TEST_F(EntityBehaviourTest, AMonsterWalksToTheCoreAndAttacksIt) {
    TestBuilding* core = Core({6.0f, 0.0f});
    WalkerUnit* monster = Walker(Team::Monster, {-6.0f, 0.0f}, 100, 50);
    AttackRecorder* attacks = RecordAttacks(*monster);
    // The limit of 60 * 20 steps, 20 seconds of frames, leaves time for the search and for a walk
    // of about 12 units.
    ASSERT_TRUE(StepUntil([&] { return !attacks->indices.empty(); }, 60 * 20));
    EXPECT_EQ(monster->behaviourTarget.entity.Get(), core);
    EXPECT_EQ(monster->behaviour, Behaviour::Attack);
    // The monster started at x -6, so this shows that it walked up to the core instead of
    // attacking from afar.
    EXPECT_GT(monster->position.x, 4.0f);
    EXPECT_EQ(pathFinding->ClaimedPathCount(), 0u) << "applied paths are released";
}

TEST_F(EntityBehaviourTest, AWallLineOnTheRealGridTurnsAMonsterOnTheWallInItsWay) {
    Core({6.0f, 0.0f});
    std::vector<TestBuilding*> walls;
    // Eleven walls, one unit apart, close the whole line from y -5 to 5.
    for (int y = -5; y <= 5; ++y) walls.push_back(Wall({0.0f, static_cast<float>(y)}));
    Rescan();
    WalkerUnit* monster = Walker(Team::Monster, {-6.0f, 0.0f}, 100, 0);
    monster->SearchTarget();
    ASSERT_TRUE(StepUntil([&] { return monster->nextBehaviourTarget.type != TargetType::None; }));
    const GameEntity* blocking = monster->nextBehaviourTarget.entity.Get();
    ASSERT_NE(blocking, nullptr);
    EXPECT_NE(std::find(walls.begin(), walls.end(), blocking), walls.end());
    // A tolerance of 1 accepts the walls at y -1, 0 and 1, because the road runs on grid nodes and
    // need not cross the line at exactly y 0.
    EXPECT_NEAR(blocking->position.y, 0.0f, 1.0f) << "the wall on the straight ideal road";
}

TEST_F(EntityBehaviourTest, AMonsterWalledInByNeutralWallsAttacksTheWallInItsWay) {
    // A line of neutral walls seals the monster's side on both grids: neither road reaches the core.
    Core({6.0f, 0.0f});
    std::vector<TestBuilding*> walls;
    for (int y = -5; y <= 5; ++y) {
        TestBuilding* wall = Building(Team::None, {0.0f, static_cast<float>(y)});
        wall->neutralBuildingType = MasterNeutralBuildingType::NormalWall;
        // Each wall gets one collider per layer, as the two grids look at different layers. With a
        // radius of 0.45 and walls one unit apart, the gap between neighbours is just 0.1.
        for (const int layer : {kBuildingLayer, kWallLayer}) {
            platform::GameObject* blocker = platform::GameObject::Create("Blocker", &wall->GetTransform());
            blocker->SetLayer(layer);
            blocker->AddComponent<platform::CircleCollider2D>(0.45f);
        }
        walls.push_back(wall);
    }
    Rescan();
    WalkerUnit* monster = Walker(Team::Monster, {-6.0f, 0.0f}, 100, 0);
    monster->IsRanged = false;
    monster->SearchTarget();
    ASSERT_TRUE(StepUntil([&] { return monster->nextBehaviourTarget.type != TargetType::None; }));
    // Index 5 is the wall at y 0, since the list starts at y -5; it lies straight ahead of the
    // monster.
    EXPECT_EQ(monster->nextBehaviourTarget.entity.Get(), walls[5]) << "the nearest wall it can walk up to";
    // Being queued is not enough: the monster must also walk there and enter Attack with the same
    // wall as its current target.
    ASSERT_TRUE(StepUntil([&] { return monster->behaviour == Behaviour::Attack; }, 60 * 20));
    EXPECT_EQ(monster->behaviourTarget.entity.Get(), walls[5]);

    // A player unit walled in the same way keeps to the Parts' search: it takes no wall.
    WalkerUnit* unit = Walker(Team::Player, {-6.0f, 2.0f}, 100, 0);
    unit->IsRanged = false;
    unit->SetMainTarget(GameEntity::BehaviourTargetInfo::Of(Building(Team::Monster, {6.0f, 3.0f})));
    // Nothing is expected to happen here, so there is no condition to wait for; the steps give a
    // wrong choice time to appear.
    EngineTest::Step(30);
    EXPECT_EQ(unit->nextBehaviourTarget.type, TargetType::None);
}

TEST_F(EntityBehaviourTest, NoPlaceToStandAroundTheTargetTurnsAMonsterOnNoNeutralWall) {
    // The core stands off the ground: none of its search points is on a ground tile, on either grid, while
    // the monster's own side is open. A neutral wall stands on the line between them.
    Core({14.0f, 0.0f});
    TestBuilding* wall = Building(Team::None, {4.0f, 0.0f});
    wall->neutralBuildingType = MasterNeutralBuildingType::NormalWall;
    for (const int layer : {kBuildingLayer, kWallLayer}) {
        platform::GameObject* blocker = platform::GameObject::Create("Blocker", &wall->GetTransform());
        blocker->SetLayer(layer);
        blocker->AddComponent<platform::CircleCollider2D>(0.45f);
    }
    Rescan();
    WalkerUnit* monster = Walker(Team::Monster, {-6.0f, 0.0f}, 100, 0);
    monster->IsRanged = false;
    monster->SearchTarget();
    EngineTest::Step(60);
    // This check gives the next one its meaning: the search has ended, so an empty target is its
    // answer and not a search still on its way.
    EXPECT_FALSE(monster->isTargetSearching);
    EXPECT_EQ(monster->nextBehaviourTarget.type, TargetType::None) << "no wall taken for a missing place to stand";
    EXPECT_EQ(TargetOf(*monster), nullptr);
}

TEST_F(EntityBehaviourTest, WhenTheCoreBlocksTheRoadTheSearchedTargetIsKept) {
    std::vector<TestBuilding*> walls;
    for (int y = -5; y <= 5; ++y) walls.push_back(Wall({0.0f, static_cast<float>(y)}));
    // The core is one of the walls, at y 0, and was not placed by Core. The obstacle the monster
    // meets on its way is thus the core itself.
    player->core = walls[5];  // the core stands in the wall line, on the straight road
    Rescan();
    TestBuilding* tower = Building(Team::Player, {6.0f, 0.0f});
    WalkerUnit* monster = Walker(Team::Monster, {-6.0f, 0.0f}, 100, 0);
    monster->IsRanged = false;
    // The tower behind the line is given as the main target. The blocking core must not replace
    // it, although an ordinary wall in that place would be taken.
    monster->SetMainTarget(GameEntity::BehaviourTargetInfo::Of(tower));
    ASSERT_TRUE(StepUntil([&] { return monster->nextBehaviourTarget.type != TargetType::None; }));
    EXPECT_EQ(monster->nextBehaviourTarget.entity.Get(), tower);
}

TEST_F(EntityBehaviourTest, TheAttackSoundPlaysOnTheEntitysChannelUntilTheAttackEnds) {
    WalkerUnit* unit = Walker(Team::Monster, {0.0f, 0.0f}, 100, 0, 10, 100,
                              [](WalkerUnit& u) { u.animationSet.sfxAttack = "sfx_bite"; });
    unit->ChangeBehaviour(Behaviour::Attack, false);
    ASSERT_EQ(shell->channelSounds.size(), 1u);
    // The entity's id serves as the channel, which lets a later stop silence this entity without
    // touching the sounds of others.
    EXPECT_EQ(shell->channelSounds[0], std::make_pair(std::string("sfx_bite"), unit->EntityId));
    unit->ChangeBehaviour(Behaviour::Move, false);
    // Just the last stop is compared, because entering Attack may have recorded stops of its own.
    EXPECT_EQ(shell->stoppedChannels.back(), unit->EntityId);
}

TEST_F(EntityBehaviourTest, APauseStopsTheEntitysSoundAResumeRestartsTheAttackSoundAndInvalidationStopsIt) {
    WalkerUnit* attacker = Walker(Team::Monster, {0.0f, 0.0f}, 100, 0, 10, 100,
                                  [](WalkerUnit& u) { u.animationSet.sfxAttack = "sfx_bite"; });
    WalkerUnit* idle = Walker(Team::Monster, {2.0f, 0.0f}, 100, 0, 10, 100,
                              [](WalkerUnit& u) { u.animationSet.sfxAttack = "sfx_bite"; });
    attacker->ChangeBehaviour(Behaviour::Attack, false);
    idle->ChangeBehaviour(Behaviour::Move, false);
    // The two behaviour changes have already recorded sounds and stops; without clearing them the
    // exact comparisons below would fail.
    shell->channelSounds.clear();
    shell->stoppedChannels.clear();
    manager->Pause();
    // The pause stops the channel of the idle unit as well, though it plays nothing, so the stop
    // does not depend on the behaviour.
    EXPECT_EQ(shell->stoppedChannels, (std::vector<int>{attacker->EntityId, idle->EntityId}));
    manager->Resume();
    EXPECT_EQ(shell->channelSounds, (std::vector<std::pair<std::string, int>>{{"sfx_bite", attacker->EntityId}}))
        << "only the attacking entity starts its sound again";
    shell->stoppedChannels.clear();
    attacker->Deactivate();
    EXPECT_EQ(shell->stoppedChannels, std::vector<int>{attacker->EntityId});
}

TEST_F(EntityBehaviourTest, APathStartingFarFromTheEntityMarksItStuckAndSearchesAtOnce) {
    Core({6.0f, 0.0f});
    WalkerUnit* monster = Walker(Team::Monster, {-6.0f, 0.0f});
    monster->SearchTarget();
    ASSERT_TRUE(monster->isTargetSearching);
    // The first answer starts the walk from where the monster stands; it is pushed away meanwhile.
    EngineTest::Step();
    MoveTo(*monster, {-6.0f, 0.8f});
    // Read after the push, so that the rise by one below belongs to the path being applied and not
    // to the first SearchTarget.
    const int before = monster->searches;
    ASSERT_TRUE(StepUntil([&] { return monster->path != nullptr; }));
    EXPECT_TRUE(monster->IsStucked);
    EXPECT_EQ(monster->searches, before + 1);
}

TEST_F(EntityBehaviourTest, AStuckIdleEntitySearchesAgainEveryFiveSeconds) {
    WalkerUnit* monster = Walker(Team::Monster, {0.0f, 0.0f});
    monster->IsStucked = true;
    // The regular search timer is put far beyond the test's five seconds, so a search can come
    // from the stuck rule alone.
    monster->targetSearchingTime = 100.0f;
    for (int i = 0; i < 299; ++i) monster->ProcessBehaviour(kFrame);
    EXPECT_EQ(monster->searches, 0);
    // 299 frames make about 4.98 s, still short of five. Two frames more make about 5.02 s, which
    // clears the limit without resting on a rounded sum of exactly 5.
    monster->ProcessBehaviour(2 * kFrame);
    EXPECT_EQ(monster->searches, 1);
    EXPECT_FALSE(monster->IsStucked);
}

TEST_F(EntityBehaviourTest, TheAnswerForAReusedEntityIsDropped) {
    Core({6.0f, 0.0f});
    WalkerUnit* monster = Walker(Team::Monster, {-6.0f, 0.0f});
    monster->SearchTarget();
    ASSERT_TRUE(monster->isTargetSearching);
    monster->Deactivate();
    Sweep();
    // The same object comes back to life while the answer to its former life's question may still
    // arrive. Its address is unchanged, so a pointer comparison could not tell the two lives
    // apart.
    monster->Activate();
    monster->SetImmediatelyCreation();
    // The new life must not search by itself, or its own answer could be mistaken for the old one.
    monster->aiSearchDisabled = true;
    EngineTest::Step(5);
    EXPECT_EQ(monster->nextBehaviourTarget.type, TargetType::None);
    EXPECT_EQ(monster->pathToApply, nullptr);
    // Dropping the answer must also give back the path that came with it, or the claimed count
    // would stay above zero.
    EXPECT_EQ(pathFinding->ClaimedPathCount(), 0u);
}

TEST_F(EntityBehaviourTest, AnIdealAnswerForAnEntityThatDiedMeanwhileLeavesNoPathToApply) {
    // The core sits in a block the "Real" grid cannot enter and a ring the "Ideal" grid cannot cross:
    // the real path stops short of it and the ideal search finds nothing, so its answer would hand
    // over the real path.
    Core({6.0f, 0.0f});
    for (int dx = -2; dx <= 2; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
            const platform::Vector2 at{6.0f + static_cast<float>(dx), static_cast<float>(dy)};
            const std::pair<int, bool> layers[] = {{kBuildingLayer, true},
                                                   {kWallLayer, std::max(std::abs(dx), std::abs(dy)) == 1}};
            for (const auto& [layer, blocks] : layers) {
                if (!blocks) continue;
                platform::GameObject* blocker = platform::GameObject::Create("Blocker", &manager->GetTransform());
                blocker->GetTransform().SetPosition({at.x, at.y, 0.0f});
                blocker->SetLayer(layer);
                blocker->AddComponent<platform::CircleCollider2D>(0.45f);
            }
        }
    }
    Rescan();
    manager->AutoGuideCount = 1;
    manager->AutoGuide_BlockedRoad = true;  // shows the moment the ideal search starts
    WalkerUnit* monster = Walker(Team::Monster, {-6.0f, 0.0f}, 100, 0);
    monster->LiveTime = 5.0f;
    monster->IsRanged = false;
    monster->aiSearchDisabled = true;
    monster->SearchTarget();
    ASSERT_TRUE(StepUntil([&] { return !manager->AutoGuide_BlockedRoad; }));
    // The entity dies between the start of the ideal search and its answer, the gap in which the
    // real path is waiting to be handed over.
    monster->Die(false);
    EngineTest::Step(5);
    EXPECT_EQ(monster->pathToApply, nullptr) << "a dead entity takes no path; a reused one would walk it";
    EXPECT_EQ(pathFinding->ClaimedPathCount(), 0u);
}

TEST_F(EntityBehaviourTest, RequestsMadeDuringAScanAreAnsweredAfterIt) {
    Core({6.0f, 0.0f});
    WalkerUnit* monster = Walker(Team::Monster, {-6.0f, 0.0f});
    // A small share of nodes per step stretches the scan over many steps: three steps cover 48
    // nodes at most, so it is still running at the check below.
    finder->SetScanNodesPerStep(16);
    finder->ScanAsync();
    monster->SearchTarget();
    ASSERT_TRUE(monster->isTargetSearching);
    EngineTest::Step(3);
    EXPECT_TRUE(monster->isTargetSearching) << "the scan is still running";
    ASSERT_TRUE(StepUntil([&] { return !monster->isTargetSearching; }));
    EXPECT_FALSE(finder->IsScanning());
    // The request was held and then answered, not dropped: the target is there without a second
    // SearchTarget.
    EXPECT_EQ(TargetOf(*monster), player->core.Get());
}

TEST_F(EntityBehaviourTest, WithAISearchDisabledOnlyAttackRetargetingSearches) {
    WalkerUnit* idle = Walker(Team::Monster, {0.0f, 3.0f}, 100, 0, 10, 100,
                              [](WalkerUnit& unit) { unit.aiSearchDisabled = true; });
    idle->IsStucked = true;
    // Six seconds is past the five after which a stuck entity would otherwise search again.
    for (int i = 0; i < 60 * 6; ++i) idle->ProcessBehaviour(kFrame);
    EXPECT_EQ(idle->searches, 0);
    idle->SetMainTarget(GameEntity::BehaviourTargetInfo::Of(platform::Vector2{4.0f, 3.0f}));
    idle->ChangeTargetMode(false);
    idle->SetRage(true);
    EXPECT_EQ(idle->searches, 0);

    // Retargeting during an attack goes on despite the flag, and its pace depends on the victim: a
    // magic draws two searches in 182 frames, a building one in 302. The two extra frames keep the
    // count clear of rounding at the full second.
    struct Case {
        bool magic;
        int frames;
        int searches;
    } cases[] = {{false, 60 * 5 + 2, 1}, {true, 60 * 3 + 2, 2}};
    for (const Case& c : cases) {
        GameEntity* victim = c.magic ? static_cast<GameEntity*>(Magic(Team::Player, {1.0f, -3.0f}))
                                     : Building(Team::Player, {1.0f, -3.0f});
        victim->baseProperty.hp = victim->property.hp = 100;
        WalkerUnit* attacker = Walker(Team::Monster, {0.5f, -3.0f}, 0, 100, 10, 100,
                                      [](WalkerUnit& unit) { unit.aiSearchDisabled = true; });
        // As the flag is set, the victim is assigned by hand; the attacker would not look for one.
        attacker->behaviourTarget = GameEntity::BehaviourTargetInfo::Of(victim);
        attacker->ChangeBehaviour(Behaviour::Attack, false);
        for (int i = 0; i < c.frames; ++i) attacker->ProcessBehaviour(kFrame);
        EXPECT_EQ(attacker->searches, c.searches) << (c.magic ? "magic" : "building");
        attacker->Deactivate();
        victim->Deactivate();
        Sweep();
    }
}

TEST_F(EntityBehaviourTest, MassFollowsStateCastingDirectingAndRage) {
    WalkerUnit* unit = Walker(Team::Monster, {0.0f, 0.0f}, 100, 0, 10, 100, [](WalkerUnit& u) {
        u.GetGameObject().AddComponent<platform::Rigidbody2D>();
    });
    platform::Rigidbody2D* body = unit->body.Get();
    ASSERT_NE(body, nullptr);
    // The expected masses fit a base per state, 0.3 for Idle, 3 for Move and 1 for Attack, with
    // factors on top: directing gives 3 x 10 = 30 and rage 0.3 x 0.1 = 0.03. In the last row both
    // meet and cancel out, 1 x 10 x 0.1 = 1.
    struct Case {
        Behaviour state;
        bool directing;
        bool rage;
        float mass;
    } cases[] = {{Behaviour::Idle, false, false, 0.3f},  {Behaviour::Move, false, false, 3.0f},
                 {Behaviour::Attack, false, false, 1.0f}, {Behaviour::Move, true, false, 30.0f},
                 {Behaviour::Idle, false, true, 0.03f},  {Behaviour::Attack, true, true, 1.0f}};
    for (const Case& c : cases) {
        unit->IsDirecting = c.directing;
        unit->isRage = c.rage;
        unit->ChangeBehaviour(c.state, true);
        EXPECT_NEAR(body->Mass(), c.mass, 1e-5f) << static_cast<int>(c.state) << c.directing << c.rage;
    }
    // Both flags are cleared so that casting is the one influence left; it lifts the Idle mass
    // from 0.3 to 3.
    unit->IsDirecting = false;
    unit->isRage = false;
    auto* caster = unit->GetGameObject().AddComponent<GameSkillCaster>();
    caster->SetCasting(true);
    unit->SkillCaster = caster;
    unit->ChangeBehaviour(Behaviour::Idle, true);
    EXPECT_NEAR(body->Mass(), 3.0f, 1e-5f) << "casting";
}

TEST_F(EntityBehaviourTest, TheBlockedRoadGuideShowsOnceAndTakesTheGuidesInOrder) {
    Core({6.0f, 0.0f});
    for (int y = -5; y <= 5; ++y) Wall({0.0f, static_cast<float>(y)});
    Rescan();
    UserData* user = UserData::Data();
    ASSERT_NE(user, nullptr);
    // Each round uses up the next guide, and once the third is reached it is shown again. In the
    // fourth round its element is already set, so there the counter and the flag carry the proof.
    const char* expected[] = {"guide_game_blocked_road_1", "guide_game_blocked_road_2", "guide_game_blocked_road_3",
                              "guide_game_blocked_road_3"};
    for (const char* id : expected) {
        // Showing a guide spends the count and clears the flag, so both are armed again for each
        // round.
        manager->AutoGuideCount = 1;
        manager->AutoGuide_BlockedRoad = true;
        WalkerUnit* monster = Walker(Team::Monster, {-6.0f, 0.0f}, 100, 0);
        monster->LiveTime = 5.0f;
        monster->IsRanged = false;  // the battle's minimum range makes every walker ranged
        monster->aiSearchDisabled = true;
        // The flag above holds back the searches an entity starts by itself; a direct call like
        // this one still runs.
        monster->SearchTarget();
        ASSERT_TRUE(StepUntil([&] { return !manager->AutoGuide_BlockedRoad; }));
        EXPECT_EQ(manager->AutoGuideCount, 0);
        EXPECT_TRUE(user->CheckElement(id)) << id;
        monster->Deactivate();
        Sweep();
    }
}
