/*
 * Calls the dragon's attacks and its hit and refresh handlers directly, then checks the bullets,
 * ice and effects they produce. The shockwave fan leaves at once, while crystals and chilling
 * strikes are spread over a duration and need Run before they can be counted. Handlers are given a
 * bullet and a victim by hand, so no real collision has to happen. The two hit handlers differ in
 * one rule: a crystal overwrites the stun time, while a strike only raises its effects to a
 * minimum.
 */
#include "battle/casters/CasterFixture.h"

#include <cmath>

#include "battle/casters/CrystalDragonCaster.h"
#include "battle/entities/GameIconEffect.h"

// The crystal dragon's crystal rain, shockwave fan and chilling strikes.
class CrystalDragonCasterTest : public CasterTest {
protected:
    void SetUp() override {
        CasterTest::SetUp();
        for (const char* id : {"bt_bx_crystal_dragon_crystal", "bt_bx_crystal_dragon_shockwave",
                               "bt_bx_crystal_dragon_chilling_strike"}) {
            RegisterBullet(id, 0.1f);
        }
        // A shockwave may leave any of these three ice magics, so all of them are registered and
        // every count has to add them up.
        for (const char* id : {"mg_bx_crystal_dragon_ice1", "mg_bx_crystal_dragon_ice2", "mg_bx_crystal_dragon_ice3"}) {
            RegisterMagic(id, {{"class", "EmptyMagic"}, {"radius", 0.5}});
        }
        RegisterEffect<NoRecoverEffect>("ef_no_recover");
        // Removes the fixture's attacker, so that the targets and effects are those the test set
        // up.
        attacker->Deactivate();
        Sweep();
    }
    Caster_CrystalDragon* Boss(platform::Vector2 at, const std::string& params) {
        auto* boss = CasterUnit<Caster_CrystalDragon>(at, {"a"}, MasterUnitType::Boss);
        boss->entity.Get()->ActorId = "bx_crystal_dragon";
        boss->Configure(params);
        return boss;
    }
    std::vector<Shot> ShotsOf(const std::string& id) const {
        std::vector<Shot> shots = Shots();
        // Keeps the shots whose id begins with the given one, in the order they were listed; the
        // fan test relies on that order.
        std::erase_if(shots, [&id](const Shot& shot) { return !shot.id.starts_with(id); });
        return shots;
    }
    size_t IceCount() const {
        size_t count = 0;
        for (const char* id : {"mg_bx_crystal_dragon_ice1", "mg_bx_crystal_dragon_ice2", "mg_bx_crystal_dragon_ice3"}) {
            // A new list for each id keeps the sum right even if FindMagics adds to what a list
            // already holds.
            GameManager::RefList<IGameMagic> found;
            count += manager->FindMagics(id, found).size();
        }
        return count;
    }
};

TEST_F(CrystalDragonCasterTest, TheShockwavesFanOutThirtyDegreesEitherSideAtTheTargetsDistance) {
    auto* boss = Boss({-2, 0}, R"({"waveAtt": 35, "wavePen": 2, "waveAngle": 30})");
    Building(GameEntity::TeamType::Player, {4, 0});
    boss->FireShockwave();
    const std::vector<Shot> waves = ShotsOf("bt_bx_crystal_dragon_shockwave");
    ASSERT_EQ(waves.size(), 3u);
    const float degrees[] = {-30, 0, 30};
    for (size_t i = 0; i < 3; ++i) {
        // The target is 6 away, from x = -2 to x = 4, and each wave is aimed at that same
        // distance. At 30 degrees this gives x = -2 + 6 * 0.866 = 3.196 and y = 3, and the lower
        // wave mirrors it at y = -3.
        const float radians = degrees[i] * 3.14159265f / 180.0f;
        EXPECT_NEAR(waves[i].targetPosition.x, -2.0f + 6.0f * std::cos(radians), 1e-4f) << i;
        EXPECT_NEAR(waves[i].targetPosition.y, 6.0f * std::sin(radians), 1e-4f) << i;
        EXPECT_EQ(waves[i].bullet->Attack().att, 35);
        EXPECT_FALSE(waves[i].bullet->IsNoFeedback);
    }
}

TEST_F(CrystalDragonCasterTest, WithoutAPlayerTargetNoShockwaveAndNoStrike) {
    auto* boss = Boss({-2, 0}, R"({"strikeCount": 3, "strikeDuration": 1})");
    boss->FireShockwave();
    boss->FireChillingStrike();
    // Strikes are spread over time, so a full second must pass before an empty list proves that
    // none was started.
    Run(1.0f);
    EXPECT_TRUE(Shots().empty());
}

