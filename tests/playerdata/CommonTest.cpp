/*
 * Checks the static helpers of Common: time texts, reward merging, lock messages, tech states,
 * text coloring and encoding, and small enum mappings. Most tests run a table of inputs and
 * expected results. Localized texts are expected as a key with its arguments, such as day_left(3),
 * so no real wording matters. The fixture supplies the surroundings the helpers read or call:
 * partnerClock for the time, text for the language and ui, which logs its calls in order.
 */
#include "playerdata/Common.h"
#include "playerdata/PlayerDataFixture.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using CommonTest = PlayerDataTest;
using ContentsType = UserDataRecords::ContentsType;

// Puts the id last and makes it optional, since currencies in the tables mostly have none.
ElementInfo Element(MasterElementType type, int amount, std::optional<std::string> id = std::nullopt) {
    return ElementInfo(type, std::move(id), amount);
}

TEST_F(CommonTest, TimeTexts) {
    struct Case {
        std::string actual;
        std::string expected;
    };
    // GetTimeString shows two neighbouring units and drops the rest: 90061 seconds are 1 day, 1
    // hour, 1 minute and 1 second, shown as (1,1). It changes units exactly at 3600 and 86400.
    // Hours in GetHourTimeString run past 24 without becoming days. Endless records cut to
    // hundredths and do not round, so 59999 ms stays 59.99 and never reads 60.00; a size above
    // zero wraps just the hundredths in a tag, while 0 and -1 add none.
    const Case cases[] = {
        {Common::GetLeftDayString(-1), "closed"},
        {Common::GetLeftDayString(0), "end_today"},
        {Common::GetLeftDayString(3), "day_left(3)"},
        {Common::GetTimeString(86400), "day_hour_p2(1,0)"},
        {Common::GetTimeString(90061), "day_hour_p2(1,1)"},
        {Common::GetTimeString(3599), "minute_second_p2(59,59)"},
        {Common::GetTimeString(3600), "hour_minute_p2(1,0)"},
        {Common::GetTimeString(0), "minute_second_p2(0,0)"},
        {Common::GetHourTimeString(100 * 3600 + 62), "100:01:02"},
        {Common::GetDayTimeString(2 * 86400 + 3 * 3600 + 4 * 60 + 5), "2d:03:04"},
        {Common::GetMinuteTimeString(61), "1:01"},
        {Common::GetMinuteTimeString(600), "10:00"},
        {Common::GetMinuteTimeStringMillis(61234), "1:01.234"},
        {Common::GetMinuteTimeStringMillis(5), "0:00.005"},
        {Common::GetEndlessModeRecordString(59999, 0), "59.99"},
        {Common::GetEndlessModeRecordString(60000, 0), "1:00.00"},
        {Common::GetEndlessModeRecordString(61234, 30), "1:01.<size=30>23</size>"},
        {Common::GetEndlessModeRecordString(61234, -1), "1:01.23"},
        {Common::GetEndlessModeRecordString(5432, 20), "5.<size=20>43</size>"},
        {Common::GetMonthDayString(platform::CivilTime{2024, 3, 7}), "month_day_p2(month_3,7)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST_F(CommonTest, TomorrowIsADayAfterThePartnerDayStart) {
    partnerClock->dayTask = 1000;
    // The next day starts at 1000 + 86400, and the clock stands 90 seconds before that.
    partnerClock->serverTime = 1000 + 86400 - 90;
    EXPECT_EQ(Common::GetTomorrowRemainSeconds(), 90);
}

TEST_F(CommonTest, MergeRewardsAddsCurrenciesIntoTheFirstOfTheirTypeAndAppendsEntities) {
    struct Case {
        const char* name;
        std::vector<ElementInfo> list;
        ElementInfo added;
        std::vector<ElementInfo> expected;
    };
    const auto gold = MasterElementType::Gold;
    const auto skill = MasterElementType::Skill;
    // A currency is added to the first entry of its type only, whose id stays, while a skill is
    // appended even when the same id is there already. Building cards, monsters and player skins
    // are dropped. Sums stop at INT_MAX, because overflowing a signed int is undefined behaviour.
    const Case cases[] = {
        {"into the first gold",
         {Element(gold, 50), Element(gold, 20)},
         Element(gold, 100),
         {Element(gold, 150), Element(gold, 20)}},
        {"keeps the target's other fields",
         {Element(gold, 1, "x")},
         Element(gold, 2, "y"),
         {Element(gold, 3, "x")}},
        {"a copy when none of the type",
         {Element(gold, 5)},
         Element(MasterElementType::Life, 1),
         {Element(gold, 5), Element(MasterElementType::Life, 1)}},
        {"the same skill twice",
         {Element(skill, 1, "sk_a")},
         Element(skill, 1, "sk_a"),
         {Element(skill, 1, "sk_a"), Element(skill, 1, "sk_a")}},
        {"building card left out",
         {Element(gold, 5)},
         Element(MasterElementType::BuildingCard, 1, "bd_gun"),
         {Element(gold, 5)}},
        {"monster left out", {}, Element(MasterElementType::Monster, 3, "mo_a"), {}},
        {"player skin left out", {}, Element(MasterElementType::PlayerSkin, 1, "ps_red"), {}},
        {"saturates instead of wrapping",
         {Element(gold, INT_MAX - 1)},
         Element(gold, 5),
         {Element(gold, INT_MAX)}},
    };
    for (const Case& c : cases) {
        // MergeRewards changes the list in place, so each case works on a copy of its const table
        // row.
        std::vector<ElementInfo> list = c.list;
        // The result must be the very list passed in, not an equal copy, so the addresses are
        // compared.
        EXPECT_EQ(&Common::MergeRewards(list, c.added), &list);
        EXPECT_EQ(list, c.expected) << c.name;
    }
}

TEST_F(CommonTest, MergeRewardsOfASequence) {
    std::vector<ElementInfo> list = {Element(MasterElementType::Gold, 10),
                                     Element(MasterElementType::Item, 1, "it")};
    Common::MergeRewards(list, std::optional<std::vector<ElementInfo>>());
    EXPECT_EQ(list.size(), 2u) << "a none sequence changes nothing";

    // The same vector is source and target. Appending to it while iterating it could reallocate
    // the storage and invalidate the iterators. The gold becomes 10 + 10 = 20 and the item is
    // appended a second time.
    Common::MergeRewards(list, list);
    const std::vector<ElementInfo> doubled = {Element(MasterElementType::Gold, 20),
                                              Element(MasterElementType::Item, 1, "it"),
                                              Element(MasterElementType::Item, 1, "it")};
    EXPECT_EQ(list, doubled) << "merging a list into itself reads a copy";
}

TEST_F(CommonTest, AdsDoubleOnlyPositiveAmountsOfTheirTypes) {
    const std::vector<ElementInfo> rewards = {
        Element(MasterElementType::Gold, 10),         Element(MasterElementType::Gold, 0),
        Element(MasterElementType::Exp, 50),          Element(MasterElementType::ManufacturingPoint, 2),
        Element(MasterElementType::Skill, 1, "sk_a"), Element(MasterElementType::BoosterDrone, 1),
    };
    // The bonus list holds the amounts as they were, so 10 stays 10 and is not returned as 20.
    // Gold of 0, Exp and the skill drop out, and the rest keep their order.
    const std::vector<ElementInfo> expected = {Element(MasterElementType::Gold, 10),
                                               Element(MasterElementType::ManufacturingPoint, 2),
                                               Element(MasterElementType::BoosterDrone, 1)};
    EXPECT_EQ(Common::GetAdsBonusRewards(rewards), expected);
}

TEST_F(CommonTest, LockedContentsMessageNamesTheChapterInTheCurrentLanguage) {
    const auto enhance = Common::LockedContentsMessageFunc(ContentsType::Enhance);
    // Stops the test here if no function came back, before the next line would call it.
    ASSERT_TRUE(enhance);
    EXPECT_EQ(enhance(), "available_after_chapter_main_p1(1)");
    EXPECT_EQ(Common::LockedContentsMessageFunc(ContentsType::SubChapter3)(),
              "available_after_chapter_clear_p1(7)");
    EXPECT_EQ(Common::LockedContentsMessageFunc(ContentsType::Card)(), "available_after_chapter_clear_p1(2)");

    // The function made before the switch is called again: it must look its text up on each call
    // and not keep the one from its creation.
    text->language = "ko:";
    EXPECT_EQ(enhance(), "ko:available_after_chapter_main_p1(1)");

    // These yield an empty result, so callers must test it before calling. A combination of two
    // flags is empty too, although Enhance alone has a message.
    for (ContentsType none : {ContentsType::None, ContentsType::All, ContentsType::Renovation,
                              ContentsType::HiddenChapterSpace, ContentsType::Enhance | ContentsType::Skill})
        EXPECT_FALSE(Common::LockedContentsMessageFunc(none)) << static_cast<int>(none);
}

TEST_F(CommonTest, TechStatesCountOnlyOwnedPrerequisites) {
    // The states are worked out from the loaded master data, so it has to be in place before the
    // first query.
    LoadMaster(kStandardMaster);
    using S = TechStateType;
    // With nothing owned, only the tech without a prerequisite is available.
    const std::map<std::string, S> none = {
        {"tc_a", S::Available}, {"tc_b", S::Disabled}, {"tc_c", S::Disabled}};
    EXPECT_EQ(Common::GetAllTechState({}), none);

    const std::vector<std::string> a = {"tc_a"};
    const std::map<std::string, S> withA = {
        {"tc_a", S::Activated}, {"tc_b", S::Available}, {"tc_c", S::Disabled}};
    EXPECT_EQ(Common::GetAllTechState(a), withA) << "tc_c waits while tc_b is only available";

    // The order of the owned ids does not matter, and an id the master does not know is passed
    // over.
    const std::vector<std::string> ab = {"tc_b", "tc_a", "tc_unknown"};
    EXPECT_EQ(Common::GetAllTechState(ab).at("tc_c"), S::Available);
}

TEST_F(CommonTest, ColoredParameterText) {
    // A placeholder runs from the last opening brace before a closing one, so in "{a{b}" only
    // "{b}" is colored. Spaces inside the braces are removed, a line break inside them prevents a
    // match, and an unclosed brace is left as it is.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"no placeholder", "no placeholder"},
        {"Att { 0 } and {1}", "Att <color=#00FF00>{0}</color> and <color=#00FF00>{1}</color>"},
        {"{a{b}", "{a<color=#00FF00>{b}</color>"},
        {"{a\nb}", "{a\nb}"},
        {"{}", "<color=#00FF00>{}</color>"},
        {"open {", "open {"},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(Common::GetColoredParameterText(input), expected) << input;
}

TEST_F(CommonTest, Base64Names) {
    EXPECT_EQ(Common::EncodeText(""), "");
    EXPECT_EQ(Common::EncodeText("ab"), "YWI=");
    EXPECT_EQ(Common::EncodeText("abc"), "YWJj");
    EXPECT_EQ(Common::EncodeText("a"), "YQ==");
    const std::string name = "Kim \xEC\xA7\x80\xEB\xAF\xBC";
    EXPECT_EQ(Common::DecodeText(Common::EncodeText(name)), name);

    EXPECT_EQ(Common::DecodeText(""), "");
    EXPECT_EQ(Common::DecodeText("YW\nI="), "ab") << "white space is skipped";
    EXPECT_EQ(Common::DecodeText("not base64!"), "") << "a damaged name shows as empty, it does not fail";
    // The right characters but no padding: the length is not a multiple of four, so the whole text
    // is refused.
    EXPECT_EQ(Common::DecodeText("YWI"), "");
    // The byte FF never occurs in UTF-8 and comes back as the three bytes of U+FFFD. The literals
    // are split because a hex escape takes every hex digit that follows, and b is one.
    EXPECT_EQ(Common::DecodeText(Common::EncodeText("a\xFF"
                                                    "b")),
              "a\xEF\xBF\xBD"
              "b");
}

TEST_F(CommonTest, ScreenModeDirectionsAndTargetModeCycle) {
    // When the second flag is set the first no longer matters; otherwise the first chooses between
    // 3 and 0.
    EXPECT_EQ(Common::GetFullScreenMode(false, true), 1);
    EXPECT_EQ(Common::GetFullScreenMode(true, true), 1);
    EXPECT_EQ(Common::GetFullScreenMode(true, false), 3);
    EXPECT_EQ(Common::GetFullScreenMode(false, false), 0);

    const OrvAsset::Point p(3, 7);
    // Up increases y. A direction outside the enum leaves the point where it is.
    EXPECT_EQ(Common::GetNext(p, DirectionType::Up), OrvAsset::Point(3, 8));
    EXPECT_EQ(Common::GetNext(p, DirectionType::Down), OrvAsset::Point(3, 6));
    EXPECT_EQ(Common::GetNext(p, DirectionType::Left), OrvAsset::Point(2, 7));
    EXPECT_EQ(Common::GetNext(p, DirectionType::Right), OrvAsset::Point(4, 7));
    EXPECT_EQ(Common::GetNext(p, static_cast<DirectionType>(9)), p);

    EXPECT_EQ(Common::ToVector(DirectionType::Up), platform::Vector2(0, 1));
    EXPECT_EQ(Common::ToVector(DirectionType::Left), platform::Vector2(-1, 0));
    EXPECT_EQ(Common::ToVector(DirectionType::None), platform::Vector2(0, 0));

    using T = TargetModeType;
    // None stands at both ends to close the ring, so the last pair also checks that stepping back
    // from None gives Suicide.
    const T forward[] = {T::None, T::LowHp, T::HighHp, T::Melee, T::Range, T::Large, T::Suicide, T::None};
    for (std::size_t i = 0; i + 1 < std::size(forward); ++i) {
        EXPECT_EQ(Common::Next(forward[i], false), forward[i + 1]);
        EXPECT_EQ(Common::Next(forward[i + 1], true), forward[i]);
    }
    // A value outside the ring falls back to None instead of stepping on to 43.
    EXPECT_EQ(Common::Next(static_cast<T>(42), false), T::None);
}

TEST_F(CommonTest, UnderDevelopmentMessage) {
    Common::OpenUnderDev();
    EXPECT_EQ(ui->calls, (std::vector<std::string>{"message alert under_dev", "sound ui/sfx_error"}));

    ui->calls.clear();
    // The refused popup is still logged as a call, but the sound that would follow it must be
    // missing.
    ui->refuse = true;
    Common::OpenUnderDev();
    EXPECT_EQ(ui->calls, (std::vector<std::string>{"message alert under_dev"})) << "no sound without a popup";
}

} // namespace
