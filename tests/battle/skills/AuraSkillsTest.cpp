/*
 * Checks the skills that act on the entities around their owner: attack, defence, delay, speed and
 * recovery auras, the shield pulse and the buff given on a kill. Each test places buildings on
 * grid cells, adds skills from JSON text, advances the battle and reads the effects found on the
 * neighbours. What matters throughout is who is reached, which of two effects of the same id wins,
 * and how long the winner lasts. The remaining times therefore depend on the exact sum of the
 * earlier advances.
 */
#include "battle/skills/SkillFixture.h"

#include "battle/skills/AuraSkills.h"
#include "battle/skills/KillBuffBuildingAttackSkill.h"
#include "battle/skills/ShieldGeneratorSkill.h"

namespace {

using Team = GameEntity::TeamType;

class AuraSkillsTest : public SkillTest {
protected:
    // A player building on a cell, with its aura's square size, defence, hp and shield.
    TestBuilding* Tower(platform::Vector2 at, int effectRange = 3, int def = 0, int shieldMax = 0) {
        TestBuilding* building = Building(Team::Player, at);
        building->baseProperty.effectRange = effectRange;
        building->baseProperty.def = def;
        building->baseProperty.shieldMax = shieldMax;
        // The base values were changed directly, so the live properties have to be worked out
        // again before a skill reads them.
        building->RecalculateProperty();
        return building;
    }
    // Zero stands for a missing effect as well, so a test can ask about a building that was never
    // reached.
    static int AttRatio(GameEntity* entity) {
        StatusEffect* effect = Effect(entity, "ef_buff_attack");
        return effect != nullptr ? effect->attRatio : 0;
    }
};

const std::string kAttack10 = R"({"id":"sk_buff_building_attack","buff":10})";

} // namespace

TEST_F(AuraSkillsTest, TheGridSquareIsHalfTheEffectRangeOnEachSide) {
    // The range is halved as a whole number: 3 gives 1 cell each way, so (1, 1) is in and (2, 2)
    // out; 4 gives 2 cells, and 1 gives none, which leaves the aura's own cell.
    for (const auto& [range, reached, missed] :
         {std::tuple{3, platform::Vector2{1, 1}, platform::Vector2{2, 2}}, {4, {2, 2}, {3, 0}}, {1, {0, 0}, {1, 0}}}) {
        TestBuilding* aura = Tower({0, 0}, range);
        TestBuilding* in = Tower(reached);
        TestBuilding* out = Tower(missed);
        ASSERT_NE(Add(aura, kAttack10), nullptr);
        Advance(0.5f);
        EXPECT_EQ(AttRatio(aura), 0) << "never its own building";
        if (reached.x != 0 || reached.y != 0) {
            EXPECT_EQ(AttRatio(in), 10) << range;
        }
        EXPECT_EQ(AttRatio(out), 0) << range;
        // The next range uses the same cells, so these three must be gone or their auras would
        // reach its buildings.
        for (TestBuilding* b : {aura, in, out}) b->Deactivate();
        Sweep();
    }
}

// Both auras reach the middle cell, and each of their effects lasts 1 s unless renewed. The weaker
// one may neither lower nor renew the stronger, so it takes over only after the last 15 has run
// out.
TEST_F(AuraSkillsTest, TheStrongerAuraHoldsAndTheWeakerTakesOverWhenItFalls) {
    TestBuilding* weak = Tower({-1, 0});
    weak->ActorId = "bd_weak";
    TestBuilding* strong = Tower({1, 0});
    TestBuilding* middle = Tower({0, 0});
    ASSERT_NE(Add(weak, kAttack10), nullptr);
    ASSERT_NE(Add(strong, R"({"id":"sk_buff_building_attack","buff":15})"), nullptr);
    Advance(0.5f);
    EXPECT_EQ(AttRatio(middle), 15);
    strong->Deactivate();
    Advance(0.4f);
    EXPECT_EQ(AttRatio(middle), 15) << "the weaker aura does not lower it";
    // Now 1.05 s after the strong building left. The check is for "not 15" because the weaker aura
    // may or may not have had its turn yet.
    Advance(0.65f);
    EXPECT_NE(AttRatio(middle), 15) << "nor keeps it alive past 1 s";
    Advance(0.5f);
    EXPECT_EQ(AttRatio(middle), 10);
    EXPECT_EQ(Effect(middle, "ef_buff_attack")->ActorId, "bd_weak") << "credited to the aura's building";
}

