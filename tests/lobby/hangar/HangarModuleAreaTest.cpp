/*
 * Checks how the hangar's building panel proposes, fits, swaps and removes the modules in a
 * building's slots. The fixture wires the panel by hand from bare scene objects, over a small
 * master table and player record, and leaves bd_a selected with g1 in slot 0. The slot tests press
 * a slot before choosing a module in the list, because a choice is proposed for the slot being
 * edited. Results are read from the slot's mode and data, the information panel's preview, the
 * stored record, and a popup double that keeps messages and sounds.
 */
#include "lobby/pages/LobbyPagesFixture.h"

#include <string>
#include <vector>

#include "foundation/UITransitionComponent.h"
#include "lobby/decks/DeckPanels.h"
#include "lobby/icons/IconBuildingComponent.h"
#include "lobby/icons/IconInventoryComponents.h"
#include "lobby/pages/hangar/HangarBuildingPanel.h"
#include "lobby/pages/hangar/HangarPopups.h"
#include "lobby/panels/InformationBuildingPanel.h"
#include "lobby/panels/InformationModulePanel.h"
#include "lobby/pickers/CompositionPanels.h"
#include "platform/scene/Templates.h"
#include "platform/ui/events/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "shell/text/Localization.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using lobbytest::LobbyPagesTest;
using Transition = OrvAsset::UITransitionComponent;
using Mode = InformationModulePanel::ModeType;

// Takes the place of the real popups so that no window opens during a test. Only messages and
// sounds are kept. The other requests do nothing and their callbacks are dropped, so a flow that
// waits for an answer stops there.
class RecordingPopups final : public IHangarPopups {
public:
    std::vector<std::string> messages;
    std::vector<std::string> sounds;
    void OpenMessage(const std::string& sound, const std::string& titleKey, const std::string& message) override {
        // The parts are joined by single blanks, so an expected line reads sound, title key,
        // message, as in the sale test at the end.
        messages.push_back(sound + " " + titleKey + " " + message);
    }
    void OpenQuestion(const std::string&, const std::string&, const std::string&, std::function<void()>) override {}
    void OpenBuyMessage(const std::string&, const std::string&, const ElementInfo&, std::function<void()>) override {}
    void OpenSale(const std::optional<SaleContent>&, std::function<void()>) override {}
    void OpenReward(const std::string&, const ElementInfo&) override {}
    void OpenFusionCardPicker(std::function<void(const std::string&)>) override {}
    void RefreshUserInfo() override {}
    void PlaySound(const std::string& sound) override { sounds.push_back(sound); }
};

// Two towers, the first with g1 in slot 0, the second with g3; g2 is free.
constexpr const char* kMaster = R"(
    Planet: [{ Id: "n01", MainStageCount: 1, TotalStageCount: 1, ContentsType: Main }],
    Stage: [{ PlanetId: "n01", StageNumber: 1 }],
    Level: [{ Level: 1, NextExp: 1000 }],
    Building: [{ Id: "bd_a", Type: Tower, Index: 1 }, { Id: "bd_b", Type: Tower, Index: 2 }],
    Module: [{ Id: "md_1", Index: 1, Grade: Normal, SellType: Shop }])";

// Each fitting is written twice, under the building and under the module, and both sides have to
// agree when this record is edited. The three modules share md_1, so the tests tell them apart by
// g1, g2 and g3. bd_a names a module for its first slot alone, which is why its second slot is
// expected to be empty.
constexpr const char* kRecord = R"({"level": 1, "unlockedContents": 9,
    "buildingInfos": [{"id": "bd_a", "m1": "g1"}, {"id": "bd_b", "m1": "g3"}],
    "moduleInfos": [{"gd": "g1", "id": "md_1", "bd": "bd_a", "ts": 1}, {"gd": "g2", "id": "md_1", "ts": 2},
                    {"gd": "g3", "id": "md_1", "bd": "bd_b", "ts": 3}]})";

class HangarModuleAreaTest : public LobbyPagesTest {
protected:
    // The master table and record come before the panel, because MakePanel refreshes it and
    // selects bd_a, which must exist by then. The popup double is in place by then too, so
    // requests made while the panel is built are recorded as well.
    void SetUp() override {
        LobbyPagesTest::SetUp();
        UseMaster(kMaster);
        UseRecord(kRecord);
        HangarPopups::Install(&popups);
        MakePanel();
    }
    void TearDown() override {
        // Install was given the address of a fixture member, so it is withdrawn while that member
        // is still alive. Left in place, it would point into a destroyed fixture once the test is
        // over.
        HangarPopups::Install(nullptr);
        LobbyPagesTest::TearDown();
    }

