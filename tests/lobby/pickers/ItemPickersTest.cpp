/*
 * The tests cover what the pickers list and what the shops do with a purchase. Popups come from
 * MakePopup, and Set fills their list before icons are read or a purchase is made. Purchases run
 * either in full through OnClickBuy, which changes the player, or through Outcome alone, which
 * turns a given result code into a notice or an element. Both ways leave their notices and rewards
 * in the shared list of popup lines.
 */
#include "PickerFixture.h"

#include <gmock/gmock.h>

#include "lobby/pickers/ItemPickers.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class ItemPickersTest : public PickerTest {
protected:
    // Builds the itemInfos member for a player holding count grade 1 items with distinct guids.
    // Owned(2) gives g0 and g1, both it_g1, and Owned(0) gives an empty array. The result has no
    // outer braces, so it can be joined to other members with a comma.
    static std::string Owned(int count) {
        std::string json = "\"itemInfos\":[";
        for (int i = 0; i < count; ++i) {
            if (i > 0) json += ",";
            json += "{\"gd\":\"g" + std::to_string(i) + "\",\"id\":\"it_g1\"}";
        }
        return json + "]";
    }
};

// Set takes the grade of the inputs, not of the goods: 1 lists the grade 2 module.
TEST_F(ItemPickersTest, AModulePickerListsTheShopModulesOfTheNextGrade) {
    auto* picker = MakePopup<ModuleSelectPopup, IconModuleComponent>();
    picker->Set(1);
    EXPECT_THAT(ListedIds(*picker), ElementsAre("md_g2"));
    // Grade 5 is not sold: a picker for grade 4 lists nothing.
    auto* top = MakePopup<ModuleSelectPopup, IconModuleComponent>();
    top->Set(4);
    EXPECT_THAT(ListedIds(*top), IsEmpty());
}

// The extra item picker lists the owned items that are not in the current item deck, whatever the
// grade, as copies with their notice set; with every owned item in the deck it lists nothing.
TEST_F(ItemPickersTest, TheExtraItemPickerListsOwnedItemsOutsideTheDeck) {
    // The deck refers to items by guid, so "s1":"b" hides the it_g3 record. The two left, a and c,
    // have different grades and keep the order in which they are owned.
    SetPickerPlayer(
        R"("itemInfos":[{"gd":"a","id":"it_g1"},{"gd":"b","id":"it_g3"},{"gd":"c","id":"it_g2"}])",
        R"({"s1":"b"})");
    auto* picker = MakePopup<ExtraItemSelectPopup, IconItemComponent>();
    picker->Set(0);
    ASSERT_THAT(ListedIds(*picker), ElementsAre("it_g1", "it_g2"));
    // DataId is the guid of the owned record, while ListedIds above compares master ids.
    EXPECT_EQ(picker->icons[0]->DataId(), "a");
    EXPECT_TRUE(picker->icons[0]->Data()->nt);
    EXPECT_FALSE(Player().ItemInfos()[0].nt) << "the player's record is left alone";

    // The slots s1 and s3 are not adjacent, so the whole deck has to be searched, not just its
    // first slot.
    SetPickerPlayer(R"("itemInfos":[{"gd":"a","id":"it_g1"},{"gd":"b","id":"it_g3"}])",
                    R"({"s1":"b","s3":"a"})");
    auto* full = MakePopup<ExtraItemSelectPopup, IconItemComponent>();
    full->Set(0);
    EXPECT_THAT(full->icons, IsEmpty());
}

