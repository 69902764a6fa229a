/*
 * Checks the timed and bought parts of the player record, from ads and daily refills to
 * memberships, the hourly box, gold exchanges and tutorial progress. Two clocks drive them: ads,
 * refills and memberships follow the partner clock, while time sales and the hourly box follow the
 * device clock. Units differ as well: ad and hourly box times are in milliseconds, membership
 * times in seconds and time sale limits in file-time ticks of 100 nanoseconds. Tests put the
 * record into a state, move one of the clocks and compare balances, result codes and events.
 */
#include "playerdata/EconomyFixture.h"
#include "playerdata/UserData.h"

#include "playerdata/PartnerTime.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The units differ: ad timestamps are in milliseconds, while the partner clock and memberships
// count seconds.
constexpr std::int64_t kMinuteMs = 60'000;
constexpr std::int64_t kDay = 86'400;

// Sets the partner clock 80,000 seconds into its day. An hour more still falls on the same day
// (83,600 of 86,400), and counting from now gives a different result than counting from the day's
// start.
class ShopTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        partnerClock->serverTime = 1'700'000'000;
        partnerClock->dayTask = 1'699'920'000;
    }

    std::int64_t ServerMs() const { return partnerClock->serverTime * 1000; }
    std::int64_t DayStartMs() const { return partnerClock->dayTask * 1000; }
    // Both values move together, so the server time keeps its place within the partner day. The
    // device clock is not touched.
    void NextPartnerDay() {
        partnerClock->dayTask += kDay;
        partnerClock->serverTime += kDay;
    }
    void AdvanceDevice(std::int64_t seconds) { clock->Advance(seconds * 1000); }
};

TEST_F(ShopTest, EachAdOfADayWaitsLongerUpToAnHour) {
    UserData::AdsInfo& ad = data->GetAdsInfo("ads_gold");
    EXPECT_EQ(ad.resetTimestamp, DayStartMs() + 86'400'000) << "a new slot is refreshed";
    EXPECT_TRUE(ad.IsEnabled());
    EXPECT_EQ(ad.RemainsTimeSeconds(), 0);

    const std::int64_t waits[] = {1, 5, 10, 30, 60, 60, 60};
    for (std::size_t i = 0; i < std::size(waits); ++i) {
        // Add does not require the slot to be enabled, so the loop can count seven ads at one
        // server time. Each wait starts from that time, not from the previous nextTimestamp: the
        // fourth ad is due in 30 minutes, not in 1 + 5 + 10 + 30 = 46.
        ad.Add();
        EXPECT_EQ(ad.current, static_cast<int>(i) + 1);
        EXPECT_EQ(ad.nextTimestamp, ServerMs() + waits[i] * kMinuteMs) << "ad " << i + 1;
        EXPECT_FALSE(ad.IsEnabled());
        EXPECT_EQ(ad.RemainsTimeSeconds(), waits[i] * 60);
        EXPECT_FALSE(ad.IsExhausted());
    }
    EXPECT_EQ(&data->GetAdsInfo("ads_gold"), &ad);
    EXPECT_EQ(data->GetAdsInfo("ads_gold").current, 7) << "an existing slot is handed out as it is";

    NextPartnerDay();
    data->RefreshAdsInfo("ads_gold");
    const UserData::AdsInfo& refreshed = data->GetAdsInfo("ads_gold");
    EXPECT_EQ(refreshed.current, 0) << "the new partner day resets the count at the first refresh";
    EXPECT_EQ(refreshed.resetTimestamp, DayStartMs() + 86'400'000);
}

