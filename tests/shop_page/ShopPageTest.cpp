/*
 * Opens the shop page as a whole and checks which side it shows, what the header above it
 * displays, and how its back key, pass buttons and template slots behave. The build decides the
 * opening side: Premium with monetization, Basic without. For that reason tests that need a
 * certain side call SetMonetization before OpenShop. OpenShop brings up the header first and the
 * shop after it, and the tests read both once clicks and frames have run.
 */
#include "ShopPageFixture.h"

#include "lobby/pages/CommandPage.h"
#include "platform/device/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Text.h"
#include "shell/pages/LobbyEntry.h"
#include "shop/pages/ShopPage.h"
#include "shop/pages/ShopPanel.h"
#include "shop/pages/ShopTemplateSlot.h"

namespace {

using shoppagetest::ShopPageTest;

// Has no leading comma; SetUp puts one between the shop tables and this text.
constexpr const char* kPlanets = R"(
    Planet: [{ Id: "n01", MainStageCount: 1, TotalStageCount: 1, ContentsType: Main }],
    Stage: [{ PlanetId: "n01", StageNumber: 1 }])";

class ShopPageOpenTest : public ShopPageTest {
protected:
    void SetUp() override {
        ShopPageTest::SetUp();
        UseMaster(std::string(shoppagetest::kShopTables) + "," + kPlanets);
        UseRecord(R"({"level": 1, "playContents": 1})");
    }
    ShopPage* OpenShop() {
        // The header has to be open before the shop, since the shop's opening sets which
        // currencies it displays.
        header_ = Open<UserInfoPage>();
        return Open<ShopPage>();
    }
    // A missing row or label gives a text of its own instead of a crash, so a failed compare tells
    // which of them was absent. The index is checked against the upper end alone and must not be
    // negative.
    static std::string RowCount(const ShopPage& page, int index) {
        const ShopPanel* panel = page.shopPanel.Get();
        if (panel == nullptr || index >= static_cast<int>(panel->shopItemComponents.size())) return "(no row)";
        const ShopItemComponent* row = panel->shopItemComponents[index].Get();
        return row != nullptr && row->textItemCount ? row->textItemCount->GetText() : "(no label)";
    }
    UserInfoPage* header_ = nullptr;
};

TEST_F(ShopPageOpenTest, EachOpeningChoosesTheSideByTheBuildAndTheHeaderFollowsIt) {
    // The header shows the module and item cards with the Basic side, whose draws are paid with
    // them, and hides them with the Premium side.
    struct Case {
        bool monetized;
        ShopPage::TabType tab;
        const char* goldRow;  // the second row sells 1,000 gold
        bool cardsInHeader;
    };
    // The desktop first: its opening must leave the rows as the layout made them.
    for (const Case& c : {Case{false, ShopPage::TabType::Basic, "", true},
                          Case{true, ShopPage::TabType::Premium, "1000", false}}) {
        SCOPED_TRACE(c.monetized ? "monetized" : "desktop");
        SetMonetization(c.monetized);
        ShopPage* page = OpenShop();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(header_, nullptr);
        EXPECT_EQ(page->Tab(), c.tab);
        // One flag drives the checks of both sides, so each pair below also proves that the two
        // are never on together.
        const bool premium = c.tab == ShopPage::TabType::Premium;
        EXPECT_EQ(page->CurrentPanel(), premium ? page->premiumPanel.Get() : page->basicPanel.Get());
        EXPECT_EQ(page->togglePremium->IsOn(), premium);
        EXPECT_EQ(page->toggleBasic->IsOn(), !premium);
        EXPECT_TRUE(page->toggleEffect->IsOn());
        EXPECT_EQ(page->premiumPanel->IsShown(), premium);
        EXPECT_EQ(page->basicPanel->IsShown(), !premium);
        // The desktop never draws the Premium rows at opening.
        EXPECT_EQ(RowCount(*page, 1), c.goldRow);
        EXPECT_EQ(header_->rootModuleCard->ActiveSelf(), c.cardsInHeader);
        EXPECT_EQ(header_->rootItemCard->ActiveSelf(), c.cardsInHeader);
        // Parts and core stay in the header on either side.
        EXPECT_TRUE(header_->rootParts->ActiveSelf());
        EXPECT_TRUE(header_->rootCore->ActiveSelf());
        GlobalUIManager::Instance()->ClosePage(page);
        Step(30);
        // The page is read after it was closed, so this check relies on closing to leave the
        // object alive.
        EXPECT_FALSE(page->toggleEffect->IsOn());
    }
}

TEST_F(ShopPageOpenTest, TabClicksSwitchTheSideAndTheHeaderCurrencies) {
    // Makes the page open on Premium, so the first click below is a real change of side.
    SetMonetization(true);
    ShopPage* page = OpenShop();
    ASSERT_NE(page, nullptr);
    page->OnClickBasicTab();
    Step(30);
    EXPECT_EQ(page->Tab(), ShopPage::TabType::Basic);
    EXPECT_TRUE(page->basicPanel->IsShown());
    EXPECT_FALSE(page->premiumPanel->IsShown());
    // The header follows the tab click and not just the opening.
    EXPECT_TRUE(header_->rootModuleCard->ActiveSelf());
    page->OnClickPremiumTab();
    Step(30);
    EXPECT_EQ(page->Tab(), ShopPage::TabType::Premium);
    EXPECT_TRUE(page->premiumPanel->IsShown());
    EXPECT_FALSE(page->basicPanel->IsShown());
    EXPECT_FALSE(header_->rootModuleCard->ActiveSelf());
    EXPECT_FALSE(header_->rootItemCard->ActiveSelf());
}

