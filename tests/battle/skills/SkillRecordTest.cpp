/*
 * Checks how skill records travel from JSON text to the text a player reads. Records come from a
 * skill's GetProperty, which adds bonus texts to the base text, or from ParseObject followed by
 * DecodeSkillFields. A record's Fields() table drives both the decoding and the debug writer, and
 * its names are what description placeholders are looked up by. The tests need no battle, so they
 * run without a fixture.
 */
#include <string>

#include <gtest/gtest.h>

#include "battle/skills/AuraSkills.h"
#include "battle/skills/LastingSelfSkills.h"
#include "battle/skills/SelfEffectSkills.h"
#include "battle/skills/SkillDescription.h"
#include "masterdata/SkillFunctionData.h"

namespace {

StatusBonusData Bonus(std::initializer_list<std::string> texts) {
    StatusBonusData bonus;
    bonus.skillBonus = std::vector<std::string>(texts);
    return bonus;
}

// The zero defaults matter: a field that is absent or fails to decode is expected to read 0
// afterwards.
struct DescriptionRecord {
    int dmg = 0;
    float ratio = 0.0f;
    std::string name;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("dmg", &DescriptionRecord::dmg), SkillField("ratio", &DescriptionRecord::ratio),
                               SkillField("name", &DescriptionRecord::name));
    }
};
// Has no ratio, so a placeholder naming ratio finds nothing in this record.
struct DamageOnly {
    int dmg = 0;
    static constexpr auto Fields() { return std::make_tuple(SkillField("dmg", &DamageOnly::dmg)); }
};

const std::string kGreen40 = "<color=#00FF00>40</color>";

} // namespace

TEST(SkillRecordTest, BonusTextsAddOnlyTheSummedFields) {
    // The sums are 5 + 2 = 7 and 30 + 10 = 40. The second bonus also carries counter and
    // resetTime, yet both keep the base text's 3 and 2.0.
    const auto record = AttackAccelSkill::GetProperty(
        R"({"id":"sk_attack_accel","accel":5,"max":30,"counter":3,"resetTime":2.0})",
        Bonus({R"({"accel":2})", R"({"max":10,"counter":4,"resetTime":1.0})"}));
    EXPECT_EQ(record.accel, 7);
    EXPECT_EQ(record.max, 40);
    EXPECT_EQ(record.counter, 3) << "counter is not summed";
    EXPECT_FLOAT_EQ(record.resetTime, 2.0f);
}

TEST(SkillRecordTest, DecodingIsLenientAboutShapeAndStrictAboutTypes) {
    struct Case {
        const char* text;
        int dmg;
        float ratio;
    };
    // Quoted numbers decode, and so does 40.0 into an int, but 2.5 and 99999999999 do not fit an
    // int and leave 0. A field that fails does not stop the next one: "forty" leaves dmg at 0
    // while ratio still becomes 3.
    for (const Case& c : {Case{R"({"id":"sk_x","dmg":"40","ratio":"12.5"})", 40, 12.5f},
                          Case{R"({"id":"sk_x","dmg":40.0,"unknown":[1,2]})", 40, 0.0f},
                          Case{R"({"id":"sk_x"})", 0, 0.0f},
                          Case{R"({"id":"sk_x","dmg":"forty","ratio":3})", 0, 3.0f},
                          Case{R"({"id":"sk_x","dmg":2.5})", 0, 0.0f},
                          Case{R"({"id":"sk_x","dmg":99999999999})", 0, 0.0f},
                          Case{"not json", 0, 0.0f}}) {
        DescriptionRecord record;
        const auto object = skillfields::ParseObject(c.text);
        if (object) DecodeSkillFields(*object, record);
        EXPECT_EQ(record.dmg, c.dmg) << c.text;
        EXPECT_FLOAT_EQ(record.ratio, c.ratio) << c.text;
    }
}

TEST(SkillRecordTest, ABadBonusTextIsSkippedWholeAndTheOthersStillApply) {
    // Only the first and last bonus count. The fourth has a valid max of 100 beside an accel that
    // does not decode; adding it in part would give 140 instead of 40.
    const auto record = AttackAccelSkill::GetProperty(
        R"({"id":"sk_attack_accel","accel":5,"max":30})",
        Bonus({R"({"accel":2})", "[1,2]", "{broken", R"({"accel":"x","max":100})", R"({"max":10})"}));
    EXPECT_EQ(record.accel, 7);
    EXPECT_EQ(record.max, 40);
}