    // Builds a scrolling list in three levels: the panel object, a List view of 600 by 400 that
    // carries the scroll rect, and a Content object below it. Panel chooses the list class, and
    // IconT the icon that its prefab path produces.
    template <class Panel, class IconT> Panel* MakeList(const char* name) {
        platform::GameObject* object = platform::GameObject::Create(name, &root->GetTransform());
        platform::RectTransform::Of(*object);
        Panel* list = object->template AddComponent<Panel>();
        platform::GameObject* view = platform::GameObject::Create("List", &object->GetTransform());
        platform::RectTransform::Of(*view).SetSizeDelta({600, 400});
        auto* scroll = view->AddComponent<platform::ScrollRect>();
        platform::GameObject* content = platform::GameObject::Create("Content", &view->GetTransform());
        scroll->SetContent(&platform::RectTransform::Of(*content));
        list->scrollRect = scroll;
        const std::string path = std::string("UI/Test/Hangar") + name;
        // The icon prefab is made by code: the path is registered with a function that puts IconT
        // and a button on the object handed to it. The path follows the list's name, so Buildings
        // gets UI/Test/HangarBuildings. Two lists with one name would share a path although their
        // icon types may differ.
        platform::Templates::Register(path, [](platform::GameObject& made) {
            platform::RectTransform::Of(made);
            auto* icon = made.AddComponent<IconT>();
            icon->button = made.AddComponent<platform::Button>();
        });
        list->iconPrefab = path;
        return list;
    }
    // The index counts from 0 while the object names count from 1, so Slot1 is made with index 0.
    // GetModulePreview takes the same number.
    InformationModulePanel* Slot(const char* name, int index) {
        auto* slot = platform::GameObject::Create(name, &root->GetTransform())->AddComponent<InformationModulePanel>();
        slot->index = index;
        slot->buttonPanel = platform::GameObject::Create("Buttons", &slot->GetTransform())->AddComponent<Transition>();
        return slot;
    }
    Transition* Area(const char* name) {
        return platform::GameObject::Create(name, &root->GetTransform())->AddComponent<Transition>();
    }

    // Sets the panel's fields before Initialize, so that the panel is complete when it starts.
    // bd_a is selected last, once the refresh has filled the building list with its icon.
    void MakePanel() {
        root = platform::GameObject::Create("Building");
        platform::RectTransform::Of(*root);
        panel = root->AddComponent<HangarBuildingPanel>();
        panel->deckTransition = Area("Deck");
        panel->buildingPanel = Area("BuildingArea");
        panel->functionPanel = Area("Functions");
        panel->informationModuleTransition = Area("ModuleInformation");
        panel->fusionRecipeTransition = Area("Recipes");
        panel->modulePanel = Area("Modules");
        panel->compositionPanel =
            platform::GameObject::Create("Composition", &root->GetTransform())->AddComponent<CompositionModulePanel>();
        panel->deckPanel = MakeList<DeckBuildingPanel, IconBuildingComponent>("Buildings");
        panel->moduleDeckPanel = MakeList<DeckModulePanel, IconModuleComponent>("ModuleList");
        // As the bundled module list is set: a second click on the chosen module counts, none may be chosen.
        panel->moduleDeckPanel->allowSameItemClick = true;
        panel->moduleDeckPanel->allowNoSelection = true;
        panel->informationPanel =
            platform::GameObject::Create("Information", &root->GetTransform())->AddComponent<InformationBuildingPanel>();
        panel->informationModulePanel1 = Slot("Slot1", 0);
        panel->informationModulePanel2 = Slot("Slot2", 1);
        panel->toggleModuleSaleButton =
            platform::GameObject::Create("Sale", &root->GetTransform())->AddComponent<ToggleUIComponent>();
        panel->Initialize(nullptr);
        panel->Show();
        panel->Refresh(true);
        panel->deckPanel->SelectIcon(std::string("bd_a"), false, false);
        Step(10);
    }

    // Gives null both when the list has no icon for the guid and when the icon is of another type,
    // since dynamic_cast passes null through.
    IconModuleComponent* ModuleIcon(const char* guid) {
        return dynamic_cast<IconModuleComponent*>(panel->moduleDeckPanel->GetIcon(guid));
    }
    InformationModulePanel& Slot0() { return *panel->informationModulePanel1; }
    // Makes the same list call each time, so choosing one guid twice in a row acts as a second
    // click on it.
    void Choose(const char* guid) { panel->moduleDeckPanel->SelectIcon(std::string(guid), false, false); }

