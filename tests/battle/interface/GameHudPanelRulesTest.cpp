/*
 * Checks the arithmetic and case rules behind the battle HUD, such as product counts, gauge fills,
 * name lines, stage headers, alert colours and reward levels. Nearly all of it calls static
 * functions with plain values, so no battle has to run. Most tests walk a table of cases and use
 * EXPECT with the case's name or input as message, so one failing row is identified and the
 * remaining rows still run. The countdown test at the end is the exception: it needs real
 * components, and so runs on the engine fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/interface/GameSpecialProductPanel.h"
#include "battle/interface/GameStageInformationPanel.h"
#include "battle/interface/GameStageRewardPanel.h"
#include "battle/interface/GameStatusPanel.h"
#include "battle/interface/GameTimelinePanel.h"

namespace {

using Kind = GameStageInformationPanel::IconKind;

// One row of the schedule table. The total is the raw result of the function and can be negative,
// so it is not always a number of products.
struct ScheduleCase {
    const char* name;
    int timeLimit;
    int interval;
    int total;
};

// The products a battle hands out: one an interval from the start and every interval after, the last one
// an interval before the time limit.
TEST(SpecialProductScheduleTest, CountsTheProductsOfATimeLimit) {
    // The totals follow whole division less one: 600 / 120 - 1 = 4 and 239 / 120 - 1 = 0. At 100 /
    // 120 the quotient is 0 and the result -1, which is not raised to 0. Intervals of zero or less
    // give 0 without dividing.
    const ScheduleCase cases[] = {
        {"600 s, every 120 s: at 120, 240, 360 and 480", 600, 120, 4},
        {"exactly two intervals: one", 240, 120, 1},
        {"below two intervals: none", 239, 120, 0},
        {"below one interval: none", 100, 120, -1},
        {"an interval of 0: none", 600, 0, 0},
        {"a negative interval: none", 600, -30, 0},
    };
    for (const ScheduleCase& c : cases) {
        EXPECT_EQ(GameSpecialProductPanel::TotalCount(c.timeLimit, c.interval), c.total) << c.name;
    }
}

TEST(SpecialProductScheduleTest, TheGaugeFillsOverOneIntervalAndStaysEmptyWithoutOne) {
    // The first argument is the time the next product is due, the second the time now. At 180 with
    // the product due at 240, 60 of 120 seconds are left, so the gauge stands at 1 - 60 / 120 =
    // 0.5.
    EXPECT_FLOAT_EQ(GameSpecialProductPanel::GaugeFill(120.0f, 0.0f, 120), 0.0f);
    EXPECT_FLOAT_EQ(GameSpecialProductPanel::GaugeFill(240.0f, 180.0f, 120), 0.5f);
    EXPECT_FLOAT_EQ(GameSpecialProductPanel::GaugeFill(240.0f, 240.0f, 120), 1.0f);
    // Without an interval there is nothing to divide by.
    EXPECT_FLOAT_EQ(GameSpecialProductPanel::GaugeFill(0.0f, 50.0f, 0), 0.0f);
    EXPECT_FLOAT_EQ(GameSpecialProductPanel::GaugeFill(0.0f, 50.0f, -10), 0.0f);
}

// The factor is one over the size of the interval, so 0.5 and -0.5 both give 2. The cap of 100
// also covers the interval 0, where the division has no finite result, and 0.001, which would give
// 1000.
TEST(StatusPanelRulesTest, RefreshesAtMostAHundredTimesASecond) {
    EXPECT_FLOAT_EQ(GameStatusPanel::RefreshFactorOf(0.5f), 2.0f);
    EXPECT_FLOAT_EQ(GameStatusPanel::RefreshFactorOf(-0.5f), 2.0f);
    EXPECT_FLOAT_EQ(GameStatusPanel::RefreshFactorOf(0.0f), 100.0f);
    EXPECT_FLOAT_EQ(GameStatusPanel::RefreshFactorOf(0.001f), 100.0f);
}

// With a maximum of 5, level 4 still reads "+4", while 5 and the out-of-range 7 drop the suffix
// and set the mark instead. Level 0 has neither.
TEST(StatusPanelRulesTest, TheNameCarriesTheEnhancementStrictlyBelowTheMaximum) {
    struct Case {
        int enhance;
        const char* text;
        bool maxMark;
    };
    const Case cases[] = {{0, "Cannon", false}, {1, "Cannon +1", false}, {4, "Cannon +4", false},
                          {5, "Cannon", true},  {7, "Cannon", true}};
    for (const Case& c : cases) {
        const GameStatusPanel::NameLine line = GameStatusPanel::EnhancedName("Cannon", c.enhance, 5);
        EXPECT_EQ(line.text, c.text) << c.enhance;
        EXPECT_EQ(line.maxMark, c.maxMark) << c.enhance;
    }
}

// The first three characters are exchanged for "it_". An id needs at least one character after
// them: "bi_" alone gives an empty id, not a bare "it_".
TEST(StatusPanelRulesTest, AnItemBuildingShowsItsItemAndAShortIdNone) {
    EXPECT_EQ(GameStatusPanel::ItemSpriteIdOf("bi_mine"), "it_mine");
    EXPECT_EQ(GameStatusPanel::ItemSpriteIdOf("bi_x"), "it_x");
    for (const char* tooShort : {"", "b", "bi", "bi_"}) EXPECT_EQ(GameStatusPanel::ItemSpriteIdOf(tooShort), "") << tooShort;
}

TEST(StageInformationHeaderTest, NamesTheBattleByItsContents) {
    using Contents = MasterPlayContentsType;
    using Mode = MasterGameModeType;
    struct Case {
        const char* name;
        bool hasStage;
        bool tutorial;
        Contents contents;
        Mode mode;
        bool planetIsKey;
        Kind icon;
    };
    // The rows also fix which input wins. The tutorial row has the contents and mode of "standard
    // main", so only the flag can turn its icon from StageType to Tutorial. Sub contents keep
    // StageProperty in endless mode, where the main ones change to EndlessMode.
    const Case cases[] = {
        {"no stage", false, false, Contents::Main, Mode::Standard, false, Kind::Hidden},
        {"operation", true, false, Contents::Operation, Mode::StrongholdDefense, false, Kind::OperationType},
        {"expedition", true, false, Contents::Expedition, Mode::Expedition, false, Kind::StageType},
        {"tutorial", true, true, Contents::Main, Mode::Standard, true, Kind::Tutorial},
        {"endless main", true, false, Contents::Main, Mode::Endless, true, Kind::EndlessMode},
        {"endless sub", true, false, Contents::Sub, Mode::Endless, true, Kind::StageProperty},
        {"endless other", true, false, Contents::None, Mode::Endless, true, Kind::EndlessMode},
        {"standard main", true, false, Contents::Main, Mode::Standard, true, Kind::StageType},
        {"standard sub", true, false, Contents::Sub, Mode::Standard, true, Kind::StageProperty},
        {"standard other", true, false, Contents::None, Mode::Challenge, true, Kind::StageType},
    };
    for (const Case& c : cases) {
        GameStageInformationPanel::HeaderInput input;
        input.hasStage = c.hasStage;
        input.isTutorial = c.tutorial;
        input.contents = c.contents;
        input.mode = c.mode;
        // The planet is filled in for every row, even those expecting no key, so an empty key
        // there comes from the rule and not from a lacking id.
        input.planetId = "n01";
        input.stageNumber = 4;
        const GameStageInformationPanel::Header header = GameStageInformationPanel::HeaderOf(input);
        EXPECT_EQ(header.icon, c.icon) << c.name;
        EXPECT_EQ(!header.planetKey.empty(), c.planetIsKey) << c.name;
        if (c.planetIsKey) {
            EXPECT_EQ(header.planetKey, "name_planet_n01") << c.name;
        }
        // The stage is a callable that yields the text when invoked. It must be set exactly when
        // there is a stage, so a caller has to test it before the call.
        EXPECT_EQ(static_cast<bool>(header.stage), c.hasStage) << c.name;
    }
}

// A plain stage number for sub and other contents; main stages and the tutorial format it as a stage.
TEST(StageInformationHeaderTest, SubStagesShowTheBareNumber) {
    GameStageInformationPanel::HeaderInput input;
    input.hasStage = true;
    input.contents = MasterPlayContentsType::Sub;
    input.mode = MasterGameModeType::Standard;
    input.stageNumber = 7;
    EXPECT_EQ(GameStageInformationPanel::HeaderOf(input).stage(), "7");
}

// The blend is from + (to - from) * t with no clamping. For red at 1.5 that is 1.0 - 0.5 * 1.5 =
// 0.25, and blue reaches 1.5, above the usual range of a colour channel.
TEST(TimeAlertTest, AValueAboveOneRunsPastTheSecondColour) {
    const platform::Color from{1.0f, 0.2f, 0.0f, 1.0f};
    const platform::Color to{0.5f, 0.4f, 1.0f, 1.0f};
    const platform::Color past = GameTimeAlert::ColorAt(from, to, 1.5f);
    EXPECT_FLOAT_EQ(past.r, 0.25f);
    EXPECT_FLOAT_EQ(past.g, 0.5f);
    EXPECT_FLOAT_EQ(past.b, 1.5f);
    const platform::Color half = GameTimeAlert::ColorAt(from, to, 0.5f);
    EXPECT_FLOAT_EQ(half.r, 0.75f);
}

TEST(StageRewardRulesTest, TheLevelsLieAtTruncatedThirds) {
    // Level times star score over three, with the fraction dropped: 10 / 3 gives 3, 20 / 3 gives
    // 6, and the third level lands on the full 10.
    const int tens[] = {GameStageRewardComponent::RewardScoreOf(1, 10), GameStageRewardComponent::RewardScoreOf(2, 10),
                        GameStageRewardComponent::RewardScoreOf(3, 10)};
    EXPECT_EQ(std::vector<int>(std::begin(tens), std::end(tens)), (std::vector<int>{3, 6, 10}));
    EXPECT_EQ(GameStageRewardComponent::RewardScoreOf(1, 100), 33);
    EXPECT_EQ(GameStageRewardComponent::RewardScoreOf(2, 100), 66);
    // 33 of 100 lies below the float third the fill compares with: the level needs the end-of-fill pass.
    EXPECT_LT(33.0f / 100.0f, GameStageRewardPanel::LEVEL1);
}

// The fill is the score over the star score, held at 1 from above, so 140 of 100 stays full. A
// star score of zero or less skips the division and counts as full, even with a score of 0.
TEST(StageRewardRulesTest, AStageWithoutAStarScoreFillsItsGauges) {
    EXPECT_FLOAT_EQ(GameStageRewardPanel::FillOf(40.0f, 100), 0.4f);
    EXPECT_FLOAT_EQ(GameStageRewardPanel::FillOf(140.0f, 100), 1.0f);
    EXPECT_FLOAT_EQ(GameStageRewardPanel::FillOf(0.0f, 0), 1.0f);
    EXPECT_FLOAT_EQ(GameStageRewardPanel::FillOf(50.0f, -10), 1.0f);
}

} // namespace

#include "battle/interface/GameCountdown.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace {

// The fixture supplies the engine that game objects and components are created in.
class CountdownTest : public testsupport::EngineTest {};

// The whole seconds left, rounded up, and what is left of the running second.
TEST_F(CountdownTest, ShowsTheSecondsLeftAndThePartOfTheRunningOne) {
    auto* root = platform::GameObject::Create("countdown");
    auto* countdown = root->AddComponent<GameCountdown>();
    // The label is assigned before the first Refresh, which writes the shown number into it.
    countdown->textCount = root->AddComponent<platform::Text>();
    struct Case {
        float remaining;
        int shown;
        float gauge;
    };
    // The gauge is the remaining time less the shown number minus one: 2.3 shows 3 and leaves 0.3.
    // A whole 2.0 shows 2 with a full gauge, not 3 with an empty one.
    const Case cases[] = {{2.3f, 3, 0.3f}, {2.0f, 2, 1.0f}, {1.01f, 2, 0.01f}, {0.5f, 1, 0.5f}};
    for (const Case& c : cases) {
        countdown->Refresh(c.remaining);
        EXPECT_EQ(countdown->count, c.shown) << c.remaining;
        EXPECT_EQ(countdown->textCount->GetText(), std::to_string(c.shown)) << c.remaining;
        // The subtraction leaves a float rounding error, for example at 1.01 - 1, hence a
        // tolerance in place of an exact match.
        EXPECT_NEAR(countdown->GaugeFill(), c.gauge, 1e-5f) << c.remaining;
    }
}

} // namespace
