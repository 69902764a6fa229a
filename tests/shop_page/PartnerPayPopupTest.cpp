/*
 * Follows a purchase from the row's buy button through the confirmation and the pay popup to the
 * partner's answer and the grant. The partner's transport records requests in `calls`, and the
 * shop interface records what the player is shown in `shown`. BuyAndConfirm leads up to the open
 * popup, a test then presses its buttons, and AnswerPay plays the partner. What was bought is read
 * from the record, and `completions` counts how often the row was told of a success.
 */
#include "ShopPageFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/device/Partner.h"
#include "lobby/pages/UserInfoPage.h"
#include "platform/scene/GameObject.h"
#include "shell/text/Localization.h"
#include "shell/ui/UIPopup.h"
#include "shop/GlobalMonetizationManager.h"
#include "shop/RecordingPartner.h"
#include "shop/ShopItemComponent.h"
#include "shop/ShopUi.h"
#include "shop/pages/PartnerPayPopup.h"

namespace {

using Lines = std::vector<std::string>;

// Opens with a comma because it is appended directly to kShopTables, which ends without one. N2
// prints two decimals, so the price 6 reads ¥6.00.
constexpr const char* kTexts = R"(,
    Text: [{ Id: "partner_pay_price_p1", En: "¥{0:N2}" }])";

// The recording interface, closing the pay popup for real as the shell does.
class ClosingShopUi : public shoptest::RecordingShopUi {
public:
    using RecordingShopUi::RecordingShopUi;
    void ClosePopup(platform::Component& popup) override {
        RecordingShopUi::ClosePopup(popup);
        // A component that is not a UIPopup is recorded and nothing more. Closing at once, without
        // a closing animation, lets the tests find the popup gone after the two frames of
        // AnswerPay.
        if (auto* open = dynamic_cast<UIPopup*>(&popup)) GlobalUIManager::Instance()->ClosePopupImmediately(open);
    }
};

class PartnerPayPopupTest : public shoppagetest::ShopPageTest {
protected:
    void SetUp() override {
        ShopPageTest::SetUp();
        UseMaster(std::string(shoppagetest::kShopTables) + kTexts);
        // The price text has an English column alone, so the language is fixed to it.
        Localization::SetLanguage(LanguageType::English);
        UseRecord(R"({"level": 1})");
        platform::Partner::Shared().ResetForTests();
        platform::Partner::Shared().SetTransport(std::make_unique<shoptest::RecordingTransport>(calls));
        ShopUi::Install(std::make_unique<ClosingShopUi>(shown));
        GlobalMonetizationManager::ResetForTests();
        // The row stands on an object of its own, so these tests need no shop page around it.
        row = platform::GameObject::Create("row")->AddComponent<ShopItemComponent>();
        purchased = row->onPurchaseSuccess.Subscribe([this] { ++completions; });
    }
    void TearDown() override {
        // The recorders write into `shown` and `calls`, members of this fixture, so they are taken
        // out while those still exist.
        GlobalMonetizationManager::ResetForTests();
        ShopUi::Install(nullptr);
        platform::Partner::Shared().ResetForTests();
        Localization::ResetForTests();
        ShopPageTest::TearDown();
    }
    // The row's buy button, confirmed: the pay popup opens for it.
    PartnerPayPopup* BuyAndConfirm(const std::string& productId) {
        row->SetProductId(productId);
        // The click does not open the popup yet. It asks the player first, and the recording
        // interface keeps the question's yes action in `confirm`.
        row->OnClickPurchase();
        auto* ui = dynamic_cast<shoptest::RecordingShopUi*>(&ShopUi::Get());
        // Without a question the purchase was refused earlier. The recorded lines are reported as
        // failures to show the reason, and null makes the caller's assert stop the test.
        if (ui == nullptr || !ui->confirm) {
            for (const std::string& line : shown) ADD_FAILURE() << line;
            return nullptr;
        }
        ui->confirm();
        Step(40);
        return GlobalUIManager::Instance()->GetOpenedPopup<PartnerPayPopup>();
    }
    static void AnswerPay(const std::string& json) {
        // The answer is addressed by receiver and method name, as the partner does it;
        // OnPayCallback is the method the pay request names. Pump and the two frames must follow
        // before a test looks at the outcome.
        platform::Partner::Shared().Receive(platform::Partner::kPayPopup, "OnPayCallback", json);
        platform::Partner::Shared().Pump();
        Step(2);
    }
    static PartnerPayPopup* OpenPopup() { return GlobalUIManager::Instance()->GetOpenedPopup<PartnerPayPopup>(); }

