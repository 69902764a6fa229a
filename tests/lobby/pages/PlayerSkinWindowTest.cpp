/*
 * Checks the skin tab of the lab page: its grid of skins, their locks, the summed bonuses, and the
 * popup that sells a skin. A test writes a record, opens the page on the tab and looks up the
 * drawn panel by skin id or the row by index. Touches are caught by replaced openers that write
 * into `opened`, so the popup tests open the skin popup themselves. A record swapped while the
 * window is open reaches the panels through Refresh, or through the purchase itself.
 */
#include "LabFixture.h"

#include <algorithm>

#include "lobby/pages/lab/LabPage.h"
#include "lobby/pages/lab/PlayerSkinPanel.h"
#include "lobby/pages/lab/PlayerSkinPopup.h"
#include "lobby/pages/lab/PlayerSkinWindow.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "shell/PlayerSkinDataAsset.h"
#include "shell/pages/CommonPopup.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/StatusComponent.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using labtest::LabTest;

class PlayerSkinWindowTest : public LabTest {
protected:
    void SetUp() override {
        LabTest::SetUp();
        // The first opener stands for buying a single skin, the second for buying a package. Both
        // capture this fixture, so TearDown has to replace them before the fixture goes.
        PlayerSkinWindow::SetOpeners({[this](const std::string& id) { opened.push_back("skin " + id); },
                                      [this](const std::string& id) { opened.push_back("package " + id); }});
    }
    void TearDown() override {
        PlayerSkinWindow::SetOpeners({});
        // Drops the looks set through SetForTests; a null default look would otherwise carry over
        // into the next test.
        PlayerSkinDataAsset::ClearCache();
        LabTest::TearDown();
    }
    // The lab on its skin tab, the grid drawn.
    PlayerSkinWindow* OpenSkins(const std::string& record, int rowSize = 2) {
        UseRecord(record);
        LabPage* page = Open<LabPage>();
        if (page == nullptr) return nullptr;
        // The row size is set before the tab is pressed, since it decides how the skins are split
        // into rows when the grid is drawn.
        page->skinWindow->rowSize = rowSize;
        page->OnClickSkinTab();
        Step(30);
        return page->skinWindow.Get();
    }
    // Finds a panel by the skin it shows now, not by its position. Null means that no drawn row
    // holds the skin, which can also be the case for a skin in a row that has no cell.
    static PlayerSkinPanel* Panel(PlayerSkinWindow& window, const std::string& id) {
        for (const auto& cell : window.scroller->Cells()) {
            auto* view = dynamic_cast<PlayerSkinView*>(cell.Get());
            // A recycling list can keep hidden cells that still carry the panels of an earlier
            // row, so inactive ones are passed over.
            if (view == nullptr || !view->GetGameObject().ActiveSelf()) continue;
            for (const auto& panel : view->panels)
                if (panel && panel->SkinId() != nullptr && *panel->SkinId() == id) return panel.Get();
        }
        return nullptr;
    }
    static PlayerSkinView* Row(PlayerSkinWindow& window, int row) {
        for (const auto& cell : window.scroller->Cells()) {
            auto* view = dynamic_cast<PlayerSkinView*>(cell.Get());
            // Compares the cell's data index because the order of a recycling list's cells need
            // not follow the order of the rows.
            if (view != nullptr && view->GetGameObject().ActiveSelf() && view->DataIndex() == row) return view;
        }
        return nullptr;
    }
    std::vector<std::string> opened;
};

TEST_F(PlayerSkinWindowTest, LocksByLevelFirstThenByAPlanetThatExistsAndIsNotClearedOnNormal) {
    PlayerSkinWindow* window = OpenSkins(R"({"level": 19, "planetInfos": [{"id": "n01", "ul": true, "nc": 1}]})");
    ASSERT_NE(window, nullptr);
    PlayerSkinPanel* level = Panel(*window, "ps_level");
    ASSERT_NE(level, nullptr);
    // Level 19 is one short of the 20 this skin asks for. The level label is then shown and the
    // description hidden, whereas the planet lock below uses the description.
    EXPECT_TRUE(level->toggleLock->IsOn());
    EXPECT_EQ(level->textLock->GetText(), "LV.20");
    EXPECT_TRUE(level->textLock->GetGameObject().ActiveSelf());
    EXPECT_FALSE(level->textLockDesc->GetGameObject().ActiveSelf());
    EXPECT_FALSE(level->button->IsInteractable());
    PlayerSkinPanel* planet = Panel(*window, "ps_planet");
    EXPECT_TRUE(planet->toggleLock->IsOn());
    EXPECT_EQ(planet->textLockDesc->Text()->GetText(), "Clear chapter 1");
    EXPECT_TRUE(planet->togglePlanetSkin->IsOn());
    EXPECT_FALSE(Panel(*window, "ps_nowhere")->toggleLock->IsOn());  // its planet is not in the master data
    // A locked panel ignores touches.
    level->OnClickButton();
    EXPECT_TRUE(opened.empty());
}

