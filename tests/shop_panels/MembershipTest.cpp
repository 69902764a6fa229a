/*
 * Checks how a membership's remaining days, contents and price appear on the shop panel and in its
 * popup. The tests buy by calling OnBrought() on the record directly, with no store involved, and
 * then refresh the panel or open the popup to see the new state. Days are counted against the
 * fixture's server clock, which moves only when a test changes it.
 */
#include "ShopPanelsFixture.h"

#include "shell/text/LocalizationText.h"
#include "shell/widgets/ElementComponent.h"
#include "shell/widgets/ElementPanel.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "shop/ShopItemComponent.h"
#include "shop/pages/MembershipPanel.h"

namespace {

using shoppanelstest::ShopPanelsTest;

class MembershipTest : public ShopPanelsTest {
protected:
    static std::string Shows(ToggleUIComponent* have, LocalizationText* days) {
        return std::string(have->IsOn() ? "active " : "inactive ") + days->Text()->GetText();
    }
    // Writes an element as "type:amount", with the type as its enum number. In the membership's
    // package the Gold rows read as type 1 and the Core row as type 4.
    static std::vector<std::string> Elements(ElementPanel& panel) {
        std::vector<std::string> shown;
        panel.ForEach([&shown](ElementComponent& e) {
            shown.push_back(std::to_string(static_cast<int>(e.Info().type)) + ":" + std::to_string(e.Info().amount));
        });
        return shown;
    }
};

TEST_F(MembershipTest, NeverBoughtThirtyDaysBoughtAndRenewedWhileActive) {
    UseRecord("{}");
    MembershipPanel* panel = MakeWidget<MembershipPanel>("MembershipPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Shows(panel->toggleHave.Get(), panel->textLimitTime.Get()), "inactive Ends today");
    Record().GetMembershipInfo("pkg_membership_a").OnBrought();
    panel->Refresh();
    EXPECT_EQ(Shows(panel->toggleHave.Get(), panel->textLimitTime.Get()), "active 30 days left");
    // Time and day start move forward together by five days, so the server clock stays consistent
    // with itself. 25 of the 30 days are then left, and the renewal makes 25 + 30 = 55.
    serverClock->serverTime += 86'400 * 5;
    serverClock->dayTask += 86'400 * 5;
    Record().GetMembershipInfo("pkg_membership_a").OnBrought();
    panel->Refresh();
    EXPECT_EQ(Shows(panel->toggleHave.Get(), panel->textLimitTime.Get()), "active 55 days left")
        << "the new days join the end, not now";
}

TEST_F(MembershipTest, ThePanelOpensThePopupWithTheOfferAndTheSameState) {
    UseRecord("{}");
    Record().GetMembershipInfo("pkg_membership_a").OnBrought();
    MembershipPanel* panel = MakeWidget<MembershipPanel>("MembershipPanel");
    ASSERT_NE(panel, nullptr);
    panel->OnClickButton();
    Step(40);
    auto* popup = dynamic_cast<MembershipPopup*>(
        GlobalUIManager::Instance()->GetOpenedPopup(UIClass::Named(MembershipPopup::kClassName)));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->productId, "pkg_membership_a");
    EXPECT_EQ(popup->textTitle->Text()->GetText(), "Membership");
    EXPECT_EQ(popup->textMessage->Text()->GetText(), "Daily for 30 days");
    EXPECT_EQ(Shows(popup->toggleHave.Get(), popup->textLimitTime.Get()), "active 30 days left");
    // The package row without IsDaily is the immediate grant; the two rows marked IsDaily, 300
    // Gold and 10 Core, go to the daily panel.
    EXPECT_EQ(Elements(*popup->elementPanel_Now), (std::vector<std::string>{"1:1000"}));
    EXPECT_EQ(Elements(*popup->elementPanel_Daily), (std::vector<std::string>{"1:300", "4:10"}));
}

TEST_F(MembershipTest, ThePopupsPurchaseRowSellsTheProductAtTheRenewalPriceWhileItRuns) {
    UseRecord("{}");
    for (const bool running : {false, true}) {
        // The record is shared by both passes, so the first must run before anything is bought.
        // The price stays 30 and only its text changes.
        if (running) Record().GetMembershipInfo("pkg_membership_a").OnBrought();
        auto* popup = OpenPopup<MembershipPopup>([](MembershipPopup* p) { p->Set("pkg_membership_a"); });
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->shopItemComponent.Get(), nullptr) << "the template holds the purchase row";
        EXPECT_EQ(popup->shopItemComponent->productId, "pkg_membership_a");
        EXPECT_EQ(popup->shopItemComponent->textItemPrice->GetText(), running ? "Renew ¥30" : "¥30");
        // Closed between passes so that the second one reads a popup set up after the purchase.
        GlobalUIManager::Instance()->ClosePopupImmediately(popup);
        Step(2);
    }
}

}  // namespace