TEST_F(ShopPageOpenTest, TheBackKeyTakesTheLobbyHomeAndIsConsumedEvenWithoutALobby) {
    // An empty starter keeps the lobby from beginning a tutorial over the pages under test.
    LobbyPage::SetTutorialStarter([] {});
    LobbyPage* lobby = Open<LobbyPage>();
    ASSERT_NE(lobby, nullptr);
    Step(30);
    // The shop is opened through the lobby here, not with OpenShop, so that the lobby counts it as
    // its current page and has a home to return to.
    lobby->OnClickShop();
    Step(30);
    auto* shop = dynamic_cast<ShopPage*>(lobby->CurrentPage());
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->OnBackKey());
    Step(30);
    // Both halves matter: the lobby is back at its command page, and the shop is really closed and
    // not just covered.
    EXPECT_NE(dynamic_cast<const CommandPage*>(lobby->CurrentPage()), nullptr);
    EXPECT_EQ(GlobalUIManager::Instance()->GetOpenedPage<ShopPage>(), nullptr);
}

TEST_F(ShopPageOpenTest, TheBackKeyWithoutALobbyIsStillConsumed) {
    ShopPage* page = OpenShop();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->OnBackKey());
    // A page that takes no input leaves the key unconsumed, so the result turns to false.
    page->SetInteractable(false);
    EXPECT_FALSE(page->OnBackKey());
}

TEST_F(ShopPageOpenTest, OwnedPassesMakeTheirButtonsDoNothing) {
    SetMonetization(true);
    ShopPage* page = OpenShop();
    ASSERT_NE(page, nullptr);
    ShopPanel* panel = page->shopPanel.Get();
    ASSERT_NE(panel, nullptr);
    struct Case {
        bool owned;
        bool asked;
    };
    // Owned comes first, when both clicks must open nothing. The second case then shows that the
    // same buttons do open their popups, so the silence before was due to the passes.
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.owned ? "owned" : "not owned");
        // The record changes right before the clicks with no refresh between, so the click
        // handlers have to look at the passes themselves.
        Record().SetPremiumPass(c.owned);
        Record().SetRewardPass(c.owned);
        panel->OnClickPremiumPass();
        panel->OnClickRewardPass();
        Step(30);
        GlobalUIManager* ui = GlobalUIManager::Instance();
        for (const char* name : {"PremiumPassPopup", "RewardPassPopup"}) {
            // The popups are looked up by class name, which lets one loop handle two different
            // types.
            UIPopup* popup = ui->GetOpenedPopup(UIClass::Named(name));
            EXPECT_EQ(popup != nullptr, c.asked) << name;
            // A popup that was found is closed again, and the frames after the loop let that
            // finish.
            if (popup != nullptr) ui->ClosePopup(popup);
        }
        Step(30);
    }
}

TEST_F(ShopPageOpenTest, ABoughtRewardPassSwapsItsEntryForTheMembershipAtThePurchaseRefresh) {
    SetMonetization(true);
    ShopPage* page = OpenShop();
    ASSERT_NE(page, nullptr);
    ShopPanel* panel = page->shopPanel.Get();
    ASSERT_NE(panel, nullptr);
    // One place serves two offers: the reward pass while it is not owned, the membership
    // afterwards.
    EXPECT_TRUE(panel->toggleRewardPass->IsOn());
    EXPECT_FALSE(panel->toggleMembershipA->IsOn());
    Record().SetRewardPass(true);
    EXPECT_TRUE(panel->toggleRewardPass->IsOn());  // nothing changes before the refresh
    // Plays the event a finished purchase sends; the panel swaps the two toggles in answer to it.
    ShopItemComponent::OnPurchased().Invoke();
    EXPECT_FALSE(panel->toggleRewardPass->IsOn());
    EXPECT_TRUE(panel->toggleMembershipA->IsOn());
}

TEST_F(ShopPageOpenTest, APanelTemplateThatCannotBeMadeLeavesItsPlaceEmptyWithOneLogLine) {
    // A minimal template that does no more than name its root, enough for a slot to be filled.
    platform::Templates::Register("UI/Widget/TestShopPart", [](platform::GameObject& root) { root.SetName("Part"); });
    ShopPage* page = OpenShop();
    ASSERT_NE(page, nullptr);
    // Fill is given keys, not paths: "made" and "missing" lead to template paths, and "holder" to
    // the place on the page that takes the part.
    const nlohmann::ordered_json params = {{"made", "UI/Widget/TestShopPart"}, {"missing", "UI/Widget/NoSuchPanel"},
                                           {"holder", "PremiumSide"}};
    // Starts after the page is open, so lines logged by the opening do not enter the counts.
    platform::LogCapture log;
    EXPECT_NE(ShopTemplateSlot::Fill(*page, params, "made", "holder"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    // A path that is not registered gives null and a line naming it, while the page itself stays
    // usable.
    EXPECT_EQ(ShopTemplateSlot::Fill(*page, params, "missing", "holder"), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("UI/Widget/NoSuchPanel"));
    EXPECT_EQ(ShopTemplateSlot::Fill(*page, params, "absent", "holder"), nullptr);  // no key: no slot, no line
    // Still one line, the one from the missing template.
    EXPECT_EQ(log.Lines().size(), 1u);
}

} // namespace
