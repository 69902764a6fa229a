/*
 * Checks the shop's limited offers: the daily fuel package that gives way to a second product, the
 * time sales that share one place, and the package popup. The fixture turns monetization on and
 * loads the tables; a test then loads a record, opens the page or popup and reads its panels. Time
 * passes for the offers through Advance, while Step runs the frames in which open panels and
 * popups can notice it. Purchases are played by changing the record and then refreshing the
 * panels.
 */
#include "ShopPageFixture.h"

#include "platform/device/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "shell/pages/ShopPopupEntry.h"
#include "shop/ShopItemComponent.h"
#include "shop/pages/PackagePanel.h"
#include "shop/pages/PackagePopup.h"
#include "shop/pages/ShopPage.h"
#include "shop/pages/TimeSalePanel.h"

namespace {

using shoppagetest::ShopPageTest;

// The starter sale lasts 5 seconds so that a test can outlive it, while the golden skin sale lasts
// 7200 and is still running when its turn comes. pkg_first has a Shop row but no time sale, which
// makes it the plain product of the popup test.
constexpr const char* kPackages = R"(
    Shop: [{ Id: "pkg_newfuel_a", Type: None, Price: 1, Shopid: 1, NameKey: "shop_pkg_newfuel_a" },
           { Id: "pkg_newfuel_c", Type: None, Price: 3, Shopid: 2, NameKey: "shop_pkg_newfuel_c" },
           { Id: "pkg_starter", Type: None, Price: 12, Shopid: 3, NameKey: "shop_pkg_starter" },
           { Id: "pkg_golden_skin", Type: None, Price: 45, Shopid: 4, NameKey: "shop_pkg_golden_skin" },
           { Id: "pkg_first", Type: None, Price: 6, Shopid: 5, NameKey: "shop_pkg_first" }],
    Package: [{ Id: "pkg_starter", Type: Gold, Amount: 5000 }, { Id: "pkg_starter", Type: Parts, Amount: 500 },
              { Id: "pkg_starter", Type: Gold, Amount: 100, IsDaily: true },
              { Id: "pkg_newfuel_a", Type: Life, Amount: 3 }],
    TimeSalePackage: [{ Id: "pkg_starter", PlayTime: 600, SaleTime: 5, ResetTime: 3600 },
                      { Id: "pkg_golden_skin", PlayTime: 600, SaleTime: 7200, ResetTime: 3600 }],
    LevelPackage: [{ Id: "lv_fuel", ProductId: "pkg_newfuel_a" }])";

class PackagesTest : public ShopPageTest {
protected:
    void SetUp() override {
        ShopPageTest::SetUp();
        // This must follow the base SetUp, which saves the current store for TearDown to restore;
        // set earlier, the changed store would be saved as the original one.
        SetMonetization(true);
        UseMaster(kPackages);
    }
    ShopPage* OpenShop() { return Open<ShopPage>(); }
    // Gives null when the layout lacks the path, so a test must assert the result before using it.
    static LevelPackagePanel* LevelPackage(ShopPage& page) {
        platform::Transform* found = page.GetTransform().Find("PremiumSide/LevelPackage");
        return found != nullptr ? found->GetGameObject().GetComponent<LevelPackagePanel>() : nullptr;
    }
    static TimeSalePanel* TimeSale(ShopPage& page) {
        platform::Transform* found = page.GetTransform().Find("PremiumSide/TimeSale");
        return found != nullptr ? found->GetGameObject().GetComponent<TimeSalePanel>() : nullptr;
    }
    // Opens the popup through the shop's entry point and runs 30 frames before looking for it. The
    // result is null if no package popup is open by then.
    static PackagePopup* OpenPackage(const std::string& productId) {
        ShopPopupEntry::OpenPackage(productId);
        Step(30);
        return GlobalUIManager::Instance()->GetOpenedPopup<PackagePopup>();
    }
};

