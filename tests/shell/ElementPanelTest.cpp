/*
 * Builds a reward row from a JSON layout and checks which of its element widgets are visible after
 * each change of the list. The fixture loads master data for the suite, registers the shell's
 * classes and supplies sprites from a fixed set before a test builds its panel. The main test runs
 * one panel through lists of five, three, one and none, comparing widget addresses to tell reuse
 * from creation. The second test builds the same layout with the element node taken out.
 */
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
#include "shell/text/LocalizationText.h"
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
        // The layout names its component classes by string, so they have to be registered before
        // Build runs.
        ShellClasses::Register();
        GlobalResourceManager::ResetForTests();
        GlobalResourceManager::SetSpriteSource([](const std::string& path) -> platform::SpritePtr {
            // Only these two paths give a sprite; any other path gives null, so a new picture
            // needs its path added here.
            static const std::set<std::string> present = {"Sprite/Icon/icon_gold",
                                                          "Sprite/Icon/icon_hyper_cell"};
            return present.contains(path) ? platform::MakeSprite(path) : nullptr;
        });
    }
    void TearDown() override {
        GlobalResourceManager::ResetForTests();
        EngineTest::TearDown();
    }
    // Parses the layout, builds it without a parent and returns the root's panel. The result is
    // null when the layout yields no root or the root has no ElementPanel, so callers assert on it
    // before use.
    ElementPanel* Build(bool withElement = true) {
        auto node = platform::ObjectLayout::Json::parse(R"({"name": "Rewards", "components": [
            {"class": "RectTransform"}, {"class": "HorizontalLayoutGroup"},
            {"class": "ElementPanel", "element": {"name": "Element", "components": [
                {"class": "RectTransform"}, {"class": "ElementComponent", "images": ["Icon", "Building"],
                 "imageCurrency": "Icon", "imageBuilding": "Building", "countText": "Amount"}],
              "children": [{"name": "Icon", "components": [{"class": "RectTransform"}, {"class": "Image"}]},
                           {"name": "Building", "components": [{"class": "RectTransform"}, {"class": "Image"}]},
                           {"name": "Amount", "components": [{"class": "RectTransform"}, {"class": "Text"},
                                                             {"class": "LocalizationText"}]}]}}]})");
        // Index 2 is the ElementPanel entry in the components array; moving the components around
        // in the JSON would erase from the wrong one.
        if (!withElement) node["components"][2].erase("element");
        platform::GameObject* root = platform::ObjectLayout::Build(node, nullptr);
        return root != nullptr ? root->GetComponent<ElementPanel>() : nullptr;
    }
    // Collects the widgets in the order ForEach visits them. The addresses identify the widgets,
    // so two results can be compared to see whether the same ones are in use.
    static std::vector<ElementComponent*> Shown(const ElementPanel& panel) {
        std::vector<ElementComponent*> shown;
        panel.ForEach([&shown](ElementComponent& element) { shown.push_back(&element); });
        return shown;
    }
};

// Each element shows its picture in its own slot and its amount; a shorter list reuses the first
// widgets and hides the rest, and no list hides them all. The one hidden copy made at first stays.
TEST_F(ElementPanelTest, ARowShowsItsElementsAndReusesThemOnTheNextSet) {
    ElementPanel* panel = Build();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsInitialized());
    // Building alone already leaves one inactive child, before any Set.
    EXPECT_EQ(panel->GetTransform().ChildCount(), 1);
    EXPECT_FALSE(panel->GetTransform().GetChild(0)->GetGameObject().ActiveSelf());
    const std::vector<ElementInfo> five = {{MasterElementType::Gold, std::nullopt, 1200},
                                           {MasterElementType::Building, std::string("bd_basic_cannon"), 1},
                                           {MasterElementType::HyperCell, std::nullopt, 5},
                                           {MasterElementType::Gold, std::nullopt, 1},
                                           {MasterElementType::Gold, std::nullopt, 2}};
    panel->Set(five);
    ASSERT_EQ(panel->Count(), 5);
    const std::vector<ElementComponent*> first = Shown(*panel);
    ASSERT_EQ(first.size(), 5u);
    struct Row {
        bool currency;
        std::string text;
    };
    // Only the first three elements are checked in detail. The amount 1200 gains a thousands
    // separator, while the building hides its amount and leaves the text empty although its count
    // is 1.
    const Row rows[] = {{true, "1,200"}, {false, ""}, {true, "5"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(first[i]->imageCurrency->GetGameObject().ActiveSelf(), rows[i].currency) << i;
        EXPECT_EQ(first[i]->imageBuilding->GetGameObject().ActiveSelf(), !rows[i].currency) << i;
        EXPECT_EQ(first[i]->countText->GetGameObject().ActiveSelf(), rows[i].currency) << i;
        EXPECT_EQ(first[i]->countText->Text()->GetText(), rows[i].text) << i;
        EXPECT_TRUE(first[i]->GetGameObject().ActiveSelf()) << i;
    }
    EXPECT_EQ(first[1]->Info().id, std::optional<std::string>("bd_basic_cannon"));

    panel->Set(std::vector<ElementInfo>(five.begin(), five.begin() + 3));
    EXPECT_EQ(panel->Count(), 3);
    EXPECT_EQ(Shown(*panel), std::vector<ElementComponent*>(first.begin(), first.begin() + 3));
    // The last two widgets are hidden, not destroyed, so their pointers from the first Set can
    // still be read here.
    EXPECT_FALSE(first[3]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(first[4]->GetGameObject().ActiveSelf());

    panel->Set(ElementInfo(MasterElementType::HyperCell, 7));
    EXPECT_EQ(Shown(*panel), std::vector<ElementComponent*>{first[0]});
    EXPECT_EQ(first[0]->countText->Text()->GetText(), "7");
    // The child made at build time is one of the five: 1 at first plus 4 more for the list of
    // five. Shrinking to three and then to one neither added nor removed a child.
    EXPECT_EQ(panel->GetTransform().ChildCount(), 5);

    // The cast selects the overload that takes a pointer to a list, where null stands for no list.
    panel->Set(static_cast<const std::vector<ElementInfo>*>(nullptr));
    EXPECT_EQ(panel->Count(), 0);
    for (ElementComponent* element : first) EXPECT_FALSE(element->GetGameObject().ActiveSelf());
}

// A panel authored without its element node shows nothing and makes nothing.
TEST_F(ElementPanelTest, WithoutAnElementNodeNothingIsShown) {
    ElementPanel* panel = Build(false);
    ASSERT_NE(panel, nullptr);
    // One element is asked for, yet the count stays 0 because there is no element node to make a
    // widget from.
    panel->Set(ElementInfo(MasterElementType::Gold, 10));
    EXPECT_EQ(panel->Count(), 0);
    EXPECT_TRUE(Shown(*panel).empty());
    EXPECT_EQ(panel->GetTransform().ChildCount(), 0);
}

}  // namespace
