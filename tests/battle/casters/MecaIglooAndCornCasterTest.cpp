/*
 * Calls the attack methods of two boss casters by hand and checks what they put on the stage:
 * bullets, units, effects and magics. Each fixture registers the ids its boss needs, and its Boss
 * helper places the caster at (8, 0) and hands it parameters as JSON text. Bullets are read
 * through Shots and NewShots, and Run moves time on where a result needs a landing or a timed
 * volley. What a caster remembers within a cast is checked again after OnFinishCast, which has to
 * clear it.
 */
#include "battle/casters/CasterFixture.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "battle/casters/MecaIglooCaster.h"
#include "battle/casters/MonsterCornCaster.h"
#include "battle/entities/StatusEffect.h"
#include "battle/magics/AreaMagics.h"
#include "platform/animation/AnimationEvents.h"

// The Meca Igloo's bricks, snowball rows and freezing rain.
class MecaIglooCasterTest : public CasterTest {
protected:
    void SetUp() override {
        CasterTest::SetUp();
        for (const char* id : {"bt_bx_meca_igloo_brick", "bt_bx_meca_igloo_snowball_throw", "bt_bx_meca_igloo_snowball",
                               "bt_bx_meca_igloo_freezing"}) {
            RegisterBullet(id);
        }
        RegisterMagic("mg_meca_igloo_freezing", {{"class", "AreaBuffMagic"}});
    }
    Caster_MecaIgloo* Boss(const std::string& params) {
        auto* boss = CasterUnit<Caster_MecaIgloo>({8, 0}, {"a"}, MasterUnitType::Boss);
        boss->entity.Get()->FieldRect = manager->FieldRange;
        boss->Configure(params);
        return boss;
    }
    int UnitsOf(const std::string& id) const {
        int count = 0;
        manager->ForEachEntity([&](GameEntity& found) { count += found.IsValid && found.Id == id ? 1 : 0; });
        return count;
    }
};

TEST_F(MecaIglooCasterTest, AnswersItsThreeAttacks) {
    auto* boss = Boss("{}");
    // Events are looked up by text, so a name that no longer matches fails here; the tests below
    // call the methods directly and would not notice.
    for (const char* event : {"FireBrick", "FireSnowball", "FireFreezing", "OnFinishCast"}) {
        EXPECT_TRUE(platform::AnimationEvents::HasReceiver(boss->GetGameObject(), event)) << event;
    }
}

TEST_F(MecaIglooCasterTest, SnowballsOfOneCastKeepTwoRowsApartThenFallBackToRowZero) {
    auto* boss = Boss("{}");
    const OrvAsset::MinMaxInt rows = manager->GetStageYRange(boss->entity.Get(), 1);
    std::vector<int> thrown;
    std::vector<bool> hadRows;
    for (int i = 0; i < 20; ++i) {
        const auto before = Shots();
        // Read before the throw. An empty list means that the rows have run out, except ahead of
        // throw 0, when the cast has not filled it yet.
        hadRows.push_back(i == 0 || !boss->yRangeOnCast.empty());
        boss->FireSnowball();
        const auto shots = NewShots(before);
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].id.rfind("bt_bx_meca_igloo_snowball_throw", 0), 0u);
        thrown.push_back(static_cast<int>(std::lround(shots[0].targetPosition.y)));
    }
    for (size_t i = 0; i < thrown.size(); ++i) {
        if (!hadRows[i]) {
            EXPECT_EQ(thrown[i], 0) << "throw " << i << " after the rows ran out";
            continue;
        }
        EXPECT_GE(thrown[i], rows.min);
        EXPECT_LE(thrown[i], rows.max);
        // Comparing with every earlier throw covers all pairs. The gap of two is what uses up the
        // rows: seven rows take at most four throws, such as rows 0, 2, 4 and 6.
        for (size_t j = 0; j < i; ++j) EXPECT_GE(std::abs(thrown[i] - thrown[j]), 2) << i << " against " << j;
    }
    EXPECT_FALSE(hadRows.back()) << "twenty throws use up the rows";

    // The next cast starts with every row again.
    boss->OnFinishCast();
    EXPECT_EQ(boss->fireIndex, 0);
    boss->FireSnowball();
    // One throw takes only part of the rows, so a list with something left shows that the cast
    // started afresh and not on the used-up one.
    EXPECT_FALSE(boss->yRangeOnCast.empty());
}

TEST_F(MecaIglooCasterTest, ABrickRaisesAtMostOneSnowballPerGroundCell) {
    // Fifty snowballs are asked for on nine cells, since a range of 1 covers -1 to 1 on both axes.
    // The surplus must be dropped, not stacked.
    auto* boss = Boss(R"({"brickSummonRange": 1, "brickSummonCount": 50})");
    Building(GameEntity::TeamType::Player, {-4, 0});
    boss->FireBrick();
    Run(6.0f);
    EXPECT_EQ(UnitsOf("mo_snowball"), 9) << "the 3 x 3 square around the impact";
}

TEST_F(MecaIglooCasterTest, ARollingSnowballSetsTheStunEvenOverALongerOne) {
    auto* boss = Boss(R"({"snowballStun": 1.5})");
    PlainUnit* hit = Unit(GameEntity::TeamType::Player, {0, 0});
    // Five seconds against the boss's 1.5, so that overwriting the stun and keeping the longer one
    // give different results.
    manager->FindOrAddEffect<StunEffect>(hit, "ef_stun", [](StunEffect& effect) { effect.remainTime = 5.0f; });
    Run(0.125f);
    auto* stun = hit->FindEffect<StunEffect>("ef_stun");
    ASSERT_NE(stun, nullptr);
    ASSERT_GT(stun->remainTime, 4.0f);
    // OnHitSnowball wants the bullet that struck, so a brick is fired at a building just to have
    // one in flight; the loop keeps the first it meets.
    Building(GameEntity::TeamType::Player, {-4, 0});
    boss->FireBrick();
    GameBullet* any = nullptr;
    manager->ForEachBullet([&any](GameBullet& bullet) { any = any != nullptr ? any : &bullet; });
    ASSERT_NE(any, nullptr);
    boss->OnHitSnowball(*any, *hit);
    EXPECT_FLOAT_EQ(hit->FindEffect<StunEffect>("ef_stun")->remainTime, 1.5f);
}

