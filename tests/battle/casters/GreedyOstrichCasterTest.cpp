/*
 * Checks the three attacks of Caster_GreedyOstrich by calling their event methods directly and
 * then reading the bullets and magics they leave in the battle. Feathers share targetSet during a
 * cast, lasers share laserTargetPosition until their delayed blasts go off, and eggs are kept in
 * giantEggs under the index of their nest. Since that state outlives a single call, the tests
 * advance frames between calls and take a snapshot of the shots beforehand to tell new ones from
 * old.
 */
#include "battle/casters/CasterFixture.h"

#include <algorithm>
#include <set>

#include "battle/casters/GreedyOstrichCaster.h"
#include "battle/magics/SummonMonsterMagic.h"
#include "platform/animation/AnimationEvents.h"

namespace {

// An egg nest of the stage.
class EggNest final : public GameMagic {
public:
    // A nest has to stay on the stage for the whole test, since giantEggs refers to it by index.
    bool IsPermanent() const override { return true; }
};

} // namespace

// The greedy ostrich's wall laser and its blast, its feathers and its giant eggs.
class GreedyOstrichCasterTest : public CasterTest {
protected:
    // The base SetUp comes first because it provides the attacker and target removed below. With
    // both gone and swept, the boss can aim only at what a test places itself.
    void SetUp() override {
        CasterTest::SetUp();
        for (const char* id : {"bt_bx_greedy_ostrich_laser", "bt_bx_greedy_ostrich_laser_boom", "bt_bx_greedy_ostrich_feather"}) {
            RegisterBullet(id, 1000.0f);
        }
        GameTemplates::Register(GameTemplates::Kind::Magic, "mg_giant_egg_nest",
                                [](platform::GameObject& root) { root.AddComponent<EggNest>()->idTag = "mg_giant_egg_nest"; });
        GameTemplates::Register(GameTemplates::Kind::Magic, "mg_giant_egg",
                                [](platform::GameObject& root) { root.AddComponent<SummonMonsterMagic>()->idTag = "mg_giant_egg"; });
        attacker->Deactivate();
        target->Deactivate();
        Sweep();
    }
    Caster_GreedyOstrich* Boss(const std::string& params) {
        auto* boss = CasterUnit<Caster_GreedyOstrich>({0, 0}, {"a"}, MasterUnitType::Boss);
        boss->Configure(params);
        return boss;
    }
    TestBuilding* Wall(platform::Vector2 at) {
        TestBuilding* wall = Building(GameEntity::TeamType::None, at);
        wall->neutralBuildingType = MasterNeutralBuildingType::NormalWall;
        return wall;
    }
    // Matches by prefix, but an underscore right after the prefix marks a different bullet. For
    // the 26 characters of "bt_bx_greedy_ostrich_laser", the id "bt_bx_greedy_ostrich_laser_boom"
    // has '_' at index 26 and is dropped, so a blast is not counted as a laser.
    std::vector<Shot> ShotsOf(const std::string& id, const std::vector<Shot>& before = {}) const {
        std::vector<Shot> shots = NewShots(before);
        std::erase_if(shots, [&id](const Shot& shot) {
            return shot.id.rfind(id, 0) != 0 || (shot.id.size() > id.size() && shot.id[id.size()] == '_');
        });
        return shots;
    }
};

TEST_F(GreedyOstrichCasterTest, AnswersItsThreeAttacks) {
    auto* boss = Boss("{}");
    for (const char* event : {"FireLaser", "FireFeather", "StartSummon"}) {
        EXPECT_TRUE(platform::AnimationEvents::HasReceiver(boss->GetGameObject(), event)) << event;
    }
}

