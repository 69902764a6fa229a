/*
 * Drives deck panels for items, buildings and modules through a hand-built scene and checks what
 * they do to the player data, the sounds and the popups. A test sets the player first, builds a
 * panel with MakePanel, runs Initialize and Refresh, and then acts through clicks, OnOrganizeSlot
 * or the carousel. Player data, sounds and popup lines belong to the fixture and pile up during a
 * test, so some steps clear them before checking again.
 */
#include "DeckFixture.h"

#include "lobby/decks/DeckPanels.h"
#include "platform/scene/Templates.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/events/InputField.h"

namespace {

// A deck panel of kind Panel with its list, a looping carousel of three slot pages and a page dot.
class DeckPanelTest : public DeckTest {
protected:
    // The premade count is how many list icons exist before the panel has to make its own from the
    // registered template. Each of the three pages, and the ring if asked for, gets slotsPerPage
    // slots. withMenu has no effect for a panel whose MenuType is abstract.
    template <class Panel, class SlotIcon> Panel* MakePanel(int slotsPerPage, int premade, bool withMenu = false) {
        platform::GameObject* object = platform::GameObject::Create("Deck", &canvas->GetTransform());
        platform::RectTransform::Of(*object);
        Panel* panel = object->template AddComponent<Panel>();
        platform::GameObject* view = platform::GameObject::Create("List", &object->GetTransform());
        platform::RectTransform::Of(*view).SetSizeDelta({600, 400});
        auto* scroll = view->AddComponent<platform::ScrollRect>();
        platform::GameObject* content = platform::GameObject::Create("Content", &view->GetTransform());
        scroll->SetContent(&platform::RectTransform::Of(*content));
        panel->scrollRect = scroll;
        using ListIcon = typename Panel::Icon;
        // The type name in the path gives each icon kind its own template, so an item panel and a
        // building panel don't share one.
        const std::string path = std::string("UI/Test/") + typeid(SlotIcon).name();
        platform::Templates::Register(path, [](platform::GameObject& root) {
            platform::RectTransform::Of(root);
            auto* icon = root.AddComponent<SlotIcon>();
            icon->button = root.AddComponent<platform::Button>();
        });
        panel->iconPrefab = path;
        for (int i = 0; i < premade; ++i) {
            auto* icon = MakeIcon<SlotIcon>("Premade");
            icon->GetTransform().SetParent(&content->GetTransform(), false);
            panel->premadeIcons.emplace_back(static_cast<ListIcon*>(icon));
        }
        platform::GameObject* carousel = platform::GameObject::Create("Carousel", &object->GetTransform());
        platform::RectTransform::Of(*carousel);
        auto* swipe = carousel->AddComponent<SwipePanel>();
        swipe->isLoop = true;
        // With a spacing of 100, page n rests at position n * 100, so deck 8 rests at 800. The
        // bounds in the wrap test are built on this number.
        swipe->spacing = 100.0f;
        swipe->indexRange = {0, UserData::DECK_COUNT - 1};
        for (int p = 0; p < 3; ++p) {
            platform::GameObject* pageObject = platform::GameObject::Create("Page", &carousel->GetTransform());
            platform::RectTransform::Of(*pageObject);
            auto* page = pageObject->template AddComponent<typename Panel::SlotPageType>();
            for (int i = 0; i < slotsPerPage; ++i) {
                auto* slot = MakeSlotIcon<SlotIcon>(i);
                slot->GetTransform().SetParent(&pageObject->GetTransform(), false);
                page->slots.emplace_back(static_cast<ListIcon*>(slot));
            }
            // The page goes to both owners: the panel fills it and ShownPage finds it there, while
            // the carousel moves it. Three pages serve the whole index range, so which page shows
            // a given deck changes with the carousel's position.
            panel->slotPanels.emplace_back(page);
            swipe->components.emplace_back(page);
        }
        panel->swipePanel = swipe;
        // An abstract menu type can't be added as a component, so this block has to be dropped at
        // compile time; a plain if would not build for such panels.
        if constexpr (!std::is_abstract_v<typename Panel::MenuType>) {
          if (withMenu) {
            platform::GameObject* ring = platform::GameObject::Create("Menu", &object->GetTransform());
            platform::RectTransform::Of(*ring);
            auto* menu = ring->template AddComponent<typename Panel::MenuType>();
            for (int i = 0; i < slotsPerPage; ++i) {
                auto* slot = MakeSlotIcon<SlotIcon>(i);
                slot->GetTransform().SetParent(&ring->GetTransform(), false);
                menu->slots.emplace_back(static_cast<ListIcon*>(slot));
            }
            menu->centerItem = static_cast<ListIcon*>(MakeIcon<SlotIcon>("Center"));
            panel->organizationPanel = menu;
          }
        }
        platform::GameObject* field = platform::GameObject::Create("Name", &object->GetTransform());
        auto* input = field->AddComponent<platform::InputField>();
        input->textComponent = Part<platform::Text>(*field, "Text");
        panel->inputName = input;
        auto* dot = Toggle(*object, "Dot");
        panel->dotTemplate = dot;
        // Builds a bare toggle object for each dot the panel asks for, without copying the
        // template's parts. The wrap test later reads the dots by deck index.
        panel->dotMaker = OrvAsset::ObjectTemplate<ToggleUIComponent>([](platform::Transform* parent) {
            return platform::GameObject::Create("DotCopy", parent)->AddComponent<ToggleUIComponent>();
        });
        panel->toggleEmpty = Toggle(*object, "Empty");
        return panel;
    }

