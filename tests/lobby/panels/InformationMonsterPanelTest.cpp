/*
 * Covers the monster panel, which holds one page per difficulty in a swipe row, with a dot for
 * each page. Control runs both ways: Set with a difficulty moves the row to its page, and moving
 * the row changes the panel's difficulty. Each page has status rows of its own, and a swipe
 * component on it decides whether the page must be filled again.
 */
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "lobby/panels/InformationMonsterPanel.h"
#include "masterdata/MasterData.h"
#include "shell/widgets/SwipePanel.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "shell/widgets/Tooltip.h"

namespace {

using J = nlohmann::ordered_json;

// Same idea as a plain part, with children as well; the pages need them for their status panels.
J Node(const std::string& name, J components, J children = J::array()) {
    components.insert(components.begin(), J{{"class", "RectTransform"}});
    return {{"name", name}, {"components", components}, {"children", children}};
}

MasterMonster Monster(const char* id) { return MasterData::GetMonster(std::optional<std::string>(id)); }

}  // namespace

class MonsterPanelTest : public PanelTest {
protected:
    // Builds three pages, the type icon, the level text and an empty "Dots" parent. The dots
    // themselves come from the template, one per page. The start page is the caller's choice, so a
    // test can begin away from the page it expects.
    InformationMonsterPanel* Make(bool loop, int start) {
        J pages = J::array();
        J paths = J::array();
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Page" + std::to_string(i);
            pages.push_back(Node(name,
                                 J::array({{{"class", "InformationMonsterDifficultyPanel"}, {"statusPanel", "Status"}},
                                           {{"class", "InformationMonsterSwipeComponent"}}}),
                                 J::array({StatusPanelNode("Status")})));
            // The panel refers to a page from its own node, "Swipe/Page0", while the swipe row
            // below lists its direct children as "Page0". Renaming a page must keep both forms in
            // step.
            paths.push_back("Swipe/" + name);
        }
        J node = InformationPanelNode("InformationMonsterPanel");
        J& params = node["components"][1];
        params["swipePanel"] = "Swipe";
        params["informationPanels"] = paths;
        params["typeTooltip"] = "Type";
        // Tooltip and icon share one object, which therefore carries an Image and a Tooltip.
        params["iconType"] = "Type";
        params["textLevel"] = "Level";
        params["dotTemplate"] = {{"parent", "Dots"}, {"object", Node("Dot", J::array({{{"class", "ToggleUIComponent"}}}))}};
        for (J child : {Node("Swipe",
                             J::array({{{"class", "SwipePanel"}, {"components", J::array({"Page0", "Page1", "Page2"})},
                                        {"spacing", 100}, {"isLoop", loop}, {"indexRange", {{"min", 0}, {"max", 2}}}}}),
                             pages),
                        Node("Type", J::array({{{"class", "Image"}}, {{"class", "Tooltip"}}})),
                        Node("Level", J::array({{{"class", "Text"}}, {{"class", "LocalizationText"}}})),
                        Node("Dots", J::array())}) {
            node["children"].push_back(child);
        }
        auto* panel = BuildNode(node)->GetComponent<InformationMonsterPanel>();
        panel->Initialize(start);
        return panel;
    }
    static StatusEntityPanel& Rows(InformationMonsterPanel& panel, int page) {
        return *panel.informationPanels[size_t(page)]->statusPanel.Get();
    }
};

// Pages follow Easy, Normal, Hard as 0, 1, 2. None has no page of its own and falls back to 1
// instead of an index below the first page.
TEST_F(MonsterPanelTest, PageIndexOfDifficulty) {
    EXPECT_EQ(InformationMonsterPanel::GetPageIndex(MasterDifficultyType::None), 1);
    EXPECT_EQ(InformationMonsterPanel::GetPageIndex(MasterDifficultyType::Easy), 0);
    EXPECT_EQ(InformationMonsterPanel::GetPageIndex(MasterDifficultyType::Normal), 1);
    EXPECT_EQ(InformationMonsterPanel::GetPageIndex(MasterDifficultyType::Hard), 2);
}

// Hard moves to the third page with its dot and the Hard values; a swipe to the first page shows Easy.
TEST_F(MonsterPanelTest, PagesPerDifficulty) {
    InformationMonsterPanel* panel = Make(false, 1);
    panel->Set(nullptr, Monster("mo_walker"), 1, MasterDifficultyType::Hard);
    EXPECT_EQ(panel->swipePanel->Index(), 2);
    EXPECT_EQ(panel->Difficulty(), MasterDifficultyType::Hard);
    ASSERT_EQ(panel->dots.size(), 3u);
    EXPECT_TRUE(panel->dots[2]->IsOn());
    EXPECT_FALSE(panel->dots[1]->IsOn());
    // Pages keep separate values: page 2 shows the Hard figure 180 while page 1 still shows 100
    // for Normal.
    EXPECT_EQ(Value(Rows(*panel, 2).hp), "180");
    EXPECT_EQ(Value(Rows(*panel, 1).hp), "100");
    EXPECT_EQ(panel->textLevel->Text()->GetText(), "Level 1");
    EXPECT_EQ(panel->typeTooltip->AppliedText(), "Small unit");
    EXPECT_FALSE(panel->toggleEmpty->IsOn());

    // The opposite direction: nobody calls Set here, and the difficulty, the dot and the Easy
    // value 125 follow from the move alone.
    panel->swipePanel->MoveTo(0, true);
    EXPECT_EQ(panel->Difficulty(), MasterDifficultyType::Easy);
    EXPECT_TRUE(panel->dots[0]->IsOn());
    EXPECT_EQ(Value(Rows(*panel, 0).hp), "125");
}

// None shows the Normal page, also on a looping row that would wrap page -1 to Hard.
TEST_F(MonsterPanelTest, NoneShowsNormal) {
    // Starts on Easy, so ending on page 1 takes a real move and cannot be a leftover of the start.
    InformationMonsterPanel* panel = Make(true, 0);
    panel->Set(nullptr, Monster("mo_walker"), 1, MasterDifficultyType::None);
    EXPECT_EQ(panel->swipePanel->Index(), 1);
    EXPECT_EQ(panel->Difficulty(), MasterDifficultyType::Normal);
}

// The same monster on the same page is not set again; another monster is. An empty record clears.
TEST_F(MonsterPanelTest, SwipeItemAndEmptyRecord) {
    InformationMonsterPanel* panel = Make(false, 1);
    panel->Set(nullptr, Monster("mo_walker"), 1, MasterDifficultyType::Normal);
    auto* page = panel->informationPanels[1].Get();
    auto* item = page->GetGameObject().GetComponent<InformationMonsterSwipeComponent>();
    // The 5 is a marker: filling the page again would put back the panel's upgrade of 1, so its
    // survival shows that Refresh left the page alone.
    page->SetUpgrade(5);
    item->Refresh(1);
    EXPECT_EQ(page->Upgrade(), 5);
    // SetData stores the other monster without touching the upgrade, so the 1 read below can only
    // come from the refill that the changed id sets off.
    page->SetData(Monster("mo_bomber"));
    item->Refresh(1);
    EXPECT_EQ(page->Upgrade(), 1);
    EXPECT_EQ(item->dataId, "mo_bomber");

    // The page was filled before, so its rows have to be hidden again along with the empty state.
    panel->Set(nullptr, MasterMonster(), 1, MasterDifficultyType::Normal);
    EXPECT_TRUE(panel->toggleEmpty->IsOn());
    EXPECT_FALSE(Shown(Rows(*panel, 1).hp));
}
