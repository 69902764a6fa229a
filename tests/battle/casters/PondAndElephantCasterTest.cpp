/*
 * Drives two bosses through their attacks and checks the clouds, effects, bullets and pushes that
 * follow. Results are read straight after each call, without running the stage. The vacuum has a
 * life of its own: StartVacuum sets isVacuum, OnProcess adds up vacuumTime and pushes, and
 * FinishVacuum or OnFinishCast ends it. Its frames are passed in by hand so that the times are
 * exact.
 */
#include "battle/casters/CasterFixture.h"

#include <cstdlib>

#include "battle/casters/PondOfRestCaster.h"
#include "battle/casters/RageElephantCaster.h"
#include "battle/entities/GameIconEffect.h"
#include "battle/entities/StatusEffect.h"
#include "platform/animation/AnimationEvents.h"

// The Pond of Rest's clouds, rain and energy ball.
class PondOfRestCasterTest : public CasterTest {
protected:
    void SetUp() override {
        CasterTest::SetUp();
        RegisterBullet("bt_bx_pond_of_rest_energy_ball", 0.1f);
        RegisterEffect<NoRecoverEffect>("ef_no_recover");
        // The boss makes whatever magic cloudMagicId names, so an id used only by this test lets
        // Clouds pick them out by idTag.
        RegisterMagic("mg_test_cloud", {{"class", "AreaBuffMagic"}});
    }
    Caster_PondOfRest* Boss(const std::string& params) {
        auto* boss = CasterUnit<Caster_PondOfRest>({8, 0}, {"a"}, MasterUnitType::Boss);
        boss->Configure(params);
        return boss;
    }
    std::vector<GameMagic*> Clouds() const {
        std::vector<GameMagic*> clouds;
        manager->ForEachEntity([&clouds](GameEntity& found) {
            if (auto* magic = dynamic_cast<GameMagic*>(&found); magic != nullptr && magic->IsValid &&
                                                                magic->idTag == "mg_test_cloud") {
                clouds.push_back(magic);
            }
        });
        return clouds;
    }
};

TEST_F(PondOfRestCasterTest, AnswersItsThreeAttacks) {
    auto* boss = Boss("{}");
    for (const char* event : {"CreateCloud", "Rain", "FireEnergyBall"}) {
        EXPECT_TRUE(platform::AnimationEvents::HasReceiver(boss->GetGameObject(), event)) << event;
    }
}

TEST_F(PondOfRestCasterTest, TwoCloudsNearOneBuildingStandApart) {
    auto* boss = Boss(R"({"cloudCount": 2, "cloudMagicId": "mg_test_cloud"})");
    Building(GameEntity::TeamType::Player, {-4, 0});
    boss->CreateCloud();
    const std::vector<GameMagic*> clouds = Clouds();
    ASSERT_EQ(clouds.size(), 2u);
    const OrvAsset::Point a = clouds[0]->gridPoint;
    const OrvAsset::Point b = clouds[1]->gridPoint;
    // The larger of the two axis gaps, as the cells taken out form a square: (-6, -2) and (-3, -1)
    // are 3 apart.
    const int apart = std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
    // The first cloud on the block's centre leaves nothing: the second draws from the refilled block.
    if (a != OrvAsset::Point(-4, 0)) {
        // Off the centre a part of the 5 x 5 block is left. With the first cloud at (-3, 0), x
        // from -5 to -1 is taken out and the column at x = -6 remains, 3 cells away.
        EXPECT_GE(apart, 3) << "cells within 2 of the first are taken out";
    }
    for (const GameMagic* cloud : clouds) {
        EXPECT_LE(std::abs(cloud->gridPoint.x + 4), 2);
        EXPECT_LE(std::abs(cloud->gridPoint.y), 2);
    }
}

TEST_F(PondOfRestCasterTest, NoCloudWithoutAMagicId) {
    auto* boss = Boss(R"({"cloudCount": 2})");
    Building(GameEntity::TeamType::Player, {-4, 0});
    boss->CreateCloud();
    EXPECT_TRUE(Clouds().empty());
}

TEST_F(PondOfRestCasterTest, RainHealsOtherMonstersKeepingAStrongerRecoveryAndStopsThePlayersRecovery) {
    auto* boss = Boss(R"({"rainRecover": 10, "rainDuration": 5})");
    PlainUnit* weak = Unit(GameEntity::TeamType::Monster, {4, 0});
    PlainUnit* strong = Unit(GameEntity::TeamType::Monster, {4, 2});
    // Value and time are merged apart, each taking the larger: 30 against 10 keeps 30, and 2 s
    // against 5 s becomes 5 s.
    manager->FindOrAddEffect<StatusEffect>(strong, "ef_hp_recover", [](StatusEffect& effect) {
        effect.hpRecover = 30;
        effect.remainTime = 2.0f;
    });
    PlainUnit* defender = Unit(GameEntity::TeamType::Player, {-4, 0});
    boss->Rain();
    ASSERT_NE(EffectOf(*weak, "ef_hp_recover"), nullptr);
    EXPECT_EQ(EffectOf(*weak, "ef_hp_recover")->hpRecover, 10);
    EXPECT_EQ(EffectOf(*strong, "ef_hp_recover")->hpRecover, 30) << "the stronger value kept";
    EXPECT_FLOAT_EQ(EffectOf(*strong, "ef_hp_recover")->remainTime, 5.0f) << "its time raised";
    EXPECT_EQ(EffectOf(*boss->entity.Get(), "ef_hp_recover"), nullptr) << "never the boss itself";
    EXPECT_NE(defender->FindEffect<NoRecoverEffect>("ef_no_recover"), nullptr);
    EXPECT_TRUE(boss->targets.empty());
}