    // The page showing the panel's deck.
    template <class Panel> typename Panel::SlotPageType* ShownPage(Panel* panel) {
        // Matches on the index a page currently shows, not on its place in the list. The result is
        // null when no page shows the current deck.
        for (const auto& page : panel->DeckSlotPanels()) {
            if (page && page->CurrentIndex() == panel->DeckIndex())
                return static_cast<typename Panel::SlotPageType*>(page.Get());
        }
        return nullptr;
    }

    // Five items whose gd, id and ts all rise together, so a test can name an item by its gd and
    // tell at once which record it came from.
    static constexpr const char* kItems = R"("itemInfos":[{"gd":"g1","id":"it_g1","ts":1},{"gd":"g2","id":"it_g2","ts":2},
        {"gd":"g3","id":"it_g3","ts":3},{"gd":"g4","id":"it_g4","ts":4},{"gd":"g5","id":"it_g5","ts":5}])";
    // One owned tower, and gold that pays for slot 10 (100) but not for slot 11 (200) afterwards,
    // since only 50 is left. The purchase test depends on both.
    static constexpr const char* kBuildings = R"("buildingInfos":[{"id":"bd_tower","ul":true}], "gold": 150)";
};

// Changes the deck in the player data and lets the panel bring the carousel there, once over each
// end of the loop and once between neighbours.
TEST_F(DeckPanelTest, ARefreshAcrossTheWrapMovesTheCarouselOnePage) {
    SetDeckPlayer(kItems);
    auto* panel = MakePanel<DeckItemPanel, IconItemComponent>(3, 5);
    panel->Initialize();
    struct Case {
        int from, to;
        // Where the carousel stands a few frames into the move: within one page of the target, the
        // looping panel stepping from the copy of the page at the other end.
        float lowest, highest;
    };
    // From 8 to 0 the carousel must come from -100, where the copy of page 8 stands, and close in
    // on 0; running back through all the pages would put it above 0. From 0 to 8 it comes down
    // from 900 to 800. The move from 2 to 3 is the plain case without a wrap.
    for (const Case c : {Case{8, 0, -100.0f, 0.0f}, Case{0, 8, 800.0f, 900.0f}, Case{2, 3, 200.0f, 300.0f}}) {
        ASSERT_EQ(Player().SetItemDeckIndex(c.from), ResultCode::Success);
        // The start is set without animation and then checked, so that the movement measured below
        // comes only from the second refresh.
        panel->swipePanel->MoveTo(c.from, true);
        panel->Refresh(true);
        ASSERT_EQ(panel->swipePanel->Index(), c.from);
        ASSERT_EQ(Player().SetItemDeckIndex(c.to), ResultCode::Success);
        panel->Refresh(false);
        // Three steps must leave the carousel on its way: the bounds are strict, so standing at
        // the start or already at the target fails as well.
        Step(3);
        EXPECT_GT(panel->swipePanel->position, c.lowest) << c.from << " to " << c.to;
        EXPECT_LT(panel->swipePanel->position, c.highest) << c.from << " to " << c.to;
        Step(120);
        EXPECT_EQ(panel->swipePanel->Index(), c.to);
        // A swipe writes the deck index too, as the end of this test shows, so the index is read
        // again to prove that the animated move didn't leave another deck behind.
        EXPECT_EQ(Player().ItemDeckIndex(), c.to);
        ASSERT_NE(ShownPage(panel), nullptr);
        EXPECT_TRUE(panel->Dots()[size_t(c.to)]->IsOn());
    }
    // A swipe to another page makes it the current deck.
    panel->swipePanel->MoveTo(5, true);
    EXPECT_EQ(Player().ItemDeckIndex(), 5);
}

