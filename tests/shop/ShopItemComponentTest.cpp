/*
 * Exercises one row of the shop from its display to a finished purchase. The row is built by hand
 * from a scene object with text and toggle children, gets a product id and is then refreshed or
 * clicked. A product with price 0 is paid for with an ad, a priced one asks for a confirmation and
 * then goes through the partner. Both ways end in a success signal and something shown to the
 * player, which the recorders of the base fixture catch.
 */
#include "MonetizationFixture.h"

#include "masterdata/MasterData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Singleton.h"
#include "shop/ShopItemComponent.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

class ShopRowTest : public shoptest::MonetizationTest {
protected:
    void SetUp() override {
        MonetizationTest::SetUp();
        // Starts from an empty scene before the row is created in it.
        platform::Engine::Reset();
        platform::GameObject* object = platform::GameObject::Create("row");
        row = object->AddComponent<ShopItemComponent>();
        // Adds a child under the row with the needed component on it and returns a reference, in
        // place of the links a scene would supply.
        const auto text = [object](const char* name) {
            platform::GameObject* child = platform::GameObject::Create(name, &object->GetTransform());
            return platform::Ref<platform::Text>(child->AddComponent<platform::Text>());
        };
        const auto toggle = [object](const char* name) {
            platform::GameObject* child = platform::GameObject::Create(name, &object->GetTransform());
            return platform::Ref<platform::Toggle>(child->AddComponent<platform::Toggle>());
        };
        row->textItemCount = text("count");
        row->textItemPrice = text("price");
        row->textTime = text("time");
        row->textBonus = text("bonus");
        row->toggleAvailable = toggle("available");
        row->toggleFree = toggle("free");
        row->toggleTime = toggle("cooling");
        row->toggleBonus = toggle("hasBonus");
        // The subscription is stored in the fixture because the listener lasts only as long as
        // that object.
        successes = row->onPurchaseSuccess.Subscribe([this] { ++success; });
    }
    void TearDown() override {
        // The opener is static and shared by all rows, so it is cleared here and does not reach
        // the next test.
        ShopItemComponent::SetPayOpener({});
        platform::Engine::Reset();
        platform::SingletonRegistry::ResetAll();
        MonetizationTest::TearDown();
    }
    // Puts the whole row into one line: count, price, bonus, free or paid, cooling or ready, and
    // the time left. One comparison then also catches a toggle that disagrees with its text.
    std::string Shows() const {
        return row->textItemCount->GetText() + " " + row->textItemPrice->GetText() + " bonus " +
               (row->toggleBonus->IsOn() ? "on " : "off ") + row->textBonus->GetText() + " " +
               (row->toggleFree->IsOn() ? "free" : "paid") + (row->toggleTime->IsOn() ? " cooling " : " ready ") +
               row->textTime->GetText();
    }

    ShopItemComponent* row = nullptr;
    platform::Subscription successes;
    int success = 0;
};

TEST_F(ShopRowTest, ARowShowsItsCountPriceBonusAndTheAdCooldown) {
    Player();
    row->SetProductId("gold_free");
    // 66 is Amount 60 plus Bonus 6, and 10% is the row's BonusRatio.
    EXPECT_EQ(Shows(), "66 shop_price_p1(0) bonus on 10% free ready 0:00");

    // The second ad of the day: five minutes, 4:59 a second later; the fifth: an hour.
    data->GetAdsInfo("gold_free").Add();
    data->GetAdsInfo("gold_free").Add();
    // Moving the server clock by one second turns the full 5:00 into 4:59. The row takes over the
    // new time and ad count with the Refresh that follows.
    partnerClock->serverTime += 1;
    row->Refresh();
    EXPECT_EQ(Shows(), "66 shop_price_p1(0) bonus on 10% free cooling 4:59");
    // Two ads and three more make five. The clock does not move after the last one, so the full
    // hour is shown, now with an hours part.
    for (int n = 0; n < 3; ++n) data->GetAdsInfo("gold_free").Add();
    row->Refresh();
    EXPECT_EQ(Shows(), "66 shop_price_p1(0) bonus on 10% free cooling 1:00:00");

    row->SetProductId("gold_120");
    EXPECT_EQ(row->textItemPrice->GetText(), "shop_price_p1(6)");
    EXPECT_FALSE(row->toggleTime->IsOn());

    // Looking a membership up does not make it active: the row still shows the plain price, and
    // only the purchase below switches it to the renewal text.
    data->GetMembershipInfo("pkg_membership_a");
    row->SetProductId("pkg_membership_a");
    EXPECT_EQ(row->textItemPrice->GetText(), "shop_price_p1(30)");
    data->OnBroughtPackage("pkg_membership_a");
    row->Refresh();
    EXPECT_EQ(row->textItemPrice->GetText(), "shop_price_renew_p1(30)");

    row->SetProductId("no_such_product");
    EXPECT_EQ(row->textItemPrice->GetText(), "shop_price_renew_p1(30)") << "an unknown product leaves the row as it was";
}

