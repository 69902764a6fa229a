/*
 * Covers a phase that starts at an hp threshold and lasts while giant tentacles have power, and
 * two attacks that work over time after their event: the shout, whose ticks slow buildings, and
 * the venom, which spreads outward along a curve. Step and Run drive the boss's own updates, and
 * OnFinishCast must stop whatever an attack still has running. The derived fixture at the end
 * makes the throws fast enough to land, so that the monsters they turn into can be counted.
 */
#include "battle/casters/CasterFixture.h"

#include "battle/casters/LordOfTerror2Caster.h"
#include "battle/entities/StatusEffect.h"
#include "battle/magics/TurretMagics.h"
#include "platform/animation/AnimationEvents.h"

// The second form's giant-tentacle phase, venom spread and shout.
class LordOfTerror2CasterTest : public CasterTest {
protected:
    void SetUp() override {
        CasterTest::SetUp();
        for (const char* id :
             {"bt_bx_lord_of_terror2_summon", "bt_bx_lord_of_terror2_venom", "bt_mg_giant_tentacle_summon"}) {
            RegisterBullet(id, 0.1f);
        }
        RegisterMagic("mg_giant_tentacle", {{"class", "TurretMagic"}, {"radius", 0.5}});
        RegisterEffect<StatusEffect>("ef_debuff_delay");
        RegisterEffect<NoKnockBackEffect>("ef_no_knockback");
    }
    Caster_LordOfTerror2* Boss(const std::string& params) {
        auto* boss = CasterUnit<Caster_LordOfTerror2>({-8, 0}, {"a"}, MasterUnitType::Boss);
        boss->Configure(params);
        return boss;
    }
    // Returns null when the creation fails, so a test that goes on to use the tentacle has to
    // check it first.
    TurretMagic* Tentacle(platform::Vector2 at) {
        auto* turret = Create<TurretMagic>("mg_giant_tentacle", GameEntity::TeamType::Monster, at);
        if (turret != nullptr) MoveTo(*turret, at);
        return turret;
    }
    // Writes the value straight into the property, so the hp is exact and does not pass through
    // ModifyHp.
    static void SetHp(GameEntity& entity, int hp) { entity.property.hp = hp; }
};

TEST_F(LordOfTerror2CasterTest, AnswersItsAttacks) {
    auto* boss = Boss("{}");
    for (const char* event : {"Summon", "Venom", "Shout", "ShoutEnd"}) {
        EXPECT_TRUE(platform::AnimationEvents::HasReceiver(boss->GetGameObject(), event)) << event;
    }
}

TEST_F(LordOfTerror2CasterTest, TheTentaclesFirstComeAliveAtTheHpThresholdAndEndWhenAllAreOff) {
    TurretMagic* tentacle = Tentacle({4, 2});
    ASSERT_NE(tentacle, nullptr);
    auto* boss = Boss(R"({"giantTentacleSummon": 2})");
    GameEntity& self = *boss->entity.Get();
    // The threshold is nine tenths and belongs to the phase: with an HpMax of 100, an hp of 91
    // does not start it and 90 does.
    SetHp(self, self.HpMax() * 9 / 10 + 1);
    Step(2, FRAME);
    EXPECT_FALSE(boss->isGiantTentacleLive);
    SetHp(self, self.HpMax() * 9 / 10);  // exactly the ratio
    Step(1, FRAME);
    ASSERT_TRUE(boss->isGiantTentacleLive);
    EXPECT_TRUE(tentacle->IsPowered());
    EXPECT_TRUE(self.IsTargetExcepted);
    EXPECT_NE(self.FindEffect<ImmortalEffect>("ef_immortal_no_fx"), nullptr);
    EXPECT_NE(tentacle->FindEffect<NoKnockBackEffect>("ef_no_knockback"), nullptr);
    // This is the one tentacle in the battle, so its going off ends the phase on the next frame
    // and lifts the protection from the boss.
    tentacle->PowerOff();
    Step(1, FRAME);
    EXPECT_FALSE(boss->isGiantTentacleLive);
    EXPECT_FALSE(self.IsTargetExcepted);
    EXPECT_EQ(self.FindEffect<ImmortalEffect>("ef_immortal_no_fx"), nullptr);
    // The pause counts from then; at its end the summon runs again (a spent tentacle stays off, so the
    // phase ends in the same frame).
    Run(1.5f);
    EXPECT_NEAR(boss->giantTentacleSummonTime, 1.5f, 0.2f);
    // That makes 2.5 s since the phase ended. The count has passed the 2 s of giantTentacleSummon
    // and started over, so it stands near 0.5.
    Run(1.0f);
    EXPECT_LT(boss->giantTentacleSummonTime, 1.0f);
}