TEST_F(DeckPanelTest, SelectionRules) {
    SetDeckPlayer(kItems);
    auto* panel = MakePanel<DeckItemPanel, IconItemComponent>(3, 5);
    panel->Initialize();
    std::vector<std::string> selected;
    // Subscribed before the first Refresh so that the automatic selection is counted as well. A
    // null icon is recorded as "none".
    platform::Subscription heard = panel->OnSelect().Subscribe([&](auto* icon, bool) {
        selected.push_back(icon != nullptr ? icon->DataId() : "none");
    });
    panel->Refresh(true);
    ASSERT_EQ(selected.size(), 1u) << "the refresh selects the first icon";
    auto& icons = panel->Icons();
    const std::string first = icons[0]->DataId();

    // A locked icon selects the first unlocked one instead.
    icons[2]->SetLocked(true);
    // Icon 0 is locked as well, so the fallback has to search: the expected answer is icon 1, not
    // simply the head of the list.
    icons[0]->SetLocked(true);
    selected.clear();
    panel->OnClickIcon(icons[2].Get(), false);
    EXPECT_EQ(selected, std::vector<std::string>{icons[1]->DataId()});
    EXPECT_EQ(panel->SelectedIcon(), icons[1].Get());
    // Unlocked again because the steps below need ordinary icons.
    icons[0]->SetLocked(false);
    icons[2]->SetLocked(false);

    // A second click on the same entity raises nothing, unless same-item clicks are allowed.
    selected.clear();
    panel->OnClickIcon(icons[1].Get(), false);
    EXPECT_TRUE(selected.empty());
    panel->allowSameItemClick = true;
    panel->OnClickIcon(icons[1].Get(), true);
    EXPECT_EQ(selected.size(), 1u);

    // Multi-selection adds to the selection and refuses organizing.
    panel->IsMultiSelectionMode = true;
    panel->OnClickIcon(icons[3].Get(), false);
    EXPECT_TRUE(icons[1]->IsSelected());
    EXPECT_TRUE(icons[3]->IsSelected());
    // Two icons are selected at this point, so the deck stays empty because of the mode and not
    // for want of a selection.
    panel->OnOrganizeSlot(ShownPage(panel), ShownPage(panel)->Slots()[0].Get());
    EXPECT_TRUE(Player().IsItemDeckEmpty(Player().ItemDeckIndex()));
    panel->IsMultiSelectionMode = false;
    (void)first;
}

