// The chances a renovation shows, from a small table of categories and stats.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PanelFixture.h"
#include "lobby/widgets/LobbyWidgetClasses.h"
#include "lobby/widgets/RenovationPanel.h"
#include "masterdata/MasterData.h"
#include "masterdata/MasterFixture.h"
#include "platform/records/TextFormat.h"
#include "popups/RenovationInfoPopup.h"
#include "shell/ui/UiLayouts.h"

namespace {

using J = nlohmann::ordered_json;

// Buildings: Hp 2, Def 7, Shield 5, Att 1; modules: Hp 2, Def 6, Shield 1, Att 1. Two Hp stats weigh
// 3 and 1. The tower has no shield, the wall no attack.
const char* const kRenovationRows = R"(,
    RenovationCategory: [
        { Type: Hp, Building: true, BuildingWeight: 2, Module: true, ModuleWeight: 2 },
        { Type: Def, Building: true, BuildingWeight: 7, Module: true, ModuleWeight: 6 },
        { Type: Shield, Building: true, BuildingWeight: 5, Module: true, ModuleWeight: 1 },
        { Type: Att, Building: true, BuildingWeight: 1, Module: true, ModuleWeight: 1 }],
    RenovationStat: [
        { Type: Hp, Key: 1, BuildingValue: 10, BuildingWeight: 3, ModuleValue: 10, ModuleWeight: 3 },
        { Type: Hp, Key: 2, BuildingValue: 20, BuildingWeight: 1, ModuleValue: 20, ModuleWeight: 1 },
        { Type: Def, Key: 1, BuildingValue: 5, BuildingWeight: 1, ModuleValue: 5, ModuleWeight: 1 },
        { Type: Shield, Key: 1, BuildingValue: 5, BuildingWeight: 1, ModuleValue: 5, ModuleWeight: 1 },
        { Type: Att, Key: 1, BuildingValue: 5, BuildingWeight: 1, ModuleValue: 5, ModuleWeight: 1 }]
})";

// Adds the renovation tables and the popup's classes to the panel fixture, with two helpers that
// read the chances without building a popup.
class RenovationInfoPopupTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        std::string master = kPanelMaster;
        // Cuts off the root object's closing brace and whatever follows it. kRenovationRows starts
        // with a comma and brings its own closing brace, so the joined text is again a single
        // object.
        master.erase(master.rfind('}'));
        // The base SetUp has already loaded kPanelMaster, so its rows are cleared before the
        // extended text, which contains them again, is loaded.
        MasterData::ResetForTests();
        MasterFixture::Load(master + kRenovationRows);
        LobbyWidgetClasses::Register();
        UiLayouts::RegisterElement<RenovationInfoPopup>();
    }
    // Hides the inherited Shown that takes a row reference, so inside this fixture the name means
    // the formatted chances. Type 1, key 1 and chance 0.15 become "11 15.000%".
    static std::vector<std::string> Shown(MasterElementType type, const std::string& id) {
        std::vector<std::string> rows;
        for (const auto& row : RenovationInfoPopup::Chances(type, id)) {
            rows.push_back(platform::Format("{0}{1} {2:F3}%", static_cast<int>(row.stat.Type()), row.stat.Key(),
                                            row.chance * 100.0));
        }
        return rows;
    }
    // Adds the unrounded chances, because the printed ones need not reach 100: the wall's four
    // rows add up to 99.999.
    static double Sum(MasterElementType type, const std::string& id) {
        double sum = 0;
        for (const auto& row : RenovationInfoPopup::Chances(type, id)) sum += row.chance;
        return sum;
    }
};

// Kinds: Hp 1, Def 3, Shield 4, Att 6; each row "<kind><key> <chance>".
TEST_F(RenovationInfoPopupTest, EachElementListsTheStatsItCanRollWithChancesThatAddUpToAll) {
    struct Case {
        const char* name;
        MasterElementType type;
        const char* id;
        std::vector<std::string> rows;
    };
    // A category's share is its weight over the total of the categories the element can use, then
    // split by stat weight. The tower leaves out Shield, so the total is 2 + 7 + 1 = 10 and Hp
    // gets 0.2, split 3 to 1 into 15% and 5%. The wall leaves out Att: the total is 14, and its
    // first Hp row is 2/14 times 3/4, or 10.714%.
    const Case cases[] = {
        {"a tower without shield: share 0.2 over weights 3 and 1", MasterElementType::Building, "bd_tower",
         {"11 15.000%", "12 5.000%", "31 70.000%", "61 10.000%"}},
        {"a wall without attack", MasterElementType::Building, "bd_wall",
         {"11 10.714%", "12 3.571%", "31 50.000%", "41 35.714%"}},
        {"a module excludes nothing", MasterElementType::Module, "md_full",
         {"11 15.000%", "12 5.000%", "31 60.000%", "41 10.000%", "61 10.000%"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Shown(c.type, c.id), c.rows);
        EXPECT_NEAR(Sum(c.type, c.id), 1.0, 1e-6);
    }
}

// A second element reuses the rows made for the first and hides those it does not need.
TEST_F(RenovationInfoPopupTest, ASecondElementReusesTheRowsAndHidesTheRest) {
    J node = J::parse(R"({"name": "Popup",
        "components": [{"class": "RectTransform"}, {"class": "RenovationInfoPopup",
            "template": {"parent": "List", "object": {"name": "Row",
                "components": [{"class": "RectTransform"},
                               {"class": "RenovationInfoComponent", "status": "Status", "textChance": "Chance"}],
                "children": [{"name": "Chance", "components": [{"class": "RectTransform"}, {"class": "Text"}]}]}}}],
        "children": [{"name": "List", "components": [{"class": "RectTransform"}]}]})");
    // Index 1 is the popup component, after the RectTransform. Reordering the components would not
    // fail here, because operator[] creates missing keys and push_back turns a null into an array,
    // so the row would silently land in the wrong place.
    node["components"][1]["template"]["object"]["children"].push_back(RowNode("Status"));
    auto* popup = BuildNode(node)->GetComponent<RenovationInfoPopup>();
    ASSERT_NE(popup, nullptr);
    popup->Set(MasterElementType::Module, "md_full");
    // An assertion that stops the test, since the lines below index into the list up to position
    // 4.
    ASSERT_EQ(popup->Components().size(), 5u);
    RenovationInfoComponent* first = popup->Components()[0];
    EXPECT_EQ(first->textChance->GetText(), "15.000%");
    popup->Set(MasterElementType::Building, "bd_tower");
    // The count includes hidden rows: the tower needs four, yet the fifth made for the module
    // stays in the list.
    ASSERT_EQ(popup->Components().size(), 5u);
    // Comparing addresses shows that the row object itself was kept; equal texts would not prove
    // that.
    EXPECT_EQ(popup->Components()[0], first);
    const auto active = std::count_if(popup->Components().begin(), popup->Components().end(),
                                      [](RenovationInfoComponent* r) { return r->GetGameObject().ActiveSelf(); });
    EXPECT_EQ(active, 4);
    EXPECT_FALSE(popup->Components()[4]->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup->Components()[3]->textChance->GetText(), "10.000%");
}

}  // namespace
