/*
 * Checks the two free offers of the shop: life for a watched ad, and the timed reward box. A test
 * puts a record in place, builds the panel from its template, clicks, and then reads the labels,
 * the message popup, the record and the calls that reached the recording partner. An ad is played
 * by letting the click send its request and then answering it with AnswerAd(). Reloaded() swaps
 * the record in memory for the saved one, which tells a saved change from one made only in memory.
 */
#include "ShopPanelsFixture.h"

#include "popups/RewardAdsPopup.h"
#include "shell/pages/RewardPopup.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "shop/pages/AdLifePanel.h"
#include "shop/pages/RewardBoxPanel.h"

namespace {

using shoppanelstest::ShopPanelsTest;

class AdLifeTest : public ShopPanelsTest {
protected:
    AdsPanel* MakePanel(const std::string& record) {
        // The record goes in before the widget is built, because the panel already shows its
        // values after its first steps.
        UseRecord(record);
        return MakeWidget<AdsPanel>("ShopAdLifePanel");
    }
    // Joins the toggle and three labels into one string, so one comparison covers them all. With
    // three ads left the last part is empty, since no refill time shows.
    static std::string Shows(AdsPanel& panel) {
        return std::string(panel.toggleAdsRemain->IsOn() ? "remain " : "none ") + panel.textAdsRemain->Text()->GetText() +
               "|" + panel.textAdsRemainCount->GetText() + "|" + panel.textAdsRecoverTime->GetText();
    }
    static UIPopup* Opened(const char* name) { return GlobalUIManager::Instance()->GetOpenedPopup(UIClass::Named(name)); }
};

TEST_F(AdLifeTest, ADayStartRefillsThreeAdsAndNoneLeftShowsTheRefillTime) {
    // A refill time of 0 lies in the past, so the count of 0 goes back up to 3.
    AdsPanel* panel = MakePanel(R"({"adsCount": 0, "nextAdsRecoverTime": 0})");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Shows(*panel), "remain Left today: 3|3/3|");
    panel->OnClickAds();  // spends nothing until the ad has paid
    Record().UseAdsCount();
    Record().UseAdsCount();
    Record().UseAdsCount();
    // The refill time is in milliseconds and the server clock in seconds. Standing 3661 seconds
    // before it leaves 1 hour, 1 minute and 1 second.
    serverClock->serverTime = Record().NextAdsRecoverTime() / 1000 - 3661;
    panel->Refresh();
    EXPECT_EQ(Shows(*panel), "none ||1:01:01");
    GlobalMonetizationManager::ResetForTests();
    // Drops the calls recorded so far, so the empty list below speaks for the second click alone.
    TakeCalls();
    panel->OnClickAds();
    Step(40);
    EXPECT_EQ(TakeMessage(), "Notice|No tries");
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(AdLifeTest, AtFullLifeTheMessageShowsAndNoAdIsAskedOrSpent) {
    // Life 5 equals MaxLife in the fixture's tables. The refill time is far ahead of the server
    // clock, so no refill can hide a spent ad.
    AdsPanel* panel = MakePanel(R"({"adsCount": 3, "nextAdsRecoverTime": 9000000000000, "life": 5})");
    ASSERT_NE(panel, nullptr);
    TakeCalls();
    panel->OnClickAds();
    Step(40);
    EXPECT_EQ(TakeMessage(), "Notice|Fuel full");
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_EQ(Record().AdsCount(), 3);
}

TEST_F(AdLifeTest, TheWatchedAdGivesOneLifeAndIsSavedAtOnce) {
    AdsPanel* panel = MakePanel(R"({"adsCount": 3, "nextAdsRecoverTime": 9000000000000, "life": 2})");
    ASSERT_NE(panel, nullptr);
    TakeCalls();
    panel->OnClickAds();
    ASSERT_FALSE(TakeCalls().empty());
    // Life filled while the ad ran: the ad of the day is spent, no life is added.
    Record().ModifyLife(3);
    AnswerAd(AdsPanel::kAdPlace);
    Step(40);
    EXPECT_EQ(TakeMessage(), "Notice|Fuel full");
    // 2 + 3 had already reached the maximum of 5, so the answered ad leaves life there, while the
    // saved count still falls from 3 to 2.
    EXPECT_EQ(Record().Life(), 5);
    EXPECT_EQ(Reloaded().AdsCount(), 2);
}

TEST_F(AdLifeTest, TheRewardPassGivesTheLifeWithoutAnAd) {
    AdsPanel* panel = MakePanel(R"({"adsCount": 3, "nextAdsRecoverTime": 9000000000000, "life": 2, "isRewardPass": true})");
    ASSERT_NE(panel, nullptr);
    TakeCalls();
    panel->OnClickAds();
    Step(40);
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_NE(Opened(RewardPopup::kClassName), nullptr);
    EXPECT_EQ(Record().Life(), 3);
    // The pass replaces the ad but not the daily limit: life goes from 2 to 3 and the count from 3
    // to 2, both already on disk.
    const UserData& saved = Reloaded();
    EXPECT_EQ(saved.Life(), 3);
    EXPECT_EQ(saved.AdsCount(), 2);
}

TEST_F(AdLifeTest, ThePanelFollowsTheTickOnlyWhileActiveAndRewritesOnlyWhatChanged) {
    platform::Event<>& tick = GlobalUIManager::Instance()->OnTimeSeconds();
    const size_t before = tick.Count();
    AdsPanel* panel = MakePanel(R"({"adsCount": 2, "nextAdsRecoverTime": 9000000000000})");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(tick.Count(), before + 1);
    // A tick that changes nothing writes no label; a changed count does.
    panel->textAdsRemainCount->SetText("untouched");
    tick.Invoke();
    EXPECT_EQ(panel->textAdsRemainCount->GetText(), "untouched");
    // Takes the count from 2 to 1, which the next tick must notice and write.
    Record().UseAdsCount();
    tick.Invoke();
    EXPECT_EQ(panel->textAdsRemainCount->GetText(), "1/3");
    panel->GetGameObject().SetActive(false);
    EXPECT_EQ(tick.Count(), before);
    panel->GetGameObject().SetActive(true);
    EXPECT_EQ(tick.Count(), before + 1);
}

using RewardBoxTest = AdLifeTest;

TEST_F(RewardBoxTest, TheBoxRefusesWithItsCodeOrOpensSavedWithTheAdOffer) {
    struct Case {
        bool store;
        const char* record;
        const char* shown;
    };
    const Case cases[] = {{false, "{}", "Alert|Error 1000"}, {true, R"({"nextHourRewardTime": 9000000000000})", "Alert|Error 94"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Clears the store choice left by an earlier case. The first case then has no store and
        // gets 1000; the second has one, but its reward time is still ahead, and gets 94.
        GlobalPlatformManager::ResetForTests();
        if (c.store) UseStore();
        UseRecord(c.record);
        RewardBoxPanel* panel = MakeWidget<RewardBoxPanel>("ShopRewardBoxPanel");
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->toggleReceivable->IsOn());
        panel->OnClickReceive();
        Step(40);
        EXPECT_EQ(TakeMessage(), c.shown);
    }
    UseStore();
    UseRecord("{}");
    RewardBoxPanel* panel = MakeWidget<RewardBoxPanel>("ShopRewardBoxPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->toggleReceivable->IsOn());
    EXPECT_EQ(panel->textRecoverTime->GetText(), "");
    panel->OnClickReceive();
    Step(40);
    EXPECT_NE(Opened(RewardAdsPopup::kClassName), nullptr);
    // BoxRewards has a single row whose minimum and maximum are both 100, so the drawn amount is
    // fixed. The 1:00:00 below is BoxRewardTime, 3600 seconds.
    EXPECT_EQ(Record().Gold(), 100);
    EXPECT_FALSE(panel->toggleReceivable->IsOn());
    EXPECT_EQ(panel->textRecoverTime->GetText(), "1:00:00");
    EXPECT_EQ(Reloaded().Gold(), 100);
}

TEST_F(RewardBoxTest, TheInfoTakesTheSecondToFourthGrowthLevelsAMissingOneReadingZero) {
    UseRecord("{}");
    RewardBoxPanel* panel = MakeWidget<RewardBoxPanel>("ShopRewardBoxPanel");
    ASSERT_NE(panel, nullptr);
    panel->OnClickInfo();
    Step(40);
    // BoxRewardsLevels holds 1, 10 and 20: the first is skipped, and the fourth place, beyond the
    // end of the list, reads 0.
    EXPECT_EQ(TakeMessage(), "Information|Grows at 10, 20, 0");
}

}  // namespace
