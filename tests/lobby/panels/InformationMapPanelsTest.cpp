/*
 * Checks the panels for field objects, special products and stage properties against the test
 * master data. Each panel is built from a JSON node, initialized once and then filled through Set,
 * often several times, so a later fill must also undo what an earlier one showed. Clicks are tried
 * with and without a subscriber.
 */
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "lobby/panels/InformationMapPanels.h"
#include "masterdata/MasterData.h"
#include "masterdata/MasterFixture.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using J = nlohmann::ordered_json;

// The nested braces matter: the innermost pair is a key with its value, the next makes the object,
// and the outer one is the list of the array.
J Badge(const char* name) { return {{"name", name}, {"components", J::array({{{"class", "RectTransform"}}})}}; }

}  // namespace

class MapPanelTest : public PanelTest {
protected:
    // The badge parameters hold names of child objects, so the strings here and the children added
    // below must stay the same. They go into the second component entry, which ties this code to
    // the order used by InformationPanelNode.
    InformationFieldObjectPanel* MakeFieldObject() {
        J node = InformationPanelNode("InformationFieldObjectPanel");
        J& params = node["components"][1];
        params["badgeDevice"] = "Device";
        params["badgeMission"] = "Mission";
        params["badgeFieldEffect"] = "Effect";
        for (const char* badge : {"Device", "Mission", "Effect"}) node["children"].push_back(Badge(badge));
        auto* panel = BuildNode(node)->GetComponent<InformationFieldObjectPanel>();
        panel->Initialize(0);
        return panel;
    }
    // An unset reference counts as off, so a true result proves both that the badge was wired and
    // that it is active.
    static bool On(const platform::Ref<platform::GameObject>& o) { return o.Get() != nullptr && o->ActiveSelf(); }
};

// Badges by kind (none for a danger), the description row, the empty state hiding every badge.
TEST_F(MapPanelTest, FieldObjectBadges) {
    InformationFieldObjectPanel* panel = MakeFieldObject();
    panel->Set(nullptr, MasterData::GetFieldObject(std::optional<std::string>("fo_goal")), 0, MasterDifficultyType::Normal);
    EXPECT_TRUE(On(panel->badgeMission));
    EXPECT_FALSE(On(panel->badgeDevice));
    EXPECT_FALSE(On(panel->badgeFieldEffect));
    // The same panel is filled again, so the mission badge lit by the goal has to go out.
    panel->Set(nullptr, MasterData::GetFieldObject(std::optional<std::string>("fo_mine")), 0, MasterDifficultyType::Normal);
    EXPECT_FALSE(On(panel->badgeMission));
    EXPECT_EQ(SkillTexts(panel->statusPanel->Skills()), std::vector<std::string>{"A mine"});
    EXPECT_FALSE(panel->toggleEmpty->IsOn());
    // A default record stands for "nothing to show" and must also remove the "A mine" row of the
    // previous fill.
    panel->Set(nullptr, MasterFieldObject(), 0, MasterDifficultyType::Normal);
    EXPECT_TRUE(panel->toggleEmpty->IsOn());
    EXPECT_FALSE(On(panel->badgeMission));
    EXPECT_TRUE(SkillTexts(panel->statusPanel->Skills()).empty());
}

// A special product lists exactly its non-zero effects; a record whose id the current master data lacks
// shows the empty state though it still holds its old buffer. A click nobody listens to does nothing.
TEST_F(MapPanelTest, SpecialProductAndStaleRecord) {
    auto* panel = BuildNode(InformationPanelNode("InformationSpecialProductPanel"))->GetComponent<InformationSpecialProductPanel>();
    panel->Initialize(0);
    // Held by value, so it outlives the reset of the master data further down.
    const MasterSpecialProduct ore = MasterData::GetSpecialProduct(std::optional<std::string>("sp_ore"));
    panel->Set(nullptr, ore, 0, MasterDifficultyType::Normal);
    // The whole list is compared, so an extra effect or another order fails too.
    EXPECT_EQ(EffectKeys(panel->statusPanel->Effects()),
              (std::vector<std::string>{"effect_hp_good", "effect_attRatio_good"}));
    panel->OnClickButton();

    MasterData::ResetForTests();
    MasterFixture::Load(R"({ SpecialProduct: [{ Id: "sp_other", Index: 1 }] })");
    // The lookup of "sp_ore" now fails, and the two effects listed by the first fill must be gone
    // as well.
    panel->Set(nullptr, ore, 0, MasterDifficultyType::Normal);
    EXPECT_TRUE(panel->toggleEmpty->IsOn());
    EXPECT_TRUE(EffectKeys(panel->statusPanel->Effects()).empty());
}

// The description appears as one skill row, and a click reaches its subscriber exactly once.
TEST_F(MapPanelTest, StageProperty) {
    auto* panel = BuildNode(InformationPanelNode("InformationStagePropertyPanel"))->GetComponent<InformationStagePropertyPanel>();
    panel->Initialize(0);
    int clicks = 0;
    auto sub = panel->OnClick().Subscribe([&](auto*) { ++clicks; });
    panel->Set(nullptr, MasterData::GetStageProperty(std::optional<std::string>("spr_fog")), 0, MasterDifficultyType::Normal);
    EXPECT_EQ(SkillTexts(panel->statusPanel->Skills()), std::vector<std::string>{"Fog"});
    panel->OnClickButton();
    EXPECT_EQ(clicks, 1);
}