TEST_F(ShopRowTest, AFreeRowIsPaidByOneAdAndSavedAtOnce) {
    Player();
    int purchased = 0;
    // OnPurchased is shared by all rows, while success counts the signal of this one row; a
    // purchase has to raise both once.
    platform::Subscription listening = ShopItemComponent::OnPurchased().Subscribe([&] { ++purchased; });
    row->SetProductId("gold_free");
    row->OnClickPurchase();
    EXPECT_EQ(TakeCalls().front(), "showRewardVideo gold_free GlobalMonetizationManager PartnerAdsCallBack");
    AnswerAd("gold_free", platform::Partner::kRewardEarned);
    // The partner may answer twice. The second answer finds no open request, so gold is 66 and not
    // 132, and the day's ad count is 1.
    AnswerAd("gold_free", platform::Partner::kRewardEarned);
    EXPECT_EQ(data->Gold(), 66);
    EXPECT_EQ(purchased, 1);
    EXPECT_EQ(success, 1);
    EXPECT_EQ(data->GetAdsInfo("gold_free").current, 1);
    EXPECT_TRUE(UserData::IsHaveLocalSave());
    // Gold has elements to list, so the reward popup opens with 1:66, type 1 and the amount with
    // its bonus.
    EXPECT_EQ(TakeShown().back(), "reward item_brought 1:66");
}

TEST_F(ShopRowTest, APaidRowIsConfirmedThenPaidThroughThePartner) {
    Player();
    row->SetProductId("premium");
    row->OnClickPurchase();
    // The premium row has no Amount, hence the 0 behind its name. No pay call is made until the
    // confirmation is accepted.
    EXPECT_EQ(TakeShown(), (Lines{"sound ui/sfx_notice", "confirm notice|item_buy_question_p1(shop_premium(0))"}))
        << "the name is the row's text with its amount";
    // Calling an empty std::function would throw, so the test ends here if no confirmation was
    // asked for.
    ASSERT_TRUE(shopUi->confirm);
    shopUi->confirm();
    EXPECT_EQ(TakeCalls(), Lines{"pay wechatpay 10 premium PartnerPayPopup(Clone) OnPayCallback"});
    AnswerPay(R"({"code": 0, "orderId": "o9", "extra": "premium"})");
    EXPECT_TRUE(data->IsPremiumPass());
    EXPECT_EQ(success, 1);
    const Lines shown = TakeShown();
    // A pass brings no elements, so a plain notice takes the place of the reward popup, with the
    // reward sound just before it.
    EXPECT_EQ(shown.back(), "notice notice|item_brought");
    EXPECT_EQ(shown[shown.size() - 2], "sound ui/sfx_reward");
}

TEST_F(ShopRowTest, AnUnknownProductCannotBeBought) {
    Player();
    row->SetProductId("no_such_product");
    row->OnClickPurchase();
    EXPECT_EQ(TakeShown(), (Lines{"sound ui/sfx_error", "notice notice|error_alert_p1(10001)"}));
    EXPECT_TRUE(TakeCalls().empty());
    // A completion is taken as it comes, even for an id without a row: the player gets the notice
    // and the success signal is raised.
    row->OnPurchaseCompleted("no_such_product");
    EXPECT_EQ(TakeShown(), (Lines{"sound ui/sfx_notice", "notice notice|item_brought"}));
    EXPECT_EQ(success, 1);
}

TEST_F(ShopRowTest, AStoreFailureNamesItsReason) {
    Player();
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "iap_service_unavailable"}, {2, "iap_invalid_item_id"},
        {3, "iap_purchase_failed_bill_checking_failed_p1(3)"}, {4, "iap_purchase_failed_canceled"},
        {6, "iap_purchase_consume_failed_already_consumed"}, {7, "iap_purchase_failed_p1(7)"}};
    for (const auto& [reason, text] : cases) {
        // With an empty message the text is chosen by the reason. Reasons 3 and 7 carry their
        // number in it, the others have a fixed text.
        row->OoPurchaseFailed("gold_120", reason, "");
        EXPECT_EQ(TakeShown().back(), "notice notice|" + text) << reason;
    }
    // A message from the store takes precedence over the text for the reason.
    row->OoPurchaseFailed("gold_120", 7, "the store's words");
    EXPECT_EQ(TakeShown().back(), "notice notice|the store's words");
}

} // namespace