    RecordingPopups popups;
    platform::GameObject* root = nullptr;
    HangarBuildingPanel* panel = nullptr;
};

// No slot has been pressed yet. At rest, a slot with a module is in mode Unset and one without is
// in mode Empty; SetOrCancel appears only with a proposal.
TEST_F(HangarModuleAreaTest, TheSelectedBuildingsSlotsShowItsModules) {
    EXPECT_EQ(panel->ShownBuildingId(), "bd_a");
    EXPECT_EQ(Slot0().Mode, Mode::Unset);
    EXPECT_EQ(Slot0().Data().gd, "g1");
    EXPECT_EQ(panel->informationModulePanel2->Mode, Mode::Empty);
}

// While a tutorial runs, every refresh hands the list's icon of the building the tutorial points at to the
// tutorial's marker; outside a tutorial, or without that building, nothing is marked.
TEST_F(HangarModuleAreaTest, DuringATutorialARefreshMarksThePointedBuildingsIcon) {
    // Replaces the data under a panel that is already built; the Refresh calls below bring its
    // list up to date. The second tower is the one that kTutorialBuilding names.
    UseMaster(R"(Planet: [{ Id: "n01", MainStageCount: 1, TotalStageCount: 1, ContentsType: Main }],
                 Level: [{ Level: 1, NextExp: 1000 }],
                 Building: [{ Id: "bd_a", Type: Tower, Index: 1 }, { Id: "bd_pinpoint_striker", Type: Tower, Index: 2 }])");
    UseRecord(R"({"level": 1, "buildingInfos": [{"id": "bd_a"}, {"id": "bd_pinpoint_striker"}]})");
    std::vector<std::pair<platform::GameObject*, std::string>> marks;
    // The marker is set on the class, not on this panel, and its lambda writes into a local
    // vector. It therefore has to be taken out before the test returns.
    HangarBuildingPanel::SetTutorialMarker(
        [&marks](platform::GameObject& object, const std::string& key) { marks.emplace_back(&object, key); });
    panel->Refresh(true);
    EXPECT_TRUE(marks.empty()) << "no tutorial runs";

    // The refresh is repeated over unchanged data, so the running tutorial alone accounts for the
    // new mark.
    Tutorial::BeginForTests();
    panel->Refresh(true);
    auto* icon = panel->deckPanel->GetIcon(HangarBuildingPanel::kTutorialBuilding);
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].first, &icon->GetGameObject());
    EXPECT_EQ(marks[0].second, "bd_pinpoint_striker");

    UseMaster(R"(Planet: [{ Id: "n01", MainStageCount: 1, TotalStageCount: 1, ContentsType: Main }],
                 Level: [{ Level: 1, NextExp: 1000 }], Building: [{ Id: "bd_a", Type: Tower, Index: 1 }])");
    UseRecord(R"({"level": 1, "buildingInfos": [{"id": "bd_a"}]})");
    panel->Refresh(true);
    // The marks are not cleared in between, so a count that stays at 1 shows that this refresh
    // added none, even though the tutorial still runs.
    EXPECT_EQ(marks.size(), 1u) << "a list without that building marks nothing";
    Tutorial::ResetForTests();
    HangarBuildingPanel::SetTutorialMarker(nullptr);
}

TEST_F(HangarModuleAreaTest, ChoosingModulesForASlotProposesWithdrawsAndKeepsTheFittedOne) {
    panel->OnClickModuleSlot(&Slot0());
    EXPECT_EQ(panel->selectedModulePanel.Get(), &Slot0());
    EXPECT_TRUE(Slot0().IsSelected());
    // One row per choice: the module clicked, then the mode, the module shown and the preview
    // expected afterwards.
    struct Case {
        const char* guid;
        Mode mode;
        const char* shown;
        const char* preview;
    };
    // The rows build on one another and cannot be reordered. g2 is proposed in place of g1, and a
    // second g2 withdraws it, so g1 comes back. Choosing g1 proposes nothing, as it is already
    // fitted. g3 can be proposed although it sits in bd_b.
    for (const Case c : {Case{"g2", Mode::SetOrCancel, "g2", "g2"}, Case{"g2", Mode::Unset, "g1", ""},
                         Case{"g1", Mode::Unset, "g1", ""}, Case{"g3", Mode::SetOrCancel, "g3", "g3"}}) {
        Choose(c.guid);
        EXPECT_EQ(Slot0().Mode, c.mode) << c.guid;
        EXPECT_EQ(Slot0().Data().gd, c.shown) << c.guid;
        // value_or turns a missing preview into the empty text that the table uses for no preview.
        EXPECT_EQ(panel->informationPanel->GetModulePreview(0).value_or(""), c.preview) << c.guid;
    }
    // Pressing the slot being edited again changes nothing.
    panel->OnClickModuleSlot(&Slot0());
    EXPECT_EQ(Slot0().Mode, Mode::SetOrCancel);
    EXPECT_EQ(Slot0().Data().gd, "g3");
}