TEST(SkillRecordTest, ARecordWithoutFieldsIgnoresBonuses) {
    const EmptySkillProperty record =
        RegistKnockBackSkill::GetProperty(R"({"id":"sk_regist_knockback"})", Bonus({R"({"dmg":3})"}));
    (void)record;
    EXPECT_EQ(WriteSkillFields(record).dump(), "{}");
}

TEST(SkillRecordTest, DebugWriterListsTheFieldsInTableOrder) {
    const auto record = BuffBuildingHpDefSkill::GetProperty(R"({"id":"sk_buff_building_hp_def","def":10,"hp":5})");
    // The text names def first, but hp comes out first because the order is that of the record's
    // table.
    EXPECT_EQ(WriteSkillFields(record).dump(), R"({"hp":5.0,"def":10.0})");
}

TEST(SkillDescriptionTest, PlaceholdersBecomeGreenValuesOrVanish) {
    DescriptionRecord record;
    record.dmg = 40;
    record.ratio = 12.5f;
    EXPECT_EQ(SkillDescription::Of(record, "Damage {dmg} ({ratio:0.#}%)"),
              "Damage " + kGreen40 + " (<color=#00FF00>12.5</color>%)");
    EXPECT_EQ(SkillDescription::Of(DamageOnly{40}, "Damage {dmg} ({ratio:0.#}%)"), "Damage " + kGreen40 + " (%)");
    EXPECT_EQ(SkillDescription::Of(record, ""), "");
}

TEST(SkillDescriptionTest, ThePatternAcceptsSpacesAndRefusesOtherShapes) {
    DescriptionRecord record;
    record.dmg = 40;
    record.ratio = 2.26f;
    struct Case {
        const char* text;
        std::string shown;
    };
    // Three outcomes are told apart: a known name becomes its value, a well-formed placeholder
    // with an unknown name such as {Dmg} becomes nothing, and text of another shape stays as
    // written. Spaces are ignored even inside the name, and the unknown format Q falls back to the
    // plain value.
    for (const Case& c : {
             Case{"{ dmg }", kGreen40},
             Case{"{d mg}", kGreen40},
             Case{"{ ratio : N1 }", "<color=#00FF00>2.3</color>"},
             Case{"{ratio:0.00}", "<color=#00FF00>2.26</color>"},
             Case{"{dmg:}", "{dmg:}"},
             Case{"{1dmg}", "{1dmg}"},
             Case{"{dmg:0-0}", "{dmg:0-0}"},
             Case{"{{dmg}}", "{" + kGreen40 + "}"},
             Case{"{dmg", "{dmg"},
             Case{"{Dmg}", ""},
             Case{"{name}", ""},
             Case{"{dmg:Q}", kGreen40},
         }) {
        EXPECT_EQ(SkillDescription::Of(record, c.text), c.shown) << c.text;
    }
}

TEST(SkillDescriptionTest, LongAndMalformedCustomTextsEndQuickly) {
    DescriptionRecord record;
    record.dmg = 40;
    // The length exposes matchers that rescan the rest from every brace or recurse once per
    // character. No time is measured, so slowness shows only in how long the test takes.
    const std::string opens(200000, '{');
    EXPECT_EQ(SkillDescription::Of(record, opens), opens);
    std::string names = "{";
    names.append(200000, 'a');
    EXPECT_EQ(SkillDescription::Of(record, names), names);
    std::string many;
    for (int i = 0; i < 20000; ++i) many += "{dmg}";
    const std::string shown = SkillDescription::Of(record, many);
    EXPECT_EQ(shown.size(), kGreen40.size() * 20000);
}

TEST(SkillDescriptionTest, OtherRecordsAndTextKeysAnswerByName) {
    SkillFunctionData function;
    function.dmg = 40;
    function.duration = 1.5f;
    function.ef = "ef_stun";
    EXPECT_EQ(SkillDescription::Of(function, "{dmg} {duration} {ef} {bt}"),
              kGreen40 + " <color=#00FF00>1.5</color> <color=#00FF00>ef_stun</color> ");
    // A JSON object answers by its keys; range is absent, so nothing follows the last slash.
    const auto values = nlohmann::ordered_json::parse(R"({"desc":"x","dmg":40,"ratio":12.5})");
    EXPECT_EQ(SkillDescription::Of(values, "{dmg}/{ratio:0.#}/{range}"),
              kGreen40 + "/<color=#00FF00>12.5</color>/");
}