TEST_F(AuraSkillsTest, DefenceAuraBuildingsOfTheTwoIdsReceiveNoDefenceAura) {
    // The same class under a third id shows that the exclusion goes by the skill's id and not by
    // its class.
    RegisterSkill<BuffBuildingDefSkill>("sk_buff_building_def_other");
    TestBuilding* def = Tower({0, 0}, 3, 55);
    TestBuilding* hpDef = Tower({1, 0}, 3, 40);
    TestBuilding* other = Tower({0, 1}, 3, 20);
    TestBuilding* plain = Tower({1, 1});
    ASSERT_NE(Add(def, R"({"id":"sk_buff_building_def","def":10})"), nullptr);
    ASSERT_NE(Add(hpDef, R"({"id":"sk_buff_building_hp_def","hp":10,"def":10})"), nullptr);
    ASSERT_NE(Add(other, R"({"id":"sk_buff_building_def_other","def":10})"), nullptr);
    // The auras are worth 10 % of their own building's defence, so 5.5, 4 and 2 before they become
    // whole numbers. Every receiver ends with the largest, whatever the order in which the auras
    // ran.
    Advance(0.5f);
    EXPECT_EQ(Effect(def, "ef_buff_def"), nullptr);
    EXPECT_EQ(Effect(hpDef, "ef_buff_def"), nullptr);
    EXPECT_EQ(Effect(hpDef, "ef_buff_hp"), nullptr);
    ASSERT_NE(Effect(other, "ef_buff_def"), nullptr) << "another id is not skipped";
    EXPECT_EQ(Effect(other, "ef_buff_def")->def, 5) << "10 % of 55 in single precision is 5";
    EXPECT_EQ(Effect(plain, "ef_buff_def")->def, 5);
    EXPECT_EQ(Effect(plain, "ef_buff_hp")->hp, 10);
}

TEST_F(AuraSkillsTest, ADistanceAuraTakesItsOwnEntityUnlessExceptMe) {
    for (const bool exceptMe : {false, true}) {
        TestBuilding* aura = Tower({0, 0});
        TestBuilding* near = Tower({1, 0});
        const std::string text = std::string(R"({"id":"sk_range_buff_speed","range":1.5,"delayRatio":-20,"moveRatio":10,"exceptMe":)") +
                                 (exceptMe ? "true}" : "false}");
        ASSERT_NE(Add(aura, text), nullptr);
        Advance(0.5f);
        // Only the aura's own building depends on the flag; the neighbour gets both the move and
        // the delay effect in either pass.
        EXPECT_EQ(Effect(aura, "ef_buff_delay") != nullptr, !exceptMe);
        ASSERT_NE(Effect(near, "ef_buff_move"), nullptr);
        EXPECT_EQ(Effect(near, "ef_buff_move")->moveRatio, 10);
        EXPECT_EQ(Effect(near, "ef_buff_delay")->delayRatio, -20);
        for (TestBuilding* b : {aura, near}) b->Deactivate();
        Sweep();
    }
}

// Strength and time are settled separately here. The held -30 beats the aura's -20 and stays, but
// its 0.6 s, which would be down to 0.1 s after the advance, is raised all the same.
TEST_F(AuraSkillsTest, TheSpeedAuraKeepsAStrongerDelayAndStillRaisesItsTime) {
    TestBuilding* held = Tower({0, 0});
    manager->FindOrAddEffect<StatusEffect>(held, "ef_buff_delay", [](StatusEffect& e) {
        e.delayRatio = -30;
        e.remainTime = 0.6f;
    });
    TestBuilding* speed = Tower({-1, 0});
    ASSERT_NE(Add(speed, R"({"id":"sk_range_buff_speed","range":1.5,"delayRatio":-20})"), nullptr);
    Advance(0.5f);
    ASSERT_NE(Effect(held, "ef_buff_delay"), nullptr);
    EXPECT_EQ(Effect(held, "ef_buff_delay")->delayRatio, -30);
    EXPECT_GT(Effect(held, "ef_buff_delay")->remainTime, 0.5f) << "raised to 1 s whatever it holds";
}

