/*
 * Tests the deck chooser and the preview pages against a player record the tests fill in first.
 * MakeChooser builds the chooser from bare objects: four tabs, four set panels and their labels,
 * matched by index in the order buildings, skills, items, techs. Most tests set up the record,
 * call Initialize, then act on a tab or a swipe and read both the labels and the record. The order
 * matters, because the names, the locks and the deck index checked afterwards come from what the
 * record held at Initialize.
 */
#include "DeckFixture.h"

#include "lobby/decks/DeckSelectPanel.h"
#include "shell/text/Localization.h"

namespace {

class DeckSelectPanelTest : public DeckTest {
protected:
    // Builds one set with its swipe on the same object. Decks count from zero, so the last index
    // the swipe may reach is DECK_COUNT - 1. The set gets a single number label here, which is why
    // the tests read textDeckNumbers[0].
    template <class Set> Set* MakeSet(const char* name) {
        platform::GameObject* object = platform::GameObject::Create(name, &canvas->GetTransform());
        platform::RectTransform::Of(*object);
        Set* set = object->AddComponent<Set>();
        auto* swipe = object->AddComponent<SwipePanel>();
        swipe->isLoop = true;
        swipe->spacing = 100.0f;
        swipe->indexRange = {0, UserData::DECK_COUNT - 1};
        set->swipePanel = swipe;
        set->textDeckNumbers.emplace_back(Part<platform::Text>(*object, "Number"));
        return set;
    }
    DeckSelectPanel* MakeChooser() {
        platform::GameObject* object = platform::GameObject::Create("Chooser", &canvas->GetTransform());
        auto* chooser = object->AddComponent<DeckSelectPanel>();
        chooser->toggleSkillTabVisible = Toggle(*object, "SkillVisible");
        chooser->toggleItemTabVisible = Toggle(*object, "ItemVisible");
        chooser->toggleTechTabVisible = Toggle(*object, "TechVisible");
        chooser->panels = {MakeSet<DeckBuildingInfoSetPanel>("Buildings"), MakeSet<DeckSkillInfoSetPanel>("Skills"),
                           MakeSet<DeckItemInfoSetPanel>("Items"), MakeSet<DeckTechInfoSetPanel>("Techs")};
        // Index k ties a tab to its number label, its name label and panels[k]. A new kind of deck
        // has to be put at the same place in each of these lists.
        for (size_t k = 0; k < 4; ++k) {
            chooser->tabs[k] = Toggle(*object, "Tab");
            for (auto* texts : {&chooser->textDeckNumbers, &chooser->textDeckNames}) {
                platform::GameObject* label = platform::GameObject::Create("Label", &object->GetTransform());
                // The Text and the LocalizationText share one object, as Shown goes from the
                // second to the first through that object.
                label->AddComponent<platform::Text>();
                (*texts)[k] = label->AddComponent<LocalizationText>();
            }
        }
        return chooser;
    }
    // Reads the text that ends up on screen, not the key held by the label, so a localized name
    // and a name typed by the player are checked the same way.
    static std::string Shown(const platform::Ref<LocalizationText>& label) {
        return label->GetGameObject().GetComponent<platform::Text>()->GetText();
    }
};

TEST_F(DeckSelectPanelTest, TabNamesAreThePlayersOwnOrTheKindsKey) {
    ASSERT_EQ(Player().SetSkillDeckName(0, "   "), ResultCode::Success);
    ASSERT_EQ(Player().SetItemDeckName(0, "<b>Rush</b>"), ResultCode::Success);
    auto* chooser = MakeChooser();
    chooser->Initialize();
    EXPECT_EQ(Shown(chooser->textDeckNames[0]), Localization::Get("building"));
    EXPECT_EQ(Shown(chooser->textDeckNames[1]), Localization::Get("sky_support")) << "a name of spaces is no name";
    EXPECT_EQ(Shown(chooser->textDeckNames[2]), "<b>Rush</b>");
    // Rich text must be off for a player's own name, or the tags would be taken as formatting and
    // only "Rush" would show.
    EXPECT_FALSE(chooser->textDeckNames[2]->GetGameObject().GetComponent<platform::Text>()->IsRichText());
    EXPECT_EQ(Shown(chooser->textDeckNames[3]), Localization::Get("tech_tree"));
    EXPECT_EQ(Shown(chooser->textDeckNumbers[0]), "1");
    EXPECT_TRUE(chooser->tabs[0]->IsOn());
    EXPECT_TRUE(chooser->panels[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(chooser->panels[1]->GetGameObject().ActiveSelf());
}

TEST_F(DeckSelectPanelTest, LockedContentsHideTheirTabsAndTheOthersStillWork) {
    // 130 is 128 + 2, so two content bits are set and the one for techs is not.
    SetDeckPlayer("\"unlockedContents\": 130");  // skill and item, no lab
    ASSERT_EQ(Player().SetSkillDeckIndex(4), ResultCode::Success);
    auto* chooser = MakeChooser();
    chooser->Initialize();
    EXPECT_TRUE(chooser->toggleSkillTabVisible->IsOn());
    EXPECT_TRUE(chooser->toggleItemTabVisible->IsOn());
    EXPECT_FALSE(chooser->toggleTechTabVisible->IsOn());
    chooser->OnClickSkillDeck();
    EXPECT_TRUE(chooser->tabs[1]->IsOn());
    EXPECT_FALSE(chooser->tabs[0]->IsOn());
    EXPECT_TRUE(chooser->panels[1]->GetGameObject().ActiveSelf());
    // The panel works with the zero-based index 4, while the label counts from one and shows "5".
    EXPECT_EQ(chooser->panels[1]->DeckIndexShown(), 4);
    EXPECT_EQ(Shown(chooser->textDeckNumbers[1]), "5");
}

TEST_F(DeckSelectPanelTest, ASwipeSavesTheDeckOnlyWithSaveOn) {
    ASSERT_EQ(Player().SetBuildingDeckName(0, "Main"), ResultCode::Success);
    auto* chooser = MakeChooser();
    chooser->Initialize();
    auto* buildings = chooser->panels[0].Get();
    // saveOn is still off, so the move changes what is shown and leaves the player's deck index at
    // 0.
    buildings->swipePanel->MoveTo(3, true);
    EXPECT_EQ(Player().BuildingDeckIndex(), 0);
    EXPECT_EQ(buildings->textDeckNumbers[0]->GetText(), "4");
    EXPECT_EQ(Shown(chooser->textDeckNumbers[0]), "4");
    EXPECT_EQ(Shown(chooser->textDeckNames[0]), "Main") << "the name stays the current deck's";

    buildings->saveOn = true;
    buildings->swipePanel->MoveTo(6, true);
    EXPECT_EQ(Player().BuildingDeckIndex(), 6);
}

TEST_F(DeckSelectPanelTest, PreviewsShowTheDecksSlotsAndTechCounts) {
    SetDeckPlayer(R"("buildingInfos":[{"id":"bd_wall","ul":true}])");
    ASSERT_EQ(Player().SetBuildingSlot(2, 1, "bd_wall"), ResultCode::Success);
    platform::GameObject* object = platform::GameObject::Create("Preview", &canvas->GetTransform());
    auto* page = object->AddComponent<DeckBuildingInfoPanel>();
    for (int i = 0; i < 12; ++i) page->components.emplace_back(MakeIcon<IconBuildingComponent>());
    // Selected beforehand, to prove that Refresh clears a selection left from an earlier deck.
    page->components[1]->SetSelected(true);
    page->Refresh(2);
    EXPECT_EQ(page->components[1]->DataId(), "bd_wall");
    EXPECT_FALSE(page->components[1]->IsSelected());
    EXPECT_EQ(page->components[0]->DataId(), "");

    // Builds nine decks as a JSON list, with a comma before each entry but the first. Only the
    // deck at index 1 has techs, and Refresh(1) below reads that one.
    std::string nine;
    for (int i = 0; i < 9; ++i) nine += std::string(i ? "," : "") + (i == 1 ? R"({"list":[{"id":"tc_power"},{"id":"tc_gone"},{"id":"tc_wall"},{"id":"tc_plain"}]})" : "{}");
    SetPlayer("{\"techDecks\":[" + nine + "]}");
    auto* techs = object->AddComponent<DeckTechInfoPanel>();
    techs->textAttack = Part<platform::Text>(*object, "Attack");
    techs->textDefense = Part<platform::Text>(*object, "Defense");
    techs->textBuild = Part<platform::Text>(*object, "Build");
    techs->textSupport = Part<platform::Text>(*object, "Support");
    techs->Refresh(1);
    // Two of the four listed ids add to a count, one for attack and one for build; the other two
    // leave the totals alone.
    EXPECT_EQ(techs->textAttack->GetText(), "1");
    EXPECT_EQ(techs->textDefense->GetText(), "0");
    EXPECT_EQ(techs->textBuild->GetText(), "1");
    EXPECT_EQ(techs->textSupport->GetText(), "0");
    techs->OnClickTech();
    // The click passes on the whole list in deck order, including the ids that were not counted
    // above.
    EXPECT_EQ(popups.lines.back(), "tech tc_power tc_gone tc_wall tc_plain");
}

}  // namespace