TEST_F(LordOfTerror2CasterTest, AReusedSecondFormStartsItsPhaseOverWithOneSubscriptionATentacle) {
    Tentacle({4, 2});
    auto* boss = Boss(R"({"giantTentacleSummon": 100})");
    boss->OnReady();
    // A repeated OnReady must replace the earlier subscription; with two on one tentacle, a single
    // power change would be handled twice.
    boss->OnReady();
    EXPECT_EQ(boss->powerSubscriptions.size(), 1u);
    // Puts the caster in the middle of a phase, the state that a reused unit could bring along and
    // that Configure has to reset.
    boss->firstGiantTentacleSummon = true;
    boss->giantTentacleSummonTime = 50.0f;
    boss->isGiantTentacleLive = true;
    boss->Configure(R"({"giantTentacleSummon": 100})");
    EXPECT_FALSE(boss->firstGiantTentacleSummon);
    EXPECT_FLOAT_EQ(boss->giantTentacleSummonTime, 0.0f);
    EXPECT_FALSE(boss->isGiantTentacleLive);
}

TEST_F(LordOfTerror2CasterTest, AWeakerShoutLeavesAStrongerDebuffAsItIs) {
    TestBuilding* tower = Building(GameEntity::TeamType::Player, {3, 0});
    manager->FindOrAddEffect<StatusEffect>(tower, "ef_debuff_delay", [](StatusEffect& effect) {
        effect.delayRatio = 50;
        effect.remainTime = 3.0f;
    });
    auto* boss = Boss(R"({"shoutSlow": 20, "shoutMissileSlow": 0.4})");
    boss->Shout();
    EXPECT_FLOAT_EQ(manager->PlayerBulletSlowDown, 0.4f);
    // The shout is running during this half second, yet 3.0 - 0.5 = 2.5 s remain and the ratio
    // stays 50: a weaker slow changes neither the strength nor the time.
    Run(0.5f);
    const auto* debuff = EffectOf(*tower, "ef_debuff_delay");
    ASSERT_NE(debuff, nullptr);
    EXPECT_EQ(debuff->delayRatio, 50);
    EXPECT_NEAR(debuff->remainTime, 2.5f, 0.01f);
    // New parameters reach a shout that is already under way: a later tick reads 60, which is
    // stronger than 50, and takes the debuff over.
    boss->Configure(R"({"shoutSlow": 60, "shoutMissileSlow": 0.4})");
    Run(0.5f);
    EXPECT_EQ(EffectOf(*tower, "ef_debuff_delay")->delayRatio, 60);
    boss->OnFinishCast();
    EXPECT_FLOAT_EQ(manager->PlayerBulletSlowDown, 0.0f) << "the cast's end ends the shout";
    const float left = EffectOf(*tower, "ef_debuff_delay")->remainTime;
    Run(0.5f);
    EXPECT_LT(EffectOf(*tower, "ef_debuff_delay")->remainTime, left) << "no tick renews it";
}

TEST_F(LordOfTerror2CasterTest, TheVenomReachesEveryCellOfItsFinalRadiusOnceByChance) {
    // At 0 and 1 the chance is a certainty, so the shots can be compared with an exact count.
    for (const float ratio : {0.0f, 1.0f}) {
        auto* boss = Boss(R"({"venomRatio": )" + std::to_string(ratio) + "}");
        boss->venomCurve.from = 0.0f;
        boss->venomCurve.to = 3.0f;
        boss->venomCurve.duration = 0.5f;
        const std::vector<Shot> before = Shots();
        boss->Venom();
        Run(1.0f);
        GameSkillCaster::PointList ground;
        boss->AddGroundPoints(ground);
        const platform::Vector2 from = boss->entity.Get()->position;
        size_t within = 0;
        // Counts the cells whose centre lies within the final radius of 3, edge included. Offsets
        // of (3, 0) and (2, 2) give 9 and 8 and count; (3, 1) gives 10 and does not.
        for (const OrvAsset::Point cell : ground) {
            within += (platform::Vector2(static_cast<float>(cell.x), static_cast<float>(cell.y)) - from)
                                  .SqrMagnitude() <= 9.0f
                          ? 1u
                          : 0u;
        }
        size_t shots = 0;
        for (const Shot& shot : NewShots(before))
            shots += shot.id.starts_with("bt_bx_lord_of_terror2_venom") ? 1u : 0u;
        EXPECT_EQ(shots, ratio > 0.5f ? within : 0u) << ratio;
        EXPECT_TRUE(boss->venomTargetPoints.empty());
        boss->entity.Get()->Deactivate();
        Sweep();
    }
}

