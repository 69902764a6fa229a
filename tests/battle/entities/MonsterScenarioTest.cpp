/*
 * Plays small battles with the bundled monsters and buildings and checks how they end, in seconds,
 * hits, hit points and positions. The fixture prepares templates, field and path grids; a test
 * then places buildings, spawns monsters and steps frames until a condition holds or its time is
 * up. Tests that loop over several monsters deactivate and sweep each one, so that none stands in
 * the way of the next. Walls change the path grids only through a Rescan, which therefore follows
 * their building and their fall.
 */
#include "battle/entities/BehaviourFixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameUnit.h"
#include "battle/manager/GameTemplates.h"
#include "masterdata/MasterData.h"
#include "platform/animation/Animator.h"
#include "platform/pathfinding/PathFollower.h"
#include "platform/pathfinding/Seeker.h"
#include "platform/scene/Time.h"
#include "support/EngineTest.h"

namespace {

using Team = GameEntity::TeamType;
using Behaviour = GameEntity::BehaviourType;
using testsupport::EngineTest;

// Time here is simulated: limits and waits are numbers of frames, so 5 * kFramesPerSecond is 300
// steps however long they take to run.
constexpr int kFramesPerSecond = 60;

// A skill that counts the hits its host takes.
class HitRecorder final : public IGameSkill {
public:
    int hits = 0;
    // Both arguments stay untouched, so the host takes its damage as it would without the
    // recorder.
    void OnEntityBeHit(GameAttackInfo&, bool&) override { ++hits; }
};

// The bundled monsters and buildings on a field of 41 x 11 cells (-20..20 by -5..5), both path grids
// over it: the monsters come from the unit factory with their own templates, the buildings from the
// building factory.
class MonsterScenarioTest : public BehaviourTest {
protected:
    void SetUp() override {
        BehaviourTest::SetUp();
        std::string error;
        ASSERT_TRUE(GameTemplates::RegisterBundled(&error)) << error;
        StandInStageLayout layout = Stage()->Layout();
        // Cells are centred on whole numbers: 41 columns from -20 end at 20, and 11 rows from -5
        // end at 5. The play range below starts half a cell further out, at -20.5 and -5.5, to
        // take in the border cells whole.
        layout.ground = {-20, -5, 41, 11};
        Stage()->Configure(layout);
        manager->PlayRange = {-20.5f, -5.5f, 41.0f, 11.0f};
        for (const auto& graph : finder->Graphs()) graph->SetDimensions(41, 11, 1.0f);
        // The scan comes last because it has to see the new ground and the new grid sizes.
        Rescan();
    }

    // A calm monster of a bundled id (its anger roll is undone: a raging one walks faster and elsewhere).
    GameUnit* Spawn(const std::string& id, platform::Vector2 at) {
        // The last argument creates the monster at once, without its spawn flight, so it can walk
        // and be hit from the first frame.
        GameUnit* unit = manager->CreateUnit(MasterData::GetMonster(id), false, {at.x, at.y, 0.0f}, true);
        // A fatal assertion needs a void function, so a failure is only noted here and null goes
        // back to the caller, who has to check before using it.
        EXPECT_NE(unit, nullptr) << id;
        if (unit != nullptr) {
            unit->SetRage(false);
            unit->SetAngry(false);
        }
        return unit;
    }

    // A complete deck building of the player; the core when asked.
    GameBuilding* Build(const std::string& id, int level, platform::Vector2 at, bool core = false) {
        const MasterBuildingStatus status = MasterData::FindBuildingStatus(
            [&](const MasterBuildingStatus& s) { return s.Id() == id && s.Level() == level; });
        GameBuilding* building = manager->CreateBuilding(status, StatusBonusData(), 0, {}, false, false,
                                                         {at.x, at.y, 0.0f}, false, 0, 0);
        EXPECT_NE(building, nullptr) << id;
        // Monsters head for the player's core, so a test in which they should walk needs one
        // building made with this flag.
        if (core && building != nullptr) player->core = building;
        return building;
    }