// Unlike the speed aura, this one leaves a stronger effect wholly alone: 0.8 s less the 0.5 s
// advanced is 0.3 s, just under the limit checked.
TEST_F(AuraSkillsTest, AWeakerDelayAuraNeitherLowersNorExtendsAStrongerOne) {
    TestBuilding* held = Tower({0, 0});
    TestBuilding* slow = Tower({1, 0});
    manager->FindOrAddEffect<StatusEffect>(held, "ef_buff_delay", [](StatusEffect& e) {
        e.delayRatio = -30;
        e.remainTime = 0.8f;
    });
    ASSERT_NE(Add(slow, R"({"id":"sk_buff_building_delay","buff":10})"), nullptr);
    Advance(0.5f);
    ASSERT_NE(Effect(held, "ef_buff_delay"), nullptr);
    EXPECT_EQ(Effect(held, "ef_buff_delay")->delayRatio, -30);
    EXPECT_LT(Effect(held, "ef_buff_delay")->remainTime, 0.35f);
}

// Two auras of the same id face each other, and each slows only the other's owner. The differing
// ratios, 25 and 15, tell which aura an effect came from.
TEST_F(AuraSkillsTest, TheSlowReachesTheOpposingTeamOfEitherSide) {
    TestBuilding* tower = Tower({0, 0});
    TestUnit* monster = Monster("mo_crawler", {1.0f, 0.0f});
    ASSERT_NE(monster, nullptr);
    ASSERT_NE(Add(tower, R"({"id":"sk_range_debuff_delay","range":2,"delayRatio":25})"), nullptr);
    ASSERT_NE(Add(monster, R"({"id":"sk_range_debuff_delay","range":2,"delayRatio":15})"), nullptr);
    Advance(0.5f);
    ASSERT_NE(Effect(monster, "ef_debuff_delay"), nullptr);
    EXPECT_EQ(Effect(monster, "ef_debuff_delay")->delayRatio, 25);
    ASSERT_NE(Effect(tower, "ef_debuff_delay"), nullptr);
    EXPECT_EQ(Effect(tower, "ef_debuff_delay")->delayRatio, 15);
    EXPECT_EQ(Effect(tower, "ef_debuff_delay")->ActorType, GameActorType::Unit) << "credited to the aura's entity";
}

TEST_F(AuraSkillsTest, RecoveryAurasByDistanceAndOnTheGrid) {
    TestBuilding* healer = Tower({0, 0});
    TestBuilding* near = Tower({1, 0});
    near->baseProperty.hpMax = 300;
    near->RecalculateProperty();
    ASSERT_NE(Add(healer, R"({"id":"sk_repair_range","hp":2,"hpRatio":2.5})"), nullptr);
    Advance(0.5f);
    // The ratio is taken from the receiver's maximum: 2.5 % of 300 is 7.5, cut to 7, and the flat
    // 2 is added.
    EXPECT_EQ(Effect(near, "ef_hp_recover")->hpRecover, 2 + 7) << "2.5 % of the target's own 300";
    ASSERT_NE(Add(healer, R"({"id":"sk_range_recover","range":1.5,"recover":20,"exceptMe":true})"), nullptr);
    Advance(0.5f);
    // The stronger recovery replaces the 9 and is not added to it, which would give 29.
    EXPECT_EQ(Effect(near, "ef_hp_recover")->hpRecover, 20);
    EXPECT_EQ(Effect(healer, "ef_hp_recover"), nullptr);
}

TEST_F(AuraSkillsTest, TheShieldPulseRunsOnBattleTimeOnly) {
    TestBuilding* generator = Tower({0, 0}, 3, 0, 100);
    TestBuilding* near = Tower({1, 0}, 3, 0, 100);
    ASSERT_NE(Add(generator, R"({"id":"sk_shield_generator","shield":50,"period":5})"), nullptr);
    // Just short of the 5 s period. The 2 s of pause must not count, so the pulse falls in the
    // last 0.15 s, at 5.05 s of battle time.
    Advance(4.9f);
    EXPECT_EQ(near->Shield(), 0);
    manager->Pause();
    Advance(2.0f);
    EXPECT_EQ(near->Shield(), 0) << "a pause delays it";
    manager->Resume();
    Advance(0.15f);
    // The effect raises the maximum by 50, which brings the shield along, and the pulse adds its 50.
    EXPECT_EQ(near->ShieldMax(), 150);
    EXPECT_EQ(near->Shield(), 100);
    EXPECT_EQ(Effect(generator, "ef_shield_add"), nullptr) << "not its own building";
    ASSERT_NE(Effect(near, "ef_shield_add"), nullptr);
    // The shield value is a percentage of the generator's own maximum: 50 % of 100.
    EXPECT_EQ(Effect(near, "ef_shield_add")->shield, 50);
    EXPECT_GT(Effect(near, "ef_shield_add")->remainTime, 5.5f);
}

