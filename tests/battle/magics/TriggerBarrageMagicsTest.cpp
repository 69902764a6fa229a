/*
 * Checks two kinds of trap that fire bullets at points: one shoots salvos spread over time, the
 * other shoots from its listed fire positions at once. The helpers fill in a template, register it
 * and create the trap; a signal then starts it, and RunAndRecord advances time and returns the
 * shots fired meanwhile. The flag use.isInvoked shows whether a trap is still busy after its
 * shots. Hit effects are tested by calling the hit handler directly, and the last test fires both
 * traps through their bundled templates.
 */
#include "battle/magics/TriggerFixture.h"

#include <cmath>

#include "battle/magics/TriggerBarrageMagics.h"
#include "battle/manager/HalfSizeCamera.h"

namespace {

class TriggerBarrageMagicsTest : public TriggerTest {
protected:
    TriggerBulletRangeMagic* Barrage(const std::string& id, Json fields, platform::Vector2 at = {0.0f, 0.0f}) {
        fields["class"] = "TriggerBulletRangeMagic";
        fields["isPermanent"] = true;
        fields["bulletId"] = "bt_test";
        fields["firePositions"] = Json::array({Json::array({0.0, 0.5})});
        // The pair's id hides the function's id parameter inside this loop only; the registration
        // below uses the parameter again. Defaults are filled in where the caller gave no value,
        // so a case can replace fireAtOnce and keep the rest.
        for (const auto& [key, id] : {std::pair{"count", "mg_trap_barrage_count"}, {"fireAtOnce", "mg_trap_barrage_fire"},
                                      {"period", "mg_trap_barrage_period"}}) {
            if (!fields.contains(key)) fields[key] = Param(id);
        }
        RegisterMagic(id, fields);
        return Create<TriggerBulletRangeMagic>(id, Team::None, at);
    }
    TriggerFiringMagic* Firing(const std::string& id, Json fields) {
        fields["class"] = "TriggerFiringMagic";
        fields["isPermanent"] = true;
        fields["bulletId"] = "bt_test";
        // Equal minimum and maximum fix the distance at 2, which lets a test compute the exact
        // target point.
        fields["distance"] = {{"min", 2.0}, {"max", 2.0}};
        RegisterMagic(id, fields);
        return Create<TriggerFiringMagic>(id, Team::None, {0.0f, 0.0f});
    }
};

TEST_F(TriggerBarrageMagicsTest, SalvosOfFireAtOnceFromCountRoundedDown) {
    struct Case {
        const char* name;
        const char* fireAtOnce;
        size_t bullets;
    };
    // Ten bullets in threes make 10 / 3 = 3 whole salvos, so 9 are fired and the odd one is
    // dropped. The other two cases fall back to one bullet per salvo and fire all 10.
    for (const Case& c : {Case{"three", "mg_trap_barrage_fire", 9}, Case{"zero", "", 10}, Case{"negative", "pr_ion_storm_slow", 10}}) {
        TriggerBulletRangeMagic* trap = Barrage(std::string("mg_barrage_") + c.name, {{"fireAtOnce", Param(c.fireAtOnce)}});
        trap->OnSignal();
        // A salvo every half second from the signal on.
        const std::vector<Fired> fired = RunAndRecord(c.bullets == 9 ? 1.25f : 4.75f);
        EXPECT_EQ(fired.size(), c.bullets) << c.name;
        EXPECT_TRUE(trap->use.isInvoked) << c.name << ": waits a period after the last salvo";
        Step(4, FRAME);
        EXPECT_FALSE(trap->use.isInvoked) << c.name;
        trap->Deactivate();
        Step(1, FRAME);
    }
}

TEST_F(TriggerBarrageMagicsTest, RingAndBandTargetPoints) {
    TriggerBulletRangeMagic* ring = Barrage("mg_barrage_ring", {{"rangeMin", 2.0}, {"rangeMax", 2.0}}, {1.0f, 1.0f});
    ring->OnSignal();
    for (const Fired& f : RunAndRecord(1.5f)) {
        // The distance is measured from the trap at (1, 1). Measured from the origin, the points
        // would not lie on a circle.
        EXPECT_NEAR((f.targetPosition - platform::Vector2{1.0f, 1.0f}).Magnitude(), 2.0f, 1e-4f);
    }
    TriggerBulletRangeMagic* band =
        Barrage("mg_barrage_band", {{"rangeMin", 1.0}, {"rangeMax", 2.0}, {"range2Min", 1.0}, {"range2Max", 3.0}});
    band->OnSignal();
    // The ring trap has fired its last salvo by now, so the nine shots recorded here belong to the
    // band. The first range limits the distance along x and the second along y, on either side of
    // the trap.
    const std::vector<Fired> fired = RunAndRecord(1.5f);
    ASSERT_EQ(fired.size(), 9u);
    for (const Fired& f : fired) {
        EXPECT_GE(std::abs(f.targetPosition.x), 1.0f);
        EXPECT_LE(std::abs(f.targetPosition.x), 2.0f);
        EXPECT_GE(std::abs(f.targetPosition.y), 1.0f);
        EXPECT_LE(std::abs(f.targetPosition.y), 3.0f);
    }
}

// The line above the view comes from the camera system's half size, not from the live size.
TEST_F(TriggerBarrageMagicsTest, ABulletFiredOnTopStartsAboveTheView) {
    // The camera has to be in place before the signal, because the starting height of the shots is
    // taken from it.
    HalfSizeCamera::Install(*manager, &manager->GetTransform());
    TriggerBulletRangeMagic* trap = Barrage("mg_barrage_top", {{"IsFireOnTop", true}});
    trap->OnSignal();
    const std::vector<Fired> fired = RunAndRecord(1.5f);
    ASSERT_FALSE(fired.empty());
    for (const Fired& f : fired) {
        EXPECT_FLOAT_EQ(f.from.x, f.targetPosition.x) << "straight above";
        EXPECT_FLOAT_EQ(f.from.y, HalfSizeCamera::TOP_LINE);
    }
}

TEST_F(TriggerBarrageMagicsTest, AHitStunsAndBurnsOnlyWithTimesAndKeepsALongerBurn) {
    PlainUnit* monster = Unit(Team::Monster, {1.0f, 0.0f});
    // This bullet only serves as an argument for the direct OnBulletHit calls below; its own
    // flight is not what is tested.
    GameBullet* bullet = manager->FireBullet("bt_test", GameAttackInfo(), monster, true);
    ASSERT_NE(bullet, nullptr);
    TriggerBulletRangeMagic* plain = Barrage("mg_barrage_plain", {});
    plain->OnBulletHit(*bullet, *monster);
    EXPECT_EQ(EffectOf<StunEffect>(*monster, "ef_stun"), nullptr);
    EXPECT_EQ(EffectOf<DmgEffect>(*monster, "ef_burn"), nullptr);

    // The monster already burns weakly for 10 seconds. The burner's hit must work on this same
    // effect, raising its damage per second from 1 to 6 and setting the ratio, without cutting the
    // longer remaining time.
    DmgEffect* burning = manager->FindOrAddEffect<DmgEffect>(monster, "ef_burn", [](DmgEffect& e) {
        e.dps = 1.0f;
        e.remainTime = 10.0f;
    });
    ASSERT_NE(burning, nullptr);
    TriggerBulletRangeMagic* burner = Barrage(
        "mg_barrage_burn", {{"stun", Param("mg_trap_barrage_stun")}, {"burnDmg", Param("mg_trap_barrage_burn_dmg")},
                            {"burnDmgHpRatio", Param("mg_trap_barrage_burn_ratio")}, {"burnDuration", Param("mg_trap_barrage_burn_duration")}});
    burner->OnBulletHit(*bullet, *monster);
    EXPECT_FLOAT_EQ(EffectOf<StunEffect>(*monster, "ef_stun")->remainTime, 1.0f);
    EXPECT_FLOAT_EQ(burning->dps, 6.0f);
    EXPECT_FLOAT_EQ(burning->dpsHpRatio, 0.01f);
    EXPECT_FLOAT_EQ(burning->remainTime, 10.0f);
}

TEST_F(TriggerBarrageMagicsTest, AFiringTrapShootsFromEveryPositionAndIsBusyForItsDuration) {
    // An entry is x, y and an optional angle in degrees, where 0 points up and positive angles
    // turn left. With a distance of 2, the first shot aims at y = 0 + 2 = 2 and the second at x =
    // 1 - 2 = -1.
    TriggerFiringMagic* trap = Firing("mg_firing_three", {{"firePositions", {{0, 0}, {1, 0, 90}, {-1, 0, -90}}},
                                                          {"duration", Param("mg_trap_firing_duration")}});
    trap->OnSignal();
    const std::vector<Fired> fired = RunAndRecord(0.125f);
    ASSERT_EQ(fired.size(), 3u) << "at once on the signal";
    EXPECT_NEAR(fired[0].targetPosition.y, 2.0f, 1e-4f) << "straight up over the distance";
    EXPECT_NEAR(fired[1].targetPosition.x, -1.0f, 1e-4f) << "turned left";
    EXPECT_TRUE(trap->use.isInvoked);
    // The 0.125 seconds already run and these 15 frames together make up the two seconds of the
    // duration.
    Step(15, FRAME);
    EXPECT_FALSE(trap->use.isInvoked) << "two seconds busy";

    TriggerFiringMagic* brief = Firing("mg_firing_brief", {{"firePositions", {{0, 0}}}, {"duration", Param("")}});
    brief->OnSignal();
    EXPECT_EQ(RunAndRecord(0.125f).size(), 1u);
    // The shot is fired as usual, but this trap is free again within the same short run.
    EXPECT_FALSE(brief->use.isInvoked);
}

TEST_F(TriggerBarrageMagicsTest, TheBundledAnimatorsFireTheTraps) {
    std::string error;
    // The bundled templates must be registered before Create can find the two traps by id. On
    // failure, the error text goes into the test output.
    ASSERT_TRUE(MagicContent::RegisterBundledTemplates(&error)) << error;
    auto* barrage = Create<TriggerBulletRangeMagic>("mg_trap_barrage", Team::None, {0.0f, 0.0f});
    auto* firing = Create<TriggerFiringMagic>("mg_trap_firing", Team::None, {5.0f, 0.0f});
    ASSERT_NE(barrage, nullptr);
    ASSERT_NE(firing, nullptr);
    barrage->OnSignal();
    firing->OnSignal();
    EXPECT_EQ(RunAndRecord(0.125f).size(), 0u) << "the clips fire later";
    // Nine bullets from the barrage and three from the firing trap, recorded together because both
    // traps run at the same time.
    EXPECT_EQ(RunAndRecord(4.0f).size(), 9u + 3u);
}

} // namespace
