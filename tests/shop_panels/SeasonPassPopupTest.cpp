/*
 * Checks the season pass popup from the wait before the first season, through levels, rewards and
 * ads, to the change of season. Two inputs decide what shows: the seasonPass part of the record,
 * and the local date set on the fake clock. Open() loads the record before the popup, since
 * opening may itself start a new season. Claims go through a reward cell's OnClickGet(), and their
 * effect is read from the record, the refreshed rows or the saved data.
 */
#include "ShopPanelsFixture.h"

#include "shell/text/LocalizationText.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "shop/pages/SeasonPassPopup.h"
#include "shop/pages/SeasonPassRows.h"

namespace {

using shoppanelstest::ShopPanelsTest;

class SeasonPassTest : public ShopPanelsTest {
protected:
    SeasonPassPopup* Open(const std::string& record) {
        UseRecord(record);
        return OpenPopup<SeasonPassPopup>();
    }
    // Lists only the active rows, so the size is the number of levels shown; without a component
    // list the result is empty rather than a failure.
    static std::vector<SeasonPassComponent*> Rows(SeasonPassPopup& popup) {
        std::vector<SeasonPassComponent*> rows;
        if (popup.components == nullptr) return rows;
        for (const auto& row : popup.components->List())
            if (row && row->GetGameObject().ActiveSelf()) rows.push_back(row.Get());
        return rows;
    }
    // Finds a row by its level and not by its position, and returns null when no active row has
    // that level.
    static SeasonPassComponent* Row(SeasonPassPopup& popup, int level) {
        for (SeasonPassComponent* row : Rows(popup))
            if (row->level == level) return row;
        return nullptr;
    }
};

// Season 1 runs from 2023-07-01 for 28 days on board 1.
constexpr const char* kSeasonOne =
    R"({"seasonPass": {"season": 1, "boardId": 1, "level": 3, "point": 0, "rewardInfos": []}})";

TEST_F(SeasonPassTest, BeforeTheFirstSeasonOnlyTheCountdownShows) {
    // From noon on 29 June to midnight on 1 July is one day and twelve hours, hence "1d:12:00".
    SetLocalTime(2023, 6, 29, 12);
    SeasonPassPopup* popup = Open("{}");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->toggleLocked->IsOn());
    EXPECT_EQ(popup->textLocked->Text()->GetText(), "Starts in 1d:12:00");
    EXPECT_TRUE(Rows(*popup).empty());
}

TEST_F(SeasonPassTest, TheBoardShowsOneRowPerLevelWithItsLocksAndTheLevelsPoints) {
    SeasonPassPopup* popup =
        Open(R"({"seasonPass": {"season": 1, "boardId": 1, "level": 1, "point": 40, "rewardInfos": []}})");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->toggleLocked->IsOn());
    ASSERT_EQ(Rows(*popup).size(), 3u) << "board 1 only";
    EXPECT_EQ(popup->textLevel->Text()->GetText(), "1");
    // The 160 is the Point value of level 2, the one being worked towards, not the 100 of level 1.
    // The gauge shows 40 / 160 = 0.25.
    EXPECT_EQ(popup->textPoint->Text()->GetText(), "40/160");
    EXPECT_FLOAT_EQ(popup->pointGauge->FillAmount(), 0.25f);
    EXPECT_FALSE(popup->togglePremium->IsOn());
    SeasonPassComponent* reached = Row(*popup, 1);
    SeasonPassComponent* ahead = Row(*popup, 2);
    ASSERT_TRUE(reached && ahead);
    EXPECT_TRUE(reached->toggleActivated->IsOn());
    EXPECT_EQ(reached->textLevel.front()->Text()->GetText(), "1");
    EXPECT_FALSE(reached->freeReward->toggleLocked->IsOn());
    EXPECT_TRUE(reached->premiumReward->toggleLocked->IsOn()) << "no premium season pass";
    EXPECT_FALSE(ahead->toggleActivated->IsOn());
    EXPECT_TRUE(ahead->freeReward->needLevel);
    // The click on a level not yet reached must end in a message instead of a claim.
    ahead->freeReward->OnClickGet();
    EXPECT_EQ(TakeMessage(), "Notice|Needs level");
}

// Level 3 is the last row of board 1, so there is no next target to divide by; the 70 points left
// over must not show in the text or the gauge.
TEST_F(SeasonPassTest, AtTheLastLevelThePointTextIsEmptyAndTheGaugeFull) {
    SeasonPassPopup* popup =
        Open(R"({"seasonPass": {"season": 1, "boardId": 1, "level": 3, "point": 70, "rewardInfos": []}})");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textPoint->Text()->GetText(), "");
    EXPECT_FLOAT_EQ(popup->pointGauge->FillAmount(), 1.0f);
}