    ShopItemComponent* row = nullptr;
    platform::Subscription purchased;
    int completions = 0;
    std::vector<std::string> calls;
    std::vector<std::string> shown;
};

TEST_F(PartnerPayPopupTest, ThePopupShowsThePriceAndPaysInTheChannelSwitchedOnLast) {
    struct Case {
        const char* name;
        std::vector<bool> aliClicks;  // true: the Alipay toggle, false: WeChat Pay's
        const char* channel;
    };
    // WeChat Pay is on when the popup opens, so no click means wechatpay. Clicks run in order:
    // {true, false} turns Alipay on, then WeChat Pay again. The last case clicks the toggle that
    // is already on, which must not turn it off.
    for (const Case& c : {Case{"untouched", {}, "wechatpay"}, Case{"alipay", {true}, "alipay"},
                          Case{"alipay then wechat", {true, false}, "wechatpay"},
                          Case{"wechat clicked while on", {false}, "wechatpay"}}) {
        PartnerPayPopup* popup = BuyAndConfirm("gold_1100");
        ASSERT_NE(popup, nullptr) << c.name;
        EXPECT_EQ(popup->priceText->GetText(), "¥6.00") << c.name;
        EXPECT_TRUE(popup->toggleWeChat->IsOn()) << c.name;
        for (const bool ali : c.aliClicks) {
            platform::PointerEventData click;
            (ali ? popup->toggleAli : popup->toggleWeChat)->OnPointerClick(click);
        }
        EXPECT_TRUE(calls.empty()) << c.name << ": nothing is asked before the pay button";
        popup->buttonPay->OnClick().Invoke();
        // The exchange hands over the recorded requests and leaves `calls` empty, which the next
        // round's check before the pay button relies on.
        EXPECT_EQ(std::exchange(calls, {}),
                  Lines{std::string("pay ") + c.channel + " 1 gold_1100 PartnerPayPopup(Clone) OnPayCallback"})
            << c.name;
        // A code other than 0 closes the popup and grants nothing. That also clears the way for
        // the next round to buy the same product.
        AnswerPay(R"({"code": 1, "message": "cancelled"})");
        EXPECT_EQ(OpenPopup(), nullptr) << c.name << ": the answer closes the popup";
        shown.clear();
    }
    // Four cancelled rounds have brought no gold and no word to the row.
    EXPECT_EQ(Record().Gold(), 0);
    EXPECT_EQ(completions, 0);
}

TEST_F(PartnerPayPopupTest, APaidAnswerGrantsOnceAndTellsTheRowAfterThePopupClosed) {
    // The header is opened before the purchase so that it has to update while on screen.
    UserInfoPage* header = Open<UserInfoPage>();
    ASSERT_NE(header, nullptr);
    PartnerPayPopup* popup = BuyAndConfirm("gold_1100");
    ASSERT_NE(popup, nullptr);
    popup->buttonPay->OnClick().Invoke();
    // The second press comes before any answer and must not send a second request.
    popup->buttonPay->OnClick().Invoke();
    EXPECT_EQ(calls.size(), 1u) << "one request at a time";
    // From here `shown` holds just what the answer causes, so its first and last lines show the
    // order: the loading popup closes first, the reward comes last.
    shown.clear();
    AnswerPay(R"({"code": 0, "orderId": "o1", "extra": "gold_1100"})");
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_EQ(Record().Gold(), 1000);
    EXPECT_EQ(header->textGold->GetText(), "1,000") << "the header shows what the purchase brought";
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(shown.front(), "closed loading 1");
    EXPECT_EQ(shown.back(), "reward item_brought 1:1000");
    // The partner repeats itself: the order is delivered already.
    AnswerPay(R"({"code": 0, "orderId": "o1", "extra": "gold_1100"})");
    // The gold would be 2000 if the same orderId were granted twice.
    EXPECT_EQ(Record().Gold(), 1000);
    EXPECT_EQ(completions, 1);
}

TEST_F(PartnerPayPopupTest, ClosingThePopupAsksNothing) {
    PartnerPayPopup* popup = BuyAndConfirm("gold_1100");
    ASSERT_NE(popup, nullptr);
    popup->OnClickClose();
    Step(40);
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_TRUE(calls.empty());
    // Leaving the popup must not leave a payment marked as under way.
    EXPECT_FALSE(GlobalMonetizationManager::Instance().Orders().IsPaying());
}

} // namespace
