#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "masterdata/MasterData.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/GlobalResourceManager.h"
#include "shell/ShellClasses.h"
#include "shell/text/Localization.h"
#include "shell/widgets/ElementComponent.h"
#include "shell/widgets/ElementPanel.h"
#include "support/EngineTest.h"

namespace {

// A reward row as the layouts author it, with the gold and hyper-cell pictures on hand.
class ElementPanelTest : public testsupport::EngineTest {
protected:
    static void SetUpTestSuite() { MasterData::LoadFile(MASTER_CONTENT_BUFFER); }
    static void TearDownTestSuite() { MasterData::ResetForTests(); }
    void SetUp() override {
        EngineTest::SetUp();
        ShellClasses::Register();
        GlobalResourceManager::ResetForTests();
        GlobalResourceManager::SetSpriteSource([](const std::string& path) -> platform::SpritePtr {
            static const std::set<std::string> present = {"Sprite/Icon/icon_gold", "Sprite/Icon/icon_hyper_cell"};
            return present.contains(path) ? platform::MakeSprite(path) : nullptr;
        });
    }
    void TearDown() override {
        GlobalResourceManager::ResetForTests();
        EngineTest::TearDown();
    }
    ElementPanel* Build(bool withElement = true) {
        auto node = platform::ObjectLayout::Json::parse(R"({"name": "Rewards", "components": [
            {"class": "RectTransform"}, {"class": "HorizontalLayoutGroup"},
            {"class": "ElementPanel", "element": {"name": "Element", "components": [
                {"class": "RectTransform"}, {"class": "ElementComponent", "icon": "Icon", "textAmount": "Amount"}],
              "children": [{"name": "Icon", "components": [{"class": "RectTransform"}, {"class": "Image"}]},
                           {"name": "Amount", "components": [{"class": "RectTransform"}, {"class": "Text"}]}]}}]})");
        if (!withElement) node["components"][2].erase("element");
        platform::GameObject* root = platform::ObjectLayout::Build(node, nullptr);
        return root != nullptr ? root->GetComponent<ElementPanel>() : nullptr;
    }
    static std::vector<ElementComponent*> Shown(const ElementPanel& panel) {
        std::vector<ElementComponent*> shown;
        panel.ForEach([&shown](ElementComponent& element) { shown.push_back(&element); });
        return shown;
    }
};

// Each element shows its picture and amount, or its name in front of the amount when it has no picture;
// a shorter list reuses the first components and switches the rest off.
TEST_F(ElementPanelTest, ARowShowsItsElementsAndReusesThemOnTheNextSet) {
    ElementPanel* panel = Build();
    ASSERT_NE(panel, nullptr);
    panel->Set({{MasterElementType::Gold, std::nullopt, 1200},
                {MasterElementType::Building, std::string("bd_basic_cannon"), 1},
                {MasterElementType::HyperCell, std::nullopt, 5}});
    ASSERT_EQ(panel->Count(), 3);
    const std::vector<ElementComponent*> first = Shown(*panel);
    ASSERT_EQ(first.size(), 3u);
    struct Row {
        bool picture;
        std::string text;
    };
    const Row rows[] = {{true, "x1,200"}, {false, Localization::GetName("bd_basic_cannon") + " x1"}, {true, "x5"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(first[i]->icon->GetGameObject().ActiveSelf(), rows[i].picture) << i;
        EXPECT_EQ(first[i]->icon->GetSprite() != nullptr, rows[i].picture) << i;
        EXPECT_EQ(first[i]->textAmount->GetText(), rows[i].text) << i;
        EXPECT_TRUE(first[i]->GetGameObject().ActiveSelf()) << i;
    }
    EXPECT_EQ(first[1]->Info().id, std::optional<std::string>("bd_basic_cannon"));

    panel->Set({{MasterElementType::HyperCell, std::nullopt, 7}});
    EXPECT_EQ(panel->Count(), 1);
    EXPECT_EQ(Shown(*panel), std::vector<ElementComponent*>{first[0]});
    EXPECT_EQ(first[0]->textAmount->GetText(), "x7");
    EXPECT_FALSE(first[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(first[2]->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->GetTransform().ChildCount(), 3);

    panel->Set({});
    EXPECT_EQ(panel->Count(), 0);
    EXPECT_FALSE(first[0]->GetGameObject().ActiveSelf());
}

// A panel authored without its element node shows nothing and makes nothing.
TEST_F(ElementPanelTest, WithoutAnElementNodeNothingIsShown) {
    ElementPanel* panel = Build(false);
    ASSERT_NE(panel, nullptr);
    panel->Set({{MasterElementType::Gold, std::nullopt, 10}});
    EXPECT_EQ(panel->Count(), 0);
    EXPECT_TRUE(Shown(*panel).empty());
    EXPECT_EQ(panel->GetTransform().ChildCount(), 0);
}

} // namespace