TEST_F(CrystalDragonCasterTest, IceFormsOnlyOnFreeGroundAShockwaveCrosses) {
    auto* boss = Boss({-8, 0}, R"({"waveIceDuration": 5})");
    Building(GameEntity::TeamType::Player, {3, 0});
    GameBullet* wave = manager->FireBullet("bt_bx_crystal_dragon_shockwave", GameAttackInfo(), platform::Vector2{9, 0}, true);
    ASSERT_NE(wave, nullptr);
    const struct {
        platform::Vector2 at;
        // The counts add up from step to step. Open ground at (1, 0) gives the first ice, the
        // building's cell at (3, 0) and the point (0, 9) outside the ground add none, and (-2, -2)
        // gives the second.
        size_t ice;
    } steps[] = {{{1, 0}, 1}, {{3, 0}, 1}, {{0, 9}, 1}, {{-2, -2}, 2}};
    for (const auto& step : steps) {
        // The wave is moved through its transform and the handler called straight away. No frame
        // runs in between, so the ice still has its full 5 s when it is checked below.
        wave->GetTransform().SetPosition({step.at.x, step.at.y, 0});
        boss->OnRefreshShockwave(*wave);
        EXPECT_EQ(IceCount(), step.ice) << step.at.x << ", " << step.at.y;
    }
    // Which of the three kinds formed is not fixed, so all are searched and whichever comes first
    // is examined.
    GameManager::RefList<IGameMagic> found;
    manager->FindMagics("mg_bx_crystal_dragon_ice1", found);
    manager->FindMagics("mg_bx_crystal_dragon_ice2", found);
    manager->FindMagics("mg_bx_crystal_dragon_ice3", found);
    ASSERT_FALSE(found.empty());
    const auto* ice = dynamic_cast<const GameMagic*>(found[0].Get());
    ASSERT_NE(ice, nullptr);
    EXPECT_FLOAT_EQ(ice->RemainTime, 5.0f);
    EXPECT_EQ(ice->ActorId, "bx_crystal_dragon");
}

TEST_F(CrystalDragonCasterTest, CrystalsSetTheStunAndFallFarFromTheDragonEvenAfterTheCastEnds) {
    auto* boss = Boss({0, 0}, R"({"crystalAtt": 20, "crystalCount": 6, "crystalDuration": 1.5, "crystalStun": 1})");
    boss->crystalOffset = {1.0f, 5.0f};
    PlainUnit* stunned = Unit(GameEntity::TeamType::Player, {6, 2});
    // Starts with a stun longer than the crystal's, so the test can tell overwriting, which gives
    // 1, from keeping the longer time, which would give 10.
    manager->FindOrAddEffect<StunEffect>(stunned, "ef_stun", [](StunEffect& effect) { effect.remainTime = 10.0f; });
    // Another id, so its pooled bullet is not handed to the rain.
    GameBullet* crystal = manager->FireBullet("bt_bx_crystal_dragon_shockwave", GameAttackInfo(), platform::Vector2{}, true);
    ASSERT_NE(crystal, nullptr);
    boss->OnHitCrystalRain(*crystal, *stunned);
    const auto* stun = EffectOf<StunEffect>(*stunned, "ef_stun");
    ASSERT_NE(stun, nullptr);
    EXPECT_FLOAT_EQ(stun->remainTime, 1.0f) << "shortened to the crystal's stun";

    boss->FireCrystal();
    // Ends the cast before the rain has fallen, which empties the list of cells. The six crystals,
    // spread over 1.5 s, must still all come within the 2 s that follow.
    boss->OnFinishCast();
    Run(2.0f);
    const std::vector<Shot> crystals = ShotsOf("bt_bx_crystal_dragon_crystal");
    ASSERT_EQ(crystals.size(), 6u) << "the rain refills the list the cast's end emptied";
    for (const Shot& shot : crystals) {
        EXPECT_TRUE(std::abs(shot.targetPosition.x) > 4 || std::abs(shot.targetPosition.y) > 4);
        // Each crystal starts at its landing point plus crystalOffset: one that falls on (6, 2)
        // starts at (7, 7).
        EXPECT_FLOAT_EQ(shot.bullet->Attack().position.x, shot.targetPosition.x + 1.0f);
        EXPECT_FLOAT_EQ(shot.bullet->Attack().position.y, shot.targetPosition.y + 5.0f);
        EXPECT_TRUE(shot.bullet->IsNoFeedback);
    }
}

TEST_F(CrystalDragonCasterTest, ChillingStrikesHitOneSpotAndStopAttackAndRecoveryForASecondAtLeast) {
    auto* boss = Boss({-8, 0}, R"({"strikeAtt": 15, "strikeCount": 4, "strikeDuration": 1})");
    TestBuilding* tower = Building(GameEntity::TeamType::Player, {4, 1});
    boss->FireChillingStrike();
    // The tower moves after the attack has begun but before its strikes are over. All four still
    // aim at (4, 1), since the spot is taken once at the start.
    MoveTo(*tower, {6, 3});
    Run(1.5f);
    const std::vector<Shot> strikes = ShotsOf("bt_bx_crystal_dragon_chilling_strike");
    ASSERT_EQ(strikes.size(), 4u);
    for (const Shot& strike : strikes) EXPECT_EQ(strike.targetPosition, platform::Vector2(4, 1));
    // A 3 s effect is already longer than the strike's 1 s and must stay as it is. The recovery
    // block does not exist yet, so it is created with exactly 1 s.
    manager->FindOrAddEffect<NoAttackEffect>(tower, "ef_no_attack", [](NoAttackEffect& effect) { effect.remainTime = 3.0f; });
    // The shot record holds its bullet as const, while the handler takes a bullet it may change.
    boss->OnHitChillingStrike(*const_cast<GameBullet*>(strikes[0].bullet), *tower);
    EXPECT_FLOAT_EQ(EffectOf<NoAttackEffect>(*tower, "ef_no_attack")->remainTime, 3.0f);
    const auto* noRecover = EffectOf<NoRecoverEffect>(*tower, "ef_no_recover");
    ASSERT_NE(noRecover, nullptr);
    EXPECT_FLOAT_EQ(noRecover->remainTime, 1.0f);
    EXPECT_EQ(noRecover->ActorId, "bx_crystal_dragon");
}