// The Rage Elephant's water cannon, stomp and vacuum.
class RageElephantCasterTest : public CasterTest {
protected:
    void SetUp() override {
        CasterTest::SetUp();
        for (const char* id : {"bt_bx_rage_elephant_water_cannon", "bt_bx_rage_elephant_stomp"}) RegisterBullet(id, 0.1f);
        RegisterEffect<NoRecoverEffect>("ef_no_recover");
    }
    Caster_RageElephant* Boss() {
        auto* boss = CasterUnit<Caster_RageElephant>({8, 0}, {"a"}, MasterUnitType::Boss);
        boss->Configure("{}");
        return boss;
    }
};

TEST_F(RageElephantCasterTest, AVacuumPushesTheMonstersOncePerTenthOfASecond) {
    auto* boss = Boss();
    // All three stand at x = 2 on the monsters' side and differ in type, and the type decides who
    // is pushed.
    PlainUnit* small = Unit(GameEntity::TeamType::Monster, {2, 0}, MasterUnitType::Small);
    PlainUnit* herd = Unit(GameEntity::TeamType::Monster, {2, -2}, MasterUnitType::Herd);
    PlainUnit* otherBoss = Unit(GameEntity::TeamType::Monster, {2, 4}, MasterUnitType::Boss);
    boss->StartVacuum();
    ASSERT_TRUE(boss->isVacuum);
    // A quarter of a second holds two whole tenths, yet the time drops to 0 and not to 0.05, so
    // the excess is thrown away and long frames push less often.
    boss->OnProcess(0.25f);
    EXPECT_FLOAT_EQ(boss->vacuumTime, 0.0f) << "one push for a long frame, and the count restarts";
    for (PlainUnit* pushed : {small, herd}) EXPECT_LT(pushed->knockBackVector.x, 0.0f);
    EXPECT_EQ(otherBoss->knockBackVector.x, 0.0f);
    EXPECT_EQ(boss->entity.Get()->knockBackVector.x, 0.0f);

    // Too short for a push, so it only adds up. It leaves a value to show that OnFinishCast clears
    // the flag but not the time.
    boss->OnProcess(0.05f);
    EXPECT_FLOAT_EQ(boss->vacuumTime, 0.05f);
    boss->OnFinishCast();
    EXPECT_FALSE(boss->isVacuum);
    EXPECT_FLOAT_EQ(boss->vacuumTime, 0.05f) << "the leftover carries over";
}

TEST_F(RageElephantCasterTest, TheVacuumsEndLiftsEverySilenceOfTheBuildings) {
    auto* boss = Boss();
    TestBuilding* building = Building(GameEntity::TeamType::Player, {-4, 0});
    // The silence comes from the test, before the vacuum. StartVacuum leaves its 30 s alone, yet
    // FinishVacuum takes the effect away whole, and not just what the vacuum added.
    manager->FindOrAddEffect<NoAttackEffect>(building, "ef_no_attack", [](NoAttackEffect& effect) { effect.remainTime = 30.0f; });
    boss->StartVacuum();
    ASSERT_NE(building->FindEffect<NoAttackEffect>("ef_no_attack"), nullptr);
    EXPECT_FLOAT_EQ(building->FindEffect<NoAttackEffect>("ef_no_attack")->remainTime, 30.0f);
    boss->FinishVacuum();
    EXPECT_EQ(building->FindEffect<NoAttackEffect>("ef_no_attack"), nullptr) << "whoever gave it";
    EXPECT_FALSE(boss->isVacuum);
}

TEST_F(RageElephantCasterTest, TheStompGoesThroughAnyDefenceAndNothingFiresWithoutATarget) {
    auto* boss = Boss();
    attacker->Deactivate();  // the fixture's player unit
    // Without a player unit both attacks end early. The same stomp fires once a building stands
    // there, which shows that the target was what they lacked.
    boss->FireStomp();
    boss->FireWaterCannon();
    EXPECT_TRUE(Shots().empty());
    Building(GameEntity::TeamType::Player, {-4, 0});
    boss->FireStomp();
    const auto shots = Shots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].bullet->Attack().pen, 999);
}
