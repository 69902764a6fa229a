/*
 * Checks the recipe button, the recipe list and the exchange offer on object trees described in
 * JSON and built with BuildNode. The fixture gives the player one unlocked tower with a fitted
 * module, and the recipe tests measure locks, modules and default providers against that record.
 * Strings such as "Toggle" or "List" in a component's fields name child nodes, so a renamed node
 * must be renamed in the fields too.
 */
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "lobby/icons/IconBuildingComponent.h"
#include "lobby/panels/ExchangeComponent.h"
#include "lobby/panels/FusionRecipePanel.h"
#include "masterdata/MasterData.h"
#include "platform/layout/ObjectLayout.h"
#include "playerdata/UserData.h"
#include "shell/widgets/ElementComponent.h"
#include "shell/widgets/FusionRecipeButton.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using J = nlohmann::ordered_json;

// Puts a RectTransform in front of the given components, so callers list only what is special
// about the node. Both lists are taken by value, which leaves shared ones like icon or element
// unchanged.
J Node(const char* name, J components, J children = J::array()) {
    components.insert(components.begin(), J{{"class", "RectTransform"}});
    return {{"name", name}, {"components", components}, {"children", children}};
}

J RecipeRow() {
    // J::array is spelled out so that a list with a single entry stays a list; bare braces could
    // be read as the object itself.
    const J icon = J::array({{{"class", "IconBuildingComponent"}, {"openInfoOnClick", false}}});
    return Node("Recipe",
                J::array({{{"class", "FusionRecipeComponent"}, {"building1", "A"}, {"building2", "B"},
                           {"fusionBuilding", "F"}}}),
                J::array({Node("A", icon), Node("B", icon), Node("F", icon)}));
}

}  // namespace

class FusionRecipeTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        std::string error;
        auto record = UserData::FromJsonText(
            R"({"level": 1, "buildingInfos": [{"id": "bd_tower", "ul": true, "m1": "g1"}],
                "moduleInfos": [{"gd": "g1", "id": "md_full", "bd": "bd_tower"}]})",
            &error);
        // On a parse failure this stops the setup with the parser's message, before a null record
        // could be installed.
        ASSERT_TRUE(record) << error;
        UserData::SetData(std::move(record));
    }
    void TearDown() override {
        // The record is held statically, so it is dropped here and the next test starts without
        // this player.
        UserData::SetData(nullptr);
        PanelTest::TearDown();
    }
    FusionRecipePanel* MakePanel() {
        // The row lies in the template as a description, not as a finished child: List starts
        // empty and gets its rows when the panel is set.
        J node = Node("Recipes",
                      J::array({{{"class", "FusionRecipePanel"}, {"toggleEmpty", "Empty"}, {"toggleAllListButton", "All"},
                                 {"template", {{"parent", "List"}, {"object", RecipeRow()}}}}}),
                      J::array({Node("Empty", J::array({{{"class", "ToggleUIComponent"}}})),
                                Node("All", J::array({{{"class", "ToggleUIComponent"}}})), Node("List", J::array())}));
        return BuildNode(node)->GetComponent<FusionRecipePanel>();
    }
    static std::vector<std::vector<std::string>> Rows(FusionRecipePanel& panel) {
        std::vector<std::vector<std::string>> rows;
        for (const auto& item : panel.Components()->List()) {
            FusionRecipeComponent* row = item.Get();
            // Entries that are null or switched off are passed over, so the result holds only the
            // rows on display, in list order, each as first source, second source, result.
            if (row == nullptr || !row->GetGameObject().ActiveSelf()) continue;
            rows.push_back({row->building1->Data()->id, row->building2->Data()->id, row->fusionBuilding->Data()->id});
        }
        return rows;
    }
};

// The count of recipes a building is a source of, deleted fusions left out; none turns the toggle off.
TEST_F(FusionRecipeTest, ButtonCountsRecipes) {
    J node = Node("Button", J::array({{{"class", "FusionRecipeButton"}, {"toggle", "Toggle"}, {"textCount", "Count"}}}),
                  J::array({Node("Toggle", J::array({{{"class", "ToggleUIComponent"}}})),
                            Node("Count", J::array({{{"class", "Text"}}}))}));
    auto* button = BuildNode(node)->GetComponent<FusionRecipeButton>();
    button->Set("bd_tower");
    EXPECT_TRUE(button->toggle->IsOn());
    EXPECT_EQ(button->textCount->GetText(), "2");
    EXPECT_EQ(button->IdTag(), "bd_tower");
    // bd_fusion is the result of a recipe but the source of none, so its count is zero.
    button->Set("bd_fusion");
    EXPECT_FALSE(button->toggle->IsOn());
    EXPECT_EQ(FusionRecipeButton::CountRecipes("bd_wall"), 2);
}