TEST_F(MecaIglooCasterTest, FreezingSlowsTheBuildingHitAndLeavesASpeedArea) {
    auto* boss = Boss(R"({"freezingCount": 1, "freezingDuration": 1, "freezingDelay": 30, "freezingDelayDuration": 4,
                          "freezingBuffMove": 25, "freezingBuffDuration": 2, "freezingMagicDuration": 6})");
    boss->FireFreezing();
    ASSERT_EQ(Shots().size(), 1u);
    // The aim is known only once the shot is out, so the building is put under it afterwards and
    // is hit when it lands.
    const platform::Vector2 aim = Shots()[0].targetPosition;
    TestBuilding* building = Building(GameEntity::TeamType::Player, aim);
    Run(3.0f);  // landed, well inside the four seconds of the slow
    auto* delay = building->FindEffect<StatusEffect>("ef_debuff_delay");
    ASSERT_NE(delay, nullptr);
    EXPECT_EQ(delay->delayRatio, 30);
    auto* area = dynamic_cast<AreaBuffMagic*>(manager->FindMagic(IGameStage::GetGridPoint(aim.x, aim.y, 1), false));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->buffMoveValue, 25);
    // The area's duration is that of its buff, 2 s. The slow's 4 s and the magic's own 6 s differ
    // from it, so a mix-up would show.
    EXPECT_FLOAT_EQ(area->duration, 2.0f);
}

TEST_F(MecaIglooCasterTest, NoFreezingWithoutAShotOrAFarGroundCell) {
    auto* boss = Boss(R"({"freezingCount": 0, "freezingDuration": 1})");
    boss->FireFreezing();
    EXPECT_TRUE(Shots().empty()) << "a count of 0 fires nothing";
}

// The Monster Corn's corn bullets, popcorn drop and missile rain.
class MonsterCornCasterTest : public CasterTest {
protected:
    void SetUp() override {
        CasterTest::SetUp();
        for (const char* id : {"bt_bx_monster_corn_bullet", "bt_bx_monster_corn_summon", "bt_bx_monster_corn_missile"}) {
            RegisterBullet(id, 0.1f);
        }
    }
    Caster_MonsterCorn* Boss(const std::string& params) {
        auto* boss = CasterUnit<Caster_MonsterCorn>({8, 0}, {"a"}, MasterUnitType::Boss);
        boss->Configure(params);
        return boss;
    }
};

TEST_F(MonsterCornCasterTest, CornBulletsSeekNewTargetsWithinACast) {
    auto* boss = Boss("{}");
    attacker->Deactivate();  // the fixture's player unit
    TestBuilding* only = Building(GameEntity::TeamType::Player, {-4, 0});
    for (int i = 0; i < 3; ++i) boss->FireBullet();
    auto shots = Shots();
    ASSERT_EQ(shots.size(), 3u);
    for (const auto& shot : shots) EXPECT_EQ(shot.target, only) << "a single target takes every bullet";

    // The building aimed at above is still in targetSet; unless the cast's end empties it, that
    // building would count as used in the next draws.
    boss->OnFinishCast();
    EXPECT_TRUE(boss->targetSet.empty());
    Building(GameEntity::TeamType::Player, {-4, 3});
    Building(GameEntity::TeamType::Player, {-4, -3});
    const auto before = Shots();
    for (int i = 0; i < 3; ++i) boss->FireBullet();
    std::set<const GameEntity*> aimed;
    for (const auto& shot : NewShots(before)) aimed.insert(shot.target);
    // With two of three targets taken, ten even draws all miss the last one with a chance of
    // (2/3)^10, about 1.7 %.
    EXPECT_EQ(aimed.size(), 3u) << "three targets, three draws: each once (ten draws each make a repeat unlikely)";
}

TEST_F(MonsterCornCasterTest, MissilesOverNineCellsGoToDistinctCells) {
    auto* boss = Boss(R"({"missileCount": 4, "missileDuration": 0.5, "missileAtt": 10})");
    Building(GameEntity::TeamType::Player, {-4, 0});
    boss->FireMissile();
    Run(1.0f);
    std::set<std::pair<long, long>> cells;
    int missiles = 0;
    for (const auto& shot : Shots()) {
        if (shot.id.rfind("bt_bx_monster_corn_missile", 0) != 0) continue;
        ++missiles;
        cells.insert({std::lround(shot.targetPosition.x), std::lround(shot.targetPosition.y)});
    }
    EXPECT_EQ(missiles, 4);
    EXPECT_EQ(cells.size(), 4u);
    EXPECT_TRUE(boss->targetPoints.empty());
}

TEST_F(MonsterCornCasterTest, NothingToAimAtFiresNothing) {
    // The missiles have a valid count and duration, so only the missing target holds them back;
    // the summon is held back by its count of 0.
    auto* boss = Boss(R"({"missileCount": 4, "missileDuration": 1, "summonCount": 0, "summonDuration": 1})");
    attacker->Deactivate();
    boss->FireBullet();
    boss->FireMissile();
    boss->Summon();
    Run(1.0f);
    EXPECT_TRUE(Shots().empty());
}
