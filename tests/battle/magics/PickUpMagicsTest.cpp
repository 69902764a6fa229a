/*
 * Lays pick-up magics and units within reach of each other and checks who is picked, which buffs
 * and rage they are left with, and whether the pick-up goes afterwards. A test registers a magic
 * under its own id, creates it and its units, lets a tick pass and then reads the effects found on
 * the units. The two units of the base fixture are deactivated before each test, so the outcome
 * depends on the units the test adds.
 */
#include "battle/magics/MagicFixture.h"

#include "battle/magics/PickUpMagics.h"

namespace {

// Dead (still fading out) or already out of the battle.
bool Gone(const GameEntity& entity) { return entity.IsDead || !entity.IsValid; }

using Team = GameEntity::TeamType;
using Json = nlohmann::ordered_json;

class PickUpMagicsTest : public MagicTest {
protected:
    void SetUp() override {
        MagicTest::SetUp();
        attacker->Deactivate();
        target->Deactivate();
        Step(1, FRAME);
    }
    TakeAngryMagic* Angry(const std::string& id, Json extra = Json::object()) {
        // Create passes Team::None, which leaves the side to defaultTeam. The later update
        // replaces whole top-level values, so a buffMoveValue in extra drops the row id given here
        // and is not merged with it.
        Json fields = {{"class", "TakeAngryMagic"}, {"radius", 1.0}, {"defaultTeam", 2}, {"isPermanent", true},
                       {"buffMoveValue", {{"id", "mg_take_angry_move"}}},
                       {"buffDelayRatioValue", {{"id", "mg_take_angry_delay_ratio"}}},
                       {"duration", {{"id", "mg_take_angry_duration"}}}};
        fields.update(extra);
        RegisterMagic(id, fields);
        return Create<TakeAngryMagic>(id, Team::None, {0.0f, 0.0f});
    }
    static void Ticks(int count) { Step(4 * count, FRAME); }
};

TEST_F(PickUpMagicsTest, AnAngryPickUpPassesOverLargeUnitsAndDisappears) {
    TakeAngryMagic* pickUp = Angry("mg_take_angry_small", {{"ignoreLargeTarget", true}});
    PlainUnit* small = Unit(Team::Monster, {0.2f, 0.0f});
    // Both units stand 0.2 from the pick-up, well inside its radius of 1.0, so size is the only
    // thing that can tell them apart.
    PlainUnit* large = Unit(Team::Monster, {-0.2f, 0.0f}, MasterUnitType::Large);
    Ticks(1);
    ASSERT_NE(EffectOf(*small, "ef_buff_move"), nullptr);
    EXPECT_EQ(EffectOf(*small, "ef_buff_move")->move, pickUp->buffMove);
    // Rage outranks anger in the entity's own rule: the unit is left raging.
    EXPECT_TRUE(small->IsRage());
    EXPECT_EQ(EffectOf(*large, "ef_buff_move"), nullptr);
    EXPECT_FALSE(large->IsRage());
    EXPECT_TRUE(Gone(*pickUp));
}

TEST_F(PickUpMagicsTest, ABossLevelTagIsPickedOnlyThroughASelectorThatKeepsLargeTargets) {
    struct Case {
        bool selector;
        bool ignoreLarge;
        bool picked;
    };
    int n = 0;
    // Only the third row is picked: without a selector the tagged unit is passed over whatever
    // ignoreLarge says, and with one it is taken only while large targets are kept.
    for (const Case& c : {Case{false, false, false}, Case{false, true, false}, Case{true, false, true}, Case{true, true, false}}) {
        Json extra = {{"ignoreLargeTarget", c.ignoreLarge}};
        if (c.selector) extra["selectorRadius"] = 1.0;
        // n rises here, so the messages below show one more than the id's suffix: the first round
        // uses _0 and reports 1.
        TakeAngryMagic* pickUp = Angry("mg_take_angry_boss_" + std::to_string(n++), extra);
        PlainUnit* boss = Unit(Team::Monster, {0.2f, 0.0f});
        boss->levelTag = 99;
        Ticks(1);
        EXPECT_EQ(EffectOf(*boss, "ef_buff_move") != nullptr, c.picked) << n << " team " << static_cast<int>(pickUp->Team);
        EXPECT_EQ(Gone(*pickUp), c.picked) << n << ": an unpicked pick-up waits";
        // An unpicked pick-up still waits at the origin, where the next round's boss will stand,
        // so both are removed before going on.
        pickUp->Deactivate();
        boss->Deactivate();
        Step(1, FRAME);
    }
}

TEST_F(PickUpMagicsTest, TheBuffsKeepTheStrongerValueAndTheLongerTime) {
    struct Case {
        int storedDelayRatio;
        int kept;
    };
    int n = 0;
    // The pick-up brings -20. A stored -30 stays, while a stored -10 gives way to -20, so the
    // lower ratio counts as the stronger one.
    for (const Case& c : {Case{-30, -30}, Case{-10, -20}}) {
        PlainUnit* unit = Unit(Team::Monster, {0.2f, 0.0f});
        StatusEffect* move = manager->AddEffect<StatusEffect>(unit, "ef_buff_move");
        StatusEffect* delay = manager->AddEffect<StatusEffect>(unit, "ef_buff_delay");
        ASSERT_NE(move, nullptr);
        ASSERT_NE(delay, nullptr);
        move->move = 500;
        // Starting from 0.75 seconds, a time above 1.0 after the tick can only come from an
        // extension.
        move->remainTime = 0.75f;
        delay->delayRatio = c.storedDelayRatio;
        delay->remainTime = 9.0f;
        TakeAngryMagic* pickUp = Angry("mg_take_angry_merge_" + std::to_string(n++));
        ASSERT_NE(pickUp, nullptr);
        Ticks(1);
        EXPECT_EQ(move->move, 500) << "a stronger move buff keeps its value";
        EXPECT_GT(move->remainTime, 1.0f) << "its time extended to the buff time";
        EXPECT_EQ(delay->delayRatio, c.kept) << c.storedDelayRatio;
        unit->Deactivate();
        Step(1, FRAME);
    }
}

TEST_F(PickUpMagicsTest, APickUpWithoutBuffsStillAngersAndARecoveryPickUpHealsItsTeam) {
    TakeAngryMagic* bare = Angry("mg_take_angry_bare", {{"buffMoveValue", {{"id", ""}}}, {"buffDelayRatioValue", {{"id", ""}}}});
    PlainUnit* unit = Unit(Team::Monster, {0.2f, 0.0f});
    Ticks(1);
    EXPECT_TRUE(unit->IsRage());
    EXPECT_EQ(EffectOf(*unit, "ef_buff_move"), nullptr);
    EXPECT_TRUE(Gone(*bare));

    RegisterMagic("mg_take_recovery_test", {{"class", "TakeRecoveryMagic"}, {"radius", 1.0}, {"defaultTeam", 1}, {"isPermanent", true},
                                             {"recoveryValue", {{"id", "mg_take_recovery_value"}}}});
    // The angered monster at 0.2 is 2.8 away and outside the radius of 1.0, while the ally at 3.2
    // is inside it.
    auto* heal = Create<TakeRecoveryMagic>("mg_take_recovery_test", Team::None, {3.0f, 0.0f});
    PlainUnit* ally = Unit(Team::Player, {3.2f, 0.0f});
    // Puts the ally at 50 points, the base of the sum expected below.
    ally->ModifyHp(-50, false);
    Ticks(1);
    EXPECT_EQ(ally->Hp(), 50 + heal->recover);
    EXPECT_TRUE(Gone(*heal));
}

} // namespace