TEST_F(GreedyOstrichCasterTest, FeathersOfACastPreferTargetsNotYetHit) {
    auto* boss = Boss(R"({"featherAtt": 20, "featherPen": 1})");
    boss->FireFeather(0);
    EXPECT_TRUE(Shots().empty()) << "neither target nor core";
    std::vector<TestBuilding*> buildings;
    for (int i = 0; i < 3; ++i) buildings.push_back(Building(GameEntity::TeamType::Player, {4, static_cast<float>(i)}));
    // Three independent even picks among three buildings would all differ with chance 6/27, and in
    // five rounds running about once in 1800, so passing every round shows that the earlier
    // targets are avoided.
    for (int round = 0; round < 5; ++round) {
        std::set<GameEntity*> hit;
        for (int index = 0; index < 3; ++index) {
            const std::vector<Shot> before = Shots();
            boss->FireFeather(index);
            const std::vector<Shot> shots = ShotsOf("bt_bx_greedy_ostrich_feather", before);
            ASSERT_EQ(shots.size(), 1u);
            ASSERT_FALSE(shots.empty());
            hit.insert(shots.back().target);
            EXPECT_EQ(shots.back().att, 20);
            EXPECT_EQ(shots.back().bullet->Attack().attType, MasterAttackType::Physics);
        }
        EXPECT_EQ(hit.size(), 3u);
        // Ending the cast empties targetSet. Without this the next round would begin with all
        // three buildings already marked as hit.
        boss->OnFinishCast();
        EXPECT_TRUE(boss->targetSet.empty());
        Run(0.125f);
    }
    buildings[1]->Deactivate();
    buildings[2]->Deactivate();
    Sweep();
    const std::vector<Shot> before = Shots();
    // With one building left, the second and third feathers find no fresh target and fall back to
    // the one already hit. A preference must not cost a shot.
    for (int index = 0; index < 3; ++index) boss->FireFeather(index);
    const std::vector<Shot> last = ShotsOf("bt_bx_greedy_ostrich_feather", before);
    EXPECT_EQ(last.size(), 3u);
    for (const Shot& shot : last) EXPECT_EQ(shot.target, buildings[0]) << "one target: all three";
}

TEST_F(GreedyOstrichCasterTest, TheLaserBreaksTheWallNearATargetAndBlastsTheSpotEvenWhenTheWallIsGone) {
    auto* boss = Boss(R"({"laserAtt": 30, "laserPen": 2, "laserBoomAtt": 90, "laserBoomPen": 5})");
    // No wall stands yet, so nothing is fired, and the boss must cope with having no target.
    boss->FireLaser();
    EXPECT_TRUE(Shots().empty()) << "no wall near anything: no laser";
    Building(GameEntity::TeamType::Player, {4, 0});
    TestBuilding* wall = Wall({6, 1});
    boss->FireLaser();
    std::vector<Shot> shots = ShotsOf("bt_bx_greedy_ostrich_laser");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].target, wall);
    EXPECT_EQ(boss->laserTargetPosition, platform::Vector2(6, 1));
    Run(0.25f);
    EXPECT_FALSE(wall->IsDead) << "not before the laser's dead time";
    // The laser ends after its dead time; then the blast waits as long again and breaks the wall.
    bool blasted = false;
    // The loop stops at the first frame with a blast instead of assuming its exact time. Forty
    // frames bound the wait, so a blast that does not come fails the assertion below.
    for (int frame = 0; frame < 40 && !blasted; ++frame) {
        Step(1, FRAME);
        blasted = !ShotsOf("bt_bx_greedy_ostrich_laser_boom").empty();
    }
    ASSERT_TRUE(blasted);
    EXPECT_TRUE(wall->IsDead || !wall->IsValid);
    Run(1.5f); // the blast has flown

    // A second wall destroyed by the player before the blast: the spot is blasted all the same.
    TestBuilding* second = Wall({5, -1});
    // Taken before the second laser, so that shots from the first half of the test cannot pass for
    // the second blast.
    const std::vector<Shot> before = Shots();
    boss->FireLaser();
    Run(0.25f);
    // The wall dies after the laser was fired but before its blast. The blast must therefore use
    // the position stored at firing, not the wall itself.
    second->Die(false);
    std::vector<Shot> booms;
    for (int frame = 0; frame < 40 && booms.empty(); ++frame) {
        Step(1, FRAME);
        booms = ShotsOf("bt_bx_greedy_ostrich_laser_boom", before);
    }
    ASSERT_EQ(booms.size(), 1u);
    EXPECT_EQ(booms[0].targetPosition, platform::Vector2(5, -1));
    EXPECT_EQ(booms[0].att, 90);
}

