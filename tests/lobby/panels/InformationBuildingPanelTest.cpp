#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "lobby/panels/InformationBuildingPanel.h"
#include "platform/layout/ObjectLayout.h"
#include "playerdata/UserData.h"
#include "shell/widgets/FusionRecipeButton.h"
#include "shell/widgets/SwipePanel.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using J = nlohmann::ordered_json;

J Node(const std::string& name, J components, J children = J::array()) {
    components.insert(components.begin(), J{{"class", "RectTransform"}});
    return {{"name", name}, {"components", components}, {"children", children}};
}

const J kToggle = J::array({{{"class", "ToggleUIComponent"}}});

}  // namespace

// The building panel as a hangar lays it out: three level pages in a swipe row, dots, frames for levels
// 1 to 3 and 9, the recipe button and the options with two target modes.
class BuildingPanelTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        SetPlayer(R"({"level": 1, "unlockedContents": 4096,
            "buildingInfos": [{"id": "bd_tower", "ul": true, "eh": 1, "m1": "g1", "m2": "g2", "tm": 2},
                              {"id": "bd_wall", "ul": true}],
            "moduleInfos": [{"gd": "g1", "id": "md_full", "bd": "bd_tower"}, {"gd": "g3", "id": "md_full"}]})");
    }
    void TearDown() override {
        UserData::SetData(nullptr);
        PanelTest::TearDown();
    }
    void SetPlayer(const char* json) {
        std::string error;
        auto record = UserData::FromJsonText(json, &error);
        ASSERT_TRUE(record) << error;
        UserData::SetData(std::move(record));
    }
    InformationBuildingPanel* Make(bool fixed = false) {
        J pages = J::array();
        J pagePaths = J::array();
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Page" + std::to_string(i);
            J status = StatusPanelNode("Status");
            pages.push_back(Node(name,
                                 J::array({{{"class", "InformationBuildingLevelPanel"}, {"statusPanel", "Status"}},
                                           {{"class", "InformationBuildingSwipeComponent"}}}),
                                 J::array({status})));
            pagePaths.push_back("Swipe/" + name);
        }
        J swipe = Node("Swipe",
                       J::array({{{"class", "SwipePanel"}, {"components", J::array({"Page0", "Page1", "Page2"})},
                                  {"spacing", 100}, {"indexRange", {{"min", 0}, {"max", 2}}}}}),
                       pages);
        auto modeButton = [&](int type, const char* name) {
            return Node(name, J::array({{{"class", "Image"}}, {{"class", "Button"}},
                                        {{"class", "TargetModeButton"}, {"type", type}, {"toggleSelected", "Sel"}}}),
                        J::array({Node("Sel", kToggle)}));
        };
        J options = Node("Options",
                         J::array({{{"class", "BuildingOptionPanel"}, {"toggleTargetMode", "Modes"},
                                    {"targetModeButtons", J::array({"Melee", "Range"})},
                                    {"toggleTargetRageMonsterFirst", "Rage"}, {"rageButton", "Rage"}}}),
                         J::array({Node("Modes", kToggle), modeButton(1, "Melee"), modeButton(2, "Range"),
                                   Node("Rage", J::array({{{"class", "Image"}}, {{"class", "Button"}},
                                                          {{"class", "ToggleUIComponent"}}}))}));
        J params = InformationPanelNode("InformationBuildingPanel")["components"][1];
        params["textLevel"] = "Level";
        params["swipePanel"] = "Swipe";
        params["informationPanels"] = pagePaths;
        params["toggleOption"] = "Option";
        params["toggleFusion"] = "Fusion";
        params["dotTemplate"] = {{"parent", "Dots"}, {"object", Node("Dot", kToggle)}};
        params["fusionRecipeButton"] = "Recipes";
        params["optionPanel"] = "Options";
        params["imageFrame"] = "Frame";
        params["isFixedLevel"] = fixed;
        params["frameLevelInfo"] = J::array({{{"level", 1}, {"sprite", "stat_att_physics"}},
                                             {{"level", 2}, {"sprite", "stat_att_energy"}},
                                             {{"level", 9}, {"sprite", "grade_4"}}});
        J node = InformationPanelNode("InformationBuildingPanel");
        node["components"][1] = params;
        const J label = J::array({{{"class", "Text"}}, {{"class", "LocalizationText"}}});
        for (J child : {Node("Level", label), swipe, Node("Option", kToggle), Node("Fusion", kToggle),
                        Node("Dots", J::array()), Node("Recipes", J::array({{{"class", "FusionRecipeButton"}}})),
                        options, Node("Frame", J::array({{{"class", "Image"}}}))}) {
            node["children"].push_back(child);
        }
        platform::GameObject* made = BuildNode(node);
        auto* panel = made->GetComponent<InformationBuildingPanel>();
        panel->Initialize(0);
        return panel;
    }
    static UserDataRecords::BuildingInfo Saved(const char* id) { return UserData::Data()->GetBuildingInfo(id); }
    static StatusEntityPanel& Page(InformationBuildingPanel& panel, int i) {
        return *panel.informationPanels[size_t(i)]->statusPanel.Get();
    }
};

