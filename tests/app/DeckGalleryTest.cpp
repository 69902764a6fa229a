// The development deck page from the bundled content, driven by synthetic input as a player would: a
// click selects a building, a right click opens the ring, a ring slot's organize button places it, a
// drag swipes the carousel across the wrap, and typing names the deck; the player's record holds it all.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GalleryPageTest.h"
#include "gallery/DeckGalleryPage.h"
#include "lobby/decks/DeckPanels.h"
#include "lobby/decks/DeckPopups.h"
#include "lobby/decks/DeckSelectPanel.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "playerdata/UserData.h"

namespace {

// The purchase offers a click made, without the popups that would show them.
class OfferRecorder final : public IDeckPopups {
public:
    std::vector<std::string> numbers;
    void OpenBuyMessage(const std::string& message, const ElementInfo&, std::function<void()>) override {
        numbers.push_back(message);
    }
    void OpenCommon(const std::string&, const std::string&, const std::string&) override {}
    void OpenTech(const std::vector<std::string>&) override {}
    void RefreshOpenPages() override {}
};

class DeckGalleryTest : public GalleryPageTest<DeckGalleryPage, GalleryContent::Page::Decks> {
protected:
    void SetUp() override {
        GalleryPageTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NE(Deck(), nullptr);
    }
    static DeckBuildingPanel* Deck() { return page()->buildingPanel.Get(); }
};

TEST_F(DeckGalleryTest, APlayerSelectsPlacesThroughTheRingSwipesAcrossTheWrapAndNamesADeck) {
    DeckBuildingPanel* deck = Deck();
    ASSERT_GT(deck->ListedCount(), 1u);
    UserData& user = *UserData::Data();
    ASSERT_EQ(user.BuildingDeckIndex(), 0);

    // A click on the second list icon selects it.
    DeckBuildingPanel::Icon* second = deck->Icons()[1].Get();
    Click(Centre(second->GetTransform()));
    ASSERT_EQ(deck->SelectedIcon(), second);
    const std::string chosen = second->DataId();
    EXPECT_EQ(page()->Heard().back(), "selected " + chosen);

    // A right click opens the ring at it.
    Click(Centre(second->GetTransform()), 1);
    auto* menu = deck->organizationPanel.Get();
    ASSERT_TRUE(menu->IsShown());
    EXPECT_EQ(page()->Heard().back(), "ring at " + chosen);
    for (int frame = 0; frame < 40; ++frame) Frame();

    // The organize button of the ring's eighth slot places it there.
    platform::Transform* organize = menu->slots[7]->GetTransform().Find("Organize/Button");
    ASSERT_NE(organize, nullptr);
    Click(Centre(*organize));
    EXPECT_EQ(user.GetBuildingSlotIndex(0, chosen), 7);
    EXPECT_EQ(page()->Heard().back(), "placed in slot 8 of building deck 1");
    for (int frame = 0; frame < 40; ++frame) Frame();
    EXPECT_FALSE(menu->IsShown());

    // A drag to the right swipes from the first deck back across the wrap to the ninth.
    const platform::Vector2 from = Centre(deck->swipePanel->GetTransform()) + platform::Vector2{0, -150};
    Frame([&] {
        platform::Input::SetMousePosition(from);
        platform::Input::SetMouseButton(0, true);
    });
    for (int step = 1; step <= 20; ++step) Frame([&] { platform::Input::SetMousePosition(from + platform::Vector2{50.0f * step, 0}); });
    Frame([] { platform::Input::SetMouseButton(0, false); });
    for (int frame = 0; frame < 90; ++frame) Frame();
    EXPECT_EQ(user.BuildingDeckIndex(), 8);
    EXPECT_EQ(page()->deckSelect->panels[0]->DeckIndexShown(), 8);

    // Typing into the name field names the ninth deck.
    Click(Centre(deck->inputName->GetTransform()));
    Frame([] { platform::Input::AddText("Wall line"); });
    Frame();
    EXPECT_EQ(user.GetBuildingDeckName(8), "Wall line");
    EXPECT_EQ(user.GetBuildingSlotIndex(0, chosen), 7);
}

TEST_F(DeckGalleryTest, ALockedSlotOffersItsPurchase) {
    DeckBuildingPanel* deck = Deck();
    DeckBuildingPanel::SlotPage* shown = nullptr;
    for (const auto& p : deck->DeckSlotPanels()) {
        if (p->CurrentIndex() == 0) shown = p.Get();
    }
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->Slots()[9]->IsLocked());
    EXPECT_TRUE(shown->Slots()[9]->IsInteractable());
    OfferRecorder offers;
    DeckPopups::Install(&offers);
    Click(Centre(shown->Slots()[9]->GetTransform()));
    DeckPopups::Install(nullptr);
    ASSERT_EQ(offers.numbers.size(), 1u);
    EXPECT_EQ(offers.numbers[0], Localization::Format("buy_building_slot_p1", {10}));
    EXPECT_EQ(UserData::Data()->BuildingSlotUnlock(), 0) << "nothing is bought before the confirmation";
}

// The kind tabs show one editor at a time, each made from its template with its kind's slot pages; the
// module editor holds the building selected in the building editor.
TEST_F(DeckGalleryTest, EachKindTabShowsItsEditorMadeFromItsTemplate) {
    DeckGalleryPage* gallery = page();
    ASSERT_TRUE(gallery->skillPanel && gallery->itemPanel && gallery->modulePanel);
    EXPECT_EQ(gallery->skillPanel->DeckSlotPanels().front()->Slots().size(), 3u);
    EXPECT_EQ(gallery->itemPanel->DeckSlotPanels().front()->Slots().size(), 3u);
    EXPECT_EQ(gallery->modulePanel->DeckSlotPanels().front()->Slots().size(), 2u);
    EXPECT_EQ(gallery->skillPanel->organizationPanel->slots.size(), 3u);
    const DeckBuildingPanel::Icon* selected = Deck()->SelectedIcon();
    ASSERT_NE(selected, nullptr);
    using Kind = DeckGalleryPage::Kind;
    const std::pair<Kind, std::string> cases[] = {
        {Kind::Skill, "skill deck 1"},
        {Kind::Item, "item deck 1"},
        {Kind::Module, "modules of " + selected->DataId()},
        {Kind::Building, "building deck 1"},
    };
    for (const auto& [kind, said] : cases) {
        SCOPED_TRACE(said);
        Click(Centre(gallery->kindTabs[kind]->GetTransform()));
        EXPECT_EQ(gallery->ShownKind(), kind);
        EXPECT_TRUE(gallery->Heard().back().starts_with(said)) << gallery->Heard().back();
        EXPECT_EQ(Deck()->GetGameObject().ActiveSelf(), kind == Kind::Building);
        EXPECT_EQ(gallery->skillPanel->GetGameObject().ActiveSelf(), kind == Kind::Skill);
        EXPECT_EQ(gallery->itemPanel->GetGameObject().ActiveSelf(), kind == Kind::Item);
        EXPECT_EQ(gallery->modulePanel->GetGameObject().ActiveSelf(), kind == Kind::Module);
    }
    EXPECT_EQ(gallery->modulePanel->BuildingInfo.id, selected->DataId());
}

}  // namespace