TEST_F(SeasonPassTest, TheDaysLeftReadEndedOnTheLastDayOrTheCount) {
    struct Case {
        int month, day, hour;
        const char* shown;
    };
    // The 28 days end with 28 July. On the 10th 28 - 10 = 18 days are left, on the 28th none but
    // the season still runs, and on the 30th it is over.
    const Case cases[] = {{7, 10, 12, "18 days left"}, {7, 28, 12, "Ends today"}, {7, 30, 12, "Ended"}};
    UseRecord(kSeasonOne);
    SeasonPassPopup* popup = OpenPopup<SeasonPassPopup>();
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        SetLocalTime(2023, c.month, c.day, c.hour);
        // The same popup is refreshed for each date; a finished season is only reported here,
        // whereas opening the popup would start the next one.
        popup->Refresh();
        EXPECT_EQ(popup->textSeasonTime->Text()->GetText(), c.shown);
    }
}

TEST_F(SeasonPassTest, TheFreeRewardsAdPlaysWithoutThePremiumPassAndItsClaimIsSavedAtOnce) {
    SeasonPassPopup* popup = Open(kSeasonOne);
    ASSERT_NE(popup, nullptr);
    // Level 3 of board 1 is the one row whose free reward is marked FreeRewardNeedAds.
    SeasonPassRewardComponent* cell = Row(*popup, 3)->freeReward.Get();
    EXPECT_TRUE(cell->toggleAds->IsOn());
    TakeCalls();
    cell->OnClickGet();
    ASSERT_FALSE(TakeCalls().empty()) << "an ad is asked for";
    // Asking for the ad must grant nothing yet; the 30 Parts come only with the partner's answer.
    EXPECT_EQ(Record().Parts(), 0);
    AnswerAd("season_pass");
    Step(40);
    EXPECT_EQ(Record().Parts(), 30);
    // The row is looked up again because the refresh after the claim may have given the level to
    // another component.
    EXPECT_TRUE(Row(*popup, 3)->freeReward->toggleRewarded->IsOn()) << "the popup refreshed after the claim";
    EXPECT_EQ(Reloaded().Parts(), 30) << "saved at once";
}

TEST_F(SeasonPassTest, ThePremiumSeasonPassWaivesTheAdAndTheClaimGrantsAtOnce) {
    SeasonPassPopup* popup = Open(R"({"seasonPass": {"season": 1, "boardId": 1, "isPremium": true, "level": 3, "point": 0}})");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->togglePremium->IsOn());
    SeasonPassRewardComponent* cell = Row(*popup, 3)->freeReward.Get();
    EXPECT_FALSE(cell->toggleAds->IsOn());
    TakeCalls();
    cell->OnClickGet();
    EXPECT_TRUE(TakeCalls().empty());
    // Read straight after the click, with no steps and no ad answer between, so the grant has to
    // happen within the click.
    EXPECT_EQ(Record().Parts(), 30);
}

TEST_F(SeasonPassTest, ThePremiumCellWithoutThePremiumPassGrantsNothing) {
    SeasonPassPopup* popup = Open(kSeasonOne);
    ASSERT_NE(popup, nullptr);
    Row(*popup, 1)->premiumReward->OnClickGet();
    EXPECT_EQ(TakeMessage(), "Notice|Needs premium");
    // Level 1's premium reward is 1 Core, so a wrongly granted claim would show here.
    EXPECT_EQ(Record().Core(), 0);
}

TEST_F(SeasonPassTest, OpeningAfterAFinishedSeasonStartsTheNextOnItsBoard) {
    // 1 August lies past the 28 days of season 1, so opening the popup must move the record on.
    SetLocalTime(2023, 8, 1);
    // Seasons take the boards in turn: season 1 had board 2, season 2 has board 1.
    SeasonPassPopup* popup = Open(R"({"seasonPass": {"season": 1, "boardId": 2, "level": 2, "point": 0,
        "rewardInfos": [{"level": 1, "isFreeReceived": true}, {"level": 2, "isFreeReceived": true}]}})");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TakeMessage(), "Alert|New season");
    EXPECT_EQ(Record().SeasonPass().season, 2);
    EXPECT_EQ(Record().SeasonPass().boardId, 1);
    // Board 1 has three levels and board 2 has two, so the count shows which board was built. The
    // level starts again from 0.
    EXPECT_EQ(Rows(*popup).size(), 3u) << "board 1's rows";
    EXPECT_EQ(popup->textLevel->Text()->GetText(), "0");
}

TEST_F(SeasonPassTest, ARowRefreshedManyTimesHoldsOneBindingAndTheTickFollowsTheOpenPopup) {
    SeasonPassPopup* popup = Open(kSeasonOne);
    ASSERT_NE(popup, nullptr);
    for (int i = 0; i < 5; ++i) popup->Refresh();
    SeasonPassComponent* row = Row(*popup, 1);
    // A refresh that added a handler without removing the old one would leave more than one here,
    // and a single click would then claim several times.
    EXPECT_EQ(row->freeReward->OnGet().Count(), 1u);
    EXPECT_EQ(row->premiumReward->OnGet().Count(), 1u);
    platform::Event<>& tick = GlobalUIManager::Instance()->OnTimeSeconds();
    const size_t open = tick.Count();
    // The count is taken while the popup is open, so closing must lower it by exactly one; a
    // handler left behind would keep being called for a closed popup.
    GlobalUIManager::Instance()->ClosePopupImmediately(popup);
    Step(2);
    EXPECT_EQ(tick.Count(), open - 1) << "the closed popup released its tick";
}

}  // namespace
