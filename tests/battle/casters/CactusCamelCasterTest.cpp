/*
 * Calls a boss caster's attack methods directly, with no clip playing, and reads the outcome from
 * the bullets in flight, the effects on what was hit and the caster's own fields. Boss gives each
 * fire position its own x, so a bullet's start tells which position fired it, and ShotsOf narrows
 * the bullets to one attack. Since no clip ends the cast, a test that depends on the end calls
 * OnFinishCast itself, and Run passes the time that falling thorns need.
 */
#include "battle/casters/CasterFixture.h"

#include <cmath>

#include "battle/casters/CactusCamelCaster.h"
#include "battle/entities/GameIconEffect.h"
#include "battle/magics/TurretMagics.h"

// The cactus camel's thorn rain, sandstorm, cannons and giant cacti.
class CactusCamelCasterTest : public CasterTest {
protected:
    void SetUp() override {
        CasterTest::SetUp();
        for (const char* id : {"bt_bx_cactus_camel_thorn", "bt_bx_cactus_camel_sandstorm", "bt_bx_cactus_camel_cannon"}) {
            // At speed 0.1 the bullets crawl and stay in use. Shots drops a bullet that is no
            // longer in use, so with a fast one the counts taken after Run would come out too low.
            RegisterBullet(id, 0.1f);
        }
        RegisterEffect<NoRecoverEffect>("ef_no_recover");
        attacker->Deactivate();
        Sweep();
    }
    // The boss with five fire positions, fire position i at (100 + i, 50).
    Caster_CactusCamel* Boss(const std::string& params) {
        auto* boss = CasterUnit<Caster_CactusCamel>({8, 4}, {"a"}, MasterUnitType::Boss);
        GameEntity& unit = *boss->entity.Get();
        unit.ActorId = "bx_cactus_camel";
        for (int i = 0; i < 5; ++i) {
            platform::GameObject* fire = platform::GameObject::Create("Fire", &unit.GetTransform());
            // The start x is 100 plus the index: a bullet whose attack begins at x 103 left fire
            // position 3.
            fire->GetTransform().SetPosition({100.0f + static_cast<float>(i), 50.0f, 0.0f});
            unit.firePositions.emplace_back(&fire->GetTransform());
        }
        // CasterUnit has already configured the caster with an empty text; this second call puts
        // the test's own values in place.
        boss->Configure(params);
        return boss;
    }
    TurretMagic* GiantCactus(platform::Vector2 at) {
        return Create<TurretMagic>("mg_giant_cactus", GameEntity::TeamType::None, at);
    }
    std::vector<Shot> ShotsOf(const std::string& id) const {
        std::vector<Shot> shots = Shots();
        // Matches by prefix, so a bullet object whose name goes on after the id still counts.
        std::erase_if(shots, [&id](const Shot& shot) { return !shot.id.starts_with(id); });
        return shots;
    }
};

TEST_F(CactusCamelCasterTest, CannonsAlternateMuzzlesAndFallApartNearBuildings) {
    auto* boss = Boss(R"({"cannonAtt": 70, "cannonPen": 3})");
    // The buildings stand 8 apart, so wherever the first shot falls near one of them, the cells
    // around the other are still more than 2 away for the second.
    Building(GameEntity::TeamType::Player, {-6, 0});
    Building(GameEntity::TeamType::Player, {2, 0});
    for (int index : {0, 1, 2}) boss->FireCannon(index);
    const std::vector<Shot> shots = ShotsOf("bt_bx_cactus_camel_cannon");
    ASSERT_EQ(shots.size(), 3u);
    // Index 0 fires from position 3, index 1 from position 4 and index 2 from position 3 again.
    const float muzzles[] = {103, 104, 103};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(shots[i].bullet->Attack().position.x, muzzles[i]) << i;
        EXPECT_EQ(shots[i].bullet->Attack().att, 70);
        EXPECT_EQ(shots[i].bullet->Attack().attType, MasterAttackType::Physics);
    }
    const platform::Vector2 a = shots[0].targetPosition;
    const platform::Vector2 b = shots[1].targetPosition;
    EXPECT_TRUE(std::abs(a.x - b.x) > 2 || std::abs(a.y - b.y) > 2) << "cells within 2 of a shot are dropped";
    // The end of the cast resets the index and forgets the chosen cells, so the next cast starts
    // with the full choice.
    boss->OnFinishCast();
    EXPECT_EQ(boss->cannonIndex, 0);
    EXPECT_TRUE(boss->targetPoints.empty());
}