// The selection is tied to the entity's id, not to an icon object or a list position, since icons
// are refilled on each refresh.
TEST_F(DeckPanelTest, TheSelectionFollowsItsEntityAcrossARefreshAndFallsToTheFirstWhenItIsGone) {
    SetDeckPlayer(kItems);
    Player().SetItemSorting(EntitySortingType::Grade_Down);
    auto* panel = MakePanel<DeckItemPanel, IconItemComponent>(3, 5);
    panel->Initialize();
    panel->Refresh(true);
    panel->OnClickIcon(panel->GetIcon("g2"), false);
    IconItemComponent* before = static_cast<IconItemComponent*>(panel->SelectedIcon());
    // Changing the sort order between two refreshes can put g2 into a different icon, so the check
    // below compares DataId and not the pointer.
    Player().SetItemSorting(EntitySortingType::Grade_Up);
    panel->Refresh(true);
    ASSERT_NE(panel->SelectedIcon(), nullptr);
    EXPECT_EQ(panel->SelectedIcon()->DataId(), "g2");
    (void)before;

    // The selected item is gone: the first icon of the list is taken.
    SetDeckPlayer(R"("itemInfos":[{"gd":"g4","id":"it_g4","ts":4},{"gd":"g5","id":"it_g5","ts":5}])");
    // The sorting is part of the player that SetDeckPlayer has just replaced, so it is set again
    // before the refresh.
    Player().SetItemSorting(EntitySortingType::Grade_Up);
    panel->Refresh(true);
    ASSERT_NE(panel->SelectedIcon(), nullptr);
    EXPECT_EQ(panel->SelectedIcon(), panel->Icons()[0].Get());
    EXPECT_FALSE(panel->toggleEmpty->IsOn());
}

TEST_F(DeckPanelTest, MoreAndFewerIconsThanEntitiesAndAnEmptyList) {
    SetDeckPlayer(kItems);
    // Three premade icons for five items, so the panel has to make two more.
    auto* panel = MakePanel<DeckItemPanel, IconItemComponent>(3, 3);
    panel->offEmptyIcon = true;
    panel->Initialize();
    panel->Refresh(true);
    EXPECT_EQ(panel->Icons().size(), 5u) << "two icons made from the template";
    EXPECT_EQ(panel->ListedCount(), 5u);
    IconEntityComponent<UserData::ItemInfo>* selected = panel->SelectedIcon();
    ASSERT_NE(selected, nullptr);

    SetDeckPlayer(R"("itemInfos":[{"gd":"g3","id":"it_g3","ts":3}])");
    panel->Refresh(true);
    EXPECT_EQ(panel->Icons().size(), 5u) << "icons are never destroyed";
    int shown = 0;
    // The four icons beyond the single item stay in the list but are switched off, so a loop over
    // Icons() must expect entries that show nothing.
    for (const auto& icon : panel->Icons()) shown += icon->GetGameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    // The hidden icons of the longer list answer no lookup, not even one for no entity.
    EXPECT_EQ(panel->GetIcon(""), nullptr);
    EXPECT_EQ(panel->GetIcon("g1"), nullptr);
    ASSERT_NE(panel->GetIcon("g3"), nullptr);
    EXPECT_TRUE(panel->GetIcon("g3")->GetGameObject().ActiveSelf());

    SetDeckPlayer();
    // Taken before the refresh because the list is about to become empty. The panel keeps this
    // icon as its selection although its data is cleared, so a non-null SelectedIcon() doesn't
    // promise that Data() holds a value.
    IconEntityComponent<UserData::ItemInfo>* kept = panel->SelectedIcon();
    panel->Refresh(true);
    EXPECT_EQ(panel->ListedCount(), 0u);
    EXPECT_TRUE(panel->toggleEmpty->IsOn());
    for (const auto& icon : panel->Icons()) EXPECT_FALSE(icon->Data().has_value());
    EXPECT_EQ(panel->SelectedIcon(), kept) << "no auto-selection over an empty list";
}