// Each purchase code against the notice it shows (title, sound, message) and the element given.
TEST_F(ItemPickersTest, EachPurchaseCodeShowsItsNotice) {
    // Neither shop is given a grade, because Outcome is called directly with each code and no
    // purchase takes place.
    auto* items = MakePopup<ItemShopPopup, IconItemComponent>();
    auto* modules = MakePopup<ModuleShopPopup, IconModuleComponent>();
    struct Case {
        ResultCode code;
        bool item;
        std::string notice;
    };
    // The same code can mean different things to the two shops: NotEnoughModuleCard is silent in
    // the item shop and a warning in the module shop, and the item codes behave the other way
    // round. The number 1000 also has two roles: in the full inventory notices it is the capacity,
    // in error_alert_p1 it is the number shown for DataError.
    const Case cases[] = {
        {ResultCode::NotEnoughItemCard, true, "notice ui/sfx_warning buy_item not_enough_item_card"},
        {ResultCode::ReachTheLimitation, true, "notice ui/sfx_warning buy_item not_enough_item_card"},
        {ResultCode::ExceedCapacityItem, true,
         "notice ui/sfx_warning buy_item item_inventory_is_full_p1 1000"},
        {ResultCode::NotFoundItem, true, "notice ui/sfx_error buy_item error_alert_p1 13"},
        {ResultCode::InvalidArgument, true, "notice ui/sfx_error buy_item error_alert_p1 90"},
        {ResultCode::DataError, true, "notice ui/sfx_error buy_item error_alert_p1 1000"},
        {ResultCode::NotEnoughGold, true, ""},
        {ResultCode::NotEnoughModuleCard, true, ""},
        {ResultCode::NotEnoughModuleCard, false, "notice ui/sfx_warning buy_module not_enough_module_card"},
        {ResultCode::ReachTheLimitation, false, "notice ui/sfx_warning buy_module not_enough_module_card"},
        {ResultCode::ExceedCapacityModule, false,
         "notice ui/sfx_warning buy_module module_inventory_is_full_p1 1000"},
        {ResultCode::NotFoundModule, false, "notice ui/sfx_error buy_module error_alert_p1 11"},
        {ResultCode::InvalidArgument, false, "notice ui/sfx_error buy_module error_alert_p1 90"},
        {ResultCode::DataError, false, "notice ui/sfx_error buy_module error_alert_p1 1000"},
        {ResultCode::NotEnoughItemCard, false, ""},
        {ResultCode::ExceedCapacityItem, false, ""},
    };
    for (const Case& c : cases) {
        popups.lines.clear();
        const ElementInfo element =
            c.item ? items->Outcome(c.code, "it_g1") : modules->Outcome(c.code, "md_cheap");
        // A failed purchase is recognised by an element without an id, whether or not a notice was
        // shown.
        EXPECT_FALSE(element.id.has_value()) << static_cast<int>(c.code);
        EXPECT_EQ(popups.lines,
                  c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice})
            << static_cast<int>(c.code) << (c.item ? " item" : " module");
    }
    const ElementInfo bought = modules->Outcome(ResultCode::Success, "md_cheap");
    EXPECT_EQ(bought.type, MasterElementType::Module);
    EXPECT_EQ(bought.id, "md_cheap");
    EXPECT_EQ(bought.amount, 1);
}

// A purchase goes through while the player holds 999 items and is refused at 1000.
TEST_F(ItemPickersTest, TheInventoryTakesItsThousandthItemButNoMore) {
    // 100 cards pay for both purchases at 10 each, so the second refusal can come from the
    // capacity alone.
    SetPickerPlayer("\"itemCard\":100," + Owned(999));
    auto* shop = MakePopup<ItemShopPopup, IconItemComponent>();
    shop->Set(1);
    shop->OnClickBuy();
    EXPECT_THAT(popups.lines, ElementsAre("reward buy_item 9 it_g1 1", "refresh header"));
    EXPECT_EQ(Player().ItemInfos().size(), 1000u);

    popups.lines.clear();
    shop->OnClickBuy();
    EXPECT_THAT(popups.lines, ElementsAre("notice ui/sfx_warning buy_item item_inventory_is_full_p1 1000"));
    EXPECT_EQ(Player().ItemInfos().size(), 1000u);
    // 100 - 10 = 90: the refused purchase took no cards. Had it been charged, 80 would be left.
    EXPECT_EQ(Player().ItemCard(), 90);
}

TEST_F(ItemPickersTest, AModulePurchaseGivesTheModule) {
    SetPickerPlayer("\"moduleCard\":25");
    auto* shop = MakePopup<ModuleShopPopup, IconModuleComponent>();
    shop->Set(1);
    shop->OnClickBuy();
    EXPECT_THAT(popups.lines, ElementsAre("reward buy_module 7 md_cheap 1", "refresh header"));
    ASSERT_EQ(Player().ModuleInfos().size(), 1u);
    EXPECT_EQ(Player().ModuleInfos()[0].id, "md_cheap");
    // The goods in a shop list carry no guid, so a filled one shows that the purchase gave the new
    // record its own.
    EXPECT_FALSE(Player().ModuleInfos()[0].gd.empty());
}

}  // namespace