// All recipes in file order; for one building that building always first; the sources' records come from
// the player, and a source the player cannot build locks the result.
TEST_F(FusionRecipeTest, PanelListsRecipes) {
    FusionRecipePanel* panel = MakePanel();
    panel->Set(nullptr);
    // A null provider falls back to the current player's data.
    EXPECT_EQ(panel->statusProvider, UserData::Data());
    using Rows_ = std::vector<std::vector<std::string>>;
    EXPECT_EQ(Rows(*panel), (Rows_{{"bd_tower", "bd_wall", "bd_fusion"}, {"bd_wall", "bd_tower", "bd_fusion2"}}));
    EXPECT_FALSE(panel->toggleEmpty->IsOn());
    EXPECT_FALSE(panel->toggleAllListButton->IsOn());

    panel->Set(nullptr, "bd_tower");
    // The second recipe is stored as wall, tower. Asked for the tower, the panel swaps the two
    // sources for display, while the order of the recipes stays the same.
    EXPECT_EQ(Rows(*panel), (Rows_{{"bd_tower", "bd_wall", "bd_fusion"}, {"bd_tower", "bd_wall", "bd_fusion2"}}));
    EXPECT_TRUE(panel->toggleAllListButton->IsOn());
    FusionRecipeComponent* first = panel->Components()->List()[0].Get();
    EXPECT_TRUE(first->building1->Data()->ul) << "the player's own record";
    // The tower's m1 holds the guid "g1", which moduleInfos resolves to md_full.
    EXPECT_EQ(first->building1->Module1, "md_full");
    // The player has no record of the fusion building. Its module is the one fitted to the tower,
    // the only source with a module here.
    EXPECT_EQ(first->fusionBuilding->Module1, "md_full");
    EXPECT_EQ(first->fusionBuilding->Data()->m1, "g1");
    EXPECT_FALSE(first->building1->IsLocked());
    EXPECT_TRUE(first->building2->IsLocked()) << "the wall needs level 5";
    // One locked source is enough: the tower is available, the wall is not at player level 1, and
    // so the result is locked.
    EXPECT_TRUE(first->fusionBuilding->IsLocked());

    panel->Set(nullptr, "bd_fusion");
    EXPECT_TRUE(Rows(*panel).empty());
    EXPECT_TRUE(panel->toggleEmpty->IsOn());

    const IGameStatusProvider* opened = nullptr;
    // The opener is static and writes to a local variable by reference, hence the reset right
    // after the click.
    FusionRecipePanel::SetFullListOpener([&](const IGameStatusProvider* p) { opened = p; });
    panel->OnClickAllList();
    FusionRecipePanel::SetFullListOpener(nullptr);
    EXPECT_EQ(opened, UserData::Data());
}

// An offer times the multiplier, the last one without its separator, the button raising the offer.
TEST_F(FusionRecipeTest, ExchangeOffer) {
    const J element = J::array({{{"class", "ElementComponent"}, {"countText", "Count"}}});
    // Text and LocalizationText share one node, and the checks read the finished string through
    // the latter's Text().
    const J count = J::array({{{"class", "Text"}}, {{"class", "LocalizationText"}}});
    J node = Node("Offer",
                  J::array({{{"class", "ExchangeComponent"}, {"left", "Left"}, {"right", "Right"}, {"line", "Line"},
                             {"button", "Button"}}}),
                  J::array({Node("Left", element, J::array({Node("Count", count)})),
                            Node("Right", element, J::array({Node("Count", count)})), Node("Line", J::array()),
                            Node("Button", J::array({{{"class", "Image"}}, {{"class", "Button"}}}))}));
    auto* offer = BuildNode(node)->GetComponent<ExchangeComponent>();
    const auto& offers = *MasterData::ExchangeList();
    // The second argument marks the last offer and decides whether the separator line is shown.
    offer->Set(offers[0], false);
    EXPECT_TRUE(offer->line->ActiveSelf());
    offer->Refresh(10);
    // With a multiplier of 10, the offer of 100 gold for 1 reads "1,000" and "10"; the thousands
    // separator is part of the expected text.
    EXPECT_EQ(offer->left->countText->Text()->GetText(), "1,000");
    EXPECT_EQ(offer->left->Info().type, MasterElementType::Gold);
    EXPECT_EQ(offer->right->countText->Text()->GetText(), "10");
    offer->Set(offers[1], true);
    EXPECT_FALSE(offer->line->ActiveSelf());
    int raised = 0;
    // Adds 1 only if the event carries this very component, so a final count of 1 confirms both
    // the sender and that it was raised once.
    auto sub = offer->OnExchange().Subscribe([&](ExchangeComponent* o) { raised += o == offer; });
    offer->OnClickExchange();
    EXPECT_EQ(raised, 1);
}
