/*
 * Builds a small tech tree out of live game objects and checks how it answers to applied states,
 * node clicks and scrolling. A test loads a player record, lets MakePanel wire the fields by hand
 * and run Initialize, and applies states through Set; clicks on nodes then drive the selection,
 * the info panel and its two controls. Opening, closing and the popup take several frames, so the
 * tests advance time with Step before they read what is shown. The last test leaves the hand-made
 * tree aside and opens the bundled one through the UI manager.
 */
#include "LabFixture.h"

#include "foundation/UITransitionComponent.h"
#include "lobby/pages/lab/TechComponent.h"
#include "lobby/pages/lab/TechPanel.h"
#include "lobby/pages/lab/TechPopup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shell/GlobalResourceManager.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using labtest::LabTest;
using State = TechStateType;

// The three tints differ from each other and from white, so a colour alone tells which state a
// node was given, and white tells that it was not tinted at all.
const platform::Color kDisabled{0.2f, 0.2f, 0.2f, 1.0f};
const platform::Color kAvailable{0.2f, 0.6f, 1.0f, 1.0f};
const platform::Color kActivated{1.0f, 0.8f, 0.2f, 1.0f};

class TechPanelTest : public LabTest {
protected:
    // Returns the new component, not its object, so deeper levels are built by passing
    // GetGameObject() of the result as the next parent.
    template <class T> static T* Child(platform::GameObject& parent, const char* name) {
        return platform::GameObject::Create(name, &parent.GetTransform())->AddComponent<T>();
    }
    // A tree of the four master techs plus a node whose id has no master row, each with one line.
    TechPanel& MakePanel(bool isForInfo = false) {
        platform::GameObject* root = platform::GameObject::Create("Tree");
        auto* panel = root->AddComponent<TechPanel>();
        // Set ahead of Initialize like the other fields, so the panel starts out knowing whether
        // it is read-only.
        panel->isForInfo = isForInfo;
        for (const char* id : {"tc_physics_att", "tc_energy_att", "tc_att_range", "tc_skill_power", "tc_gone"}) {
            auto* node = Child<TechComponent>(*root, id);
            node->id = id;
            node->image = Child<platform::Image>(node->GetGameObject(), "Image");
            node->lines.emplace_back(Child<platform::Image>(node->GetGameObject(), "Line"));
            node->testName = Child<platform::Text>(node->GetGameObject(), "Name");
            node->colorDisabled = kDisabled;
            node->colorAvailable = kAvailable;
            node->colorActivated = kActivated;
        }
        auto* info = Child<OrvAsset::UITransitionComponent>(*root, "Info");
        panel->infoPanel = info;
        auto* title = Child<platform::Text>(info->GetGameObject(), "Title");
        panel->textInfoTitle = title->GetGameObject().AddComponent<LocalizationText>();
        auto* desc = Child<platform::Text>(info->GetGameObject(), "Desc");
        panel->textInfoDesc = desc->GetGameObject().AddComponent<LocalizationText>();
        panel->toggleResearch = Child<ToggleUIComponent>(info->GetGameObject(), "Research");
        panel->toggleReset = Child<ToggleUIComponent>(info->GetGameObject(), "Reset");
        panel->textTechPrice.emplace_back(Child<platform::Text>(*root, "Price"));
        // Comes after the nodes, the info panel, the toggles and the price text are in place, so
        // initialization meets the complete tree. A field added to the panel belongs above this
        // call.
        panel->Initialize();
        return *panel;
    }
    static TechComponent* Node(TechPanel& panel, const std::string& id) {
        // Null entries are skipped before the id is compared. An id outside the tree gives
        // nullptr, and the tests use the result directly, so they may ask only for ids that
        // MakePanel creates.
        for (const auto& tech : panel.Techs())
            if (tech && tech->Id() == id) return tech.Get();
        return nullptr;
    }
    // Reads the object's own active flag. A toggle under a closed info panel therefore still
    // counts as shown if the panel left it switched on.
    static bool Shown(const platform::Ref<ToggleUIComponent>& toggle) { return toggle->GetGameObject().ActiveSelf(); }
    bool InfoOpen(TechPanel& panel) {
        // The 30 steps give the show or hide transition time to end, so the answer is the settled
        // state rather than one in the middle of the movement.
        Step(30);
        return panel.infoPanel->IsShown();
    }
};

