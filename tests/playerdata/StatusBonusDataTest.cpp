/*
 * Checks how StatusBonusData gathers bonuses from enhancement, renovation, technologies, modules,
 * special products and skins into one record. The first group of tests runs on the bundled content
 * and compares whole records, so a bonus landing in a wrong field fails as well. The second loads
 * a small snippet of tables to pin single rules: level caps, rounding, unreadable texts and how
 * each field combines. The Add calls build up in the record they are made on, so a new case starts
 * with a new record.
 */
#include "playerdata/StatusBonusData.h"
#include "playerdata/EconomyFixture.h"

#include "masterdata/MasterData.h"
#include "playerdata/UserData.h"

#include <gtest/gtest.h>

#include "platform/device/Log.h"

namespace {

using Renovation = UserData::RenovationInfo;

// An unknown id or level gives a status without a row behind it, which has a null ByteBuffer.
// Tests that rely on a row have to check for that first.
MasterBuildingStatus Status(const std::string& id, int level) {
    return MasterData::FindBuildingStatus(id, level).value_or(MasterBuildingStatus{});
}

// The player of the bundled-content totals: a technology deck, three owned skins of which the worn
// one gives nothing.
std::unique_ptr<UserData> ProgressedPlayer() {
    // Index 1 counts from zero and picks the second deck. The first deck holds tc_hp as well, so a
    // sum over all decks would count its hp twice. The player is not made current; tests hand it
    // to the Add calls.
    std::string error;
    auto player = UserData::FromJsonText(R"({
        "techDeckIndex": 1,
        "techDecks": [{"list": [{"id": "tc_hp"}]},
                      {"list": [{"id": "tc_physics_att"}, {"id": "tc_energy_att"}, {"id": "tc_att_range"},
                                {"id": "tc_critical"}, {"id": "tc_hp"}, {"id": "tc_knockback"},
                                {"id": "tc_core_shield"}, {"id": "tc_skill_power"}, {"id": "tc_skill_cooltime"},
                                {"id": "tc_missing"}]}],
        "skinInfos": [{"id": "ps_default"}, {"id": "ps_crimson"}, {"id": "ps_n01"}, {"id": "ps_retired"}],
        "skinId": "ps_default"})",
                                         &error);
    // ASSERT macros cannot be used in a function that returns a value, so a failed parse is only
    // noted here and the null goes on to the caller.
    EXPECT_NE(player, nullptr) << error;
    return player;
}

using StatusBonusBundledTest = EconomyTest;

TEST_F(StatusBonusBundledTest, ABuildingSumsEveryKindOfBonus) {
    // bd_basic_cannon level 3: Price 80, Hp 600, Att 24 (Physics), Delay 100, KnockBack 2, Shield 0.
    const MasterBuildingStatus status = Status("bd_basic_cannon", 3);
    // Without this check a missing row would show up only as a set of wrong totals further down.
    ASSERT_NE(status.ByteBuffer(), nullptr);
    const auto player = ProgressedPlayer();
    const std::vector<Renovation> rolled = {{MasterRenovationType::HpRatio, 10},
                                            {MasterRenovationType::AttRatio, 10},
                                            {MasterRenovationType::Delay, 3},
                                            {MasterRenovationType::ResourceRatio, 10},
                                            {MasterRenovationType::KnockBack, 100}};

    StatusBonusData bonus;
    bonus.AddEnhance(MasterData::GetBuilding("bd_basic_cannon"), 5, 3);
    bonus.AddRenovation(status, &rolled);
    bonus.AddTechBuilding(player.get(), status);
    bonus.AddModule(status, "md_power_core", 3);
    bonus.AddModule(status, "md_impact_driver", 3);
    bonus.AddModule(status, "md_quantum_coil", 3);
    bonus.AddSpecialProduct(status, MasterData::GetSpecialProduct("spd_n01_crystal"), 3);
    bonus.AddSkinBonusBuilding(player.get());

    // Each source is rounded by itself before it is added. The attack shares 2.4, 1.2 and 2.4
    // count as 2 + 1 + 2 = 5, where rounding their sum would give 6. With the flat bonuses the
    // attack comes to 35.
    StatusBonusData expected;
    // enhancement hp 20 + 40, renovation 10 % of 600, technology 10, skin 5
    expected.hp = 60 + 60 + 10 + 5;
    // enhancement 2 + 5, renovation 2.4 -> 2, physics technology 10, power core 1.2 -> 1, quantum coil 10,
    // crystal 2.4 -> 2, skin 3; the energy technology does not apply to a physical attack
    expected.att = 7 + 2 + 10 + 1 + 10 + 2 + 3;
    // A rolled Delay of 3 is taken off, so a shorter delay is a negative bonus.
    expected.delay = -5 - 3;
    // renovation 10 % of the price 80 cheaper, power core 5 % dearer
    expected.resource = -8 + 4;
    // attack range technology 30, crystal 20
    expected.range = 30 + 20;
    // renovation 100 % of 2, technology 50 % of 2, impact driver 50 % of 2
    expected.knockBack = 2 + 1 + 1;
    expected.critical = 5;
    expected.stunChance = 5;
    expected.pen = 3;
    expected.cancelTime = 2000;
    expected.skillBonus = std::vector<std::string>{R"({"id":"sk_bd_overload","chance":10})"};
    EXPECT_EQ(bonus, expected);
}