TEST_F(GreedyOstrichCasterTest, TwoLasersWithinOneDeadTimeBothBlastTheSecondTarget) {
    auto* boss = Boss(R"({"laserBoomAtt": 10})");
    TestBuilding* firstTarget = Building(GameEntity::TeamType::Player, {0, 3});
    Wall({0, 4});
    boss->FireLaser();
    // One frame is shorter than the laser's dead time, so the first blast is still pending when
    // the second laser fires.
    Run(0.125f);
    // Removing the first target leaves the wall at (-9, -4) as the one near a target, which sends
    // the second laser there.
    firstTarget->Deactivate();
    Sweep();
    Building(GameEntity::TeamType::Player, {-8, -4});
    Wall({-9, -4});
    // This overwrites the single stored position. Both pending blasts read it when they go off, so
    // neither lands on the first wall at (0, 4).
    boss->FireLaser();
    EXPECT_EQ(boss->laserTargetPosition, platform::Vector2(-9, -4));
    // A blast is new when its bullet was not flying the frame before.
    std::vector<Shot> blasted;
    std::vector<Shot> last;
    for (int frame = 0; frame < 40; ++frame) {
        const std::vector<Shot> now = ShotsOf("bt_bx_greedy_ostrich_laser_boom");
        for (const Shot& shot : now) {
            // A bullet stays in the list for several frames, so it is compared by pointer with the
            // frame before and counted once.
            const bool flying = std::any_of(last.begin(), last.end(), [&shot](const Shot& old) { return old.bullet == shot.bullet; });
            if (!flying) blasted.push_back(shot);
        }
        last = now;
        Step(1, FRAME);
    }
    ASSERT_EQ(blasted.size(), 2u);
    for (const Shot& shot : blasted) EXPECT_EQ(shot.targetPosition, platform::Vector2(-9, -4));
}

TEST_F(GreedyOstrichCasterTest, EachNestHoldsOneEggAndAFreedNestGetsANewOne) {
    auto* boss = Boss("{}");
    std::vector<EggNest*> nests;
    for (int i = 0; i < 2; ++i) {
        // The nests stand at x = -4 and x = 4, so the egg under index 0 is expected at (-4, 2).
        nests.push_back(manager->CreateMagic<EggNest>(GameEntity::TeamType::None, {-4.0f + 8.0f * i, 2, 0}, "mg_giant_egg_nest"));
        ASSERT_NE(nests.back(), nullptr);
    }
    // The boss collects its nests while running, so it needs a frame before StartSummon can use
    // them.
    Run(0.125f);
    ASSERT_EQ(boss->nestList.size(), 2u);
    boss->StartSummon();
    ASSERT_EQ(boss->giantEggs.size(), 2u);
    GameMagic* first = boss->giantEggs.at(0).egg.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->position, platform::Vector2(-4, 2));
    // The egg joins the boss's side, although the nest it lies in belongs to no team.
    EXPECT_EQ(first->Team, GameEntity::TeamType::Monster);
    EXPECT_EQ(first->ActorId, "mo_caster");
    boss->StartSummon();
    EXPECT_EQ(boss->giantEggs.at(0).egg.Get(), first) << "a nest holds one egg";
    // The entry disappears as soon as the egg is deactivated, before Sweep runs, so the nest can
    // be filled again.
    first->Deactivate();
    EXPECT_EQ(boss->giantEggs.count(0), 0u) << "the egg left: the nest is free";
    Sweep();
    boss->StartSummon();
    ASSERT_EQ(boss->giantEggs.count(0), 1u);
    EXPECT_NE(boss->giantEggs.at(0).egg.Get(), nullptr);
}