    // Steps frames until done or the time is up; the seconds it took.
    float SecondsUntil(const std::function<bool()>& done, float limit) {
        const int frames = static_cast<int>(limit * kFramesPerSecond);
        // The condition is tested before each step, so one that already holds gives 0 seconds. On
        // a timeout the result is the limit itself and nothing fails, so callers check the state
        // or the time afterwards.
        for (int frame = 0; frame < frames; ++frame) {
            if (done()) return static_cast<float>(frame) / kFramesPerSecond;
            EngineTest::Step();
        }
        return limit;
    }

    // The valid monsters but the one given.
    std::vector<GameUnit*> OtherMonsters(const GameEntity* except) const {
        GameManager::EntityList list;
        manager->FindTargets(Team::Monster, list);
        std::vector<GameUnit*> found;
        for (const platform::Ref<GameEntity>& entity : list) {
            auto* unit = dynamic_cast<GameUnit*>(entity.Get());
            // Compared by address, so a second monster of the same id as the excepted one is still
            // found.
            if (unit != nullptr && unit != except && unit->IsValid) found.push_back(unit);
        }
        return found;
    }

    static std::vector<std::string> WalkingMonsterIds() {
        std::vector<std::string> ids;
        for (const MasterMonster& monster : *MasterData::MonsterList()) {
            if (monster.Type() != MasterUnitType::Boss) ids.push_back(monster.Id().value_or(""));
        }
        return ids;
    }
};

} // namespace

TEST_F(MonsterScenarioTest, EveryWalkingMonsterCrossesThirtyThreeCellsInTwentyToFortySeconds) {
    // The core stands five cells beyond the finish at x = 15, so a monster is still on its way
    // when its time is taken.
    Build("bd_stone_wall", 1, {20.0f, 0.0f}, true);
    for (const std::string& id : WalkingMonsterIds()) {
        GameUnit* monster = Spawn(id, {-18.0f, 0.0f});
        ASSERT_NE(monster, nullptr);
        // From -18 to 15 is 33 cells, so 20 to 40 seconds means an average of about 1.65 down to
        // 0.83 cells a second. The limit of 60 lets a monster that is too slow still report its
        // real time up to there.
        const float seconds = SecondsUntil([&] { return monster->position.x >= 15.0f; }, 60.0f);
        EXPECT_GE(seconds, 20.0f) << id;
        EXPECT_LE(seconds, 40.0f) << id;
        EXPECT_EQ(monster->behaviourTarget.entity.Get(), player->core.Get()) << id << " walks to the core";
        monster->Deactivate();
        Sweep();
    }
}