TEST_F(PackagesTest, TheFuelOfferReadsTheDaysCountAfterItsReset) {
    struct Case {
        int giftCount;
        std::int64_t nextGiftTime;
        const char* offered;
        bool label;
    };
    // Record times are in milliseconds and the clock constants in seconds: (1709596800 + 86400) *
    // 1000 = 1709683200000, the coming midnight.
    const std::int64_t tomorrow = (kDayStart + 86'400) * 1000;
    // The clock stands at noon. In the first case the reset time was last midnight, so the stored
    // 0 is out of date and the day starts again with two. In the others the reset is still ahead
    // and the stored count holds.
    const Case cases[] = {
        // A new day: the first refresh already offers the first package with two purchases left.
        {0, kDayStart * 1000, "pkg_newfuel_a", true},
        {0, tomorrow, "pkg_newfuel_c", false},  // today's two are bought
        {1, tomorrow, "pkg_newfuel_a", true},   // one left today
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offered + std::to_string(c.giftCount));
        UseRecord(R"({"level": 1, "giftCount": )" + std::to_string(c.giftCount) +
                  R"(, "nextGiftTime": )" + std::to_string(c.nextGiftTime) + "}");
        // The page is opened after the record is loaded and no refresh is called, so the opening
        // itself has to settle the count and choose the package.
        ShopPage* page = OpenShop();
        ASSERT_NE(page, nullptr);
        LevelPackagePanel* level = LevelPackage(*page);
        ASSERT_NE(level, nullptr);
        PackagePanel* panel = level->packagePanel.Get();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->productId, c.offered);
        EXPECT_EQ(panel->dayLabel->GetGameObject().ActiveSelf(), c.label);
        // Each case needs a freshly opened page, so this one is closed and given its frames to go.
        GlobalUIManager::Instance()->ClosePage(page);
        Step(30);
    }
}

TEST_F(PackagesTest, TwoPurchasesOfTheDaySwitchToTheSecondFuelPackageAndHideTheLabel) {
    UseRecord(R"({"level": 1})");
    ShopPage* page = OpenShop();
    ASSERT_NE(page, nullptr);
    LevelPackagePanel* level = LevelPackage(*page);
    ASSERT_NE(level, nullptr);
    PackagePanel* panel = level->packagePanel.Get();
    EXPECT_EQ(panel->productId, "pkg_newfuel_a");
    // The record names no gift count, yet a day's full two are there once the page is open.
    EXPECT_EQ(Record().GiftCount(), 2);
    // Looks just for the digit, so the wording around it is free to change.
    EXPECT_NE(panel->dayLabel->Text()->GetText().find('2'), std::string::npos);
    for (int bought = 1; bought <= 2; ++bought) {
        Record().SubGiftPay();  // what the pay path does for this product
        // Lowering the count does not touch the panel; this event makes it read the record again.
        // After two rounds none is left, and the same panel object switches to the other product.
        ShopItemComponent::OnPurchased().Invoke();
    }
    EXPECT_EQ(panel->productId, "pkg_newfuel_c");
    EXPECT_FALSE(panel->dayLabel->GetGameObject().ActiveSelf());
    // The next partner day offers the first package again.
    Advance(86'400);
    // No refresh is called here: the open panel has to notice the new day by itself within these
    // frames. Advance moved the clock from noon to noon, which takes the partner day one midnight
    // further.
    Step(70);
    EXPECT_EQ(panel->productId, "pkg_newfuel_a");
    EXPECT_TRUE(panel->dayLabel->GetGameObject().ActiveSelf());
}

TEST_F(PackagesTest, OnlyTheFirstRunningTimeSaleIsShown) {
    // Both sales have a time of 600, equal to their PlayTime in the table, and both run from the
    // start.
    UseRecord(R"({"level": 1, "timeSaleInfos": [{"productId": "pkg_starter", "time": 600},
                                                {"productId": "pkg_golden_skin", "time": 600}]})");
    ShopPage* page = OpenShop();
    ASSERT_NE(page, nullptr);
    TimeSalePanel* sales = TimeSale(*page);
    ASSERT_NE(sales, nullptr);
    ASSERT_EQ(sales->packageInfos.size(), 2u);
    // Refreshes before reading, so each call reports the record as it is now. "starter,-" means
    // that the first panel is active and the second is not.
    const auto shown = [&] {
        sales->Refresh();
        return std::string(sales->packageInfos[0].panel->GetGameObject().ActiveSelf() ? "starter" : "-") + "," +
               (sales->packageInfos[1].panel->GetGameObject().ActiveSelf() ? "golden" : "-");
    };
    EXPECT_EQ(shown(), "starter,-");
    EXPECT_TRUE(sales->toggleExist->IsOn());
    EXPECT_EQ(sales->packageInfos[0].panel->textLimitTime->Text()->GetText(), "0:00:05");
    Record().GetTimeSaleInfo("pkg_starter").OnBrought();
    // The golden skin sale was running all along and moves up once the bought one is out of the
    // way.
    EXPECT_EQ(shown(), "-,golden");
    Record().GetTimeSaleInfo("pkg_golden_skin").OnBrought();
    EXPECT_EQ(shown(), "-,-");
    // With both sales bought the mark for an existing sale goes off too.
    EXPECT_FALSE(sales->toggleExist->IsOn());
}

