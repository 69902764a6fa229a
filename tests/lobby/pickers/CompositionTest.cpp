/*
 * These tests drive the item and module composition panels together with the picker popups they
 * open. Each one loads a player from JSON and puts the guids of owned records into the panel. Most
 * then click composition and answer the picker's confirm event, either by raising it by hand or
 * through the picker's own buttons. Results are read from the lines the fake popups recorded, the
 * panel's selection and the player's records. The fake adds to its list on every call, so a test
 * with several steps clears it between them.
 */
#include "CompositionFixture.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using ItemCompositionTest = CompositionTest;

// The player data's check codes against the notice each shows; every code is returned unchanged.
TEST_F(ItemCompositionTest, EachCheckCodeShowsItsNotice) {
    struct Case {
        std::vector<std::string> items;
        std::vector<std::string> selected;
        ResultCode code;
        const char* notice;
    };
    // The first two selections are full but fail for different reasons: three grade 5 items are
    // already at MaxCompositionGrade 5, and the second mixes grades. Several codes share a
    // message: InvalidArgument and NeedMoreArgument both ask for 3 items, ReachTheLimitation and
    // NeedMoreData both speak of the maximum grade. The notice alone can't tell them apart, so
    // each case checks the code as well.
    const Case cases[] = {
        {{"it_g5s", "it_g5s", "it_g5s"},
         {"a", "b", "c"},
         ResultCode::ReachTheLimitation,
         "notice ui/sfx_warning composition composition_item_max_grade"},
        {{"it_g1", "it_g2", "it_g1"},
         {"a", "b", "c"},
         ResultCode::InvalidArgument,
         "notice ui/sfx_warning composition composition_item_need_more_p1 3"},
        {{"it_g1", "it_g1"},
         {"a", "b"},
         ResultCode::NeedMoreArgument,
         "notice ui/sfx_warning composition composition_item_need_more_p1 3"},
        {{"it_g1", "it_g1", "it_gone"},
         {"a", "b", "c"},
         ResultCode::NeedMoreData,
         "notice ui/sfx_warning composition composition_item_max_grade"},
        {{"it_g1", "it_g1", "it_g1"}, {"a", "b", "c"}, ResultCode::Success, ""},
    };
    for (const Case& c : cases) {
        // All four gate planets are unlocked, so a grade lock can't stand in for the code a case
        // expects.
        SetPickerPlayer(OwnedItems(c.items) + "," + Planets({"n02", "n03", "n04", "n05"}));
        popups.lines.clear();
        // Assigning the set directly bypasses Select, so the case rests on CheckComposition alone.
        itemPanel->SelectedSet = c.selected;
        EXPECT_EQ(itemPanel->CheckComposition(), c.code) << static_cast<int>(c.code);
        // An empty notice must compare with an empty vector; a vector holding one empty string
        // would demand a recorded line.
        EXPECT_EQ(popups.lines, std::string(c.notice).empty() ? std::vector<std::string>{}
                                                              : std::vector<std::string>{c.notice})
            << static_cast<int>(c.code);
    }
    // Codes the composition does not list show nothing.
    popups.lines.clear();
    for (ResultCode other : {ResultCode::NotEnoughGold, ResultCode::DataError, ResultCode::Success})
        itemPanel->ShowRefusal(other);
    EXPECT_THAT(popups.lines, IsEmpty());
}

// Picking a result that is not exactly one grade higher is refused after the pick; the selection
// stays so the player can try again.
TEST_F(ItemCompositionTest, APickTwoGradesUpIsRefusedAndKeepsTheSelection) {
    SetPickerPlayer(OwnedItems({"it_g1", "it_g1", "it_g1"}));
    for (const char* id : {"a", "b", "c"}) itemPanel->Select(id);
    itemPanel->OnClickComposition();
    ASSERT_EQ(pickersOpened, 1);
    // The event is raised by hand because a picker for grade 1 lists it_g2 and it_g2b, so no click
    // could answer it_g3. The guid is empty, as it is for any shop good.
    itemPicker->OnConfirm().Invoke(itemPicker, "it_g3", "");
    EXPECT_THAT(popups.lines,
                ElementsAre("notice ui/sfx_warning composition composition_item_need_more_p1 3"));
    EXPECT_THAT(itemPanel->SelectedSet, ElementsAre("a", "b", "c"));
    // Still 3 records: the refusal comes before any input is consumed.
    EXPECT_EQ(Player().ItemInfos().size(), 3u);
}