TEST_F(MonsterScenarioTest, AWaveMonsterFliesInToAPointNearItsSpawnUnlessCreatedAtOnce) {
    for (const std::string& id : WalkingMonsterIds()) {
        EXPECT_NE(MasterData::GetMonster(id).Type(), MasterUnitType::Boss);
        GameUnit* unit = manager->CreateUnit(MasterData::GetMonster(id), false, {0.0f, 0.0f, 0.0f}, true);
        ASSERT_NE(unit, nullptr) << id;
        EXPECT_NE(unit->animationSet.creationCurve, nullptr) << id << " has a spawn flight";
        EXPECT_FALSE(unit->IsCreating) << id << " created at once skips it";
        unit->Deactivate();
        Sweep();
    }
    Build("bd_stone_wall", 1, {15.0f, 0.0f}, true);
    // The last argument is false here, so this crawler goes through the spawn flight that the loop
    // above skipped.
    GameUnit* crawler = manager->CreateUnit(MasterData::GetMonster("mo_crawler"), false, {-5.0f, 0.0f, 0.0f}, false);
    ASSERT_NE(crawler, nullptr);
    const GameEntityCreationCurve* curve = crawler->animationSet.creationCurve.get();
    ASSERT_NE(curve, nullptr);
    ASSERT_GT(curve->duration, 0.1f);
    EXPECT_TRUE(crawler->IsCreating);
    EXPECT_FALSE(crawler->CanBeHit()) << "nothing hits a monster in flight";
    // The start and end points differ from spawn to spawn within the curve's distance range, so
    // the test reads them from the crawler instead of expecting fixed places.
    const platform::Vector2 start = crawler->animCreationStartPosition;
    const platform::Vector2 end = crawler->animCreationEndPosition;
    const float distance = (end - start).Magnitude();
    EXPECT_GE(distance, curve->distanceRange.min - 0.001f);
    EXPECT_LE(distance, curve->distanceRange.max + 0.001f);

    // Stops halfway through the flight, where height and scale are well away from their landed
    // values. The result is not used; the next assertion makes sure the crawler is still flying.
    SecondsUntil([&] { return crawler->animCreationTime >= curve->duration * 0.5f; }, curve->duration);
    ASSERT_TRUE(crawler->IsCreating);
    EXPECT_LT(crawler->GetTransform().Position().z, -0.1f) << "up in the air, nearer the camera";
    EXPECT_LT(crawler->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(crawler->behaviour, Behaviour::Idle) << "it does nothing while it flies";

    // Counted from the middle of the flight, so only about half the duration should be left; the
    // whole duration is a generous bound.
    const float landed = SecondsUntil([&] { return !crawler->IsCreating; }, 2.0f);
    EXPECT_LE(landed, curve->duration);
    const platform::Vector3 at = crawler->GetTransform().Position();
    EXPECT_NEAR(at.x, end.x, 0.05f);
    EXPECT_NEAR(at.y, end.y, 0.05f);
    // Landing has to undo the whole flight: depth back to 0 and no rotation left over, or the
    // monster would walk on tilted or in front of the others.
    EXPECT_NEAR(at.z, 0.0f, 0.001f);
    EXPECT_FLOAT_EQ(crawler->GetTransform().RotationZ(), 0.0f);
    EXPECT_TRUE(crawler->CanBeHit());
    SecondsUntil([&] { return crawler->behaviour == Behaviour::Move; }, 2.0f);
    EXPECT_EQ(crawler->behaviour, Behaviour::Move) << "then it walks";
}

TEST_F(MonsterScenarioTest, AMeleeMonsterBitesTheCoreOnItsAttackFrameOncePerDelay) {
    GameBuilding* core = Build("bd_stone_wall", 1, {2.0f, 0.0f}, true);
    GameUnit* crawler = Spawn("mo_crawler", {-1.0f, 0.0f});
    ASSERT_NE(crawler->animationSet.attackAnim.Get(), nullptr);
    // The recorder is attached only once the crawler attacks, so the four seconds counted below
    // hold no walking time.
    ASSERT_TRUE(StepUntil([&] { return crawler->behaviour == Behaviour::Attack; }, 5 * kFramesPerSecond));
    AttackRecorder* bites = RecordAttacks(*crawler);
    const int hpBefore = core->Hp();
    EngineTest::Step(4 * kFramesPerSecond);
    // One bite a second (delay 100); the random pause may hold back one of them.
    EXPECT_GE(bites->indices.size(), 3u);
    EXPECT_LE(bites->indices.size(), 4u);
    EXPECT_LT(core->Hp(), hpBefore) << "its bullets reach the core";
}

TEST_F(MonsterScenarioTest, ARangedMonstersAttackAnimatorFiresThroughItsRelay) {
    GameBuilding* tower = Build("bd_basic_cannon", 1, {3.0f, 0.0f}, true);
    tower->testSettings.isBehaviourDisabled = true;  // it would shoot back
    GameUnit* spitter = Spawn("mo_spitter", {-3.0f, 0.0f});
    const platform::Animator* animator = spitter->animationSet.attackAnimator.Get();
    ASSERT_NE(animator, nullptr);
    // The attack animation plays on a child object, not on the unit's own, so its shots have to be
    // passed on to the unit before the recorder can see them.
    ASSERT_NE(&animator->GetGameObject(), &spitter->GetGameObject()) << "the animator sits on a part";
    ASSERT_TRUE(StepUntil([&] { return spitter->behaviour == Behaviour::Attack; }, 5 * kFramesPerSecond));
    EXPECT_TRUE(animator->Enabled());
    AttackRecorder* shots = RecordAttacks(*spitter);
    const int hpBefore = tower->Hp();
    // Six seconds at 1.5 seconds a shot give four shots; a random pause may cost one.
    EngineTest::Step(6 * kFramesPerSecond);
    // Delay 150: a shot every 1.5 s, some of them after a random pause.
    EXPECT_GE(shots->indices.size(), 3u);
    EXPECT_LE(shots->indices.size(), 4u);
    EXPECT_LT(tower->Hp(), hpBefore);
    // It starts at -3 with the tower at 3: staying below 0 keeps it more than three cells away,
    // and the lower bound allows half a cell of drift backwards.
    EXPECT_GT(spitter->position.x, -3.5f) << "a ranged monster stops at its range";
    EXPECT_LT(spitter->position.x, 0.0f);
}

TEST_F(MonsterScenarioTest, SuicideAndBoomOnDeathByDifficulty) {
    // mo_bomber blows up on entering Attack; mo_dune_bomber booms again on dying, and spares Easy both.
    struct Case {
        const char* id;
        MasterDifficultyType difficulty;
        bool dies;
        // Hits the wall takes by the time the wait ends. The dune bomber on Normal gives one for
        // entering Attack and one for dying, so 2; on Easy it does neither and lives.
        int blasts;
    } cases[] = {{"mo_bomber", MasterDifficultyType::Normal, true, 1},
                 {"mo_bomber", MasterDifficultyType::Easy, true, 1},
                 {"mo_dune_bomber", MasterDifficultyType::Normal, true, 2},
                 {"mo_dune_bomber", MasterDifficultyType::Easy, false, 0}};
    GameBuilding* wall = Build("bd_stone_wall", 3, {3.0f, 0.0f}, true);
    HitRecorder* hits = HostSkill<HitRecorder>(*wall);
    for (const Case& c : cases) {
        manager->Difficulty = c.difficulty;
        // One recorder on one wall serves all cases, so its count starts again for each.
        hits->hits = 0;
        GameUnit* bomber = Spawn(c.id, {-3.0f, 0.0f});
        ASSERT_NE(bomber, nullptr);
        // A bomber may already be dead in the frame it reaches the wall, so waiting for Attack
        // alone could miss it.
        ASSERT_TRUE(StepUntil([&] { return bomber->behaviour == Behaviour::Attack || bomber->IsDead; },
                              10 * kFramesPerSecond))
            << c.id;
        EXPECT_EQ(bomber->IsDead, c.dies) << c.id << static_cast<int>(c.difficulty);
        EXPECT_EQ(hits->hits, c.blasts) << c.id << static_cast<int>(c.difficulty);
        bomber->Deactivate();
        Sweep();
    }
}

TEST_F(MonsterScenarioTest, ALargeMonsterDyingSummonsItsBroodUnlessEasySparesIt) {
    struct Case {
        const char* id;
        MasterDifficultyType difficulty;
        // Null means that no monster may appear.
        const char* brood;
    } cases[] = {{"mo_brute", MasterDifficultyType::Normal, "mo_swarmling"},
                 {"mo_brute", MasterDifficultyType::Easy, "mo_swarmling"},
                 {"mo_sandworm", MasterDifficultyType::Normal, "mo_locust"},
                 {"mo_sandworm", MasterDifficultyType::Easy, nullptr}};
    for (const Case& c : cases) {
        manager->Difficulty = c.difficulty;
        GameUnit* monster = Spawn(c.id, {0.0f, 0.0f});
        // Killed directly, so only the death itself can bring the brood.
        monster->Die(false);
        // The brood flies in before it can be targeted.
        SecondsUntil([] { return false; }, 1.0f);
        const std::vector<GameUnit*> brood = OtherMonsters(monster);
        if (c.brood == nullptr) {
            EXPECT_TRUE(brood.empty()) << c.id;
        } else {
            ASSERT_EQ(brood.size(), 1u) << c.id;
            EXPECT_EQ(brood[0]->Id, c.brood);
            EXPECT_NEAR(brood[0]->position.x, 0.0f, 0.7f) << "where it died, but for its flight";
        }
        // A brood left alive would be counted in the next case, which expects exactly one monster
        // or none.
        for (GameUnit* unit : brood) unit->Deactivate();
        Sweep();
    }
}

TEST_F(MonsterScenarioTest, AMeleeMonsterBreaksThroughAWallLineAndGoesOnToTheCore) {
    GameBuilding* core = Build("bd_stone_wall", 3, {12.0f, 0.0f}, true);
    std::vector<GameBuilding*> walls;
    // Eleven walls fill every row of the field from -5 to 5, so there is no way round and the
    // brute has to break one.
    for (int y = -5; y <= 5; ++y) walls.push_back(Build("bd_stone_wall", 1, {0.0f, static_cast<float>(y)}));
    for (GameBuilding* wall : walls) wall->property.hp = 30;
    Rescan();
    GameUnit* brute = Spawn("mo_brute", {-8.0f, 0.0f});
    ASSERT_FALSE(brute->IsRanged) << "a large monster within 1.99 cells is melee";
    brute->baseProperty.att = brute->property.att = 100;
    ASSERT_TRUE(StepUntil([&] { return brute->behaviour == Behaviour::Attack; }, 20 * kFramesPerSecond));
    // Held as a Ref because the wall is removed while the test still watches it; the Ref then
    // turns empty, which is what the wait below looks for. A plain pointer would dangle.
    const platform::Ref<GameEntity> first = brute->behaviourTarget.entity;
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, core);
    EXPECT_NEAR(first->position.y, 0.0f, 1.0f) << "the wall on its straight road";
    ASSERT_TRUE(StepUntil([&] { return !first; }, 10 * kFramesPerSecond)) << "the wall is broken and removed";
    Rescan();  // the stage's path finding rescans its grids once a wall is gone
    // Both parts are needed: aiming at the core could happen while still in front of the line, and
    // x above 5 shows that the brute really came through the gap at 0.
    ASSERT_TRUE(StepUntil([&] { return brute->behaviourTarget.entity.Get() == core && brute->position.x > 5.0f; },
                          40 * kFramesPerSecond));
}

