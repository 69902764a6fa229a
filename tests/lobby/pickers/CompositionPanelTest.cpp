/*
 * Follows a composition panel's selection from picking entities to asking for a result. Each test
 * sets the owned items, selects them by guid letter and then reads the selected set, the slots,
 * the two toggles or the notices. The fixture opens pickers immediately, so a test can look at the
 * popup right after the compose click. Only the item panel is exercised here.
 */
#include "CompositionFixture.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using CompositionPanelTest = CompositionTest;

// A selection takes known, distinct entities up to the slot count.
TEST_F(CompositionPanelTest, SelectTakesDistinctKnownEntitiesUpToTheSlots) {
    // The guids run from "a" to "e". The first four share one master id, so being distinct is a
    // matter of guid.
    SetPickerPlayer(OwnedItems({"it_g1", "it_g1", "it_g1", "it_g1", "it_gone"}));
    int refreshes = 0;
    const platform::Subscription heard = itemPanel->OnRefresh().Subscribe([&refreshes] { ++refreshes; });
    struct Case {
        const char* id;
        bool taken;
    };
    // "zz" is not owned, and "e" is owned but its id it_gone is refused. "d" would be valid, yet
    // comes when a, b and c fill the three slots. Three of eight calls succeed, which gives the
    // three refreshes expected below.
    const Case cases[] = {{"a", true},  {"a", false}, {"", false}, {"zz", false},
                          {"e", false}, {"b", true},  {"c", true}, {"d", false}};
    for (const Case& c : cases) EXPECT_EQ(itemPanel->Select(c.id), c.taken) << c.id;
    EXPECT_THAT(itemPanel->SelectedSet, ElementsAre("a", "b", "c"));
    EXPECT_EQ(refreshes, 3);
    EXPECT_THAT(SlotIds(*itemPanel), ElementsAre("a", "b", "c"));
    EXPECT_FALSE(itemPanel->Unselect(""));
    EXPECT_FALSE(itemPanel->Unselect("d"));
}

// The lock follows the highest selected grade's next-grade planet; composing needs a full selection
// of one grade that is not locked.
TEST_F(CompositionPanelTest, TheLockAndTheComposeStateFollowTheSelection) {
    struct Case {
        std::vector<std::string> items;
        std::vector<std::string> unlocked;
        bool locked;
        bool ready;
    };
    // Row four holds two it_g3, so n03 is not enough and it stays locked. Row five unlocks it with
    // n04 but mixes grades, so it is neither locked nor ready. In the last row "c" is not owned,
    // leaving two selected.
    const Case cases[] = {
        {{"it_g1", "it_g1", "it_g1"}, {}, false, true},
        {{"it_g2", "it_g2", "it_g2"}, {}, true, false},
        {{"it_g2", "it_g2", "it_g2"}, {"n03"}, false, true},
        {{"it_g3", "it_g2", "it_g3"}, {"n03"}, true, false},
        {{"it_g3", "it_g2", "it_g3"}, {"n04"}, false, false},
        {{"it_g2", "it_g2"}, {"n03"}, false, false},
    };
    for (const Case& c : cases) {
        SetPickerPlayer(OwnedItems(c.items) + "," + Planets(c.unlocked));
        // One panel serves all rows, so each starts from an empty selection.
        itemPanel->OnClickClear();
        for (const char* id : {"a", "b", "c"}) itemPanel->Select(id);
        EXPECT_EQ(itemPanel->toggleCompositionLock->IsOn(), c.locked) << c.items[0] << " " << c.items.size();
        EXPECT_EQ(itemPanel->toggleComposition->IsOn(), c.ready) << c.items[0] << " " << c.items.size();
    }
}

// Three Special items with the grade-3 planet locked: compose refuses with the lock notice (grade 2,
// planet number 3 - 1) and no picker opens.
TEST_F(CompositionPanelTest, ALockedSelectionNeverOpensThePicker) {
    SetPickerPlayer(OwnedItems({"it_g2", "it_g2", "it_g2"}));
    for (const char* id : {"a", "b", "c"}) itemPanel->Select(id);
    // The direct check and the click each raise the notice, hence two equal lines.
    EXPECT_EQ(itemPanel->CheckComposition(), ResultCode::InvalidArgument);
    itemPanel->OnClickComposition();
    EXPECT_EQ(pickersOpened, 0);
    EXPECT_THAT(popups.lines,
                ElementsAre("notice ui/sfx_warning locked_content item_grade_locked_p2 grade_number_p1 2 2",
                            "notice ui/sfx_warning locked_content item_grade_locked_p2 grade_number_p1 2 2"));
    EXPECT_EQ(Player().ItemInfos().size(), 3u);
}

TEST_F(CompositionPanelTest, ClickingAFilledSlotMovesTheLaterEntriesUp) {
    SetPickerPlayer(OwnedItems({"it_g1", "it_g1", "it_g1"}));
    for (const char* id : {"a", "b", "c"}) itemPanel->Select(id);
    // Removing "a" shifts "b" and "c" forward and empties slot 2, so the later click on that slot
    // changes nothing.
    itemPanel->slots[0]->OnClickButton(false);
    EXPECT_THAT(itemPanel->SelectedSet, ElementsAre("b", "c"));
    EXPECT_THAT(SlotIds(*itemPanel), ElementsAre("b", "c", ""));
    EXPECT_FALSE(itemPanel->toggleComposition->IsOn());
    itemPanel->slots[2]->OnClickButton(false);
    EXPECT_THAT(itemPanel->SelectedSet, ElementsAre("b", "c"));
}

// The picker opens titled "composition" over the next grade; cancelling it keeps the selection.
TEST_F(CompositionPanelTest, ACancelledPickKeepsTheSelection) {
    SetPickerPlayer(OwnedItems({"it_g1", "it_g1", "it_g1"}));
    for (const char* id : {"a", "b", "c"}) itemPanel->Select(id);
    itemPanel->OnClickComposition();
    // Stops here if no picker opened, since itemPicker would still be null.
    ASSERT_EQ(pickersOpened, 1);
    EXPECT_EQ(itemPicker->textTitle->GetText(), "composition");
    EXPECT_THAT(ListedIds(*itemPicker), ElementsAre("it_g2", "it_g2b"));
    itemPicker->OnClickCancel();
    EXPECT_THAT(itemPanel->SelectedSet, ElementsAre("a", "b", "c"));
    EXPECT_THAT(popups.lines, IsEmpty());
    // No item is spent by opening the picker.
    EXPECT_EQ(Player().ItemInfos().size(), 3u);
}

// The panel raises an event and selects nothing itself; the choice is left to the subscriber.
TEST_F(CompositionPanelTest, TheAutoSelectButtonOnlyAsksThePage) {
    int asked = 0;
    const platform::Subscription heard = itemPanel->OnAutoSelect().Subscribe([&asked] { ++asked; });
    itemPanel->OnClickAutoSelect();
    EXPECT_EQ(asked, 1);
    EXPECT_THAT(itemPanel->SelectedSet, IsEmpty());
}

}  // namespace