// A pick the master data lacks answers 13 under "enhance" with the error sound.
TEST_F(ItemCompositionTest, AMissingResultIsAnErrorUnderEnhance) {
    SetPickerPlayer(OwnedItems({"it_g1", "it_g1", "it_g1"}));
    for (const char* id : {"a", "b", "c"}) itemPanel->Select(id);
    itemPanel->OnClickComposition();
    itemPicker->OnConfirm().Invoke(itemPicker, "it_none", "");
    EXPECT_THAT(popups.lines, ElementsAre("notice ui/sfx_error enhance error_alert_p1 13"));
    EXPECT_THAT(itemPanel->SelectedSet, ElementsAre("a", "b", "c"));
}

// Success: one element of the picked item, the three inputs gone, the slots empty, the reward titled
// "composition_complete" and the header redrawn.
TEST_F(ItemCompositionTest, ASuccessfulCompositionGivesOnePickedItemAndEmptiesTheSlots) {
    // The fourth item is not selected, so it shows that just the chosen records are removed.
    SetPickerPlayer(OwnedItems({"it_g1", "it_g1", "it_g1", "it_g4"}));
    for (const char* id : {"a", "b", "c"}) itemPanel->Select(id);
    itemPanel->OnClickComposition();
    // The picker starts with icon 0, it_g2, selected. Clicking icon 1 proves that the composed
    // item follows the click and not the default.
    itemPicker->icons[1]->OnClickButton(false);
    itemPicker->OnClickConfirm();
    EXPECT_THAT(popups.lines, ElementsAre("reward composition_complete 9 it_g2b 1", "refresh header"));
    EXPECT_THAT(itemPanel->SelectedSet, IsEmpty());
    EXPECT_THAT(SlotIds(*itemPanel), ElementsAre("", "", ""));
    // 4 owned, minus 3 inputs, plus 1 result leaves 2. The unselected item comes first and the new
    // one is appended.
    ASSERT_EQ(Player().ItemInfos().size(), 2u);
    EXPECT_EQ(Player().ItemInfos()[0].id, "it_g4");
    EXPECT_EQ(Player().ItemInfos()[1].id, "it_g2b");
}

using ModuleCompositionTest = CompositionTest;

// Modules: the locked message names the grade's name; a missing result is 11; success gives a module.
TEST_F(ModuleCompositionTest, ModulesComposeThroughTheModulePicker) {
    SetPickerPlayer(OwnedModules({"md_g2", "md_g2", "md_g2"}));
    for (const char* id : {"a", "b", "c"}) modulePanel->Select(id);
    modulePanel->OnClickComposition();
    // A locked grade is refused at the click itself, before a picker opens.
    EXPECT_EQ(pickersOpened, 0);
    EXPECT_THAT(popups.lines, ElementsAre("notice ui/sfx_warning locked_content module_grade_locked_p2 " +
                                          Localization::GetGradeNameKey(MasterGradeType::Special) + " 2"));

    SetPickerPlayer(OwnedModules({"md_cheap", "md_cheap", "md_cheap"}));
    popups.lines.clear();
    // Both players use the guids a, b and c, so the panel is cleared to keep the first player's
    // selection out of the second composition.
    modulePanel->OnClickClear();
    for (const char* id : {"a", "b", "c"}) modulePanel->Select(id);
    modulePanel->OnClickComposition();
    ASSERT_EQ(pickersOpened, 1);
    EXPECT_THAT(ListedIds(*modulePicker), ElementsAre("md_g2"));
    modulePicker->OnConfirm().Invoke(modulePicker, "md_none", "");
    EXPECT_THAT(popups.lines, ElementsAre("notice ui/sfx_error enhance error_alert_p1 11"));

    popups.lines.clear();
    // Raising the event by hand did not go through the picker's own confirm, so the same picker
    // can still answer with its default selection, md_g2.
    modulePicker->OnClickConfirm();
    EXPECT_THAT(popups.lines, ElementsAre("reward composition_complete 7 md_g2 1", "refresh header"));
    ASSERT_EQ(Player().ModuleInfos().size(), 1u);
    EXPECT_EQ(Player().ModuleInfos()[0].id, "md_g2");
}

}  // namespace
