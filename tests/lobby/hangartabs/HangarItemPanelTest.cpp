/*
 * Drives the hangar's item tab through its panel: the list and its selection, selling, choosing
 * items for a composition, and locked contents. UsePlayer stores a player record, builds a panel
 * from its template and opens the tab; the tests then click icons or call the panel's handlers and
 * read back the list, the information panel, the player data and the recorded popup lines. Panel
 * transitions take time, so a test settles them before it looks at the final view, or skips that
 * to catch the panel halfway.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "HangarTabFixture.h"
#include "foundation/UITransitionComponent.h"
#include "lobby/decks/DeckPanels.h"
#include "lobby/pages/hangar/HangarItemPanel.h"
#include "lobby/panels/InformationInventoryPanels.h"
#include "lobby/pickers/CompositionPanels.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

class HangarItemPanelTest : public HangarTabTest {
protected:
    void SetUp() override {
        HangarTabTest::SetUp();
        // By the fixture's master data it_a and it_b are grade 1, it_c is grade 2 and it_d grade
        // 3, so this set holds three items of grade 1, two of grade 2 and one of grade 3.
        UsePlayer(R"({"gd": "a1", "id": "it_a"}, {"gd": "a2", "id": "it_a"}, {"gd": "b1", "id": "it_b"},
                     {"gd": "c1", "id": "it_c"}, {"gd": "c2", "id": "it_c"}, {"gd": "d1", "id": "it_d"})");
    }
    void UsePlayer(const std::string& items, int unlocked = 128) {
        // The earlier panel goes before SetPlayer replaces the record it was opened with, so a
        // test can call UsePlayer again midway.
        if (panel != nullptr) platform::Object::DestroyImmediate(&panel->GetGameObject());
        SetPlayer("\"unlockedContents\": " + std::to_string(unlocked) + ", \"gold\": 0, \"itemInfos\": [" + items + "]");
        panel = MakeTab<HangarItemPanel>("UI/Widget/HangarItemPanel");
        // A failed ASSERT returns from this helper alone; a test body that called it would run on.
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->deckPanel && panel->informationPanel && panel->functionPanel && panel->scrollPanel &&
                    panel->compositionPanel && panel->toggleSaleButton && panel->sortButton);
        panel->Initialize(nullptr);
        OpenTab();
    }
    void OpenTab() {
        panel->Show();
        panel->Refresh(true);
        Settle();
    }
    // The guids of the list as shown.
    std::vector<std::string> Listed() const {
        std::vector<std::string> ids;
        for (const auto& icon : panel->deckPanel->Icons()) {
            if (icon && icon->Data()) ids.push_back(icon->DataId());
        }
        return ids;
    }
    std::string Selected() const {
        const auto* icon = panel->deckPanel->SelectedIcon();
        return icon != nullptr ? icon->DataId() : std::string();
    }
    // Reads the mark of each icon, so unlike Selected it can report several at once. Sorting keeps
    // the comparison independent of the list's order.
    std::vector<std::string> Marked() const {
        std::vector<std::string> ids;
        for (const auto& icon : panel->deckPanel->Icons()) {
            if (icon && icon->Data() && icon->IsSelected()) ids.push_back(icon->DataId());
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    void Click(const std::string& guid, bool right = false) {
        panel->deckPanel->OnClickIcon(panel->deckPanel->GetIcon(guid), right);
    }
    bool SaleShown() const { return panel->toggleSaleButton->IsOn(); }
    std::vector<std::string> Chosen() const { return panel->compositionPanel->SelectedSet; }
    void Compose() {
        panel->OnClickComposition();
        Settle();
    }

    HangarItemPanel* panel = nullptr;
};

TEST_F(HangarItemPanelTest, SellingTheLastOrAMiddleItemSelectsTheItemNowAtItsPlace) {
    std::vector<std::string> listed = Listed();
    ASSERT_EQ(listed.size(), 6u);
    Click(listed.back());
    panel->OnClickSale();
    const std::string sold = listed.back();
    // The id is read before the confirmation, because afterwards the guid finds only an empty
    // record. The expected price follows the grade: 900 for it_d, 300 for it_c and 100 for the two
    // ids of grade 1.
    const std::string id = Player().GetItemInfo(sold).id;
    EXPECT_EQ(popups.Last(), "sale sale_confirm_item 1 " + std::string(id == "it_d" ? "900" : id == "it_c" ? "300" : "100") +
                                 " 9 " + id + " 1");
    popups.Confirm();
    EXPECT_EQ(Player().GetItemInfo(sold).gd, "");
    EXPECT_GT(Player().Gold(), 0);
    EXPECT_EQ(Sounds().back(), "ui/sfx_sale");
    EXPECT_EQ(popups.Last(), "refresh header");
    listed = Listed();
    ASSERT_EQ(listed.size(), 5u);
    // Index 5 of six was sold, so the selection falls back to index 4, the new last item.
    EXPECT_EQ(Selected(), listed.back());
    EXPECT_EQ(panel->informationPanel->Data().gd, listed.back());

    Click(listed[1]);
    panel->OnClickSale();
    popups.Confirm();
    const std::vector<std::string> after = Listed();
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(std::find(after.begin(), after.end(), listed[1]), after.end());
    // Index 1 of five was sold; the items behind it move up, so the one formerly at index 2 is now
    // at index 1 and selected.
    EXPECT_EQ(Selected(), after[1]);
}

TEST_F(HangarItemPanelTest, ASaleNeedsASelectionAndAnItemWithoutMasterRecordOpensAnEmptyQuestion) {
    UsePlayer("");
    // With an empty list nothing is selected, and the sale ends in one message without asking a
    // question.
    panel->OnClickSale();
    EXPECT_EQ(popups.lines, std::vector<std::string>{"message ui/sfx_warning sale / select_for_sale"});

    // The master Item table has no it_gone, yet the item is still listed and selected.
    UsePlayer(R"({"gd": "x1", "id": "it_gone"})");
    ASSERT_EQ(Selected(), "x1");
    panel->OnClickSale();
    EXPECT_EQ(popups.Last(), "sale unfilled");
    popups.Confirm();  // the player data refuses the item it has no master record of
    EXPECT_EQ(popups.Last(), "message ui/sfx_error enhance / error_alert_p1 13");
    EXPECT_EQ(Player().GetItemInfo("x1").gd, "x1");
}

TEST_F(HangarItemPanelTest, InTheCompositionModeClicksChooseItemsAndTheListMarksThem) {
    EXPECT_TRUE(SaleShown());
    // Selected in the list mode, b1 stays in the information panel during the composition but is
    // not taken into the chosen set.
    Click("b1");
    ASSERT_EQ(panel->informationPanel->Data().gd, "b1");
    Compose();
    EXPECT_TRUE(panel->compositionPanel->IsShown());
    EXPECT_TRUE(panel->deckPanel->IsMultiSelectionMode);
    EXPECT_FALSE(SaleShown());
    EXPECT_TRUE(Chosen().empty());

    // A right click chooses an item just as a left click does.
    Click("a1", true);
    Click("a2");
    EXPECT_EQ(Chosen(), (std::vector<std::string>{"a1", "a2"}));
    EXPECT_EQ(Marked(), (std::vector<std::string>{"a1", "a2"}));
    EXPECT_EQ(panel->deckPanel->OrganizationPanel()->FollowedIcon(), nullptr);  // no ring while composing
    EXPECT_EQ(panel->informationPanel->Data().gd, "b1");
    Click("a1");  // already chosen: nothing changes
    EXPECT_EQ(Chosen(), (std::vector<std::string>{"a1", "a2"}));

    // The back key returns to the list mode with the item of the information panel.
    EXPECT_TRUE(panel->OnBackKey());
    Settle();
    EXPECT_FALSE(panel->compositionPanel->IsShown());
    EXPECT_FALSE(panel->deckPanel->IsMultiSelectionMode);
    EXPECT_TRUE(SaleShown());
    EXPECT_EQ(Marked(), std::vector<std::string>{"b1"});
    // Back in the list mode there is nothing left to close, so the key is not consumed.
    EXPECT_FALSE(panel->OnBackKey());
}

TEST_F(HangarItemPanelTest, TheBackKeyIsSwallowedWhileTheCompositionStillShows) {
    // Called without Settle, unlike Compose, so the composition is still in its transition when
    // the key arrives.
    panel->OnClickComposition();
    ASSERT_TRUE(panel->compositionPanel->IsShowing());
    EXPECT_TRUE(panel->OnBackKey());
    EXPECT_TRUE(panel->compositionPanel->IsShowing());
    EXPECT_TRUE(panel->deckPanel->IsMultiSelectionMode);
}

TEST_F(HangarItemPanelTest, TheAutoPickFillsWithTheFirstChosenGradeOrTheLowestOwnedAndNeverPassesThree) {
    Compose();
    panel->OnAutoSelectCompositionPanel();
    EXPECT_EQ(Chosen(), (std::vector<std::string>{"a1", "a2", "b1"}));  // grade 1, three at most
    EXPECT_EQ(Marked(), (std::vector<std::string>{"a1", "a2", "b1"}));

    panel->compositionPanel->OnClickClear();
    // Choosing c2 first fixes grade 2. Only c1 shares it, so the set ends at two although a third
    // place is free.
    Click("c2");
    panel->OnAutoSelectCompositionPanel();
    EXPECT_EQ(Chosen(), (std::vector<std::string>{"c2", "c1"}));  // only grade 2, as the first chosen

    UsePlayer(R"({"gd": "d1", "id": "it_d"}, {"gd": "c1", "id": "it_c"})");
    Compose();
    panel->OnAutoSelectCompositionPanel();
    EXPECT_EQ(Chosen(), std::vector<std::string>{"c1"});  // the lowest grade owned
}

TEST_F(HangarItemPanelTest, LeavingTheTabWhileComposingEndsTheMultiSelectionAndShowsTheSaleButtonAgain) {
    Compose();
    Click("a1");
    Click("a2");
    // No Settle follows: the multi-selection ends within Hide itself, not at the end of a
    // transition.
    panel->Hide();
    EXPECT_FALSE(panel->deckPanel->IsMultiSelectionMode);
    EXPECT_TRUE(SaleShown());
    OpenTab();
    EXPECT_FALSE(panel->compositionPanel->IsShown());
    EXPECT_TRUE(panel->scrollPanel->IsShown());
    EXPECT_EQ(Marked().size(), 1u);  // one selection again
    Click("b1");
    EXPECT_EQ(Marked(), std::vector<std::string>{"b1"});
}

TEST_F(HangarItemPanelTest, LockedItemsHideTheSaleButtonAndTheFunctions) {
    // Zero replaces the helper's default of 128, with which the sale button shows.
    UsePlayer(R"({"gd": "a1", "id": "it_a"})", 0);
    EXPECT_FALSE(SaleShown());
    EXPECT_FALSE(panel->functionPanel->IsShown());
}

TEST_F(HangarItemPanelTest, CleanUpEmptiesTheInformation) {
    // Without this check a panel that was empty from the start would pass too.
    ASSERT_FALSE(panel->informationPanel->Data().gd.empty());
    panel->CleanUp();
    EXPECT_EQ(panel->informationPanel->Data().gd, "");
}

}  // namespace