bool SameColor(platform::Color a, platform::Color b) {
    // Exact comparison of floats works here because the expected tints are constants that should
    // arrive unchanged, with no blending or arithmetic in between.
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST_F(TechPanelTest, NodesAreTintedByTheAppliedStatesAndTheirLinesFollow) {
    UseRecord("{}");
    // Must be installed before MakePanel, because it is taken away again right after the panel is
    // built. One path yields no sprite, which gives the test one node without a picture beside
    // others that have one.
    GlobalResourceManager::SetSpriteSource([](const std::string& path) {
        return path == "Sprite/Tech/tc_physics_att" ? nullptr : platform::MakeSprite(path);
    });
    TechPanel& panel = MakePanel();
    // The source is a static setting that would outlive this panel, so it is cleared as soon as
    // the tree is made.
    GlobalResourceManager::SetSpriteSource({});
    EXPECT_EQ(panel.textTechPrice[0]->GetText(), "1");
    // An absent picture shows the name; a node with its picture shows none.
    EXPECT_EQ(Node(panel, "tc_physics_att")->testName->GetText(), "Alpha");
    EXPECT_EQ(Node(panel, "tc_energy_att")->testName->GetText(), "");
    const std::string researched[] = {"tc_physics_att"};
    panel.Set(std::span<const std::string>(researched));
    // The researched tech itself is Activated. tc_energy_att, Disabled under the empty list
    // further down, is Available here because its prerequisite is now in the list.
    for (const auto& [id, color] : {std::pair{"tc_physics_att", kActivated}, std::pair{"tc_energy_att", kAvailable},
                                    std::pair{"tc_att_range", kAvailable}, std::pair{"tc_skill_power", kAvailable}}) {
        const TechComponent* node = Node(panel, id);
        EXPECT_TRUE(SameColor(node->image->GetColor(), color)) << id;
        EXPECT_TRUE(SameColor(node->lines[0]->GetColor(), color)) << id;
    }
    // The empty list: the techs without prerequisites are Available, the others Disabled.
    panel.Set(std::span<const std::string>());
    EXPECT_TRUE(SameColor(Node(panel, "tc_physics_att")->image->GetColor(), kAvailable));
    EXPECT_TRUE(SameColor(Node(panel, "tc_energy_att")->image->GetColor(), kDisabled));
    // Entries without a node change nothing, and None keeps the tint; the unknown id never enters the map.
    panel.Set(std::map<std::string, State>{{"tc_zz", State::Activated}, {"tc_physics_att", State::None}});
    // kAvailable is what the preceding Set with the empty list left behind; an entry of None does
    // not reset the image to white.
    EXPECT_TRUE(SameColor(Node(panel, "tc_physics_att")->image->GetColor(), kAvailable));
    EXPECT_TRUE(SameColor(Node(panel, "tc_gone")->image->GetColor(), platform::Color::White()));
    EXPECT_EQ(panel.StateOf("tc_gone"), State::None);
    // Asked after StateOf on purpose: a lookup that inserted a default entry for the missing id
    // would raise this count to 1.
    EXPECT_EQ(panel.TechStates().count("tc_gone"), 0U);
}

TEST_F(TechPanelTest, ClickingANodeTwiceOpensThenClosesAndTheBackgroundCloses) {
    UseRecord("{}");
    TechPanel& panel = MakePanel();
    panel.Set(std::span<const std::string>());
    TechComponent* a = Node(panel, "tc_physics_att");
    a->OnClickButton();
    EXPECT_EQ(panel.Selected(), a);
    EXPECT_TRUE(InfoOpen(panel));
    a->OnClickButton();
    EXPECT_EQ(panel.Selected(), nullptr);
    EXPECT_FALSE(InfoOpen(panel));
    a->OnClickButton();
    Node(panel, "tc_energy_att")->OnClickButton();  // moves without closing
    EXPECT_EQ(panel.Selected(), Node(panel, "tc_energy_att"));
    EXPECT_TRUE(InfoOpen(panel));
    panel.OnClickTechBackground();
    EXPECT_EQ(panel.Selected(), nullptr);
    EXPECT_FALSE(InfoOpen(panel));
    // Hidden at once, the selection stays: the next click on that node only clears it.
    a->OnClickButton();
    Step(30);
    // Hides the panel without touching the selection, unlike the background click above. The node
    // still counts as selected, so the click that follows takes the closing path.
    panel.HideInfoPanel();
    EXPECT_EQ(panel.Selected(), a);
    a->OnClickButton();
    EXPECT_EQ(panel.Selected(), nullptr);
    EXPECT_FALSE(InfoOpen(panel));
}

TEST_F(TechPanelTest, TheDescriptionFillsAbsoluteValuesByArgumentCount) {
    UseRecord("{}");
    TechPanel& panel = MakePanel();
    panel.Set(std::span<const std::string>());
    Node(panel, "tc_physics_att")->OnClickButton();
    const std::string two = panel.textInfoDesc->Text()->GetText();
    // The expected arguments are 5 and 10. Neither search can be satisfied by the other number,
    // the missing "-5" shows that the sign was dropped, and the missing brace shows that both
    // placeholders were filled.
    EXPECT_NE(two.find("5"), std::string::npos) << two;
    EXPECT_EQ(two.find("-5"), std::string::npos) << two;
    EXPECT_NE(two.find("10"), std::string::npos) << two;
    EXPECT_EQ(two.find("{"), std::string::npos) << two;
    EXPECT_EQ(panel.textInfoTitle->Text()->GetText(), "Alpha");
    Node(panel, "tc_skill_power")->OnClickButton();
    const std::string none = panel.textInfoDesc->Text()->GetText();
    // For this tech the text stays as written: the placeholder and the colour tag are both kept.
    // The check below looks for a bare digit, so a 4 anywhere in the fixture's text, tag included,
    // would fail it.
    EXPECT_NE(none.find("{0}"), std::string::npos) << none;
    EXPECT_NE(none.find("<color"), std::string::npos) << none;
    EXPECT_EQ(none.find("4"), std::string::npos) << none;
}

TEST_F(TechPanelTest, TheControlsFollowTheStateAndTheFollowUps) {
    UseRecord("{}");
    struct Case {
        const char* name;
        std::vector<std::string> researched;
        const char* clicked;
        // The On values are compared only if the matching Shown value is true; for a hidden
        // control they are mere filler.
        bool researchShown;
        bool researchOn;
        bool resetShown;
        bool resetOn;
    };
    // Disabled and available both show the research control and differ in whether it is on. Once a
    // tech is researched, reset takes its place, and it is on only while no follow-up is
    // researched: with tc_energy_att in the list, tc_physics_att cannot be reset.
    for (const Case& c : {Case{"disabled", {}, "tc_energy_att", true, false, false, false},
                          Case{"available", {}, "tc_physics_att", true, true, false, false},
                          Case{"researched, follow-up researched", {"tc_physics_att", "tc_energy_att"}, "tc_physics_att", false, false, true, false},
                          Case{"researched, follow-ups open", {"tc_physics_att"}, "tc_physics_att", false, false, true, true},
                          Case{"researched, no follow-ups", {"tc_skill_power"}, "tc_skill_power", false, false, true, true}}) {
        // A fresh panel for each case starts without a selection. Two cases in a row click
        // tc_physics_att, and on a shared panel the second click would close the info instead of
        // opening it.
        TechPanel& panel = MakePanel();
        panel.Set(std::span<const std::string>(c.researched));
        Node(panel, c.clicked)->OnClickButton();
        EXPECT_EQ(Shown(panel.toggleResearch), c.researchShown) << c.name;
        if (c.researchShown) {
            EXPECT_EQ(panel.toggleResearch->IsOn(), c.researchOn) << c.name;
        }
        EXPECT_EQ(Shown(panel.toggleReset), c.resetShown) << c.name;
        if (c.resetShown) {
            EXPECT_EQ(panel.toggleReset->IsOn(), c.resetOn) << c.name;
        }
    }
    // Read-only: neither control ever shows, whatever the state.
    TechPanel& info = MakePanel(true);
    // Under the empty list these two are Available and Disabled, the states in which an ordinary
    // panel shows the research control, as the first two cases above demonstrate.
    for (const char* id : {"tc_physics_att", "tc_energy_att"}) {
        info.Set(std::span<const std::string>());
        Node(info, id)->OnClickButton();
        EXPECT_FALSE(Shown(info.toggleResearch)) << id;
        EXPECT_FALSE(Shown(info.toggleReset)) << id;
    }
}

TEST_F(TechPanelTest, TheHomeMarkerShowsOnlyWhileTheOriginIsPastHalfTheViewAndTheMargin) {
    UseRecord("{}");
    TechPanel& panel = MakePanel();
    platform::GameObject& root = panel.GetGameObject();
    auto* scroll = root.AddComponent<platform::ScrollRect>();
    platform::GameObject* viewport = platform::GameObject::Create("Viewport", &root.GetTransform());
    platform::RectTransform& view = platform::RectTransform::Of(*viewport);
    // Half of this view is 200 by 100. With the view margin of 10 the marker is due once the
    // content lies more than 210 sideways or 110 up or down.
    view.SetSizeDelta({400.0f, 200.0f});
    platform::GameObject* content = platform::GameObject::Create("Content", &viewport->GetTransform());
    platform::RectTransform& tree = platform::RectTransform::Of(*content);
    scroll->SetViewport(&view);
    scroll->SetContent(&tree);
    panel.scroll = scroll;
    panel.navigation = Child<OrvAsset::UITransitionComponent>(*content, "Home");
    panel.navigationViewMargin = {10.0f, 10.0f};
    panel.navigationMargin = {20.0f, 20.0f};
    // Moves the content, lets the panel react and waits for the transition, so consecutive calls
    // also test the change from shown to hidden.
    const auto at = [&](float x, float y) {
        tree.SetAnchoredPosition({x, y});
        panel.OnScroll();
        Step(30);
        return panel.navigation->IsShown();
    };
    // 210 is exactly 200 + 10 and does not count as past the limit; 211 does.
    EXPECT_FALSE(at(210.0f, 0.0f));
    EXPECT_TRUE(at(211.0f, 0.0f));
    // Held at the margin inside the view: the marker stands at x 180 of the view, under a content at 211.
    EXPECT_FLOAT_EQ(platform::RectTransform::Of(panel.navigation->GetGameObject()).AnchoredPosition().x, -31.0f);
    EXPECT_TRUE(at(0.0f, -111.0f));
    // The same sum downwards: the marker is held at -(100 - 20) = -80 of the view, and under a
    // content at -111 that is -80 + 111 = 31.
    EXPECT_FLOAT_EQ(platform::RectTransform::Of(panel.navigation->GetGameObject()).AnchoredPosition().y, 31.0f);
    EXPECT_FALSE(at(0.0f, 0.0f));
}

TEST_F(TechPanelTest, ThePopupShowsTheBundledTreeReadOnlyTintedByTheList) {
    UseRecord("{}");
    TechPopup* popup = nullptr;
    const std::vector<std::string> ids{"tc_physics_att"};
    // The callback holds popup and ids by reference and may run during the steps below, so both
    // have to live until those are done.
    GlobalUIManager::Instance()->OpenPopup<TechPopup>([&popup, &ids](TechPopup* opened) {
        popup = opened;
        if (opened != nullptr) opened->Set(ids);
    });
    Step(3);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->panel.Get(), nullptr);
    EXPECT_EQ(popup->panel->StateOf("tc_physics_att"), State::Activated);
    EXPECT_EQ(popup->panel->StateOf("tc_energy_att"), State::Available);
    EXPECT_FALSE(popup->panel->Techs().empty());
    EXPECT_TRUE(popup->panel->isForInfo);
}

} // namespace