TEST_F(PlayerSkinWindowTest, TheBonusListSumsOwnedSkinsByTypeInTypeOrder) {
    PlayerSkinWindow* window = OpenSkins(
        R"({"level": 30, "skinInfos": [{"id": "ps_nowhere"}, {"id": "ps_planet"}, {"id": "ps_level"}, {"id": "ps_default"}]})");
    ASSERT_NE(window, nullptr);
    // An ASSERT, since the next lines index both entries. Four owned skins end up in two entries,
    // BuildingHp with 3 and RocketHp with 15, ordered by type.
    ASSERT_EQ(window->UpgradeInfos().size(), 2U);
    EXPECT_EQ(window->UpgradeInfos()[0].type, MasterPlayerUpgradeType::BuildingHp);
    EXPECT_EQ(window->UpgradeInfos()[0].value, 3);
    EXPECT_EQ(window->UpgradeInfos()[1].type, MasterPlayerUpgradeType::RocketHp);
    EXPECT_EQ(window->UpgradeInfos()[1].value, 15);
    int shown = 0;
    // Rows beyond the two bonuses have to be inactive, so the count covers the whole list and not
    // just the first two.
    for (const auto& row : window->StatusComponents()->List()) shown += row && row->GetGameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 2);
}

TEST_F(PlayerSkinWindowTest, TouchingASkinBuysItsPackageOrItselfOrWearsItWhenOwned) {
    PlayerSkinWindow* window = OpenSkins(R"({"level": 30, "skinInfos": [{"id": "ps_default"}]})");
    ASSERT_NE(window, nullptr);
    // Neither skin is owned yet. ps_pack belongs to a package and goes to the package opener,
    // while ps_nowhere goes to the opener for single skins.
    Panel(*window, "ps_pack")->OnClickButton();
    Panel(*window, "ps_nowhere")->OnClickButton();
    EXPECT_EQ(opened, (std::vector<std::string>{"package pkg_skin", "skin ps_nowhere"}));
    EXPECT_TRUE(Panel(*window, "ps_pack")->togglePackage->IsOn());
    // Now ps_pack is owned but not worn. The panels do not follow a replaced record by themselves,
    // hence the Refresh before the next touch.
    UseRecord(R"({"level": 30, "skinInfos": [{"id": "ps_default"}, {"id": "ps_pack"}], "skinId": "ps_default"})");
    window->Refresh();
    Panel(*window, "ps_pack")->OnClickButton();
    EXPECT_EQ(Record().SkinId(), "ps_pack");
    EXPECT_TRUE(Panel(*window, "ps_pack")->IsSelected());
    EXPECT_FALSE(Panel(*window, "ps_default")->IsSelected());
    // Still the two requests from before: touching an owned skin writes it to the record as the
    // worn one and opens nothing.
    EXPECT_EQ(opened.size(), 2U);
}

TEST_F(PlayerSkinWindowTest, FiveSkinsMakeThreeRowsAndTheLastRowHidesItsEmptyPanel) {
    PlayerSkinWindow* window = OpenSkins(R"({"level": 30})");
    ASSERT_NE(window, nullptr);
    // Five skins at two to a row fill two rows and start a third, so the last row has one skin and
    // one panel to spare.
    EXPECT_EQ(window->CellCount(), 3);
    PlayerSkinView* last = Row(*window, 2);
    ASSERT_NE(last, nullptr);
    ASSERT_EQ(last->panels.size(), 2U);
    // The panel's root is what gets hidden; the panel object itself stays in the row and can be
    // used again.
    EXPECT_TRUE(last->panels[0]->root->ActiveSelf());
    EXPECT_FALSE(last->panels[1]->root->ActiveSelf());
}

TEST_F(PlayerSkinWindowTest, AMissingLookFallsBackToTheDefaultSkinsAndOnlyThenShowsTheId) {
    PlayerSkinWindow* window = OpenSkins(R"({"level": 30, "planetInfos": [{"id": "n01", "ul": true, "nc": 2}]})");
    ASSERT_NE(window, nullptr);
    PlayerSkinPanel* level = Panel(*window, "ps_level");
    // A sprite is present here because the default skin's look steps in; the test takes that look
    // away next.
    EXPECT_NE(level->imageUI->GetSprite(), nullptr);
    EXPECT_TRUE(level->button->IsInteractable());
    // Registers the default skin as having no look, which leaves nothing to fall back on. After
    // the Refresh the panel shows the bare id and can no longer be pressed.
    PlayerSkinDataAsset::SetForTests("ps_default", nullptr);
    window->Refresh();
    EXPECT_EQ(level->textName->Text()->GetText(), "ps_level");
    EXPECT_FALSE(level->button->IsInteractable());
}