TEST_F(CactusCamelCasterTest, SandstormsKeepTheLongerTimeOnBuildingsAndSparePlainUnits) {
    auto* boss = Boss(R"({"sandAtt": 20, "sandPen": 1, "sandDuration": 3})");
    TestBuilding* tower = Building(GameEntity::TeamType::Player, {0, 0});
    PlainUnit* unit = Unit(GameEntity::TeamType::Player, {2, 2});
    // Fired through the manager only to have a bullet to hand to OnHitSandStorm. It stays in
    // flight and shows up again in the shot count below.
    GameBullet* bullet = manager->FireBullet("bt_bx_cactus_camel_sandstorm", GameAttackInfo(), platform::Vector2{}, true);
    ASSERT_NE(bullet, nullptr);
    boss->OnHitSandStorm(*bullet, *tower);
    auto* noAttack = EffectOf<NoAttackEffect>(*tower, "ef_no_attack");
    auto* noRecover = EffectOf<NoRecoverEffect>(*tower, "ef_no_recover");
    ASSERT_NE(noAttack, nullptr);
    ASSERT_NE(noRecover, nullptr);
    EXPECT_FLOAT_EQ(noAttack->remainTime, 3.0f);
    EXPECT_TRUE(noAttack->ActorId.empty()) << "the effects carry no actor";
    // The two effects are set on either side of the 3 seconds a hit gives, to show that each keeps
    // its own longer time: 5 against 3 stays 5, while 1 against 3 becomes 3.
    noAttack->remainTime = 5.0f;
    noRecover->remainTime = 1.0f;
    boss->OnHitSandStorm(*bullet, *tower);
    EXPECT_FLOAT_EQ(noAttack->remainTime, 5.0f);
    EXPECT_FLOAT_EQ(noRecover->remainTime, 3.0f);
    boss->OnHitSandStorm(*bullet, *unit);
    EXPECT_EQ(EffectOf<NoAttackEffect>(*unit, "ef_no_attack"), nullptr);

    boss->FireSandStorm();
    const std::vector<Shot> shots = ShotsOf("bt_bx_cactus_camel_sandstorm");
    // The first shot is the bullet fired by hand above, the second is the one from FireSandStorm,
    // so only index 1 says anything about the boss.
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_NE(shots[1].target, nullptr);
    EXPECT_FLOAT_EQ(shots[1].bullet->Attack().position.x, 102.0f) << "fire position 2";
}