// Places the same item three times: into slot 0, on to slot 2, and into slot 2 again. An entity
// holds one slot per deck, so the second placement has to empty slot 0.
TEST_F(DeckPanelTest, PlacingMovesAnEntityWithinTheDeckAndItsOwnSlotIsSilent) {
    SetDeckPlayer(kItems);
    auto* panel = MakePanel<DeckItemPanel, IconItemComponent>(3, 5);
    int organized = 0;
    platform::Subscription heard = panel->OnOrganize().Subscribe([&](auto*) { ++organized; });
    panel->Initialize();
    panel->Refresh(true);
    panel->OnClickIcon(panel->GetIcon("g1"), false);
    auto* page = ShownPage(panel);
    ASSERT_NE(page, nullptr);
    const int deck = Player().ItemDeckIndex();

    panel->OnOrganizeSlot(page, page->Slots()[0].Get());
    EXPECT_EQ(Player().GetItemSlotIndex(deck, "g1"), 0);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ui/sfx_slot"});
    EXPECT_TRUE(panel->GetIcon("g1")->IsOrganized());

    panel->OnOrganizeSlot(page, page->Slots()[2].Get());
    EXPECT_EQ(Player().GetItemSlotIndex(deck, "g1"), 2);
    EXPECT_FALSE(page->Slots()[0]->Data().has_value());
    EXPECT_EQ(page->Slots()[2]->DataId(), "g1");

    // Drops the sounds of the two real placements so that the third can be checked for silence.
    Sounds().clear();
    panel->OnOrganizeSlot(page, page->Slots()[2].Get());
    EXPECT_TRUE(Sounds().empty()) << "its own slot plays nothing";
    EXPECT_EQ(Player().GetItemSlotIndex(deck, "g1"), 2);
    // The event is raised for the silent placement too, so a subscriber can't take it as proof
    // that the deck changed.
    EXPECT_EQ(organized, 3);

    // A click on a filled slot selects its entity in the list.
    panel->OnClickIcon(panel->GetIcon("g4"), false);
    page->Slots()[2]->OnClickButton(false);
    EXPECT_EQ(panel->SelectedIcon()->DataId(), "g1");
}

TEST_F(DeckPanelTest, ARefusedPlacementPutsTheEntityBackIntoTheSlotItLeft) {
    SetDeckPlayer(kBuildings);
    // The tower starts in slot index 4, which gives the refused placement a place to return to.
    ASSERT_EQ(Player().SetBuildingSlot(0, 4, "bd_tower"), ResultCode::Success);
    auto* panel = MakePanel<DeckBuildingPanel, IconBuildingComponent>(12, 2, true);
    panel->Initialize();
    panel->Refresh(true);
    panel->OnClickIcon(panel->GetIcon("bd_tower"), false);
    auto* page = ShownPage(panel);
    ASSERT_NE(page, nullptr);
    // Slot indexes count from 0 and slot numbers from 1, so index 9 is slot 10, the first one that
    // has to be bought.
    ASSERT_TRUE(page->Slots()[9]->IsLocked());
    // Slot 10 is not bought: the player data refuses it, and the tower stays where it was.
    panel->OnOrganizeSlot(page, page->Slots()[9].Get());
    EXPECT_EQ(Player().GetBuildingSlotIndex(0, "bd_tower"), 4);
    EXPECT_EQ(page->Slots()[4]->DataId(), "bd_tower");
    EXPECT_TRUE(popups.lines.empty()) << "silently";

    // Through the ring the same, and the ring closes after the placement.
    auto* menu = panel->organizationPanel.Get();
    // Opens the ring for the selected icon. Once the placement into index 1 succeeds, the ring
    // must let go of that icon, which FollowedIcon() shows by returning null.
    menu->Set(panel->SelectedIcon(), true);
    panel->OnOrganizeSlot(static_cast<DeckBuildingPanel::Menu*>(menu), menu->slots[1].Get());
    EXPECT_EQ(Player().GetBuildingSlotIndex(0, "bd_tower"), 1);
    EXPECT_EQ(menu->FollowedIcon(), nullptr);
}

// Names go through the input field as a player would type them, and are then read back from the
// player data.
TEST_F(DeckPanelTest, DeckNamesAreStoredPlainAndABlankNameShowsTheDeckNumber) {
    SetDeckPlayer(kItems);
    ASSERT_EQ(Player().SetItemDeckIndex(2), ResultCode::Success);
    auto* panel = MakePanel<DeckItemPanel, IconItemComponent>(3, 5);
    panel->Initialize();
    panel->Refresh(true);
    EXPECT_FALSE(panel->inputName->textComponent->IsRichText()) << "the player's text is never read as markup";
    panel->inputName->SetText("<color=red>Rush</color>");
    EXPECT_EQ(Player().GetItemDeckName(2), "<color=red>Rush</color>");
    panel->inputName->SetText("   ");
    EXPECT_EQ(Player().GetItemDeckName(2), "");
    // Deck index 2 is shown as number 3, because the player sees decks counted from 1.
    EXPECT_EQ(panel->inputName->placeholder, Localization::Format("number_p1", {3}));
}

