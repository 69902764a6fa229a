/*
 * Tests reward videos, the report of play time and the absence of a store on the desktop. ShowAds
 * keeps one waiting reward for each place, and AnswerAd plays the partner's reply, which uses up
 * or drops the reward of that place only. The calls made to the partner and the messages shown to
 * the player are collected as lines of text and compared.
 */
#include "MonetizationFixture.h"

#include <gtest/gtest.h>

namespace {

using shoptest::MonetizationTest;
using AdsTest = MonetizationTest;
using Lines = std::vector<std::string>;

constexpr int kEarned = platform::Partner::kRewardEarned;

TEST_F(AdsTest, OneVideoPerPlaceAndItsRewardRunsOnce) {
    Player();
    int first = 0;
    int second = 0;
    EXPECT_TRUE(Manager().ShowAds("GameResultPopup", "t", "m", 0, [&] { ++first; }, {}));
    // A video for this place is already waiting, so the request succeeds without a second call to
    // the partner, and its reward replaces the first one.
    EXPECT_TRUE(Manager().ShowAds("GameResultPopup", "t", "m", 0, [&] { ++second; }, {}));
    EXPECT_EQ(TakeCalls(), (Lines{"showRewardVideo GameResultPopup GlobalMonetizationManager PartnerAdsCallBack",
                                  "trackRewardVideo GameResultPopup"}))
        << "the second request only takes the newer reward";
    AnswerAd("GameResultPopup", kEarned);
    AnswerAd("GameResultPopup", kEarned);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1) << "a repeated success runs nothing";
    EXPECT_EQ(Manager().PendingAds(), 0);
}

TEST_F(AdsTest, AnswersGoToTheirPlaceWhateverTheOrder) {
    Player();
    Lines rewarded;
    Manager().ShowAds("AdsPanel", "", "", 0, [&] { rewarded.push_back("life"); }, {});
    Manager().ShowAds("gold_free", "", "", 0, [&] { rewarded.push_back("gold"); }, {});
    AnswerAd("gold_free", kEarned);
    // The repeated answer and the one for an unknown place come while AdsPanel still waits.
    // Neither may run its reward.
    AnswerAd("gold_free", kEarned);
    AnswerAd("never_asked", kEarned);
    EXPECT_EQ(rewarded, Lines{"gold"});
    AnswerAd("AdsPanel", kEarned);
    EXPECT_EQ(rewarded, (Lines{"gold", "life"})) << "the repeat did not take the other place's answer";
    EXPECT_TRUE(TakeShown().empty());
}

TEST_F(AdsTest, AFailureShowsThePartnersTextAndDropsTheReward) {
    Player();
    int rewards = 0;
    Manager().ShowAds("AdsPanel", "", "", 0, [&] { ++rewards; }, {});
    // The partner's text is shown as it came, markup included, in a plain notice.
    AnswerAd("AdsPanel", 230002, "<b>no video</b>");
    EXPECT_EQ(TakeShown(), (Lines{"sound ui/sfx_warning", "plain notice|<b>no video</b>"}));
    // The failure has already removed the waiting reward, so a late success finds nothing to run.
    AnswerAd("AdsPanel", kEarned);
    EXPECT_EQ(rewards, 0);
    AnswerAd("not_asked", 230002, "late");
    EXPECT_TRUE(TakeShown().empty()) << "a place not asked is ignored";
}

TEST_F(AdsTest, TheRewardPassRewardsAtOnceWithoutThePartner) {
    Player(R"({"isRewardPass": true})");
    int rewards = 0;
    // The reward runs inside the call; no answer is played and the partner hears nothing.
    Manager().ShowAds("AdsPanel", "", "", 0, [&] { ++rewards; }, {});
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(AdsTest, PlayTimeIsReportedEveryThirtySecondsWhileLoggedIn) {
    Player();
    UserData::loginSuc = false;
    // The clock runs while logged out too. At 30 s it starts again without a report, so the next
    // one is due 30 s later and not right after the login.
    Wait(30.0f);
    EXPECT_TRUE(TakeCalls().empty());
    UserData::loginSuc = true;
    Wait(29.5f);
    EXPECT_TRUE(TakeCalls().empty()) << "the clock started again at 30 s";
    Wait(0.5f);
    EXPECT_EQ(TakeCalls(), Lines{"trackOnlineTime"});
    // The flag is static and would otherwise carry over into later tests.
    UserData::loginSuc = false;
}

TEST_F(AdsTest, TheDesktopHasNoStoreService) {
    EXPECT_TRUE(Manager().IsInitialized());
    EXPECT_EQ(Manager().Service(), nullptr);
    EXPECT_FALSE(Manager().IsIAPAvailable());
    EXPECT_FALSE(Manager().IsAdsSupported());
    Player();
    // Runs the step after loading with no store service present; the premium pass stays off.
    Manager().OnAfterUserDataLoad(data);
    EXPECT_FALSE(data->IsPremiumPass());
}

} // namespace