TEST_F(StatusBonusBundledTest, ASkillSumsItsEnhancementAndTheSkillTechnologies) {
    const auto player = ProgressedPlayer();
    StatusBonusData bonus;
    // Up1 dmg 10, Up2 duration (no bonus field), Up3 dmg 15.
    bonus.AddEnhance(MasterData::GetSkill("sk_meteor"), 3);
    // The same deck also holds technologies for buildings, such as tc_hp and tc_critical. They
    // must leave no trace here, as the expected record has only dmg, power and ct.
    bonus.AddTechSkill(player.get());
    bonus.AddTechItem(player.get());

    StatusBonusData expected;
    expected.dmg = 25;
    expected.power = 10;
    expected.ct = -5;
    EXPECT_EQ(bonus, expected);
}

TEST_F(StatusBonusBundledTest, AWeaponSumsEveryLevelUpToTheMaximumAndItsRenovation) {
    // wp_core_cannon: Att 15, Delay 120; WeaponMaxEnhance 5; Up1 att 3, Up2 pen 1, Up3 att 5, Up4 delay -10,
    // Up5 att 10.
    const MasterWeaponStatus status = MasterData::GetWeaponStatus("wp_core_cannon");
    // The Hp and ReduceDmg rolls have no effect on a weapon, which is why the expected record sets
    // neither.
    const std::vector<Renovation> rolled = {{MasterRenovationType::AttRatio, 10},
                                            {MasterRenovationType::DelayRatio, 5},
                                            {MasterRenovationType::Range, 25},
                                            {MasterRenovationType::Hp, 100},
                                            {MasterRenovationType::ReduceDmg, 7}};
    StatusBonusData bonus;
    // Level 7 is above the maximum of 5, so Up1 to Up5 are added once each and nothing more.
    bonus.AddEnhance(MasterData::GetWeapon("wp_core_cannon"), 7);
    bonus.AddRenovation(status, &rolled);

    StatusBonusData expected;
    expected.att = 3 + 5 + 10 + 2;  // 10 % of 15 is 1.5, which rounds to 2
    expected.pen = 1;
    // Up4 gives -10, and the DelayRatio roll takes 5 % of the base delay 120, which is 6.
    expected.delay = -10 - 6;
    expected.range = 25;
    EXPECT_EQ(bonus, expected);

    StatusBonusData atMaximum;
    atMaximum.AddEnhance(MasterData::GetWeapon("wp_core_cannon"), 5);
    atMaximum.AddRenovation(status, &rolled);
    EXPECT_EQ(atMaximum, expected) << "levels above the maximum add nothing";
}

