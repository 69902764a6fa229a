/*
 * Checks how JSON texts stored in master rows become records: reward lists (ElementInfo), skill
 * and item function data, and skill ids. The decoding tests need no loaded tables; the enhancement
 * tests load a Skill table, because SkillFunctionData::Add reads the steps and the cap from master
 * data. Text that cannot be decoded gives nullopt, which the tests keep apart from a valid but
 * empty result.
 */
#include "masterdata/ElementInfo.h"
#include "masterdata/ItemFunctionData.h"
#include "masterdata/MasterFixture.h"
#include "masterdata/SkillFunctionData.h"
#include "masterdata/SkillIdData.h"

#include "platform/device/Log.h"

#include <gtest/gtest.h>

TEST(MasterJsonRecordsTest, RewardListsDecodeEveryFieldAndKindsAsNumbers) {
    // Kinds are stored as enum numbers: 24 decodes to Weapon and 27 to PlayerSkin. The second
    // entry has no amount and the third no id, which shows the defaults of 0 and nullopt.
    auto list = ElementInfo::ListFromJson(
        R"([{"type":24,"id":"wp_laser","amount":1},{"type":27,"id":"ps_red"},
            {"type":1,"amount":500,"level":2,"isShield":true}])");
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[0], ElementInfo(MasterElementType::Weapon, "wp_laser", 1));
    EXPECT_EQ((*list)[1].type, MasterElementType::PlayerSkin);
    EXPECT_EQ((*list)[1].amount, 0);
    EXPECT_EQ((*list)[2].id, std::nullopt);
    EXPECT_EQ((*list)[2].level, 2);
    EXPECT_TRUE((*list)[2].isShield);
}

TEST(MasterJsonRecordsTest, RewardListTextsThatAreNoListsAreRefused) {
    // Absent and empty texts count as an empty list, not as an error.
    EXPECT_EQ(ElementInfo::ListFromJson(std::nullopt), std::vector<ElementInfo>());
    EXPECT_EQ(ElementInfo::ListFromJson(""), std::vector<ElementInfo>());
    EXPECT_EQ(ElementInfo::ListFromJson("[]"), std::vector<ElementInfo>());
    // In turn: an unclosed array, an object in place of the list, an entry that is no object, a
    // kind given by name, and a fractional amount. One bad entry refuses the whole list.
    for (const char* bad : {"[", "{\"type\":1}", "[1]", "[{\"type\":\"Gold\"}]", "[{\"amount\":1.5}]"}) {
        EXPECT_EQ(ElementInfo::ListFromJson(bad), std::nullopt) << bad;
    }
}

TEST(MasterJsonRecordsTest, ConfigurationTextsDecodeTheirRecordAndIgnoreOtherKeys) {
    auto id = SkillIdData::FromJson(R"({"id":"sk_heal","radius":3})");
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(id->id, "sk_heal");

    auto item = ItemFunctionData::FromJson(R"({"id":"bd_stone_wall","size":2,"stun":1.5,"defDownTime":0.5})");
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->id, "bd_stone_wall");
    EXPECT_EQ(item->size, 2);
    EXPECT_FLOAT_EQ(item->stun, 1.5f);
    EXPECT_EQ(item->hp, 0);

    auto skill =
        SkillFunctionData::FromJson(R"({"sizeX":3,"bt":"bt_x","random":true,"attType":2,"duration":2.5})");
    ASSERT_TRUE(skill.has_value());
    EXPECT_EQ(skill->sizeX, 3);
    EXPECT_EQ(skill->bt, "bt_x");
    EXPECT_EQ(skill->bt2, std::nullopt);
    EXPECT_TRUE(skill->random);
    EXPECT_EQ(skill->attType, MasterAttackType::Energy);

    EXPECT_EQ(SkillFunctionData::FromJson("not json"), std::nullopt);
    // A number written as a string is not converted; the whole record is refused.
    EXPECT_EQ(SkillFunctionData::FromJson(R"({"count":"3"})"), std::nullopt);
}

TEST(MasterJsonRecordsTest, AddingAFunctionRecordAddsOnlyTheAmounts) {
    SkillFunctionData base =
        *SkillFunctionData::FromJson(R"({"sizeX":3,"count":2,"dmg":10,"duration":1.5,"bt":"a"})");
    const SkillFunctionData other = *SkillFunctionData::FromJson(
        R"({"sizeX":9,"count":1,"dmg":5,"duration":0.5,"bt":"b","moveRatio":-20})");
    // Amounts are summed, such as count 2 + 1 = 3 and duration 1.5 + 0.5 = 2.0, while shape and
    // name fields like sizeX and bt keep the base's values. moveRatio is absent in the base and
    // starts from 0.
    base.Add(other);
    EXPECT_EQ(base.sizeX, 3);
    EXPECT_EQ(base.bt, "a");
    EXPECT_EQ(base.count, 3);
    EXPECT_EQ(base.dmg, 15);
    EXPECT_FLOAT_EQ(base.duration, 2.0f);
    EXPECT_EQ(base.moveRatio, -20);
}

using SkillEnhanceTest = MasterDataTest;

TEST_F(SkillEnhanceTest, EnhancementStepsAddUpToTheSkillCap) {
    // The Up texts are JSON members without the surrounding braces. Up2 is empty on purpose, and
    // Up4 lies above the cap of 3 with an amount too large to go unnoticed.
    MasterFixture::Load(R"({
        ContentsSetting: { SkillMaxEnhance: 3 },
        Skill: [{ Id: "sk_fire", Data: "{\"dmg\":100}",
                  Up1: "\"dmg\":10", Up2: "", Up3: "\"dmg\":30,\"count\":1", Up4: "\"dmg\":1000" }]
    })");
    const MasterSkill row = MasterData::GetSkill("sk_fire");
    struct Case {
        int enhance;
        int dmg;
        int count;
    };
    // Steps add up from 1 to the level: at 3, 100 + 10 + 30 = 140. Level 5 is held to the cap and
    // gives the same, and -1 applies no step.
    for (const Case c : {Case{0, 100, 0}, Case{1, 110, 0}, Case{2, 110, 0}, Case{3, 140, 1}, Case{5, 140, 1},
                         Case{-1, 100, 0}}) {
        // Add changes the record in place, so each case decodes a fresh one.
        SkillFunctionData data = *SkillFunctionData::FromJson(*row.Data());
        data.Add(row, c.enhance);
        EXPECT_EQ(data.dmg, c.dmg) << "enhance " << c.enhance;
        EXPECT_EQ(data.count, c.count) << "enhance " << c.enhance;
    }

    SkillFunctionData none;
    // An empty row has no steps to read and leaves the record unchanged.
    none.Add(MasterSkill(), 3);
    EXPECT_EQ(none.dmg, 0);
}

TEST_F(SkillEnhanceTest, AnUnreadableStepIsSkippedAndLogged) {
    // Up2 has a key without a value and cannot be parsed.
    MasterFixture::Load(R"({
        ContentsSetting: { SkillMaxEnhance: 5 },
        Skill: [{ Id: "sk_bad", Up1: "\"dmg\":1", Up2: "\"dmg\":", Up3: "\"dmg\":3" }]
    })");
    platform::LogCapture log;
    SkillFunctionData data;
    data.Add(MasterData::GetSkill("sk_bad"), 3);
    // The walk goes on after the unreadable step: 1 from Up1 plus 3 from Up3.
    EXPECT_EQ(data.dmg, 4);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[Data] Skill sk_bad enhancement 2"));
}