TEST_F(CactusCamelCasterTest, ThornsFallOnTheBlockOfABuildingAtMostThornCountSpreadOverTheDuration) {
    auto* boss = Boss(R"({"thornAtt": 15, "thornPen": 1, "thornCount": 4, "thornDuration": 1})");
    Building(GameEntity::TeamType::Player, {-3, 1});
    boss->FireThorn();
    // Counted before any Run, so this thorn comes from the call itself and the other three need
    // time to pass.
    EXPECT_EQ(ShotsOf("bt_bx_cactus_camel_thorn").size(), 1u) << "the first falls at once";
    Run(0.5f);
    EXPECT_LT(ShotsOf("bt_bx_cactus_camel_thorn").size(), 4u) << "spread over the second";
    Run(2.0f);
    const std::vector<Shot> thorns = ShotsOf("bt_bx_cactus_camel_thorn");
    ASSERT_EQ(thorns.size(), 4u);
    const platform::Vector2 first = thorns[0].targetPosition;
    for (const Shot& thorn : thorns) {
        // A block around a cell of the building's block, and half a cell of scatter.
        EXPECT_LE(std::abs(thorn.targetPosition.x + 3.0f), 2.5f);
        // The limit adds up as 1 to a cell of the building's block, 1 more to a cell of the block
        // around it and 0.5 of scatter. For the building at x -3 that allows -5.5 to -0.5.
        EXPECT_LE(std::abs(thorn.targetPosition.y - 1.0f), 2.5f);
        EXPECT_TRUE(thorn.bullet->IsNoFeedback);
        EXPECT_FLOAT_EQ(thorn.bullet->Attack().position.x, 101.0f);
        // Two thorns of one block lie at most 2 cells apart, plus 0.5 of scatter on each side,
        // which makes 3. Picking a new block for each thorn could exceed that.
        EXPECT_LE(std::abs(thorn.targetPosition.x - first.x), 3.0f) << "one block";
        EXPECT_LE(std::abs(thorn.targetPosition.y - first.y), 3.0f);
    }
}

TEST_F(CactusCamelCasterTest, ACastEndingInAThornRainEndsTheRainAndNoBuildingFiresNone) {
    auto* boss = Boss(R"({"thornCount": 8, "thornDuration": 2})");
    boss->FireThorn();
    EXPECT_TRUE(ShotsOf("bt_bx_cactus_camel_thorn").empty()) << "no building, no thorn";
    Building(GameEntity::TeamType::Player, {-3, 1});
    boss->FireThorn();
    Run(0.5f);
    const size_t fallen = ShotsOf("bt_bx_cactus_camel_thorn").size();
    // Ends the cast 0.5 s into a rain of 2 s. The further 2 s of Run would be enough for the
    // remaining thorns, so an unchanged count shows that they were dropped.
    boss->OnFinishCast();
    Run(2.0f);
    EXPECT_EQ(ShotsOf("bt_bx_cactus_camel_thorn").size(), fallen) << "its block is gone with the cast";
}

TEST_F(CactusCamelCasterTest, TheSummonLightsAndPowersTheGiantCactiAndHealsAPoweredOneOnce) {
    RegisterMagic("mg_giant_cactus", {{"class", "TurretMagic"}, {"radius", 0.5}, {"team", 2},
                                      {"hp", {{"id", "mg_sealed_crystal_hp"}}}, {"att", {{"id", "mg_sealed_crystal_att"}}},
                                      {"range", {{"id", "mg_sealed_crystal_range"}}},
                                      {"delay", {{"id", "mg_sealed_crystal_delay"}}}});
    // Both cacti have to exist before OnReady, which is where the boss collects them into
    // giantCactusList.
    TurretMagic* unpowered = GiantCactus({-4, 3});
    TurretMagic* powered = GiantCactus({4, -3});
    ASSERT_NE(unpowered, nullptr);
    ASSERT_NE(powered, nullptr);
    powered->PowerOn();
    // Takes all but one point from a full cactus, so the later comparison with HpMax can only hold
    // if the summon healed it.
    powered->ModifyHp(-(powered->HpMax() - 1), false);
    int powers = 0;
    // Subscribed after PowerOn, so the first powering is not counted and any signal from Summon
    // would show as 1 or more.
    platform::Subscription counting = powered->OnPower().Subscribe([&powers](TurretMagic&, bool) { ++powers; });
    auto* boss = Boss("{}");
    boss->OnReady();
    ASSERT_EQ(boss->giantCactusList.size(), 2u);
    boss->BeforeSummon();
    boss->Summon();
    EXPECT_TRUE(unpowered->IsPowered());
    EXPECT_EQ(unpowered->Hp(), unpowered->HpMax());
    EXPECT_EQ(powered->Hp(), powered->HpMax()) << "healed to full";
    EXPECT_EQ(powers, 0) << "not powered a second time";
}
