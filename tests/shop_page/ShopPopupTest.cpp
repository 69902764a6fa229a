/*
 * Opens the real shop popup by several routes and checks what it then shows. SetUp loads the
 * master tables and a small record; a test asks for the popup, steps the interface through
 * Opened() until it can be fetched, reads its toggles and panels, and closes it before the next
 * opening. The popup is held by the shared GlobalUIManager, so one left open could be found again
 * by the next Opened().
 */
#include "ShopPageFixture.h"

#include "lobby/widgets/CurrencyPanel.h"
#include "lobby/widgets/LobbyWidgetServices.h"
#include "platform/scene/GameObject.h"
#include "shell/battle/PlatformBattleServices.h"
#include "shell/pages/ShopPopupEntry.h"
#include "shop/pages/ShopPanel.h"
#include "shop/pages/ShopPopup.h"

namespace {

using shoppagetest::ShopPageTest;
using ShopType = ShopPopupEntry::ShopType;

class ShopPopupTest : public ShopPageTest {
protected:
    void SetUp() override {
        ShopPageTest::SetUp();
        UseMaster(shoppagetest::kShopTables);
        UseRecord(R"({"level": 1, "gold": 1234})");
    }
    static ShopPopup* Opened() {
        Step(30);
        return GlobalUIManager::Instance()->GetOpenedPopup<ShopPopup>();
    }
    static void CloseAll() {
        // Loops because more than one popup may be open; it ends only because an immediate close
        // takes the popup out of the manager before the next lookup.
        while (ShopPopup* popup = GlobalUIManager::Instance()->GetOpenedPopup<ShopPopup>()) {
            GlobalUIManager::Instance()->ClosePopupImmediately(popup);
        }
        Step(2);
    }
};

TEST_F(ShopPopupTest, TheTypeChoosesTheShopTogglesAndTheIndicator) {
    struct Case {
        ShopType type;
        bool lifeShop;
        bool hyperCellShop;  // the authored state stays for the types without a life shop
        CurrencyPanel::LifeType indicator;
    };
    const Case cases[] = {
        {ShopType::HyperCell, true, false, CurrencyPanel::LifeType::HyperCell},
        {ShopType::Life, true, false, CurrencyPanel::LifeType::Life},
        {ShopType::Currency, false, true, CurrencyPanel::LifeType::Life},
        {ShopType::None, false, true, CurrencyPanel::LifeType::Life},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The callback writes to this local by reference, so it has to run before the iteration
        // ends; the steps in Opened() give it time.
        ShopPopup* seen = nullptr;
        ShopPopupEntry::Open(c.type, [&seen](UIPopup* popup) { seen = dynamic_cast<ShopPopup*>(popup); });
        ShopPopup* popup = Opened();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(seen, popup);
        // Switched on first so that Set() has a state to change: HyperCell and Life must turn it
        // off, while Currency and None must leave it on.
        popup->toggleHyperCellShop->SetIsOn(true);  // as a template might author it
        popup->Set(c.type);
        EXPECT_EQ(popup->toggleLifeShop->IsOn(), c.lifeShop);
        EXPECT_EQ(popup->toggleHyperCellShop->IsOn(), c.hyperCellShop);
        EXPECT_EQ(popup->currencyPanel->lifeType, c.indicator);
        EXPECT_FALSE(popup->exc1->ActiveSelf());
        EXPECT_FALSE(popup->exc2->ActiveSelf());
        EXPECT_EQ(popup->currencyPanel->textGold->GetText(), "1,234");
        CloseAll();
    }
}

TEST_F(ShopPopupTest, TheBattleTheWidgetsAndTheHeaderOpenTheRealPopup) {
    PlatformBattleServices battle;
    battle.OpenShopPopup(IBattlePlatform::ShopType::HyperCell);
    ShopPopup* popup = Opened();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->currencyPanel->lifeType, CurrencyPanel::LifeType::HyperCell);
    EXPECT_TRUE(popup->toggleLifeShop->IsOn());
    CloseAll();

    // With no services installed, Get() must still return ones that reach the real popup.
    LobbyWidgetServices::Install(nullptr);
    LobbyWidgetServices::Get().OpenShopPopup(LobbyWidgetServices::ShopType::Currency);
    popup = Opened();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->toggleLifeShop->IsOn());
    CloseAll();

    UserInfoPage* header = Open<UserInfoPage>();
    ASSERT_NE(header, nullptr);
    header->OnClickShop(UserInfoPage::ShopType::Life);
    popup = Opened();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->toggleLifeShop->IsOn());
    EXPECT_FALSE(header->IsInteractable());  // the header waits for the popup
    popup->OnClickClose();
    // Closing by the button is given time to finish before the header is read again.
    Step(30);
    EXPECT_TRUE(header->IsInteractable());
}

TEST_F(ShopPopupTest, OpeningShowsThePassEntryOwnedAndTheBackKeyCloses) {
    for (const bool monetized : {false, true}) {
        SCOPED_TRACE(monetized);
        SetMonetization(monetized);
        // Monetization and the pass change together, so the toggle is checked with both off and
        // then with both on.
        Record().SetRewardPass(monetized);
        ShopPopupEntry::Open(ShopType::None);
        ShopPopup* popup = Opened();
        ASSERT_NE(popup, nullptr);
        ShopPanel* panel = popup->shopPanel.Get();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->toggleMembershipA->IsOn(), monetized);
        EXPECT_TRUE(popup->BackKey());
        // The popup must be gone before the second pass, or Opened() could return the old one.
        Step(30);
        EXPECT_EQ(GlobalUIManager::Instance()->GetOpenedPopup<ShopPopup>(), nullptr);
    }
}

} // namespace