TEST_F(PlayerSkinWindowTest, TheBoughtEffectFindsItsCellByTheRowSize) {
    PlayerSkinWindow* window = OpenSkins(R"({"level": 30})", 3);
    ASSERT_NE(window, nullptr);
    // Five skins at three to a row make two rows, against three rows at the usual test size of
    // two.
    EXPECT_EQ(window->CellCount(), 2);
    // ps_pack is the fifth skin: row 1, second place, with three to a row.
    window->OnBroughtSkin("ps_pack");
    PlayerSkinView* row = Row(*window, 1);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->panels[1]->fxBrought->ActiveSelf());
    EXPECT_FALSE(row->panels[0]->fxBrought->ActiveSelf());
    // A place past the row's panels does nothing.
    row->OnBrought(5);
    // An id that is not in the list must be ignored; there is nothing to compare, so reaching the
    // end of the test is the check.
    window->OnBroughtSkin("ps_unknown");
}

TEST_F(PlayerSkinWindowTest, TheSkinPopupSellsForAllThreePricesAndWearsTheBoughtSkin) {
    UseRecord(R"({"level": 30, "gold": 999, "core": 0, "planetInfos": [{"id": "n01", "ul": true, "nc": 2}]})");
    LabPage* page = Open<LabPage>();
    ASSERT_NE(page, nullptr);
    page->OnClickSkinTab();
    PlayerSkinPopup* popup = nullptr;
    // The popup arrives through the callback, which fills it with the skin at once. The steps that
    // follow let the opening finish before anything is read.
    GlobalUIManager::Instance()->OpenPopup<PlayerSkinPopup>([&popup](PlayerSkinPopup* p) {
        popup = p;
        if (p != nullptr) p->Set("ps_level");
    });
    Step(30);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textPriceGold->GetText(), "1,000");
    EXPECT_EQ(popup->textPriceCore->GetText(), "500");
    EXPECT_FALSE(popup->toggleParts->IsOn());
    popup->OnClickBuy();
    Step(30);
    CommonPopup* message = GlobalUIManager::Instance()->GetOpenedPopup<CommonPopup>();
    ASSERT_NE(message, nullptr);
    // Gold is 999 against a price of 1,000, and core is 0 against 500. Both fall short, yet the
    // message names gold, so gold is judged before core.
    EXPECT_EQ(message->textMessage->GetText(), Localization::Get("not_enough_gold"));
    message->OnClickConfirm();
    Step(30);
    // The record is replaced under the open popup, and the next press buys with the new amounts.
    // This shows that the popup reads the balance at the press and not when it was set up.
    UseRecord(R"({"level": 30, "gold": 5000, "core": 600, "skinId": "ps_default",
                  "planetInfos": [{"id": "n01", "ul": true, "nc": 2}]})");
    popup->OnClickBuy();
    Step(30);
    EXPECT_EQ(Record().SkinId(), "ps_level");
    EXPECT_FALSE(Record().GetSkinInfo("ps_level").empty());
    // A successful purchase closes the popup, unlike the refusal above, after which the same popup
    // could be pressed again.
    EXPECT_EQ(GlobalUIManager::Instance()->GetOpenedPopup<PlayerSkinPopup>(), nullptr);
}

