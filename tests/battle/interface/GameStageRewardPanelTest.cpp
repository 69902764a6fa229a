/*
 * Drives the stage reward panel through a running battle and checks which of the three reward
 * levels play, in what order, and where the two gauges end. A test starts the battle first,
 * because the manager handed to the panel's Set comes from it, then builds the panel from its
 * layout, fills a GameResultData, and calls Set before Show. From there frames are stepped until
 * the panel reports that it is done, and the levels and gauges are read afterwards.
 */
#include "PageFixture.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AuthoredNode.h"
#include "battle/interface/GameHudPanelClasses.h"
#include "battle/interface/GameStageRewardPanel.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameResultData.h"
#include "platform/device/Storage.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/scene/GameObject.h"
#include "shell/widgets/BarGauges.h"

namespace {

using RewardInfo = UserDataRecords::StageRewardInfo;

// The result screen's reward panel as the result popup authors it, over the window's finished-looking
// battle ("n01" stage 2, star score 480: levels at 160, 320 and 480).
class StageRewardPanelTest : public PageBattleTest {
protected:
    void TearDown() override {
        // The hook is static, so it outlives a test. One test stores a lambda that refers to its
        // own local variable, and leaving it set would let a later panel call into a dead stack
        // frame.
        GameStageRewardPanel::isHeldByPopup = nullptr;
        PageBattleTest::TearDown();
    }
    // The panel classes are registered before the layout is built, so that the builder can resolve
    // them by name. Callers check the result for null before use.
    GameStageRewardPanel* MakePanel() {
        GameHudPanelClasses::Register();
        return BuildAuthoredNode<GameStageRewardPanel>("ui/Popup/GameResultPopup.json", "StageReward");
    }
    // Builds a score record with just the difficulty and score filled in; the other fields keep
    // their defaults.
    static RewardInfo Score(MasterDifficultyType difficulty, int score) {
        RewardInfo info;
        info.df = difficulty;
        info.sc = score;
        return info;
    }
    // Steps until the panel has played everything (at most 20 s).
    bool PlayOut(GameStageRewardPanel& panel) {
        // The loop ends early once the panel is done. The result is asked again afterwards, so
        // running out of frames comes back as false instead of hanging the test.
        for (int frame = 0; frame < 1200 && !panel.IsDone(); ++frame) Frame();
        return panel.IsDone();
    }
    int starScore = 0;
};

// The old score of 192 is already past 160, so level 1 counts as rewarded before and stays still.
// The new score of 336 passes 320, so level 2 plays. Level 3 needs 480 and is not reached.
TEST_F(StageRewardPanelTest, PassingALevelPlaysItsRewardAndAnEarnedOneStaysChecked) {
    ASSERT_TRUE(StartBattle()) << Printed();
    starScore = manager->MasterStage.StarScore();
    ASSERT_EQ(starScore, 480);
    GameStageRewardPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    GameResultData data;
    data.prevRewardInfo = Score(MasterDifficultyType::Normal, 192); // 40 %
    data.curRewardInfo = Score(MasterDifficultyType::Normal, 336);  // 70 %
    panel->Set(*manager, data);
    ASSERT_TRUE(panel->IsSet());
    panel->Show();
    ASSERT_TRUE(PlayOut(*panel));
    EXPECT_EQ(panel->level1->RewardScore, 160);
    EXPECT_EQ(panel->level2->RewardScore, 320);
    EXPECT_EQ(panel->level3->RewardScore, 480);
    EXPECT_TRUE(panel->level1->IsRewardBefore);
    EXPECT_FALSE(panel->level1->IsAnimated());
    EXPECT_TRUE(panel->level2->IsRewardNow);
    EXPECT_TRUE(panel->level2->IsAnimated());
    EXPECT_FALSE(panel->level3->IsAnimated());
    // 336 / 480 = 0.7 for the new score, while the previous-score gauge rests at 192 / 480 = 0.4.
    EXPECT_NEAR(panel->gaugeScore->Value(), 0.7f, 1e-4f) << "the fill ends on the new score";
    EXPECT_NEAR(panel->gaugePrevScore->Value(), 0.4f, 1e-4f);
}

TEST_F(StageRewardPanelTest, LowerDifficultiesPlayFirstAndThePlayedOneStaysLast) {
    ASSERT_TRUE(StartBattle()) << Printed();
    GameStageRewardPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    GameResultData data;
    data.prevRewardInfo = Score(MasterDifficultyType::Hard, 0);
    data.curRewardInfo = Score(MasterDifficultyType::Hard, 480);
    // The lower difficulties are handed over as Normal, then Easy, yet the expected play order is
    // Easy, Normal, Hard, so the panel must not simply follow the order of this list.
    data.lowerRewardInfos = std::vector<RewardInfo>{Score(MasterDifficultyType::Normal, 100), Score(MasterDifficultyType::Easy, 0)};
    panel->Set(*manager, data);
    panel->Show();
    ASSERT_TRUE(PlayOut(*panel));
    EXPECT_EQ(panel->Played(), (std::vector<MasterDifficultyType>{MasterDifficultyType::Easy, MasterDifficultyType::Normal,
                                                                   MasterDifficultyType::Hard}));
    // The levels show the last run, Hard from 0 to 480, which passes all three thresholds.
    for (const auto* level : {panel->level1.Get(), panel->level2.Get(), panel->level3.Get()}) EXPECT_TRUE(level->IsAnimated());
}

TEST_F(StageRewardPanelTest, AnOpenStarPopupHoldsTheGauge) {
    ASSERT_TRUE(StartBattle()) << Printed();
    GameStageRewardPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    bool held = true;
    // The lambda captures held by reference, so clearing the flag later releases the panel without
    // setting the hook again.
    GameStageRewardPanel::isHeldByPopup = [&held] { return held; };
    GameResultData data;
    data.prevRewardInfo = Score(MasterDifficultyType::Normal, 0);
    data.curRewardInfo = Score(MasterDifficultyType::Normal, 480);
    panel->Set(*manager, data);
    panel->Show();
    // The hold has to last well into the time a fill would take: 240 frames pass and the gauge
    // must still be at its starting value.
    Frames(240);
    EXPECT_FALSE(panel->IsDone());
    EXPECT_FLOAT_EQ(panel->gaugeScore->Value(), 0.0f);
    held = false;
    ASSERT_TRUE(PlayOut(*panel));
    EXPECT_FLOAT_EQ(panel->gaugeScore->Value(), 1.0f);
}

// The thirds missed by the fill still play when it ends: a curve of no duration, and a panel without a
// score gauge, which has no fill to compare.
TEST_F(StageRewardPanelTest, LevelsTheFillDoesNotCompareStillPlayWhenItEnds) {
    ASSERT_TRUE(StartBattle()) << Printed();
    GameStageRewardPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    GameResultData data;
    data.prevRewardInfo = Score(MasterDifficultyType::Normal, 0);
    data.curRewardInfo = Score(MasterDifficultyType::Normal, 480);
    // The duration is changed before Set and Show, so the whole run uses the curve without
    // movement.
    panel->scoreCurve.duration = 0.0f;
    panel->Set(*manager, data);
    panel->Show();
    ASSERT_TRUE(PlayOut(*panel));
    EXPECT_FLOAT_EQ(panel->gaugeScore->Value(), 0.0f) << "no movement";
    for (const auto* level : {panel->level1.Get(), panel->level2.Get(), panel->level3.Get()}) EXPECT_TRUE(level->IsAnimated());

    GameStageRewardPanel* bare = MakePanel();
    ASSERT_NE(bare, nullptr);
    bare->gaugeScore = nullptr;
    // 160 is exactly the first threshold, so this also checks that reaching a level counts as
    // passing it, while level 2 at 320 stays still.
    data.curRewardInfo = Score(MasterDifficultyType::Normal, 160);
    bare->Set(*manager, data);
    bare->Show();
    ASSERT_TRUE(PlayOut(*bare));
    EXPECT_TRUE(bare->level1->IsAnimated());
    EXPECT_FALSE(bare->level2->IsAnimated());
}

} // namespace