// Upgrade 2 moves to the second page with its caption, dot and frame; each page shows its own level with the
// enhancement and the fitted module; the recipe button shows while fusion towers are unlocked.
TEST_F(BuildingPanelTest, LevelPagesDotsAndFrame) {
    InformationBuildingPanel* panel = Make();
    EXPECT_TRUE(panel->toggleEmpty->IsOn());
    ASSERT_EQ(panel->dots.size(), 3u);
    panel->Set(UserData::Data(), Saved("bd_tower"), 2, MasterDifficultyType::Normal);
    EXPECT_EQ(panel->Upgrade(), 2);
    EXPECT_EQ(panel->swipePanel->Index(), 1);
    EXPECT_EQ(panel->textLevel->Text()->GetText(), "2 Level");
    EXPECT_FALSE(panel->dots[0]->IsOn());
    EXPECT_TRUE(panel->dots[1]->IsOn());
    EXPECT_EQ(panel->imageFrame->GetSprite(), panel->frameLevelInfo[1].sprite);
    EXPECT_FALSE(panel->toggleEmpty->IsOn());
    EXPECT_FALSE(panel->toggleFusion->IsOn());
    EXPECT_TRUE(panel->fusionRecipeButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->fusionRecipeButton->Count(), 2);
    EXPECT_EQ(panel->textEnhance->Text()->GetText(), "+1");
    EXPECT_EQ(Value(Page(*panel, 0).hp), "220") << "level 1: 200 + the module's 10 and 5 %";
    EXPECT_EQ(Value(Page(*panel, 1).hp), "325");
    EXPECT_EQ(Value(Page(*panel, 2).hp), "430");

    panel->swipePanel->MoveTo(2, true);
    EXPECT_EQ(panel->Upgrade(), 3);
    EXPECT_TRUE(panel->dots[2]->IsOn());
    EXPECT_EQ(panel->imageFrame->GetSprite(), nullptr) << "no frame for level 3";
}

// A fusion shows one page, the fusion toggle, no recipe button and frame 9; the next normal building gets
// its three pages back.
TEST_F(BuildingPanelTest, FusionThenNormalBuilding) {
    InformationBuildingPanel* panel = Make();
    UserDataRecords::BuildingInfo fusion;
    fusion.id = "bd_fusion";
    panel->Set(UserData::Data(), fusion, 1, MasterDifficultyType::Normal);
    EXPECT_EQ(panel->swipePanel->IndexRange().max, 0);
    EXPECT_TRUE(panel->toggleFusion->IsOn());
    EXPECT_FALSE(panel->fusionRecipeButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->imageFrame->GetSprite(), panel->frameLevelInfo[2].sprite);

    panel->Set(UserData::Data(), Saved("bd_tower"), 3, MasterDifficultyType::Normal);
    EXPECT_EQ(panel->swipePanel->IndexRange().max, 2);
    EXPECT_EQ(panel->swipePanel->Index(), 2);
    EXPECT_EQ(panel->Upgrade(), 3);
}

// With fusion towers locked no building shows the recipe button; a fixed level takes no swipes, hides
// the dots and keeps its level.
TEST_F(BuildingPanelTest, LockedRecipesAndFixedLevel) {
    SetPlayer(R"({"level": 1, "buildingInfos": [{"id": "bd_tower", "ul": true}]})");
    InformationBuildingPanel* panel = Make(true);
    panel->Set(UserData::Data(), Saved("bd_tower"), 2, MasterDifficultyType::Normal);
    EXPECT_FALSE(panel->fusionRecipeButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->swipePanel->Enabled());
    EXPECT_EQ(panel->Upgrade(), 2);
    for (const auto& dot : panel->dots) EXPECT_FALSE(dot->GetGameObject().ActiveSelf());
}

// A slot-1 preview replaces that slot's module on every page, slot 0 keeps the fitted one; an empty guid
// cancels the preview. Without a provider no module bonus counts, the enhancement still does.
TEST_F(BuildingPanelTest, ModulePreviewAndNoProvider) {
    InformationBuildingPanel* panel = Make();
    panel->Set(UserData::Data(), Saved("bd_tower"), 1, MasterDifficultyType::Normal);
    panel->SetModulePreview(1, "g3");
    EXPECT_EQ(panel->GetModulePreview(1), std::optional<std::string>("g3"));
    EXPECT_EQ(panel->GetModulePreview(0), std::nullopt);
    EXPECT_EQ(Value(Page(*panel, 0).hp), "240") << "the fitted module of slot 0 and the preview of slot 1";
    EXPECT_EQ(Value(Page(*panel, 1).hp), "350");
    panel->informationPanels[0]->SetModulePreview(1, "");
    EXPECT_EQ(Value(Page(*panel, 0).hp), "220");
    EXPECT_EQ(Value(Page(*panel, 1).hp), "325");

    panel->Set(nullptr, Saved("bd_tower"), 1, MasterDifficultyType::Normal);
    EXPECT_EQ(Value(Page(*panel, 0).hp), "200");
}