TEST_F(LordOfTerror2CasterTest, TheCastsEndStopsTheSpread) {
    auto* boss = Boss(R"({"venomRatio": 1})");
    boss->venomCurve.from = 0.0f;
    boss->venomCurve.to = 8.0f;
    boss->venomCurve.duration = 2.0f;
    boss->Venom();
    // Taken after Venom, so shots fired within that call are left out and the count below shows
    // the spread over time.
    const std::vector<Shot> before = Shots();
    Run(0.5f);
    const auto venom = [&] {
        size_t n = 0;
        for (const Shot& shot : NewShots(before))
            n += shot.id.starts_with("bt_bx_lord_of_terror2_venom") ? 1u : 0u;
        return n;
    };
    const size_t fired = venom();
    // If nothing had been fired by now, the equality at the end would also hold for a spread that
    // had not begun.
    EXPECT_GT(fired, 0u);
    boss->OnFinishCast();
    Run(2.0f);
    EXPECT_EQ(venom(), fired);
}

// With its bundled monsters and fast throws, every throw of the second form lands as a monster.
class LordOfTerror2SummonTest : public LordOfTerror2CasterTest {
protected:
    // The base SetUp registers the same two ids at speed 0.1, so it has to run first for the fast
    // versions to be the ones in force.
    void SetUp() override {
        LordOfTerror2CasterTest::SetUp();
        for (const char* id : {"bt_bx_lord_of_terror2_summon", "bt_mg_giant_tentacle_summon"}) RegisterBullet(id, 40.0f);
    }
    int UnitsOf(const std::string& id) const {
        int count = 0;
        manager->ForEachEntity([&](GameEntity& found) { count += found.IsValid && found.Id == id ? 1 : 0; });
        return count;
    }
};

TEST_F(LordOfTerror2SummonTest, ThrownMonstersEggsAndTentaclesComeToLife) {
    TurretMagic* tentacle = Tentacle({4, 2});
    ASSERT_NE(tentacle, nullptr);
    manager->StageTime = 0.0f;
    auto* boss = Boss(R"({"summonList": [{"id": "mo_p_squid", "c": 2, "w": 1}], "eggCount": 1})");
    boss->giantTentacleSummon = Parameter("bx_lord_of_terror2_tentacle_count");
    boss->giantTentacleSummonRange = Parameter("bx_lord_of_terror2_tentacle_range");
    ASSERT_EQ(boss->giantTentacleSummon.IntValue(), 3);
    boss->Summon();
    // Calls the power handler directly with false, as for a tentacle going off, which throws the
    // number of monsters that was read from the parameter above.
    boss->OnTentaclePower(*tentacle, false);
    Run(2.0f);
    EXPECT_EQ(UnitsOf("mo_p_squid"), 2);
    EXPECT_EQ(UnitsOf("mo_p_egg"), 2) << "1 + 0 + 1 eggs";
    EXPECT_EQ(UnitsOf("mo_p_tentacle"), 3) << "the authored count of a tentacle going off";
}

// The authored summon lists name monsters the master data has.
TEST_F(LordOfTerror2SummonTest, TheBundledSummonListsNameMasterMonsters) {
    for (const char* id : {"bx_lord_of_terror", "bx_lord_of_terror2"}) {
        SCOPED_TRACE(id);
        const MasterMonster master = MasterData::GetMonster(std::string(id));
        ASSERT_NE(master.ByteBuffer(), nullptr);
        const auto params = nlohmann::ordered_json::parse(master.SkillParams().value_or("{}"));
        ASSERT_FALSE(params["summonList"].empty());
        for (const auto& entry : params["summonList"]) {
            EXPECT_NE(MasterData::GetMonster(entry["id"].get<std::string>()).ByteBuffer(), nullptr) << entry;
        }
    }
    // This id comes from the giant tentacles' throw and not from a summon list, so the loop above
    // would not notice if it were absent.
    EXPECT_NE(MasterData::GetMonster(std::string("mo_p_tentacle")).ByteBuffer(), nullptr);
}