// The player owns only the tower. The wall is still listed, with a record that carries its id and
// ul false, so code reading the list must check ul and not take a record as proof of ownership.
TEST_F(DeckPanelTest, TheBuildingListHoldsTowersAndWallsWithUnownedOnesAsEmptyRecords) {
    SetDeckPlayer(kBuildings);
    auto* panel = MakePanel<DeckBuildingPanel, IconBuildingComponent>(12, 0);
    panel->Initialize();
    panel->Refresh(true);
    ASSERT_EQ(panel->ListedCount(), 2u);
    ASSERT_NE(panel->ListedIcon("bd_tower"), nullptr);
    ASSERT_NE(panel->ListedIcon("bd_wall"), nullptr);
    EXPECT_EQ(panel->ListedIcon("bd_fusion"), nullptr);
    EXPECT_EQ(panel->ListedIcon("bd_old"), nullptr);
    EXPECT_TRUE(panel->ListedIcon("bd_tower")->Data()->ul);
    EXPECT_FALSE(panel->ListedIcon("bd_wall")->Data()->ul);
    EXPECT_EQ(panel->ListedIcon("bd_wall")->Data()->id, "bd_wall");
}

// Slots are sold strictly in order, whichever locked slot is clicked.
TEST_F(DeckPanelTest, ALockedBuildingSlotOffersTheNextSlotInOrder) {
    struct Case {
        int unlocked, clicked;
        const char* offer;
    };
    // With nothing bought, a click on index 11 (slot 12) still offers slot 10. With 10 bought,
    // index 10 (slot 11) offers 11, and with 11 bought, index 11 offers 12. The unlock value is
    // thus the number of the last slot bought, or 0 for none.
    for (const Case c : {Case{0, 11, "buy 10"}, Case{10, 10, "buy 11"}, Case{11, 11, "buy 12"}}) {
        SetDeckPlayer(std::string(kBuildings) + ",\"buildingSlotUnlock\":" + std::to_string(c.unlocked));
        popups.lines.clear();
        auto* panel = MakePanel<DeckBuildingPanel, IconBuildingComponent>(12, 0);
        panel->Initialize();
        panel->Refresh(true);
        auto* page = ShownPage(panel);
        page->Slots()[size_t(c.clicked)]->OnClickButton(false);
        ASSERT_EQ(popups.lines.size(), 1u) << c.unlocked;
        const int number = DeckBuildingPanel::NextSlotNumber();
        // The formula repeats the fixture's prices: 10 * 100 - 900 is 100, slot 11 gives 200 and
        // slot 12 gives 300.
        EXPECT_EQ(popups.lines[0], "buy " + Localization::Format("buy_building_slot_p1", {number}) + " " +
                                       std::to_string(number * 100 - 900) + " type 1");
        // Cuts the four characters of "buy " from the expected offer, leaving the slot number to
        // compare.
        EXPECT_EQ(std::to_string(number), std::string(c.offer).substr(4));
    }
    // All bought: no slot is locked and nothing is offered.
    SetDeckPlayer(std::string(kBuildings) + ",\"buildingSlotUnlock\":12");
    EXPECT_EQ(DeckBuildingPanel::NextSlotNumber(), 0);
}