TEST_F(PackagesTest, ATimeSalePopupClosesItselfWhenItsSaleEnds) {
    UseRecord(R"({"level": 1, "timeSaleInfos": [{"productId": "pkg_starter", "time": 600}]})");
    ASSERT_TRUE(Record().GetTimeSaleInfo("pkg_starter").IsEnabled());  // five seconds from now
    PackagePopup* popup = OpenPackage("pkg_starter");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ProductId(), "pkg_starter");
    EXPECT_EQ(popup->textLimitTime->GetText(), "0:00:05");
    Advance(3);
    // The text is brought up to date by hand, without frames: 5 - 3 = 2 seconds are left.
    popup->Refresh();
    EXPECT_EQ(popup->textLimitTime->GetText(), "0:00:02");
    EXPECT_NE(GlobalUIManager::Instance()->GetOpenedPopup<PackagePopup>(), nullptr);
    // Six seconds have now passed, one more than the sale lasts.
    Advance(3);
    Step(70);  // the once-a-second tick finds the sale over
    EXPECT_EQ(GlobalUIManager::Instance()->GetOpenedPopup<PackagePopup>(), nullptr);
}

TEST_F(PackagesTest, ThePopupShowsTheProductVisualOrLogsAMissingOne) {
    // The starter sale runs, so its popup stays open.
    UseRecord(R"({"level": 1, "timeSaleInfos": [{"productId": "pkg_starter", "time": 600}]})");
    struct Case {
        const char* product;
        int visuals;
        bool logged;
    };
    for (const Case& c : {Case{"pkg_starter", 1, false}, Case{"pkg_first", 0, true}}) {
        SCOPED_TRACE(c.product);
        // A new capture for each product keeps the log lines of one from counting for the other.
        platform::LogCapture log;
        PackagePopup* popup = OpenPackage(c.product);
        ASSERT_NE(popup, nullptr);
        // A product without a visual still gets its popup; the root just stays without a child and
        // the log names the path looked for.
        EXPECT_EQ(popup->packageRoot->GetTransform().ChildCount(), c.visuals);
        EXPECT_EQ(log.Contains(std::string("Package/") + c.product), c.logged);
        EXPECT_EQ(popup->shopItemComponent->productId, c.product);
        EXPECT_EQ(popup->textLimitTime->GetText(), c.logged ? "" : "0:00:05");  // pkg_first is no time sale
        // The lookup in OpenPackage goes by popup type, so this popup has to be gone before the
        // next product opens its own.
        popup->OnClickClose();
        Step(30);
    }
}

} // namespace