TEST_F(ShopTest, ARefreshRepairsTimestampsLeftByAClockSetBack) {
    UserData::AdsInfo& ad = data->GetAdsInfo("ads_life");
    // Two hours is more than the longest wait, and a reset five days off is later than the next
    // partner day. Left alone, such times would keep the slot locked long after the clock is right
    // again.
    ad.nextTimestamp = ServerMs() + 2 * 60 * kMinuteMs;
    ad.resetTimestamp = DayStartMs() + 5 * 86'400'000;
    ad.current = 2;
    EXPECT_FALSE(ad.IsEnabled());
    ad.Refresh();
    EXPECT_TRUE(ad.IsEnabled()) << "a cooldown of more than an hour is dropped";
    EXPECT_EQ(ad.resetTimestamp, DayStartMs() + 86'400'000);
    // The partner day has not changed, so the repair keeps the day's count.
    EXPECT_EQ(ad.current, 2);

    // Exactly one hour is a wait that Add itself produces, so the limit has to include it.
    ad.nextTimestamp = ServerMs() + 60 * kMinuteMs;
    ad.Refresh();
    EXPECT_EQ(ad.nextTimestamp, ServerMs() + 60 * kMinuteMs) << "an hour is kept";
    EXPECT_EQ(data->AdsInfos().size(), 1u);
}

TEST_F(ShopTest, AdsCountAndDailyRefills) {
    // The record holds no refill times, so the first check of each kind is due at once.
    SetRecord(R"({"adsCount":1,"giftCount":0,"lifeExchangedCount":4,
                  "levelPackageInfos":[{"id":"lv_growth","level":3}]})");
    EXPECT_EQ(data->UseAdsCount(), ResultCode::Success);
    EXPECT_EQ(data->AdsCount(), 0);
    EXPECT_EQ(data->UseAdsCount(), ResultCode::NotEnoughAds);
    EXPECT_EQ(data->AdsCount(), 0);

    EXPECT_TRUE(data->CheckGiftBuys());
    EXPECT_EQ(data->GiftCount(), 2);
    EXPECT_EQ(data->NextGiftTime(), DayStartMs() + 86'400'000);
    EXPECT_TRUE(data->CheckLevelPackages());
    EXPECT_EQ(data->GetLevelPackageInfo("lv_growth")->level, 0);
    EXPECT_TRUE(data->CheckResetLifeExchange());
    EXPECT_EQ(data->LifeExchangedCount(), 0);

    data->SubGiftPay();
    data->SubGiftPay();
    data->SubGiftPay();
    EXPECT_EQ(data->GiftCount(), 0) << "the day's count stops at 0";
    data->AddLevelPackageLevel("lv_growth");
    // Adding to an unknown id creates its entry, so two calls end at level 2. Looking up an id
    // does not create one and returns null, which callers have to check.
    data->AddLevelPackageLevel("lv_other");
    data->AddLevelPackageLevel("lv_other");
    EXPECT_EQ(data->GetLevelPackageInfo("lv_growth")->level, 1);
    EXPECT_EQ(data->GetLevelPackageInfo("lv_other")->level, 2);
    EXPECT_EQ(data->GetLevelPackageInfo("lv_none"), nullptr);

    // Later on the same partner day nothing refills; the next day everything does.
    partnerClock->serverTime += 3600;
    EXPECT_FALSE(data->CheckGiftBuys());
    EXPECT_FALSE(data->CheckLevelPackages());
    EXPECT_FALSE(data->CheckResetLifeExchange());
    EXPECT_EQ(data->GiftCount(), 0);
    NextPartnerDay();
    EXPECT_TRUE(data->CheckGiftBuys());
    EXPECT_TRUE(data->CheckLevelPackages());
    EXPECT_TRUE(data->CheckResetLifeExchange());
    EXPECT_EQ(data->GiftCount(), 2);
    EXPECT_EQ(data->GetLevelPackageInfo("lv_other")->level, 0);
}

