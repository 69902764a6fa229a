/*
 * Tests the module panel in its two uses: as one numbered slot of a building, filled by
 * SetBuilding, and as a free panel filled by Set in a mode chosen beforehand. The fixture installs
 * a player record in the global user data, and the tests take the building and modules from there.
 * The mode together with the presence of a module decides which button group is visible.
 */
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "lobby/panels/InformationModulePanel.h"
#include "masterdata/MasterData.h"
#include "platform/ui/events/Button.h"
#include "playerdata/UserData.h"

namespace {

using J = nlohmann::ordered_json;

// RectTransform goes in at the front, so callers list just the further components and may pass
// none.
J Part(const char* name, J components = J::array()) {
    components.insert(components.begin(), J{{"class", "RectTransform"}});
    return {{"name", name}, {"components", components}};
}

}  // namespace

class ModulePanelTest : public PanelTest {
protected:
    // The tower names a module for its second slot only, "g2"; "g1" is owned but fitted nowhere.
    // That gives the tests a filled slot, an empty slot and a free module.
    void SetUp() override {
        PanelTest::SetUp();
        std::string error;
        auto record = UserData::FromJsonText(
            R"({"buildingInfos": [{"id": "bd_tower", "ul": true, "m2": "g2"}],
                "moduleInfos": [{"gd": "g1", "id": "md_full"}, {"gd": "g2", "id": "md_shop", "bd": "bd_tower"}]})",
            &error);
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs without
        // user data.
        ASSERT_TRUE(record) << error;
        UserData::SetData(std::move(record));
    }
    void TearDown() override {
        // The user data is global and would otherwise leak into the next test; it goes before the
        // base fixture is torn down, the reverse of SetUp.
        UserData::SetData(nullptr);
        PanelTest::TearDown();
    }
    // The slot counts from 0, so panel 1 reads the building's "m2".
    InformationModulePanel* Make(int slot) {
        J node = InformationPanelNode("InformationModulePanel");
        J& params = node["components"][1];
        params["index"] = slot;
        params["selectFrame"] = "Select";
        params["frameGrade"] = "Grade";
        params["iconLimited"] = "Limited";
        params["rootUnset"] = "Unset";
        params["rootSetOrCancel"] = "SetOrCancel";
        // References are paths from the panel's node, hence the parent's name in front of the
        // nested button.
        params["setButton"] = "SetOrCancel/Set";
        // SetOrCancel is spelled out because Part has no way to add children.
        for (J child : {Part("Select"), Part("Limited"), Part("Unset"),
                        J{{"name", "SetOrCancel"},
                          {"components", J::array({{{"class", "RectTransform"}}})},
                          {"children", J::array({Part("Set", J::array({{{"class", "Image"}}, {{"class", "Button"}}}))})}}}) {
            node["children"].push_back(child);
        }
        auto* panel = BuildNode(node)->GetComponent<InformationModulePanel>();
        panel->Initialize(0);
        return panel;
    }
    static bool On(const platform::Ref<platform::GameObject>& o) { return o.Get() != nullptr && o->ActiveSelf(); }
};

// A building's slot: the fitted module in mode Unset on the panel of that slot, the empty state in mode
// Empty otherwise (no building, an empty slot); no button group without a module.
TEST_F(ModulePanelTest, SetBuildingPerSlot) {
    InformationModulePanel* slot0 = Make(0);
    InformationModulePanel* slot1 = Make(1);
    const auto tower = UserData::Data()->GetBuildingInfo("bd_tower");
    slot1->SetBuilding(tower);
    EXPECT_EQ(slot1->Mode, InformationModulePanel::ModeType::Unset);
    EXPECT_EQ(slot1->Data().id, "md_shop");
    EXPECT_TRUE(On(slot1->rootUnset));
    EXPECT_FALSE(On(slot1->rootSetOrCancel));
    EXPECT_FALSE(On(slot1->iconLimited)) << "sold in the shop";
    EXPECT_FALSE(slot1->toggleEmpty->IsOn());

    // The same building gives the empty state here, as it has no module for slot 0.
    slot0->SetBuilding(tower);
    EXPECT_EQ(slot0->Mode, InformationModulePanel::ModeType::Empty);
    EXPECT_TRUE(slot0->toggleEmpty->IsOn());
    EXPECT_FALSE(On(slot0->rootUnset));
    // This panel showed a module a moment ago, so passing no building must take its buttons away
    // again.
    slot1->SetBuilding(std::optional<UserDataRecords::BuildingInfo>());
    EXPECT_EQ(slot1->Mode, InformationModulePanel::ModeType::Empty);
    EXPECT_FALSE(On(slot1->rootUnset));
    EXPECT_FALSE(On(slot1->rootSetOrCancel));
}

// A preview offers fitting or dropping, information mode no buttons, a module not in the shop its mark;
// the applied building's fixed range disables the range effect. Events nobody listens to do nothing.
TEST_F(ModulePanelTest, ModesMarksAndEvents) {
    InformationModulePanel* panel = Make(0);
    // Mode and building are assigned before Set, because the redraw in Set already depends on
    // both.
    panel->Mode = InformationModulePanel::ModeType::SetOrCancel;
    panel->AppliedBuilding = *MasterData::FindBuildingStatus("bd_tower", 2);
    panel->Set(nullptr, UserData::Data()->GetModuleInfo("g1"), 1, MasterDifficultyType::Normal);
    EXPECT_TRUE(On(panel->rootSetOrCancel));
    EXPECT_FALSE(On(panel->rootUnset));
    EXPECT_TRUE(On(panel->iconLimited));
    EXPECT_EQ(Disabled(panel->statusPanel->Effects())[12], true);
    int raised = 0;
    panel->OnClickCancel();
    // Counts only when the event hands over this very panel.
    auto sub = panel->OnSet().Subscribe([&](InformationModulePanel* p) { raised += p == panel; });
    // Pressing the real button, not calling a handler, also proves that the setButton path was
    // resolved and connected.
    panel->GetTransform().Find("SetOrCancel/Set")->GetGameObject().GetComponent<platform::Button>()->OnSubmit();
    EXPECT_EQ(raised, 1);

    panel->Mode = InformationModulePanel::ModeType::Info;
    // Redraws the record already held under the new mode; no second Set is needed.
    panel->Refresh();
    EXPECT_FALSE(On(panel->rootSetOrCancel));
    EXPECT_FALSE(On(panel->rootUnset));
    panel->SetIsSelected(true);
    EXPECT_TRUE(On(panel->selectFrame));
}