// One set has to change three records: bd_a takes g3, bd_b gives it up, and g1 is left without a
// building. Missing one of them would make a building and a module disagree about where the module
// is.
TEST_F(HangarModuleAreaTest, FittingAModuleOfAnotherBuildingMovesItAndReleasesTheOldOne) {
    panel->OnClickModuleSlot(&Slot0());
    Choose("g3");
    panel->OnSetModule(&Slot0());
    // Held as a reference because the checks further down must see the record as each later step
    // leaves it.
    const UserData& user = Record();
    EXPECT_EQ(user.GetBuildingInfo("bd_a").m1, "g3");
    EXPECT_EQ(user.GetBuildingInfo("bd_b").m1, "");
    EXPECT_EQ(user.GetModuleInfo("g1").bd, "");
    EXPECT_EQ(Slot0().Mode, Mode::Unset);
    EXPECT_FALSE(ModuleIcon("g1")->IsEquipCurrent());
    // The whole list is compared, so this also shows that building the panel and choosing g3
    // played nothing through the popups.
    EXPECT_EQ(popups.sounds, (std::vector<std::string>{"ui/sfx_slot"}));
    EXPECT_EQ(panel->informationPanel->GetModulePreview(0).value_or(""), "");
    // Taking it off leaves it offered again: set fits it back.
    panel->OnUnsetModule(&Slot0());
    EXPECT_EQ(user.GetBuildingInfo("bd_a").m1, "");
    // g3 is off the record but still shown, now as a proposal, so the set below works without a
    // new choice in the list.
    EXPECT_EQ(Slot0().Mode, Mode::SetOrCancel);
    EXPECT_EQ(Slot0().Data().gd, "g3");
    panel->OnSetModule(&Slot0());
    EXPECT_EQ(user.GetBuildingInfo("bd_a").m1, "g3");
}

// The proposal has to disappear from three places at once: the slot, the mark on the list's icon
// and the information panel's preview.
TEST_F(HangarModuleAreaTest, CancellingAProposalShowsTheFittedModuleAgain) {
    panel->OnClickModuleSlot(&Slot0());
    Choose("g2");
    // The icon is used through its pointer further down, so the test ends here if the list has
    // none.
    ASSERT_TRUE(ModuleIcon("g2") != nullptr);
    panel->OnCancelModule(&Slot0());
    EXPECT_EQ(Slot0().Mode, Mode::Unset);
    EXPECT_EQ(Slot0().Data().gd, "g1");
    EXPECT_FALSE(ModuleIcon("g2")->IsPreview());
    EXPECT_EQ(panel->informationPanel->GetModulePreview(0).value_or(""), "");
}

// g2 is still proposed and has not been set when the area closes, so closing has to do what
// cancelling does and also give up the edited slot and the choice in the list.
TEST_F(HangarModuleAreaTest, ClosingTheAreaClearsPreviewsSelectionAndMarks) {
    panel->OnClickModuleSlot(&Slot0());
    Choose("g2");
    panel->OnClickCloseModulePanel();
    EXPECT_EQ(panel->selectedModulePanel.Get(), nullptr);
    EXPECT_FALSE(Slot0().IsSelected());
    EXPECT_EQ(Slot0().Mode, Mode::Unset);
    EXPECT_EQ(Slot0().Data().gd, "g1");
    EXPECT_EQ(panel->informationPanel->GetModulePreview(0).value_or(""), "");
    EXPECT_EQ(panel->moduleDeckPanel->SelectedIcon(), nullptr);
}

TEST_F(HangarModuleAreaTest, TheSaleButtonWithNothingChosenAsksForAModule) {
    // Clears the choice in the list, which MakePanel allows through allowNoSelection.
    panel->moduleDeckPanel->SelectIcon(std::string(), true, false);
    panel->OnClickSale();
    // The message arrives already translated while the title is still a key, so only the message
    // goes through Localization::Get.
    EXPECT_EQ(popups.messages, (std::vector<std::string>{"ui/sfx_warning sale " + Localization::Get("select_for_sale")}));
}

} // namespace