TEST_F(StatusBonusBundledTest, WhatIsMissingAddsNothing) {
    const MasterBuildingStatus wall = Status("bd_stone_wall", 1);
    // One record goes through all the empty inputs: level 0, ids without a row, a null list, a
    // null player and empty texts. A stray bonus from any of them would remain in it and fail the
    // comparison.
    StatusBonusData bonus;
    bonus.AddEnhance(MasterData::GetBuilding("bd_basic_cannon"), 0, 1);
    bonus.AddEnhance(MasterData::GetBuilding("bd_missing"), 3, 1);
    bonus.AddRenovation(wall, nullptr);
    bonus.AddTechBuilding(nullptr, wall);
    // The temporary player lives until the end of the whole statement, so the plain pointer is
    // valid during the call.
    bonus.AddTechBuilding(ProgressedPlayer().get(), MasterBuildingStatus{});
    bonus.AddTechSkill(nullptr);
    bonus.AddModule(wall, "", 1);
    bonus.AddModule(wall, "md_missing", 1);
    bonus.AddSpecialProduct(wall, MasterData::GetSpecialProduct("spd_missing"), 1);
    bonus.AddSkinBonusBuilding(nullptr);
    // An empty text must not become an entry such as "{}" in the skill list.
    bonus.Add("");
    EXPECT_EQ(bonus, StatusBonusData{});

    // A wall has no attack and no shield: the attack-range technology gives it nothing.
    bonus.AddTechBuilding("tc_att_range", wall);
    EXPECT_EQ(bonus, StatusBonusData{});
}

// Replaces the bundled tables by a few rows with round numbers, so that the expected values can be
// worked out by hand and do not change with the game's content.
class StatusBonusTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // An enhancement text is the inside of a JSON object without its braces. The skill text
        // nested in it writes '*' for each quote, so *id*:*sk_x*,*v*:2 becomes
        // {"id":"sk_x","v":2}. Up2 of bd_bad has a fraction for a whole-number field and Up3 is an
        // array, and wp_a has one level more than WeaponMaxEnhance allows.
        LoadSnippet(R"(
            ContentsSetting: { BuildingMaxEnhance: 3, SkillMaxEnhance: 5, WeaponMaxEnhance: 2 },
            Building: [{ Id: "bd_a", Up1: "\"hp\":10,\"critical\":5,\"debuffMove\":3",
                         Up2: "\"hp\":10,\"skill\":\"*id*:*sk_x*,*v*:2\"",
                         Up3: "\"effectRange\":40,\"cancelTime\":5" },
                       { Id: "bd_bad", Up1: "\"hp\":10", Up2: "\"hp\":1.5", Up3: "[1]" }],
            BuildingStatus: [{ Id: "bd_25", Level: 1, Att: 25, KnockBack: 3 },
                             { Id: "bd_35", Level: 1, Att: 35, KnockBack: 5 }],
            Weapon: [{ Id: "wp_a", Up1: "\"att\":1", Up2: "\"att\":2", Up3: "\"att\":4" }],
            Tech: [{ Id: "tc_kb", Type: Knockback, Value: 50 }, { Id: "tc_att_range", Type: AttRange, Value: 7 }]
        )");
    }
};

// The order matters because not every field is a sum: critical and debuffMove take the value of
// the last level applied, even when that level does not name them.
TEST_F(StatusBonusTest, EnhancementLevelsAddInRisingOrder) {
    const MasterBuilding building = MasterData::GetBuilding("bd_a");
    StatusBonusData one;
    one.AddEnhance(building, 1, 1);
    EXPECT_EQ(one.hp, 10);
    EXPECT_EQ(one.critical, 5);
    EXPECT_EQ(one.debuffMove, 3);

    StatusBonusData two;
    // Up1 and Up2 give 10 hp each. Up2 has no critical, so its 0 replaces the 5 of Up1.
    two.AddEnhance(building, 2, 1);
    EXPECT_EQ(two.hp, 20);
    EXPECT_EQ(two.critical, 0) << "the level without a critical replaces it";
    EXPECT_EQ(two.debuffMove, 0);
    ASSERT_TRUE(two.skillBonus.has_value());
    EXPECT_EQ(*two.skillBonus, std::vector<std::string>{R"({"id":"sk_x","v":2})"});

    StatusBonusData three;
    // Level 9 is cut to 3. Up3 names no hp, so the sum stays at 20, and its effectRange of 40 is
    // left out while its cancelTime is taken.
    three.AddEnhance(building, 9, 1);
    EXPECT_EQ(three.hp, 20) << "up to BuildingMaxEnhance 3";
    EXPECT_EQ(three.effectRange, 0) << "an enhancement never changes the effect range";
    EXPECT_EQ(three.cancelTime, 5);

    StatusBonusData weapon;
    // 1 + 2 = 3; the 4 of Up3 lies above the cap.
    weapon.AddEnhance(MasterData::GetWeapon("wp_a"), 3);
    EXPECT_EQ(weapon.att, 3) << "up to WeaponMaxEnhance 2";
}

