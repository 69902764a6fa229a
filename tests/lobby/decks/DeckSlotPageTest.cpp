/*
 * Tests the slot pages of the deck carousel, and the ring menu where it shares their slot locks.
 * Each page is built with plain slot icons, initialized, and then refreshed with a deck index. A
 * page remembers the index it last showed and fills its icons only when that index changes, so a
 * change in the record alone does not reach the icons. Clicks travel the other way, from a slot
 * icon to the events of its page.
 */
#include "DeckFixture.h"

#include "lobby/decks/DeckPanels.h"

namespace {

class DeckSlotPageTest : public DeckTest {
protected:
    // The icon class follows from the data type of the page's icon: BuildingInfo gives building
    // icons, anything else gives skill icons. A page of a third kind needs its own branch here.
    template <class Page> Page* MakePage(int slotCount) {
        platform::GameObject* object = platform::GameObject::Create("Page", &canvas->GetTransform());
        Page* page = object->AddComponent<Page>();
        using Icon = typename Page::Icon;
        using Concrete = std::conditional_t<std::is_same_v<typename Icon::DataType, UserData::BuildingInfo>,
                                            IconBuildingComponent, IconSkillComponent>;
        for (int i = 0; i < slotCount; ++i) page->slots.emplace_back(MakeSlotIcon<Concrete>(i));
        return page;
    }
    template <class Menu> Menu* MakeRing(int slotCount) {
        platform::GameObject* object = platform::GameObject::Create("Ring", &canvas->GetTransform());
        Menu* menu = object->AddComponent<Menu>();
        for (int i = 0; i < slotCount; ++i) menu->slots.emplace_back(MakeSlotIcon<IconBuildingComponent>(i));
        return menu;
    }
};

TEST_F(DeckSlotPageTest, TheFirstCarouselRefreshFillsThePageAndTheSameDeckDoesNotRefillIt) {
    SetDeckPlayer(R"("buildingInfos":[{"id":"bd_tower","ul":true},{"id":"bd_wall","ul":true}])");
    ASSERT_EQ(Player().SetBuildingSlot(0, 0, "bd_tower"), ResultCode::Success);
    auto* page = MakePage<DeckBuildingSlotPanel>(12);
    page->Initialize(nullptr);
    // -1 stands for no deck shown yet. If it started at 0, the first Refresh(0) would look like a
    // repeat and leave the page empty.
    EXPECT_EQ(page->CurrentIndex(), -1);

    page->Refresh(0);
    EXPECT_EQ(page->CurrentIndex(), 0);
    EXPECT_EQ(page->Slots()[0]->DataId(), "bd_tower");
    EXPECT_EQ(page->Slots()[0]->DeckIndex(), 0);

    ASSERT_EQ(Player().SetBuildingSlot(0, 0, "bd_wall"), ResultCode::Success);
    page->Refresh(0);
    EXPECT_EQ(page->Slots()[0]->DataId(), "bd_tower") << "the same deck index does not refill";

    // Another deck: an empty slot shows an empty icon.
    page->Refresh(3);
    EXPECT_FALSE(page->Slots()[0]->Data().has_value());
    // The detour over deck 3 makes index 0 a change again, so the page now picks up the bd_wall
    // written earlier.
    page->Refresh(0);
    EXPECT_EQ(page->Slots()[0]->DataId(), "bd_wall");
}

TEST_F(DeckSlotPageTest, BoughtBuildingSlotsUnlockSlotIconsNineToElevenOnPagesAndRing) {
    struct Case {
        int unlocked;
        bool locked9, locked10, locked11;
    };
    // The value works as a count of open slots: with 10, slot 9 is open and 10 and 11 stay locked;
    // with 12 all are open. At 0 the slots up to index 8 are still usable.
    for (const Case c : {Case{0, true, true, true}, Case{10, false, true, true}, Case{11, false, false, true},
                         Case{12, false, false, false}}) {
        SetDeckPlayer("\"buildingSlotUnlock\":" + std::to_string(c.unlocked));
        auto* page = MakePage<DeckBuildingSlotPanel>(12);
        page->Initialize(nullptr);
        page->Refresh(0);
        auto* ring = MakeRing<OrganizationBuildingPanel>(12);
        ring->Initialize(nullptr);
        ring->Refresh();
        for (const auto& slots : {page->Slots(), ring->slots}) {
            EXPECT_FALSE(slots[8]->IsLocked()) << c.unlocked;
            EXPECT_EQ(slots[9]->IsLocked(), c.locked9) << c.unlocked;
            EXPECT_EQ(slots[10]->IsLocked(), c.locked10) << c.unlocked;
            EXPECT_EQ(slots[11]->IsLocked(), c.locked11) << c.unlocked;
        }
    }
}

TEST_F(DeckSlotPageTest, SlotClicksAndOrganizePressesReachThePageEventsOnce) {
    auto* page = MakePage<DeckSkillSlotPanel>(3);
    int clicks = 0;
    int organizes = 0;
    // Adding the slot index plus one tells the slot and the number of calls apart: one click on
    // slot 2 gives 3, while a handler attached twice would give 6.
    platform::Subscription a = page->OnClick().Subscribe([&](auto*, auto* icon) { clicks += icon->SlotIndex() + 1; });
    platform::Subscription b = page->OnOrganize().Subscribe([&](auto*, auto*) { ++organizes; });
    page->Initialize(nullptr);
    page->Initialize(nullptr);  // a second set-up never doubles a handler
    page->Slots()[2]->OnClickButton(true);
    page->Slots()[1]->OnClickOrganize();
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(organizes, 1);
}

}  // namespace
