/*
 * Checks passive skills that work on the unit carrying them, from recovery, bonuses and
 * resistances to birth effects and a trail of magics. A test adds a skill from a JSON text,
 * advances half a second so that a tick falls within it, then looks up the effect by its id and
 * reads the value the skill wrote. Skills that place their effect at activation are read without
 * advancing. Where two skills or two owners are involved, the order of adding, removing and
 * advancing is what is being tested.
 */
#include "battle/skills/SkillFixture.h"

#include "battle/magics/GameMagic.h"
#include "battle/skills/CreateMagicSkill.h"
#include "battle/skills/LastingSelfSkills.h"
#include "battle/skills/SelfEffectSkills.h"

namespace {

using Team = GameEntity::TeamType;

// A trail magic that counts where it was made.
class TrailMagic final : public GameMagic {
public:
    // Shared by all copies, because the battle makes the magics from a template and the test never
    // holds one. It outlives a single test and so is cleared in SetUp.
    static inline std::vector<platform::Vector2> made;
    // Counts activations, not objects, so a copy used a second time is noted again. The position
    // is read after the base class has activated.
    void Activate() override {
        GameMagic::Activate();
        made.push_back(position);
    }
};

class PassiveSkillsTest : public SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        TrailMagic::made.clear();
        // The skill names its magic by id, so the id has to be known before a test adds the skill.
        GameTemplates::Register(GameTemplates::Kind::Magic, "mg_trail",
                                [](platform::GameObject& root) { root.AddComponent<TrailMagic>(); });
    }
};

} // namespace

TEST_F(PassiveSkillsTest, SelfRepairRoundsItsSinglePrecisionShareHalfToEven) {
    // 2.5 percent of 100 is 2.5, which rounds to the even 2. Of 140 it would be 3.5 and round to 4
    // in exact arithmetic; the expected 3 holds because the single-precision share falls just
    // below 3.5. 200 gives a plain 5.
    for (const auto& [hpMax, recover] : {std::pair{100, 2}, {140, 3}, {200, 5}}) {
        PlainUnit* unit = MakeUnit(Team::Monster, {0.0f, 3.0f}, MasterUnitType::Small, hpMax);
        ASSERT_NE(Add(unit, R"({"id":"sk_self_repair","hpRatio":2.5})"), nullptr);
        Advance(0.5f);
        ASSERT_NE(Effect(unit, "ef_self_repair"), nullptr) << hpMax;
        EXPECT_EQ(Effect(unit, "ef_self_repair")->hpRecover, recover) << hpMax;
        EXPECT_EQ(Effect(unit, "ef_self_repair")->ActorId, "mo_test");
        unit->Deactivate();
    }
}

TEST_F(PassiveSkillsTest, TheWeakerOfTwoRecoveriesNeitherLowersNorKeepsTheStronger) {
    // Both skills have the same id and write to the same effect, so the two values compete for one
    // field.
    auto* weak = Add(target, R"({"id":"sk_self_recover","hp":5})");
    auto* strong = Add(target, R"({"id":"sk_self_recover","hp":8})");
    ASSERT_NE(weak, nullptr);
    ASSERT_NE(strong, nullptr);
    Advance(0.5f);
    EXPECT_EQ(Effect(target, "ef_self_recover")->hpRecover, 8);
    target->RemoveSkill(*strong);
    Advance(0.4f);
    EXPECT_EQ(Effect(target, "ef_self_recover")->hpRecover, 8) << "the weaker tick does not lower it";
    // Now 1.05 s have passed since the stronger skill left, more than the 1 s its last refresh can
    // last. Whether the weaker one has ticked in the meantime is open, so both no effect and a
    // value of 5 are accepted.
    Advance(0.65f);
    const StatusEffect* left = Effect(target, "ef_self_recover");
    EXPECT_TRUE(left == nullptr || left->hpRecover == 5) << "nor keeps it alive past 1 s";
    // Another half second surely holds a tick of the weaker skill, which now sets its own value.
    Advance(0.5f);
    ASSERT_NE(Effect(target, "ef_self_recover"), nullptr);
    EXPECT_EQ(Effect(target, "ef_self_recover")->hpRecover, 5);
}