// The pulse is worth 50 % of 60, so 30, less than the 50 already held. The shield points are still
// given, while the effect keeps both its value and its time.
TEST_F(AuraSkillsTest, AWeakerPulseAddsShieldButLeavesTheHeldEffect) {
    TestBuilding* generator = Tower({0, 0}, 3, 0, 60);
    TestBuilding* near = Tower({1, 0}, 3, 0, 100);
    manager->FindOrAddEffect<StatusEffect>(near, "ef_shield_add", [](StatusEffect& e) {
        e.shield = 50;
        e.remainTime = 4.0f;
    });
    ASSERT_NE(Add(generator, R"({"id":"sk_shield_generator","shield":50,"period":1})"), nullptr);
    // Read after the held effect is in place, because raising the maximum can bring shield with
    // it.
    const int before = near->Shield();
    Advance(1.0f);
    EXPECT_EQ(near->Shield(), std::min(before + 30, near->ShieldMax()));
    EXPECT_EQ(Effect(near, "ef_shield_add")->shield, 50);
    EXPECT_LT(Effect(near, "ef_shield_add")->remainTime, 3.1f) << "time unchanged";
}

TEST_F(AuraSkillsTest, AReusedGeneratorStartsAFreshClock) {
    TestBuilding* first = Tower({0, 0}, 3, 0, 100);
    TestBuilding* second = Tower({5, 0}, 3, 0, 100);
    TestBuilding* near = Tower({6, 0}, 3, 0, 100);
    const std::string text = R"({"id":"sk_shield_generator","shield":20,"period":5})";
    auto* skill = Add(first, text);
    ASSERT_NE(skill, nullptr);
    Advance(4.0f);
    first->RemoveSkill("sk_shield_generator");
    // The pool hands back the same object, which is what makes a leftover clock possible.
    ASSERT_EQ(Add(second, text), skill);
    // With the old 4 s kept, the clock would stand at 6 s and have pulsed already. Counted afresh,
    // the pulse comes after 5 s, within the next advance.
    Advance(2.0f);
    EXPECT_EQ(Effect(near, "ef_shield_add"), nullptr) << "the last entity's 4 s do not count";
    Advance(3.1f);
    ASSERT_NE(Effect(near, "ef_shield_add"), nullptr);
    EXPECT_EQ(Effect(near, "ef_shield_add")->shield, 20);
}

// A range of 5 reaches 2 cells each way, so (2, 2) is in and (3, 0) out.
TEST_F(AuraSkillsTest, EachKillRenewsTheAttackOfTheBuildingsAround) {
    TestBuilding* killer = Tower({0, 0});
    TestBuilding* near = Tower({2, 2});
    TestBuilding* far = Tower({3, 0});
    auto* skill = Add<KillBuffBuildingAttackSkill>(killer, R"({"id":"sk_kill_buff_building_attack","range":5,"buff":20,"duration":3})");
    ASSERT_NE(skill, nullptr);
    const GameAttackInfo record = GameAttackInfo::FromAttacker(*killer, nullptr, nullptr);
    // The feedback is called directly, with no real kill, and the buff is there at once without a
    // frame passing.
    skill->OnEntityKillFeedback(record, *target, 10);
    EXPECT_EQ(AttRatio(near), 20);
    EXPECT_EQ(AttRatio(far), 0);
    EXPECT_EQ(AttRatio(killer), 0) << "the killer gets nothing";
    Advance(2.0f);
    skill->OnEntityKillFeedback(record, *target, 10);
    // This is 4.5 s after the first kill but 2.5 s after the second, so only a restarted 3 s still
    // holds.
    Advance(2.5f);
    EXPECT_EQ(AttRatio(near), 20) << "the second kill restarted the 3 s";
    Advance(1.0f);
    EXPECT_EQ(AttRatio(near), 0);
}
