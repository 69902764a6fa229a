/*
 * Runs the shop against the scripted partner, which answers by itself as frames are pumped, so the
 * whole way from a request to the grant is covered without answers from the test.
 */
#include "MonetizationFixture.h"

#include "masterdata/GlobalPlatformManager.h"
#include "shop/ScriptedPartner.h"

#include <gtest/gtest.h>

namespace {

using ScriptedPartnerTest = shoptest::MonetizationTest;

// Delivers queued answers frame by frame; three are enough below for a payment and the answer to
// its report.
void Frames(int count) {
    for (int n = 0; n < count; ++n) platform::Partner::Shared().Pump();
}

TEST_F(ScriptedPartnerTest, TheResultBonusIsTakenOnceThoughThePartnerAnswersTwice) {
    Player();
    ScriptedPartner::Install();
    EXPECT_EQ(GlobalPlatformManager::Instance().Store(), StoreType::GooglePlayStore);
    // Builds the manager anew, now that Install has changed the store type.
    GlobalMonetizationManager::ResetForTests();
    EXPECT_TRUE(Manager().IsAdsSupported());
    EXPECT_EQ(Manager().Service(), nullptr) << "no store platform on the desktop: no purchases through it";

    int bonuses = 0;
    Manager().ShowAds("GameResultPopup", "notice", "reward_double_ads_alert", 0, [&] { ++bonuses; }, {});
    Frames(3);
    EXPECT_EQ(bonuses, 1);

    // A payment through it is granted once and its order marked given.
    ASSERT_TRUE(Manager().Orders().Pay("wechatpay", 3, "gold_120", {}, {}));
    Frames(3);
    EXPECT_EQ(data->Gold(), 120);
    EXPECT_EQ(data->OrderList(), std::vector<std::string>{"scripted-1"});
    EXPECT_EQ(Manager().Orders().PendingReports(), 0);
    // The store type sits in a shared instance and would otherwise carry over into later tests.
    GlobalPlatformManager::Instance().store = StoreType::None;
}

} // namespace