TEST_F(ShopTest, ATimeSaleOpensAfterItsPlayTimeAndHidesAfterAPurchase) {
    // pkg_starter: PlayTime 600, SaleTime 86,400, ResetTime 604,800 seconds.
    UserData::TimeSaleInfo& sale = data->GetTimeSaleInfo("pkg_starter");
    // OnSeconds counts played seconds and does not depend on the device clock; 599 calls leave the
    // sale one second short.
    for (int i = 0; i < 599; ++i) sale.OnSeconds();
    EXPECT_FALSE(sale.IsEnabled());
    EXPECT_FALSE(data->IsTimeSaleExist());
    sale.OnSeconds();
    // This query changes state: once the play time is reached, it sets isShow and starts the limit
    // from the current device time. When it is first asked therefore decides when the window ends.
    EXPECT_TRUE(data->IsTimeSaleExist()) << "reading it opens the window";
    EXPECT_TRUE(sale.isShow);
    EXPECT_EQ(sale.limitTimestamp, PartnerTime::FileTimeNow() + 86'400 * 10'000'000LL);
    // Half a second in total: AdvanceDevice takes whole seconds, so the clock is then stepped back
    // by 500 milliseconds.
    AdvanceDevice(1);
    clock->Advance(-500);
    EXPECT_EQ(sale.RemainsTimeSeconds(), 86'400) << "86,399.5 seconds round up";

    AdvanceDevice(86'400);
    EXPECT_FALSE(sale.IsEnabled()) << "the window has closed";
    EXPECT_EQ(sale.RemainsTimeSeconds(), 0);

    data->OnBroughtPackage("pkg_starter");
    EXPECT_EQ(sale.time, 0);
    EXPECT_FALSE(sale.isShow);
    // The play time is reached again, but these calls pass no device time, so the reset time set
    // by the purchase still blocks the sale.
    for (int i = 0; i < 600; ++i) sale.OnSeconds();
    EXPECT_FALSE(sale.IsEnabled()) << "held back for the reset time";
    // The block ends exactly when the reset time has passed, and the 600 seconds counted during it
    // still hold.
    AdvanceDevice(604'800);
    EXPECT_TRUE(sale.IsEnabled());

    UserData::TimeSaleInfo& unknown = data->GetTimeSaleInfo("pkg_unknown");
    for (int i = 0; i < 10'000; ++i) unknown.OnSeconds();
    EXPECT_FALSE(unknown.IsEnabled()) << "no master row";
    // Without a row there is no reset time to apply, so the purchase clears the play count and
    // sets no block.
    unknown.OnBrought();
    EXPECT_EQ(unknown.time, 0);
    EXPECT_EQ(unknown.resetTimestamp, 0);

    // One more second would overflow the 32-bit count.
    unknown.time = std::numeric_limits<std::int32_t>::max();
    unknown.OnSeconds();
    EXPECT_EQ(unknown.time, std::numeric_limits<std::int32_t>::max()) << "a saved count at the top stays";
}

TEST_F(ShopTest, AMembershipRunsForItsDaysAndExtendsFromItsEnd) {
    const std::int64_t now = partnerClock->serverTime;
    UserData::MembershipInfo& membership = data->GetMembershipInfo("pkg_membership_a");  // 30 days
    EXPECT_FALSE(membership.IsActive());
    EXPECT_EQ(membership.RemainsDay(), 0);
    data->OnBroughtPackage("pkg_membership_a");
    EXPECT_EQ(membership.endTimestamp, now + 30 * kDay);
    EXPECT_EQ(membership.dailyRewardTimestamp, partnerClock->dayTask + kDay)
        << "the first reward is due tomorrow";
    EXPECT_TRUE(membership.IsActive());
    EXPECT_FALSE(membership.CanReceiveDailyReward());

    membership.endTimestamp = now + 5 * kDay;
    membership.OnBrought();
    EXPECT_EQ(membership.endTimestamp, now + 35 * kDay) << "5 days left and 30 bought";

    // 36 hours after the day's start is 129,600 - 80,000 = 49,600 seconds after the server time.
    // That is less than a full day and still shows as one.
    membership.endTimestamp = partnerClock->dayTask + 36 * 3600;
    EXPECT_EQ(membership.RemainsDay(), 1);
    // Expired by one second. Adding to the old end would give a result one second short, so the
    // exact value shows which base was used.
    membership.endTimestamp = now - 1;
    membership.OnBrought();
    EXPECT_EQ(membership.endTimestamp, now + 30 * kDay) << "run out: from now";

    UserData::MembershipInfo& unknown = data->GetMembershipInfo("pkg_unknown");
    unknown.OnBrought();
    EXPECT_EQ(unknown.endTimestamp, now + kDay) << "a product without a shop row runs one day";
    // The server time reaches the very second at which the reward falls due. The membership ends
    // 80,000 seconds later, so it is still active.
    partnerClock->serverTime = partnerClock->dayTask + kDay;
    EXPECT_TRUE(unknown.CanReceiveDailyReward());
    EXPECT_EQ(data->MembershipInfos().size(), 2u);
}

TEST_F(ShopTest, AMembershipEndWrittenAsAFileTimeIsReadAsSeconds) {
    const std::int64_t now = partnerClock->serverTime;
    const std::int64_t tenDaysOn = PartnerTime::FileTimeFromUtcMs((now + 10 * kDay) * 1000);
    UserData::MembershipInfo& membership = data->GetMembershipInfo("pkg_membership_a");
    membership.endTimestamp = tenDaysOn;
    membership.dailyRewardTimestamp = tenDaysOn;
    // Reading the days converts the stored end in place. The call has to come before endTimestamp
    // is read directly, or the field would still hold ticks.
    EXPECT_EQ(membership.RemainsDay(), 10);
    EXPECT_EQ(membership.endTimestamp, now + 10 * kDay);
    // The reward time is not converted to its date ten days on, which would hold the reward back
    // until then; it becomes the start of the current partner day.
    EXPECT_EQ(membership.dailyRewardTimestamp, partnerClock->dayTask) << "today's reward is due";
    EXPECT_TRUE(membership.CanReceiveDailyReward());

    // OnBrought has to convert before it adds: 10 + 30 days. The 2,592,000 seconds bought, added
    // to a tick count, would be worth about a quarter of a second.
    membership.endTimestamp = tenDaysOn;
    membership.OnBrought();
    EXPECT_EQ(membership.endTimestamp, now + 40 * kDay) << "the purchase extends the real end";

    // A past file time is, as a plain number, still far larger than the server's seconds, so
    // without the conversion this membership would look active.
    membership.endTimestamp = PartnerTime::FileTimeFromUtcMs((now - kDay) * 1000);
    EXPECT_EQ(membership.RemainsDay(), 0) << "converted, it has passed";
    EXPECT_FALSE(membership.IsActive());
}

TEST_F(ShopTest, AMembershipGrantsItsDailyElementsOncePerPartnerDay) {
    UserData::MembershipInfo& membership = data->GetMembershipInfo("pkg_membership_a");  // Gold 300, Core 10
    membership.OnBrought();
    const int gold = data->Gold();
    const int core = data->Core();
    EXPECT_FALSE(membership.GetReward()) << "the first is due on the next partner day";
    EXPECT_EQ(data->Gold(), gold);

    NextPartnerDay();
    EXPECT_TRUE(membership.GetReward());
    EXPECT_FALSE(membership.GetReward());
    EXPECT_EQ(data->Gold(), gold + 300);
    EXPECT_EQ(data->Core(), core + 10);
    EXPECT_EQ(membership.dailyRewardTimestamp, partnerClock->dayTask + kDay);
    // Both elements share one popup, while each currency gets its own event with the product's id.
    EXPECT_EQ(ui->calls, std::vector<std::string>{"reward get_membership_reward Gold:300,Core:10"});
    EXPECT_EQ(CurrencyEvents(),
              (std::vector<std::string>{"get gold 300 pkg_membership_a", "get core 10 pkg_membership_a"}));

    // By the next day a reward would be due, so the refusal can only come from the membership
    // having ended.
    membership.endTimestamp = partnerClock->serverTime;
    NextPartnerDay();
    EXPECT_FALSE(membership.GetReward()) << "run out";
}

TEST_F(ShopTest, TheHourlyBoxDrawsDifferentRowsBelowThePlayersLevel) {
    // BoxRewardsLevels 1, 10, 20, 30 and BoxRewardsCounts 1, 2, 3, 4; rows of level 0 (Gold 100-300,
    // Parts 20-60), 5 (Core 2-5, ItemCard 1-2), 10 (ModuleCard 1) and 15 (DStone 5-10).
    SetStore(true);
    struct Case {
        int level;
        std::size_t count;
        std::vector<MasterElementType> allowed;
    };
    using T = MasterElementType;
    // The count belongs to the highest level step reached: level 12 is past 10 but short of 20, so
    // two rows are drawn. A row's level must be below the player's, which gives level 12 the rows
    // of levels 0, 5 and 10.
    const Case cases[] = {
        {1, 1, {T::Gold, T::Parts}},
        {12, 2, {T::Gold, T::Parts, T::Core, T::ItemCard, T::ModuleCard}},
        {25, 3, {T::Gold, T::Parts, T::Core, T::ItemCard, T::ModuleCard, T::DStone}},
    };
    for (const Case& c : cases) {
        // The fresh record also drops the waiting time left by the previous case, which would
        // otherwise refuse this claim.
        SetRecord(R"({"level":)" + std::to_string(c.level) + "}");
        const UserData before = *data;
        std::int32_t remain = -1;
        std::optional<std::vector<ElementInfo>> rewards;
        ASSERT_EQ(data->GetHourReward("hour_box", remain, rewards), ResultCode::Success) << c.level;
        ASSERT_TRUE(rewards.has_value());
        EXPECT_EQ(rewards->size(), c.count) << c.level;
        std::vector<MasterElementType> seen;
        for (const ElementInfo& element : *rewards) {
            // The draw is random, so the checks cover what must hold for any result. Each row has
            // its own type here, so a repeated type would mean a repeated row.
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), element.type), c.allowed.end())
                << c.level;
            EXPECT_EQ(std::find(seen.begin(), seen.end(), element.type), seen.end()) << "a row is drawn once";
            seen.push_back(element.type);
            if (element.type == T::Gold) {
                EXPECT_GE(element.amount, 100);
                EXPECT_LE(element.amount, 300);
                EXPECT_EQ(data->Gold(), before.Gold() + element.amount);
            }
        }
        EXPECT_EQ(data->NextHourRewardTime(), platform::Clock::LocalNowMs() + 3'600'000);
        // The same variables go in again: the refusal has to clear the rewards left from the first
        // claim and write the wait in seconds.
        EXPECT_EQ(data->GetHourReward("hour_box", remain, rewards), ResultCode::NeedToWaitTime);
        EXPECT_EQ(remain, 3600);
        EXPECT_FALSE(rewards.has_value());
    }
}

TEST_F(ShopTest, TheHourlyBoxIsRefusedWithoutRowsOrWithoutAStore) {
    std::int32_t remain = -1;
    std::optional<std::vector<ElementInfo>> rewards;
    EXPECT_EQ(data->GetHourReward("hour_box", remain, rewards), ResultCode::DataError) << "no in-app store";
    EXPECT_EQ(remain, 0);

    // Equal minimum and maximum make the amounts exact. The DStone row needs a level above 3, so a
    // player of level 2 has three rows for five picks, and the row of weight 0 is among those
    // granted.
    LoadSnippet(R"(MobileSetting: { BoxRewardsLevels: [1], BoxRewardsCounts: [5], BoxRewardTime: 60 },
                   BoxRewards: [{ Type: Gold, AmountMin: 5, AmountMax: 5, Weight: 1 },
                                { Type: Parts, AmountMin: 7, AmountMax: 7, Weight: 0 },
                                { Type: Core, AmountMin: 9, AmountMax: 9, Weight: 2 },
                                { Type: DStone, AmountMin: 1, AmountMax: 1, Weight: 1, Level: 3 }])");
    SetStore(true);
    SetRecord(R"({"level":2})");
    ASSERT_EQ(data->GetHourReward("hour_box", remain, rewards), ResultCode::Success);
    EXPECT_EQ(rewards->size(), 3u) << "five picks from three rows";
    EXPECT_EQ(data->Gold(), 5);
    EXPECT_EQ(data->Parts(), 7);
    EXPECT_EQ(data->Core(), 9);

    // Rows without a level behave as level 0, and the comparison is strict, so a player of level 0
    // has none. The failed claim must also leave the waiting time as it was.
    SetRecord(R"({"level":0})");
    const UserData before = *data;
    EXPECT_EQ(data->GetHourReward("hour_box", remain, rewards), ResultCode::DataError)
        << "no row below level 0";
    EXPECT_EQ(*data, before);
}

TEST_F(ShopTest, TheHourlyBoxIsReadyOnlyWithAnInAppStore) {
    const std::int64_t now = platform::Clock::LocalNowMs();
    SetRecord(R"({"nextHourRewardTime":)" + std::to_string(now + 90'500) + "}");
    std::int32_t remain = -1;
    EXPECT_FALSE(data->IsHourRewardReady(remain));
    // Without a store the wait is reported as 0, the same as for a box that is ready, so callers
    // have to go by the return value.
    EXPECT_EQ(remain, 0);

    SetStore(true);
    EXPECT_FALSE(data->IsHourRewardReady(remain));
    // 90.5 seconds show as 90: this wait rounds down, whereas a time sale's remaining time rounds
    // up.
    EXPECT_EQ(remain, 90);
    clock->Advance(90'500);
    EXPECT_TRUE(data->IsHourRewardReady(remain));
    EXPECT_EQ(remain, 0);
}

TEST_F(ShopTest, CheckSeenAndAchievementListsHoldEachIdOnce) {
    SetRecord(R"({"checkList":["a","b","a"],"seenModuleList":["md_a"],"seenItemList":["it_a"],
                  "seenBossList":[],"achievements":[11]})");
    data->WriteElementCheck("b");
    data->WriteElementCheck("c");
    data->RemoveElementCheck("a");
    data->RemoveElementCheck("missing");
    // Writing "b" again adds nothing, and removing "a" takes out the first match alone. The saved
    // list a, b, a therefore ends as b, a, c, with the second "a" still there.
    EXPECT_EQ(data->CheckList(), (std::vector<std::string>{"b", "a", "c"}));

    EXPECT_TRUE(data->IsSeenModule("md_a"));
    EXPECT_FALSE(data->IsSeenModule("it_a"));
    EXPECT_TRUE(data->IsSeenItem("it_a"));
    EXPECT_FALSE(data->IsSeenBoss("mo_boss"));
    data->SetSeenBoss("mo_boss");
    data->SetSeenBoss("mo_boss");
    EXPECT_TRUE(data->IsSeenBoss("mo_boss"));
    EXPECT_EQ(data->ToJsonText().find(R"("seenBossList":["mo_boss"])") != std::string::npos, true);

    data->AddAchievement(AchievementType::ac_tutorial);  // 11, already there
    data->AddAchievement(AchievementType::ac_beginner);
    EXPECT_TRUE(data->IsAchievementsExist(AchievementType::ac_beginner));
    EXPECT_FALSE(data->IsAchievementsExist(AchievementType::ac_standard));
    std::vector<std::int32_t> copy = data->GetAllAchievements();
    copy.clear();
    EXPECT_EQ(data->Achievements(), (std::vector<std::int32_t>{11, 12}));
}

TEST_F(ShopTest, LivesAndHyperCellsForGold) {
    // LifeExchangePrice 100, HyperCellExchangePrice 500; the new player holds 1000 gold, 30 lives
    // (the maximum), 10 hyper cells and, after the load's refill, 5 hyper-cell exchanges.
    struct Case {
        const char* label;
        int gold, count;
        ResultCode code;
        int goldAfter, lifeAfter, exchangedAfter;
    };
    // At 100 gold each, 30,000,000 lives cost 3,000,000,000, above the int maximum of
    // 2,147,483,647. A price computed in 32 bits would wrap to a negative number and look
    // affordable. The successful case shows that bought lives go past the maximum of 30 and that
    // ten lives count as one exchange.
    const Case lives[] = {
        {"none", 1000, 0, ResultCode::InvalidArgument, 1000, 30, 0},
        {"negative", 1000, -2, ResultCode::InvalidArgument, 1000, 30, 0},
        {"one short", 999, 10, ResultCode::NotEnoughGold, 999, 30, 0},
        {"all the gold", 1000, 10, ResultCode::Success, 0, 40, 1},
        {"a price past the int range", 1000, 30'000'000, ResultCode::NotEnoughGold, 1000, 30, 0},
    };
    for (const Case& c : lives) {
        Player(R"({"gold":)" + std::to_string(c.gold) + "}");
        ClearEvents();
        EXPECT_EQ(data->BuyLife("life_exchange", c.count), c.code) << c.label;
        EXPECT_EQ(data->Gold(), c.goldAfter) << c.label;
        EXPECT_EQ(data->Life(), c.lifeAfter) << c.label;
        EXPECT_EQ(data->LifeExchangedCount(), c.exchangedAfter) << c.label;
        if (c.code == ResultCode::Success) {
            EXPECT_EQ(CurrencyEvents(), (std::vector<std::string>{"use gold -1000 life_exchange",
                                                                  "get life 10 life_exchange"}));
        } else {
            EXPECT_TRUE(CurrencyEvents().empty()) << c.label;
        }
    }

    // A fuel that cannot take more gives the gold back.
    SetRecord(R"({"gold":100,"life":2147483647})");
    EXPECT_EQ(data->BuyLife("life_exchange", 1), ResultCode::ReachTheLimitation);
    EXPECT_EQ(data->Gold(), 100);
    EXPECT_EQ(data->LifeExchangedCount(), 0);

    // The struct is reused with other meanings: count is the exchanges left before, lifeAfter the
    // hyper cells held and exchangedAfter the exchanges left after. Gold is checked first, so a
    // player short of both gets NotEnoughGold.
    const Case cells[] = {
        {"one short", 499, 5, ResultCode::NotEnoughGold, 499, 10, 5},
        {"short of gold and exchanges", 100, 0, ResultCode::NotEnoughGold, 100, 10, 0},
        {"no exchange left", 500, 0, ResultCode::NotEnoughExchange, 500, 10, 0},
        {"the last exchange", 500, 1, ResultCode::Success, 0, 11, 0},
    };
    for (const Case& c : cells) {
        SetRecord(R"({"gold":)" + std::to_string(c.gold) + R"(,"hyperCell":10,"hyperCellExchangeCount":)" +
                  std::to_string(c.count) + "}");
        EXPECT_EQ(data->BuyHyperCell("cell_exchange"), c.code) << c.label;
        EXPECT_EQ(data->Gold(), c.goldAfter) << c.label;
        EXPECT_EQ(data->HyperCell(), c.lifeAfter) << c.label;
        EXPECT_EQ(data->HyperCellExchangeCount(), c.exchangedAfter) << c.label;
    }
}

TEST_F(ShopTest, ASaveThatListsATutorialTwiceKeepsTheFirst) {
    SetRecord(R"({"tutorialInfos":[{"t":3,"p":40},{"t":5,"p":100},{"t":3,"p":100}]})");
    EXPECT_EQ(data->GetTutorialProgress(3), 40);
    EXPECT_EQ(data->GetTutorialProgress(5), 100);
    EXPECT_EQ(data->GetTutorialProgress(9), 0);

    // Reading and writing both stop at the first match, so the later entry for the same tutorial
    // keeps its 100 without ever counting as progress.
    data->SetTutorialProgress(3, 60, 1.0f);
    EXPECT_EQ(data->GetTutorialProgress(3), 60);
    EXPECT_EQ(data->TutorialInfos(), (std::vector<UserData::TutorialInfo>{{3, 60}, {5, 100}, {3, 100}}))
        << "the first record is the one that counts, and nothing is added";
}

TEST_F(ShopTest, TutorialProgressKeepsOneRecordAndReportsCompletion) {
    data->SetTutorialProgress(23, 50, 3.0f);
    data->SetTutorialProgress(23, 50, 3.0f);
    EXPECT_EQ(data->TutorialInfos(), (std::vector<UserData::TutorialInfo>{{23, 50}}));
    EXPECT_TRUE(gameService->achievements.empty());

    // Progress of 100 reports the end, and the last argument decides how: 12.5 is recorded as a
    // completion, a negative value as a skip. Tutorial 23 brings the achievement here, tutorial 7
    // does not.
    data->SetTutorialProgress(23, 100, 12.5f);
    data->SetTutorialProgress(7, 100, -1.0f);
    EXPECT_EQ(data->TutorialInfos(), (std::vector<UserData::TutorialInfo>{{23, 100}, {7, 100}}));
    EXPECT_EQ(gameService->achievements, std::vector<AchievementType>{AchievementType::ac_tutorial});

    std::vector<std::string> completions;
    for (const AnalyticsEvent& event : RecordedEvents())
        if (event.type == AnalyticsEventType::TutorialComplete ||
            event.type == AnalyticsEventType::TutorialSkip)
            completions.push_back((event.type == AnalyticsEventType::TutorialSkip ? "skip " : "complete ") +
                                  event.name);
    EXPECT_EQ(completions, (std::vector<std::string>{"complete 23", "skip 7"}));
}

}  // namespace