// Runs three confirmations, for a purchase that succeeds, one without enough gold and one that
// comes too late, and checks the popup and the player data after each.
TEST_F(DeckPanelTest, TheSlotPurchaseAnswersEachCode) {
    SetDeckPlayer(kBuildings);
    auto* panel = MakePanel<DeckBuildingPanel, IconBuildingComponent>(12, 0);
    panel->Initialize();
    panel->Refresh(true);
    auto* page = ShownPage(panel);

    page->Slots()[9]->OnClickButton(false);
    // The fake popups only store the confirmation, so nothing is bought until the test calls it.
    popups.pendingConfirm();
    EXPECT_EQ(Player().BuildingSlotUnlock(), 10);
    EXPECT_EQ(Player().Gold(), 50);
    EXPECT_EQ(popups.lines.back(), "refresh pages");
    EXPECT_EQ(Sounds().back(), "ui/sfx_reward");
    // The fake merely records the request to refresh the pages, so the panel is refreshed by hand
    // before the lock is read.
    panel->Refresh(true);
    EXPECT_FALSE(page->Slots()[9]->IsLocked());

    // Too little gold for slot 11: nothing changes.
    page->Slots()[10]->OnClickButton(false);
    popups.pendingConfirm();
    EXPECT_EQ(popups.lines.back(), "common ui/sfx_warning exchange " + Localization::Get("not_enough_gold"));
    EXPECT_EQ(Player().BuildingSlotUnlock(), 10);
    EXPECT_EQ(Player().Gold(), 50);

    // A confirmation that comes after the slot was bought elsewhere is refused with its code.
    page->Slots()[10]->OnClickButton(false);
    // A copy keeps the confirmation for slot 11 while the player is replaced by one who already
    // has it. That player's 150 gold wouldn't cover the price of 200 either, yet the answer is
    // code 90, so the check for the slot comes before the one for gold.
    std::function<void()> late = popups.pendingConfirm;
    SetDeckPlayer(std::string(kBuildings) + ",\"buildingSlotUnlock\":11");
    late();
    EXPECT_EQ(popups.lines.back(), "common ui/sfx_error exchange " + Localization::Format("error_alert_p1", {90}));
    EXPECT_EQ(Player().BuildingSlotUnlock(), 11);
}

// Module slots belong to a building and not to a deck, so the panel needs a BuildingInfo and the
// results are read from the building's record.
TEST_F(DeckPanelTest, ModuleSlotsMountInTheHeldBuildingAndNeverCountAsInTheDeck) {
    SetDeckPlayer(R"("buildingInfos":[{"id":"bd_tower","ul":true},{"id":"bd_wall","ul":true}],
                     "moduleInfos":[{"gd":"m1","id":"md_cheap"},{"gd":"m2","id":"md_g2"}])");
    auto* panel = MakePanel<DeckModulePanel, IconModuleComponent>(2, 2);
    // Set before Initialize and Refresh, so the pages are filled for the tower from the start.
    panel->BuildingInfo = Player().GetBuildingInfo("bd_tower");
    panel->Initialize();
    panel->Refresh(true);
    auto* page = ShownPage(panel);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ModuleDeckPanel(), panel);
    panel->OnClickIcon(panel->GetIcon("m1"), false);
    panel->OnOrganizeSlot(page, page->Slots()[0].Get());
    // The m1 on the left is the building's first slot field, and the "m1" on the right is the
    // module's gd. Slot index 0 writes field m1 and index 1 writes field m2.
    EXPECT_EQ(Player().GetBuildingInfo("bd_tower").m1, "m1");
    EXPECT_EQ(page->Slots()[0]->DataId(), "m1");
    EXPECT_FALSE(page->IsInDeck("m1"));

    // Into the wall's slot: it leaves the tower.
    panel->BuildingInfo = Player().GetBuildingInfo("bd_wall");
    // Only BuildingInfo was changed, with no refresh or new selection: the placement reads the
    // building at that moment and still uses the selected module.
    panel->OnOrganizeSlot(page, page->Slots()[1].Get());
    EXPECT_EQ(Player().GetBuildingInfo("bd_wall").m2, "m1");
    EXPECT_EQ(Player().GetBuildingInfo("bd_tower").m1, "");
    // UnsetSlot is given the module's record and no slot index; the wall's second slot must be
    // empty afterwards.
    EXPECT_EQ(page->UnsetSlot(*panel->GetIcon("m1")->Data()), ResultCode::Success);
    EXPECT_EQ(Player().GetBuildingInfo("bd_wall").m2, "");
}

}  // namespace
