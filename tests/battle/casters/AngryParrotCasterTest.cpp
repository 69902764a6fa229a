/*
 * Fires the boss's three attacks one at a time and checks what each leaves behind: a bullet record
 * for the laser and the shockwave, a timed effect on buildings for the earthquake. SetUp makes one
 * configured boss and removes the fixture's player unit, so each test decides for itself which
 * targets exist.
 */
#include "battle/casters/CasterFixture.h"

#include "battle/casters/AngryParrotCaster.h"
#include "battle/entities/GameIconEffect.h"

// The angry parrot's laser, shockwave and earthquake.
class AngryParrotCasterTest : public CasterTest {
protected:
    void SetUp() override {
        CasterTest::SetUp();
        for (const char* id : {"bt_bx_angry_parrot_laser", "bt_bx_angry_parrot_shockwave"}) RegisterBullet(id, 0.1f);
        boss = CasterUnit<Caster_AngryParrot>({6, 0}, {"a"}, MasterUnitType::Boss);
        // The bullets and the earthquake's effects are expected to carry this id as their source.
        boss->entity.Get()->ActorId = "bx_angry_parrot";
        boss->Configure(R"({"laserAtt": 40, "laserPen": 3, "quakeDuration": 2.5, "waveAtt": 25, "wavePen": 1})");
        attacker->Deactivate(); // the fixture's player unit
        Sweep();
    }
    Caster_AngryParrot* boss = nullptr;
};

TEST_F(AngryParrotCasterTest, LaserAndShockwaveAimAtAPlayerTargetWithTheirNumbers) {
    TestBuilding* tower = Building(GameEntity::TeamType::Player, {-3, 2});
    boss->FireLaser();
    boss->FireShockwave();
    const std::vector<Shot> shots = Shots();
    ASSERT_EQ(shots.size(), 2u);
    const struct {
        const char* id;
        int att, pen;
    } expected[] = {{"bt_bx_angry_parrot_laser", 40, 3}, {"bt_bx_angry_parrot_shockwave", 25, 1}};
    // Shots are compared by position, so the expected rows must stay in the order of the two calls
    // above.
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_TRUE(shots[i].id.starts_with(expected[i].id));
        EXPECT_EQ(shots[i].target, tower);
        const GameAttackInfo& record = shots[i].bullet->Attack();
        EXPECT_EQ(record.att, expected[i].att);
        EXPECT_EQ(record.pen, expected[i].pen);
        EXPECT_EQ(record.attType, MasterAttackType::Energy);
        EXPECT_EQ(record.targetTeam, GameEntity::TeamType::Player);
        EXPECT_EQ(record.actorId, "bx_angry_parrot");
        EXPECT_FALSE(shots[i].bullet->IsNoFeedback);
    }
}

TEST_F(AngryParrotCasterTest, WithoutATargetTheLaserFliesToTheOrigin) {
    // SetUp has cleared the field of player entities, so the shot is still fired, but with a null
    // target and the origin as its destination.
    boss->FireLaser();
    const std::vector<Shot> shots = Shots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].target, nullptr);
    EXPECT_EQ(shots[0].targetPosition, platform::Vector2(0, 0));
}

TEST_F(AngryParrotCasterTest, TheEarthquakeSetsEveryPlayerBuildingsNoAttackTimeEvenShorter) {
    TestBuilding* fresh = Building(GameEntity::TeamType::Player, {-3, 2});
    TestBuilding* longer = Building(GameEntity::TeamType::Player, {-5, -2});
    PlainUnit* unit = Unit(GameEntity::TeamType::Player, {-1, 0});
    TestBuilding* wall = Building(GameEntity::TeamType::None, {0, 3});
    // This building starts with 9 seconds on the same effect. The earthquake must cut that to its
    // own 2.5, so a rule that keeps the longer time would fail.
    manager->FindOrAddEffect<NoAttackEffect>(longer, "ef_no_attack", [](NoAttackEffect& effect) { effect.remainTime = 9.0f; });
    boss->Earthquake();
    for (TestBuilding* building : {fresh, longer}) {
        auto* effect = EffectOf<NoAttackEffect>(*building, "ef_no_attack");
        ASSERT_NE(effect, nullptr);
        EXPECT_FLOAT_EQ(effect->remainTime, 2.5f) << "set, not the longer";
        EXPECT_EQ(effect->ActorId, "bx_angry_parrot");
    }
    EXPECT_EQ(EffectOf<NoAttackEffect>(*unit, "ef_no_attack"), nullptr) << "buildings only";
    EXPECT_EQ(EffectOf<NoAttackEffect>(*wall, "ef_no_attack"), nullptr) << "the player's team only";
    // The earthquake acts on buildings directly and fires no bullet.
    EXPECT_TRUE(Shots().empty());
}