TEST_F(StatusBonusTest, AnEnhancementTextThatIsNoBonusRecordIsSkippedWithAWarning) {
    // The capture has to exist before AddEnhance runs, or the warning would be missed.
    platform::LogCapture log;
    StatusBonusData bonus;
    bonus.AddEnhance(MasterData::GetBuilding("bd_bad"), 3, 1);
    // Up1 is read and gives 10. Up2 is skipped as a whole, so not even the 1 of its 1.5 is added.
    EXPECT_EQ(bonus.hp, 10);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Enhancement text is not a bonus record"));
}

TEST_F(StatusBonusTest, RatiosRoundHalfToEvenInSinglePrecision) {
    struct Case {
        const char* building;
        MasterRenovationType type;
        int value;
        int att, knockBack;
    };
    // Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 1.5 gives 2. Rounding
    // halves away from zero would give 3 for 2.5, and cutting off would give 3 for 3.5, so the
    // rows tell these methods apart.
    const Case cases[] = {
        {"bd_25", MasterRenovationType::AttRatio, 10, 2, 0},    // 2.5
        {"bd_35", MasterRenovationType::AttRatio, 10, 4, 0},    // 3.5
        {"bd_25", MasterRenovationType::AttRatio, -10, -2, 0},  // -2.5
        {"bd_25", MasterRenovationType::KnockBack, 50, 0, 2},   // 1.5
        {"bd_35", MasterRenovationType::KnockBack, 50, 0, 2},   // 2.5
    };
    for (const Case& c : cases) {
        const std::vector<Renovation> rolled = {{c.type, c.value}};
        StatusBonusData bonus;
        bonus.AddRenovation(Status(c.building, 1), &rolled);
        EXPECT_EQ(bonus.att, c.att) << c.building << " " << c.value;
        EXPECT_EQ(bonus.knockBack, c.knockBack) << c.building << " " << c.value;
    }

    StatusBonusData tech;
    tech.AddTechBuilding("tc_kb", Status("bd_25", 1));
    EXPECT_EQ(tech.knockBack, 2) << "50 % of 3";
    // The range is added as it stands, not as a percentage. It applies because bd_25 has an
    // attack, unlike the wall in the bundled test.
    tech.AddTechBuilding("tc_att_range", Status("bd_25", 1));
    EXPECT_EQ(tech.range, 7);
}

TEST_F(StatusBonusTest, AddingARecordSumsReplacesOrKeepsTheLargerByField) {
    StatusBonusData mine;
    mine.hp = 5;
    mine.critical = 7;
    mine.effectRange = 3;
    mine.cancelTime = 100;
    mine.invinHp = 9;
    // The text is wrapped in braces and its stars become quotes, so the list starts with {"a":1}.
    mine.Add("*a*:1");

    StatusBonusData other;
    other.hp = 10;
    other.critical = 2;
    other.effectRange = 50;
    other.cancelTime = 80;
    other.invinHp = 12;
    other.skillBonus = std::vector<std::string>{"{}"};
    // The rule differs by field: hp is summed to 15, critical is replaced even by the smaller 2,
    // effectRange keeps its own 3 against 50, and cancelTime and invinHp keep the larger value.
    // The other record's skill entries go behind those already there.
    mine.Add(other);

    EXPECT_EQ(mine.hp, 15);
    EXPECT_EQ(mine.critical, 2);
    EXPECT_EQ(mine.effectRange, 3);
    EXPECT_EQ(mine.cancelTime, 100);
    EXPECT_EQ(mine.invinHp, 12);
    EXPECT_EQ(*mine.skillBonus, (std::vector<std::string>{R"({"a":1})", "{}"}));

    // An unset list and an empty one are different values of an optional, so adding nothing must
    // not create the list.
    StatusBonusData empty;
    empty.Add(StatusBonusData{});
    EXPECT_FALSE(empty.skillBonus.has_value()) << "no list is made for nothing";
}

}  // namespace