TEST_F(PassiveSkillsTest, LargeTargetBonusAndDebuffUseTwoEffects) {
    ASSERT_NE(Add(attacker, R"({"id":"sk_large_target_bonus","dmgBonus":20})"), nullptr);
    ASSERT_NE(Add(attacker, R"({"id":"sk_large_target_debuff","dmgDown":30})"), nullptr);
    Advance(0.5f);
    EXPECT_EQ(Effect(attacker, "ef_large_target_bonus")->dmgToLarge, 20);
    EXPECT_EQ(Effect(attacker, "ef_large_target_debuff")->dmgToLarge, -30);
    // The debuff is stored as a negative bonus under its own id, so both effects stand side by
    // side and add up: 20 - 30 = -10.
    EXPECT_EQ(attacker->property.dmgToLarge, -10);
}

TEST_F(PassiveSkillsTest, RefreshedSelfEffectsCarryTheRecordsValues) {
    struct Case {
        const char* text;
        const char* effectId;
        // Each check casts to a reference, so an effect of the wrong class throws and fails the
        // test instead of giving a null.
        std::function<void(GameEffect&)> check;
    };
    const Case cases[] = {
        {R"({"id":"sk_dmg_block","dmg":12})", "ef_dmg_block",
         [](GameEffect& e) { EXPECT_EQ(dynamic_cast<DmgBlockEffect&>(e).dmg, 12); }},
        {R"({"id":"sk_evasion","period":3})", "ef_evasion",
         [](GameEffect& e) { EXPECT_FLOAT_EQ(dynamic_cast<EvasionEffect&>(e).period, 3.0f); }},
        {R"({"id":"sk_inexact","errorRange":1.5})", "ef_inexact",
         [](GameEffect& e) { EXPECT_FLOAT_EQ(dynamic_cast<InexactEffect&>(e).errorRange, 1.5f); }},
        {R"({"id":"sk_range_target_regist","regist":40})", "ef_range_target_regist",
         [](GameEffect& e) { EXPECT_EQ(dynamic_cast<RangeTargetRegistEffect&>(e).regist, 40); }},
        {R"({"id":"sk_single_target_regist","regist":30})", "ef_single_target_regist",
         [](GameEffect& e) { EXPECT_EQ(dynamic_cast<SingleTargetRegistEffect&>(e).regist, 30); }},
        {R"({"id":"sk_regist_knockback"})", "ef_no_knockback", [](GameEffect& e) {
             // This text has no value to compare, so the time is checked: the effect has to last
             // the half second until the next tick, or there would be gaps between refreshes.
             EXPECT_GE(dynamic_cast<NoKnockBackEffect&>(e).remainTime, 0.5f);
         }},
        {R"({"id":"sk_shield_target_bonus","dmgBonus":15})", "ef_shield_target_bonus",
         [](GameEffect& e) { EXPECT_EQ(dynamic_cast<StatusEffect&>(e).dmgToShield, 15); }},
        {R"({"id":"sk_suicide_target_bonus","dmgBonus":25})", "ef_suicide_target_bonus",
         [](GameEffect& e) { EXPECT_EQ(dynamic_cast<StatusEffect&>(e).dmgToSuicide, 25); }},
        {R"({"id":"sk_self_burn","effectId":"ef_dmg","dmg":"6"})", "ef_dmg",
         [](GameEffect& e) { EXPECT_FLOAT_EQ(dynamic_cast<DmgEffect&>(e).dps, 6.0f); }},
    };
    for (const Case& c : cases) {
        // A new unit for each case, so no effect of an earlier skill can be mistaken for this
        // one's.
        PlainUnit* unit = MakeUnit(Team::Player, {0.0f, 3.0f}, MasterUnitType::Small, 1000);
        ASSERT_NE(Add(unit, c.text), nullptr) << c.text;
        Advance(0.5f);
        // Looked up as the base class; the case's own check then proves the concrete one.
        GameEffect* effect = Effect<GameEffect>(unit, c.effectId);
        ASSERT_NE(effect, nullptr) << c.text;
        c.check(*effect);
        EXPECT_EQ(effect->ActorId, "bd_test") << c.text;
        unit->Deactivate();
    }
}

