/*
 * Checks what skills have in common, with a few simple ones as examples: making them from a text,
 * pooling, ticking, ending and describing. A text together with its bonus selects a pool, and a
 * copy from it is decoded once and then passed from unit to unit. The tests therefore compare
 * pointers and a count of decodings as well as values. Removed skills can still be read, since
 * they return to their pool.
 */
#include "battle/skills/SkillFixture.h"

#include "battle/skills/LastingSelfSkills.h"
#include "battle/skills/SelfEffectSkills.h"

namespace {

using Team = GameEntity::TeamType;

const std::string kAccel = R"({"id":"sk_attack_accel","accel":5,"max":30,"counter":3,"resetTime":2.0})";
const std::string kRecover = R"({"id":"sk_self_recover","hp":5})";

class SkillBaseTest : public SkillTest {};

} // namespace

TEST_F(SkillBaseTest, ATextWithoutTemplateNeverYieldsASkill) {
    const std::string text = R"({"id":"sk_nowhere","hp":5})";
    EXPECT_EQ(Add(target, text), nullptr);
    // Asked a second time and for another unit, the failed lookup must again give null and not a
    // half-made skill.
    EXPECT_EQ(Add(attacker, text), nullptr) << "the empty entry is remembered";
    EXPECT_TRUE(target->skills.empty());
    EXPECT_EQ(Add(target, ""), nullptr);
}

TEST_F(SkillBaseTest, EachBonusGetsItsOwnPoolWithItsOwnValues) {
    auto* first = Add<AttackAccelSkill>(target, kAccel, Bonus({R"({"accel":2})"}));
    // Bonuses are added to the record's values, and several texts all count: accel is 5 + 2 = 7
    // for the first and 5 + 4 = 9 for the second, whose max is 30 + 10 = 40.
    auto* second = Add<AttackAccelSkill>(attacker, kAccel, Bonus({R"({"accel":4})", R"({"max":10})"}));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->property.accel, 7);
    EXPECT_EQ(first->property.max, 30);
    EXPECT_EQ(second->property.accel, 9);
    EXPECT_EQ(second->property.max, 40);
    EXPECT_EQ(first->SkillId, "sk_attack_accel");
    EXPECT_EQ(first->ToString(), "[AttackAccelSkill] Owner: mo_test(" + std::to_string(target->EntityId) + ")");
}

TEST_F(SkillBaseTest, FindOrAddSkillKeepsTheRecordOfTheSkillFound) {
    auto* skill = Add<SelfRecoverSkill>(target, kRecover);
    ASSERT_NE(skill, nullptr);
    int configured = 0;
    // The skill is found by its id although the text differs, so the 50 is never applied. The
    // callback runs for a found skill too, not only for a new one.
    auto* found = manager->FindOrAddSkill<SelfRecoverSkill>(target, R"({"id":"sk_self_recover","hp":50})", Bonus({}),
                                                            [&configured](SelfRecoverSkill&) { ++configured; });
    EXPECT_EQ(found, skill);
    EXPECT_EQ(configured, 1);
    EXPECT_EQ(found->property.hp, 5);
    EXPECT_EQ(target->skills.size(), 1u);
}

TEST_F(SkillBaseTest, ATemplateOfAnotherClassGivesNone) {
    // The template makes a SelfRecoverSkill, so asking for another class gives null and must leave
    // nothing on the unit.
    EXPECT_EQ(Add<SelfRepairSkill>(target, kRecover), nullptr);
    EXPECT_TRUE(target->skills.empty());
}

TEST_F(SkillBaseTest, AQuotedNumberOfACodeBuiltTextReadsAsTheNumber) {
    auto* skill = Add<SelfRecoverSkill>(target, R"({"id":"sk_self_recover","hp":"40"})");
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->property.hp, 40);
}

TEST_F(SkillBaseTest, TheFirstTickComesWithinHalfASecondAndPausedTimeDoesNotCount) {
    Advance(0.2f);  // somewhere between two ticks
    ASSERT_NE(Add(target, kRecover), nullptr);
    EXPECT_EQ(Effect(target, "ef_self_recover"), nullptr) << "nothing before the first tick";
    manager->Pause();
    // Long enough for several ticks if paused time counted.
    Advance(2.0f);
    EXPECT_EQ(Effect(target, "ef_self_recover"), nullptr) << "no tick while paused";
    manager->Resume();
    Advance(0.5f);
    ASSERT_NE(Effect(target, "ef_self_recover"), nullptr);
    EXPECT_EQ(Effect(target, "ef_self_recover")->hpRecover, 5);
}

TEST_F(SkillBaseTest, ADeactivatedSkillStopsTickingAtOnceAndItsEffectRunsOut) {
    auto* skill = Add<SelfRecoverSkill>(target, kRecover);
    ASSERT_NE(skill, nullptr);
    Advance(0.5f);
    ASSERT_NE(Effect(target, "ef_self_recover"), nullptr);
    target->RemoveSkill("sk_self_recover");
    // The tick is gone as soon as the skill is removed, but the effect is not taken off with it;
    // it only lacks its next refresh.
    EXPECT_FALSE(GameManagerTestAccess::HasTickEvent(*manager, skill));
    EXPECT_EQ(skill->EntityId, -1);
    EXPECT_EQ(skill->ActorType, GameActorType::None);
    EXPECT_EQ(skill->ToString(), "[SelfRecoverSkill] Owner: None(-1)");
    // The last refresh can be no later than the removal and lasts 1 s, so slightly more than that
    // is enough.
    Advance(1.05f);
    EXPECT_EQ(Effect(target, "ef_self_recover"), nullptr) << "gone within 1 s";
}

TEST_F(SkillBaseTest, ASkillWhoseEntityLeftStopsAtItsNextTick) {
    auto* skill = Add<SelfRecoverSkill>(target, kRecover);
    ASSERT_NE(skill, nullptr);
    // Only the flag changes and the skill is not removed, so it has to notice by itself at its
    // next tick that its unit is gone.
    target->IsValid = false;
    Advance(0.5f);
    EXPECT_FALSE(GameManagerTestAccess::HasTickEvent(*manager, skill));
    target->IsValid = true;
}

TEST_F(SkillBaseTest, APooledSkillIsDecodedOnceAndReusedWithItsRecord) {
    auto* first = Add<SelfRecoverSkill>(target, kRecover);
    ASSERT_NE(first, nullptr);
    target->RemoveSkill("sk_self_recover");
    // The counter is shared by all decoding, so only its difference across the second Add says
    // anything.
    const std::int64_t decoded = skillfields::DecodeCount();
    auto* again = Add<SelfRecoverSkill>(attacker, kRecover);
    EXPECT_EQ(again, first) << "the pool hands the same copy out again";
    EXPECT_EQ(skillfields::DecodeCount(), decoded) << "no decoding on activation";
    EXPECT_EQ(again->ActorId, "bd_test");
}

TEST_F(SkillBaseTest, DescriptionsShowTheValuesTheSkillWillHave) {
    EXPECT_EQ(SkillContent::Describe("", {}), "no_skill");
    EXPECT_EQ(SkillContent::Describe(R"({"id":"sk_nowhere"})", {}), "no_skill");
    // The stand-in localization gives the key back as the text.
    EXPECT_EQ(SkillContent::Describe(R"({"id":"sk_self_recover","hp":5})", Bonus({R"({"hp":3})"})), "desc_sk_self_recover");
    // A desc in the text takes the place of the id in the key, which would otherwise be desc_sk_x.
    EXPECT_EQ(SkillContent::Describe(R"({"id":"sk_x","desc":"x"})", {}), "desc_x");
}