// Target modes: the saved choice is selected; a building without target modes ignores the buttons while
// the rage-first toggle still works. A swipe item asked again for the same page does not redraw it.
TEST_F(BuildingPanelTest, OptionsAndSwipeItem) {
    InformationBuildingPanel* panel = Make();
    panel->Set(UserData::Data(), Saved("bd_tower"), 1, MasterDifficultyType::Normal);
    BuildingOptionPanel& options = *panel->optionPanel.Get();
    EXPECT_TRUE(options.toggleTargetMode->IsOn());
    EXPECT_FALSE(options.targetModeButtons[0]->IsSelected());
    EXPECT_TRUE(options.targetModeButtons[1]->IsSelected());
    options.OnChangeTargetMode(*options.targetModeButtons[0].Get());
    EXPECT_EQ(Saved("bd_tower").tm, 1);
    EXPECT_TRUE(options.targetModeButtons[0]->IsSelected());

    panel->Set(UserData::Data(), Saved("bd_wall"), 1, MasterDifficultyType::Normal);
    EXPECT_FALSE(options.toggleTargetMode->IsOn());
    options.OnChangeTargetMode(*options.targetModeButtons[1].Get());
    EXPECT_EQ(Saved("bd_wall").tm, 0);
    options.OnChangeRageMonsterFirst();
    EXPECT_TRUE(Saved("bd_wall").rf);
    EXPECT_TRUE(options.toggleTargetRageMonsterFirst->IsOn());

    auto* item = panel->informationPanels[0]->GetGameObject().GetComponent<InformationBuildingSwipeComponent>();
    const int upgrade = panel->informationPanels[0]->Upgrade();
    panel->informationPanels[0]->SetUpgrade(7);
    item->Refresh(item->currentIndex);
    EXPECT_EQ(panel->informationPanels[0]->Upgrade(), 7) << "same page, same building: not set again";
    item->Refresh(1);
    EXPECT_EQ(panel->informationPanels[0]->Upgrade(), 2);
    (void)upgrade;
}

// Showing the same building again at another level keeps each page at its own level: the swipe items
// that already show their pages do not set them again (they showed the new level on every page).
TEST_F(BuildingPanelTest, TheSameBuildingShownAgainKeepsEachPageAtItsLevel) {
    InformationBuildingPanel* panel = Make();
    panel->Set(UserData::Data(), Saved("bd_tower"), 2, MasterDifficultyType::Normal);
    panel->Set(UserData::Data(), Saved("bd_tower"), 3, MasterDifficultyType::Normal);
    EXPECT_EQ(panel->Upgrade(), 3);
    EXPECT_EQ(panel->textLevel->Text()->GetText(), "3 Level");
    EXPECT_EQ(Value(Page(*panel, 1).hp), "325") << "level 2, not the level given";
    EXPECT_EQ(Value(Page(*panel, 2).hp), "430");
    panel->swipePanel->MoveTo(0, true);
    EXPECT_EQ(panel->Upgrade(), 1);
    EXPECT_EQ(Value(Page(*panel, 0).hp), "220");
}

// A level page handed other levels by its swipe item and then its first again shows the skill and effect
// lines a fresh panel shows at that level, each line remembered rather than made anew.
TEST_F(BuildingPanelTest, APageHandedItsLevelAgainShowsTheSameLines) {
    auto lines = [](InformationBuildingPanel& panel) {
        StatusEntityPanel& rows = Page(panel, 0);
        std::vector<std::string> shown = SkillTexts(rows.Skills());
        for (const std::string& effect : EffectTexts(rows.Effects())) shown.push_back(effect);
        return shown;
    };
    auto itemOf = [](InformationBuildingPanel& panel) {
        return panel.informationPanels[0]->GetGameObject().GetComponent<InformationBuildingSwipeComponent>();
    };
    InformationBuildingPanel* swiped = Make();
    swiped->Set(UserData::Data(), Saved("bd_tower"), 1, MasterDifficultyType::Normal);
    for (int round = 0; round < 2; ++round) {
        for (int index : {1, 2, 0}) itemOf(*swiped)->Refresh(index);
    }
    for (int level = 1; level <= 3; ++level) {
        InformationBuildingPanel* fresh = Make();
        fresh->Set(UserData::Data(), Saved("bd_tower"), level, MasterDifficultyType::Normal);
        itemOf(*fresh)->Refresh(level - 1);
        itemOf(*swiped)->Refresh(level - 1);
        ASSERT_EQ(swiped->informationPanels[0]->Upgrade(), level);
        ASSERT_EQ(fresh->informationPanels[0]->Upgrade(), level);
        const std::vector<std::string> shown = lines(*fresh);
        EXPECT_EQ(lines(*swiped), shown) << "level " << level;
        if (level == 1) {
            EXPECT_GE(shown.size(), 2u) << "level 1 has two described skills";
        }
    }
}