TEST_F(PassiveSkillsTest, AttackAccelLeavesWithItsSkillAndMoveAccelStays) {
    ASSERT_NE(Add(target, R"({"id":"sk_attack_accel","accel":5,"max":30,"counter":3,"resetTime":2.0})"), nullptr);
    ASSERT_NE(Add(target, R"({"id":"sk_move_accel","accel":2,"max":10,"tick":2})"), nullptr);
    ASSERT_NE(Add(target, R"({"id":"sk_delay_limit","limit":40})"), nullptr);
    auto* accel = Effect<AttackAccelEffect>(target, "ef_attack_accel");
    ASSERT_NE(accel, nullptr) << "placed at activation";
    EXPECT_EQ(accel->counter, 3);
    // The effect is not meant to run out while the skill is there; its end comes from the removal
    // below.
    EXPECT_FLOAT_EQ(accel->remainTime, 9999.0f);
    EXPECT_EQ(Effect<DelayLimitEffect>(target, "ef_delay_limit")->limit, 40);
    // No time is advanced after this, so the two missing effects were taken off by the removal
    // itself, while the move effect is left on the unit.
    for (const char* id : {"sk_attack_accel", "sk_move_accel", "sk_delay_limit"}) target->RemoveSkill(id);
    EXPECT_EQ(Effect<AttackAccelEffect>(target, "ef_attack_accel"), nullptr);
    EXPECT_EQ(Effect<DelayLimitEffect>(target, "ef_delay_limit"), nullptr);
    ASSERT_NE(Effect<MoveAccelEffect>(target, "ef_move_accel"), nullptr);
    EXPECT_EQ(Effect<MoveAccelEffect>(target, "ef_move_accel")->max, 10);
}

TEST_F(PassiveSkillsTest, BirthEffectsLastTheirDurationAndComeBackWithTheSkill) {
    const std::string born = R"({"id":"sk_born_buff","def":5,"delay":-20,"move":10,"duration":1.0})";
    ASSERT_NE(Add(target, born), nullptr);
    ASSERT_NE(Add(target, R"({"id":"sk_born_invincible","duration":0.5})"), nullptr);
    ASSERT_NE(Effect(target, "ef_born_buff"), nullptr);
    EXPECT_EQ(Effect(target, "ef_born_buff")->delay, -20);
    EXPECT_NE(Effect<ImmortalEffect>(target, "ef_invincibility"), nullptr);
    // Past both durations, 1.0 s and 0.5 s. The two skills are still on the unit, so the missing
    // effects also show that no tick renews them.
    Advance(1.1f);
    EXPECT_EQ(Effect(target, "ef_born_buff"), nullptr);
    EXPECT_EQ(Effect<ImmortalEffect>(target, "ef_invincibility"), nullptr);
    // Only a new activation places the effect again, so the skill has to leave before the same
    // text is added.
    target->RemoveSkill("sk_born_buff");
    ASSERT_NE(Add(target, born), nullptr) << "added anew at the next activation";
    ASSERT_NE(Effect(target, "ef_born_buff"), nullptr);
    EXPECT_EQ(Effect(target, "ef_born_buff")->def, 5);
}

TEST_F(PassiveSkillsTest, TheTrailMarksEachNewlyEnteredFreeCell) {
    auto* skill = Add(target, R"({"id":"sk_create_magic","magicId":"mg_trail","duration":3})");
    ASSERT_NE(skill, nullptr);
    MoveTo(*target, {2.0f, 0.0f});
    // Several ticks pass on the same cell, and only the first makes a magic.
    Advance(1.5f);
    EXPECT_EQ(TrailMagic::made.size(), 1u) << "standing still makes one";
    MoveTo(*target, {3.0f, 0.0f});
    Advance(0.5f);
    MoveTo(*target, {2.0f, 0.0f});
    Advance(0.5f);
    // Only the last used cell is compared, not the whole path: the cells 2, 3, 2 make three
    // magics.
    ASSERT_EQ(TrailMagic::made.size(), 3u) << "back on the first cell, which differs from the last one used";
    EXPECT_FLOAT_EQ(TrailMagic::made[2].x, 2.0f);
    target->RemoveSkill("sk_create_magic");
    // The same copy now serves another unit, which stands on the very cell used last. If the copy
    // still remembered that cell, the count would stay at 3.
    ASSERT_EQ(Add(attacker, R"({"id":"sk_create_magic","magicId":"mg_trail","duration":3})"), skill);
    MoveTo(*attacker, {2.0f, 0.0f});
    Advance(0.5f);
    EXPECT_EQ(TrailMagic::made.size(), 4u) << "a reused copy forgets the last entity's cell";
}