TEST_F(MonsterScenarioTest, ATowerShootsAMonsterOnceItWalksIntoRangeAndKillsIt) {
    Build("bd_stone_wall", 3, {16.0f, 0.0f}, true);
    GameBuilding* tower = Build("bd_basic_cannon", 3, {8.0f, 3.0f});
    GameUnit* crawler = Spawn("mo_crawler", {-16.0f, 0.0f});
    // Attached before the first step, so a shot fired too early would be seen.
    AttackRecorder* shots = RecordAttacks(*tower);
    // Even at 1.65 cells a second, the quickest pace the crossing test accepts, the crawler covers
    // about 3.3 cells in this time and is still some 20 cells short of the tower.
    EngineTest::Step(2 * kFramesPerSecond);
    EXPECT_TRUE(shots->indices.empty()) << "out of range";
    ASSERT_TRUE(StepUntil([&] { return crawler->IsDead; }, 30 * kFramesPerSecond));
    ASSERT_FALSE(shots->indices.empty());
    // The tower stands at x = 8, so the crawler fell before passing it.
    EXPECT_LT(crawler->position.x, 8.0f) << "killed on the way";
    EXPECT_EQ(tower->behaviour, Behaviour::Attack);
}

// Bodies step discretely: a wall holds because no monster crosses more than a sliver of a body a step. The
// smallest bundled monster body, pushed at twice the fastest bundled walking speed (room for rage, move
// curves and accelerations) into a wall line one tile thick, head on and between two walls, stops at the
// line and never comes out beyond it.
TEST_F(MonsterScenarioTest, AMonsterPushedAtTheFastestSpeedIntoAWallLineStopsAtItAndNeverPassesThrough) {
    const std::string pushedId = "mo_swarmling";
    Build("bd_stone_wall", 3, {18.0f, 0.0f}, true);
    // The loop below finds both worst cases in the bundled data, the highest walking speed and the
    // smallest body, so the test follows the data when monsters are added or changed.
    int fastestMove = 0;
    float smallest = 0.0f;
    for (const std::string& id : WalkingMonsterIds()) {
        fastestMove = std::max(fastestMove, MasterData::GetMonster(id).Move());
        GameUnit* monster = Spawn(id, {-18.0f, 0.0f});
        ASSERT_NE(monster, nullptr);
        // Zero stands for no body found yet; monsters without a physics body are left out, as
        // there is nothing to push.
        if (monster->body.Get() != nullptr && (smallest == 0.0f || monster->radius < smallest)) smallest = monster->radius;
        monster->Deactivate();
        Sweep();
    }
    const float speed = 2.0f * static_cast<float>(fastestMove) * GameManager::BEHAVIOUR_MOVE_FACTOR * 0.01f;
    // Guards the test itself: with a slow push the walls would hold without proving anything.
    ASSERT_GT(speed, 3.0f);
    std::vector<GameBuilding*> walls;
    for (int y = -5; y <= 5; ++y) walls.push_back(Build("bd_stone_wall", 1, {0.0f, static_cast<float>(y)}));
    // Enough hit points that no wall can fall while the monster leans on the line.
    for (GameBuilding* wall : walls) wall->property.hp = wall->baseProperty.hp = 1000000;
    Rescan();
    // At 0 the monster meets the wall at y = 0 head on; at 0.5 it pushes between the walls at 0
    // and 1.
    for (const float y : {0.0f, 0.5f}) {
        GameUnit* monster = Spawn(pushedId, {-3.0f, y});
        ASSERT_NE(monster, nullptr);
        EXPECT_FLOAT_EQ(monster->radius, smallest) << "no walking monster has a smaller body";
        monster->baseProperty.att = monster->property.att = 0;  // it pushes; it does not break the wall
        platform::Rigidbody2D* body = monster->body.Get();
        // Where it touches the nearest wall's circle (between two walls it sinks into the notch).
        const float reach = walls.front()->radius + monster->radius;
        // Two circles touch when their centres are reach apart, and y is the offset from the
        // nearest wall. With a reach of 0.8, for example, the monster stops at -0.8 head on, but
        // at about -0.62 between two walls, as the root of 0.64 - 0.25 is about 0.62.
        const float stop = -std::sqrt(reach * reach - y * y);
        float farthest = -3.0f;
        for (int frame = 0; frame < 20 * kFramesPerSecond; ++frame) {
            // Path movement is switched off before each step, so the push alone moves the body
            // along x.
            monster->ai->SetCanMove(false);
            const platform::Vector2 at = body->Position();
            // The goal is taken from where the body really is, not from the last goal; otherwise
            // the goal would run on through the wall while the body is held back.
            body->MovePosition({at.x + speed * platform::Time::FixedDeltaTime(), at.y});
            EngineTest::Step();
            ASSERT_TRUE(monster->IsValid) << "y " << y << ", frame " << frame;
            // Keeps the farthest point of the whole run, so a body that slipped through and came
            // back would still be caught.
            farthest = std::max(farthest, body->Position().x);
        }
        EXPECT_LT(farthest, 0.0f) << "y " << y << ": never beyond the line's middle";
        EXPECT_NEAR(body->Position().x, stop, 0.1f) << "y " << y << ": stands at the wall";
        monster->Deactivate();
        Sweep();
    }
}