TEST_F(PlayerSkinWindowTest, TheSkinPopupRefusesAnUnclearedPlanetAndClosesForAnUnknownSkin) {
    UseRecord(R"({"level": 30, "gold": 100, "parts": 100, "planetInfos": [{"id": "n01", "ul": true, "nc": 1}]})");
    bool closeRequested = false;
    // Opens the popup on a skin and steps until the callback has run, ten steps at most. The close
    // flag lives outside the lambda so that it can be read after the popup is gone.
    const auto open = [this, &closeRequested](const std::string& id) {
        PlayerSkinPopup* popup = nullptr;
        GlobalUIManager::Instance()->OpenPopup<PlayerSkinPopup>([&popup, &closeRequested, id](PlayerSkinPopup* p) {
            popup = p;
            if (p == nullptr) return;
            p->Set(id);
            // Read right after Set, because a popup that asks to be closed may no longer exist a
            // few steps later.
            closeRequested = p->IsCloseRequested();
        });
        for (int i = 0; i < 10 && popup == nullptr; ++i) Step();
        return popup;
    };
    PlayerSkinPopup* popup = open("ps_planet");
    Step(30);
    ASSERT_NE(popup, nullptr);
    // With nc at 1 the planet does not count as cleared, so the purchase is refused although the
    // record holds gold and parts.
    popup->OnClickBuy();
    Step(30);
    CommonPopup* message = GlobalUIManager::Instance()->GetOpenedPopup<CommonPopup>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->textMessage->GetText(), "Error 93");
    EXPECT_NE(std::find(shell->sounds.begin(), shell->sounds.end(), "ui/sfx_error"), shell->sounds.end());
    EXPECT_EQ(Record().Parts(), 100) << "nothing paid";
    EXPECT_NE(GlobalUIManager::Instance()->GetOpenedPopup<PlayerSkinPopup>(), nullptr) << "stays under the message";
    message->OnClickConfirm();
    // The refusal leaves the popup open, so it is closed by hand. Otherwise the final check for no
    // open skin popup would find this one.
    GlobalUIManager::Instance()->ClosePopup(popup);
    Step(30);

    // The returned pointer is dropped on purpose: the popup for an unknown skin closes itself, and
    // the flag tells what is needed.
    open("ps_missing");
    EXPECT_TRUE(closeRequested);
    Step(30);
    EXPECT_EQ(GlobalUIManager::Instance()->GetOpenedPopup<PlayerSkinPopup>(), nullptr);
}

TEST_F(PlayerSkinWindowTest, InInformationModeAnOwnedSkinShowsItsLookAndBonusAndKeepsTheTemplatePrices) {
    UseRecord(R"({"level": 30, "skinInfos": [{"id": "ps_level"}]})");
    PlayerSkinPopup* popup = nullptr;
    GlobalUIManager::Instance()->OpenPopup<PlayerSkinPopup>([&popup](PlayerSkinPopup* p) {
        popup = p;
        p->Set("ps_level");
        // The mode is switched after Set, so the name and bonus are filled in for the skin while
        // the price labels keep the empty text of the layout.
        p->SetInformationMode(true);
    });
    Step(30);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->toggleInformationMode->IsOn());
    EXPECT_EQ(popup->textPriceGold->GetText(), "") << "the template's";
    EXPECT_EQ(popup->textPriceCore->GetText(), "");
    EXPECT_FALSE(popup->textBonus->Text()->GetText().empty());
    EXPECT_EQ(popup->textName->Key(), "name_ps_level");
}

TEST_F(PlayerSkinWindowTest, ASkinBoughtWithTheLabOpenIsOwnedWornAndPlaysItsBoughtEffectInPlaceOfItsPrice) {
    PlayerSkinWindow* window = OpenSkins(R"({"level": 30, "gold": 50, "skinId": "ps_default"})", 3);
    ASSERT_NE(window, nullptr);
    // The panel is looked up before the purchase and read again after it. This relies on the open
    // window updating the same panel in place, not building a new one.
    PlayerSkinPanel* pack = Panel(*window, "ps_pack");
    ASSERT_NE(pack, nullptr);
    EXPECT_TRUE(pack->toggleGold->IsOn());
    EXPECT_TRUE(pack->togglePackage->IsOn());
    EXPECT_FALSE(pack->toggleBrought->IsOn());
    PlayerSkinPopup* popup = nullptr;
    GlobalUIManager::Instance()->OpenPopup<PlayerSkinPopup>([&popup](PlayerSkinPopup* p) {
        popup = p;
        p->Set("ps_pack");
    });
    Step(30);
    ASSERT_NE(popup, nullptr);
    popup->OnClickBuy();
    Step(30);
    EXPECT_EQ(Record().SkinId(), "ps_pack");
    // The skin costs 10, which takes 50 down to 40.
    EXPECT_EQ(Record().Gold(), 40);
    EXPECT_NE(std::find(shell->sounds.begin(), shell->sounds.end(), "ui/sfx_reward"), shell->sounds.end());
    PlayerSkinView* row = Row(*window, 1);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->panels[1]->fxBrought->ActiveSelf());
    EXPECT_EQ(GlobalUIManager::Instance()->GetOpenedPopup<PlayerSkinPopup>(), nullptr);
    // Owned and worn: the owned mark and the selection, no price and no package mark left from before.
    EXPECT_TRUE(pack->toggleBrought->IsOn());
    EXPECT_TRUE(pack->IsSelected());
    // The price and package marks were on before the purchase. A panel that merely added the owned
    // mark would fail here.
    for (const auto& price : {pack->toggleGold, pack->toggleParts, pack->toggleCore, pack->togglePackage})
        EXPECT_FALSE(price->IsOn());
    // Asks for the hierarchy state, since the label may be hidden through a parent while its own
    // flag stays on.
    EXPECT_FALSE(pack->textPriceGold->GetGameObject().ActiveInHierarchy());
}

} // namespace
