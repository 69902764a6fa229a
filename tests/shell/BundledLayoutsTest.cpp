/*
 * Builds the interface layouts that ship with the content and checks that they come out whole:
 * classes known, references found, parts drawn inside their areas and buttons bound. The fixture
 * installs the layout source and registers the classes first, because a layout refers to its
 * classes by name. One test goes through the whole layout folder and another feeds in a bad
 * layout. The last two build the hangar page, lay it out at 1280 x 720 and measure it with
 * ScreenRect and ExpectDrawnInside. Templates, storage path, input and master data are static, so
 * the tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/interface/GameInterfaceClasses.h"
#include "lobby/decks/DeckClasses.h"
#include "platform/device/Log.h"
#include "platform/device/Storage.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "popups/BattlePopups.h"
#ifdef GAME_DEV_BUILD
#include "popups/dev/DevPopupClasses.h"
#endif
#include "shell/ShellClasses.h"
#include "shell/pages/Common2Popup.h"
#include "shell/pages/TitlePage.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LoadingScreen.h"
#include "shell/ui/UiLayouts.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <fstream>

#include "lobby/pages/LobbyPageClasses.h"
#include "lobby/pages/hangar/HangarBuildingPanel.h"
#include "lobby/pages/hangar/HangarClasses.h"
#include "lobby/panels/FusionRecipePanel.h"
#include "lobby/pickers/CompositionPanels.h"
#include "masterdata/MasterData.h"
#include "lobby/pages/hangar/HangarTabClasses.h"
#include "lobby/pages/hangar/HangarPage.h"
#include "lobby/pages/hangar/HangarPanel.h"
#include "lobby/widgets/LockedContentsPanel.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/events/Button.h"
#include "platform/ui/events/EventSystem.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "shell/tutorial/TutorialClasses.h"
#include "shop/pages/ShopPageClasses.h"

namespace {

class BundledLayoutsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared first so that no template from an earlier test is found in place of the bundled
        // one.
        platform::Templates::Clear();
        UiLayouts::Install();
        // All of these have to be in place before the first Instantiate. A layout that names an
        // unregistered class makes no template and logs an error.
        ShellClasses::Register();
        RegisterPopupClasses();
        GameInterfaceClasses::Register();
        TutorialClasses::Register();
        DeckClasses::Register();
        LobbyPageClasses::Register();
        HangarClasses::Register();
        HangarTabClasses::Register();
        ShopPageClasses::Register();
#ifdef GAME_DEV_BUILD
        DevPopupClasses::Register();
#endif
    }
    void TearDown() override {
        platform::Templates::Clear();
        EngineTest::TearDown();
    }
};

// Every interface layout of the content builds, with no error, and the classes the shell knows by name
// find every reference their layout names.
TEST_F(BundledLayoutsTest, EveryLayoutBuildsAndItsReferencesResolve) {
    const std::filesystem::path folder = std::filesystem::path(platform::Storage::ApplicationDataPath()) / "ui";
    int layouts = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // The path loses its folder and extension, so ui/Popup/DevPopup.json becomes
        // Popup/DevPopup, the form the checks below compare with.
        const std::string relative = std::filesystem::relative(entry.path(), folder).replace_extension().string();
        // The prefix test also passes over the name GlobalUIManager, which is why that one is
        // built by itself after the loop.
        if (entry.path().extension() != ".json" || relative.starts_with("Global") || relative == "Layers" ||
            relative == "TargetModeResourceAsset") {
            continue;  // the data assets
        }
#ifndef GAME_DEV_BUILD
        if (relative == "Popup/DevPopup") continue;  // a development build's popup, a class release builds lack
#endif
        SCOPED_TRACE(relative);
        // A layout directly in the folder is known by its bare name, one in a subfolder with UI/
        // in front: Page/TitlePage becomes UI/Page/TitlePage.
        const bool global = relative.find('/') == std::string::npos;
        const std::string path = global ? relative : "UI/" + relative;
        // One capture per layout, so the error count belongs to the layout named in the trace.
        platform::LogCapture log;
        platform::GameObject* made = platform::Templates::Instantiate(path);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
        ++layouts;
        // Destroyed at once, so that one layout's objects are not around while the next is built.
        platform::Object::DestroyImmediate(made);
    }
    // Guards against a loop that found nothing: an empty folder would otherwise pass without a
    // single check.
    EXPECT_GE(layouts, 3);  // Main, the title page, the question

    platform::GameObject* manager = platform::Templates::Instantiate("GlobalUIManager");
    ASSERT_NE(manager, nullptr);
    const LoadingScreen* overlay = manager->GetComponentInChildren<LoadingScreen>(true);
    ASSERT_NE(overlay, nullptr);
    // The references are filled in from the layout by name, so an empty one means that the layout
    // and the class no longer agree.
    EXPECT_TRUE(overlay->blocker && overlay->indicator && overlay->spriteAnimation);

    const auto* title = platform::Templates::Instantiate("UI/Page/TitlePage")->GetComponent<TitlePage>();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->contents && title->titleImage && title->startPanel && title->startButton && title->loadingPanel &&
                title->loadingBar && title->textLoading && title->loadingBarPanel && title->versionText);
    const auto* question = platform::Templates::Instantiate("UI/Popup/Common2Popup")->GetComponent<Common2Popup>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->layerType, UILayerType::POPUP);
    EXPECT_TRUE(question->textTitle && question->textMessage && question->buttonConfirm && question->buttonCancel);
}

TEST_F(BundledLayoutsTest, ALayoutThatIsNoLayoutIsNoTemplateWithItsReasonLogged) {
    TempFolder content;
    std::filesystem::create_directories(std::filesystem::path(content.Path()) / "ui/Page");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the first lookup reads it.
    std::ofstream(std::filesystem::path(content.Path()) / "ui/Page/Bad.json")
        << R"({"name": "Bad", "components": [{"class": "NoSuchClass"}]})";
    // Has to come before the first Exists, which looks for the file under this path.
    platform::Storage::SetApplicationDataPath(content.Path());
    platform::LogCapture log;
    EXPECT_FALSE(platform::Templates::Exists("UI/Page/Bad"));
    EXPECT_FALSE(platform::Templates::Exists("UI/Page/Bad"));  // asked once
    EXPECT_FALSE(platform::Templates::Exists("UI/Page/Missing"));
    // The count of one covers three lookups: the first for Bad logs the reason, the second is
    // answered without logging again, and a missing file is no error at all.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "unknown class NoSuchClass"));
    // The path is put back while the temporary folder still exists, as that folder goes at the end
    // of the test.
    platform::Storage::ResetForTests();
}

}  // namespace

namespace {

// The screen rectangle (x0, y0, x1, y1) of a laid-out interface object.
std::array<float, 4> ScreenRect(platform::GameObject& object) {
    const auto corners = platform::RectTransform::Of(object).GetWorldCorners();
    // Starts from a real corner, since starting from zeros would stretch the rectangle to the
    // origin.
    std::array<float, 4> rect{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& corner : corners) {
        rect[0] = std::min(rect[0], corner.x), rect[1] = std::min(rect[1], corner.y);
        rect[2] = std::max(rect[2], corner.x), rect[3] = std::max(rect[3], corner.y);
    }
    return rect;
}

// Goes down the tree and reports every drawn object that leaves the area, with its path. It uses
// expectations rather than assertions, so one stray object does not hide the others. An inactive
// object, or one named Overlay, is passed over with all its children, so callers must activate
// what they want measured or the check passes without looking.
void ExpectDrawnInside(platform::GameObject& object, const std::array<float, 4>& area, const std::string& path) {
    // The radial menu's overlay covers the whole window on purpose, to catch the press that closes it.
    if (!object.ActiveInHierarchy() || object.Name() == "Overlay") return;
    const auto* graphic = object.GetComponent<platform::Graphic>();
    // Only what draws is measured: a plain container may be larger than the area without harm.
    if (graphic != nullptr && graphic->IsActiveAndEnabled()) {
        const auto rect = ScreenRect(object);
        // One unit of slack on each side absorbs rounding. With a right limit of 640, an edge at
        // 641 passes and one at 642 does not.
        EXPECT_TRUE(rect[0] >= area[0] - 1 && rect[1] >= area[1] - 1 && rect[2] <= area[2] + 1 && rect[3] <= area[3] + 1)
            << path << " draws at " << rect[0] << "," << rect[1] << " .. " << rect[2] << "," << rect[3]
            << ", outside " << area[0] << "," << area[1] << " .. " << area[2] << "," << area[3];
    }
    // The masked object itself has been checked by now, only its children are left out.
    if (object.GetComponent<platform::RectMask2D>() != nullptr) return;  // what lies outside is not drawn
    for (int i = 0; i < object.GetTransform().ChildCount(); ++i) {
        platform::GameObject& child = object.GetTransform().GetChild(i)->GetGameObject();
        ExpectDrawnInside(child, area, path + "/" + child.Name());
    }
}

} // namespace

// The hangar's tabs are made from their own templates: each must keep to the page's tab area (not run over
// the tab row or the menu bar), and a locked tab's cover takes the press so the tab does not open under it.
TEST_F(BundledLayoutsTest, TheHangarTabsKeepToThePageAreaAndALockedTabTakesNoPress) {
    // Input is static, so a mouse state left from another test could count as a press here.
    platform::Input::Reset();
    platform::Screen::SetResolution(1280, 720);
    // The presses below reach the button through an event system, and the page's template is not
    // relied on to bring one.
    platform::GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
    platform::GameObject* made = platform::Templates::Instantiate("UI/Page/HangarPage");
    ASSERT_NE(made, nullptr);
    HangarPage* page = made->GetComponent<HangarPage>();
    ASSERT_NE(page, nullptr);
    // Shown as an opened page is, without the shell's transition.
    if (auto* group = made->GetComponent<platform::CanvasGroup>()) {
        group->SetAlpha(1.0f);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    // One frame lays the page out before anything is measured.
    Step();
    for (const platform::Ref<HangarPanel>* tab : {&page->skillPanel, &page->itemPanel, &page->cardPanel}) {
        ASSERT_TRUE(static_cast<bool>(*tab));
        platform::GameObject& holder = (*tab)->GetTransform().Parent()->GetGameObject();
        // The holder is switched on as well as the tab, because a tab under an inactive holder is
        // inactive too and would not be measured.
        holder.SetActive(true);
        (*tab)->GetGameObject().SetActive(true);
        ExpectDrawnInside((*tab)->GetGameObject(), ScreenRect(holder), (*tab)->GetGameObject().Name());
        // Switched off again so that the open tabs do not lie over each other or in the way of the
        // presses below.
        holder.SetActive(false);
    }

    // The tab row alone: the panels' own overlays are the shell's to open and close.
    if (page->buildingPanel) page->buildingPanel->GetGameObject().SetActive(false);
    platform::Transform* skillTab = made->GetTransform().Find("Tabs/Skill");
    ASSERT_NE(skillTab, nullptr);
    auto* button = skillTab->GetGameObject().GetComponent<platform::Button>();
    ASSERT_NE(button, nullptr);
    int presses = 0;
    const platform::Subscription pressed = button->OnClick().Subscribe([&presses] { ++presses; });
    const auto rect = ScreenRect(skillTab->GetGameObject());
    // A click is two frames, one with the button down and one with it up, both at the middle of
    // the tab. A tab from (100, 40) to (300, 80) is pressed at (200, 60).
    const auto click = [this, rect] {
        for (const bool held : {true, false}) {
            platform::Input::BeginFrame();
            platform::Input::SetMousePosition({(rect[0] + rect[2]) / 2, (rect[1] + rect[3]) / 2});
            platform::Input::SetMouseButton(0, held);
            Step();

        }
    };
    // A lock's cover hides the tab's caption under its message.
    for (const char* cover : {"Tabs/SkillLock/Toggle/Cover", "Tabs/ItemLock/Toggle/Cover", "Tabs/CardLock/Toggle/Cover"}) {
        platform::Transform* found = made->GetTransform().Find(cover);
        ASSERT_NE(found, nullptr) << cover;
        const auto* graphic = found->GetGameObject().GetComponent<platform::Graphic>();
        ASSERT_NE(graphic, nullptr) << cover;
        // Full opacity is required exactly, as even a slightly transparent cover would let the
        // caption mix with the lock's message.
        EXPECT_EQ(graphic->GetColor().a, 1.0f) << cover << " lets the caption show through";
    }
    ASSERT_TRUE(page->lockSkill && page->lockSkill->Toggle());
    page->lockSkill->Toggle()->SetIsOn(true);
    click();
    EXPECT_EQ(presses, 0);
    // The same click at the same point must now get through. That shows the zero above came from
    // the cover and not from a press that missed the tab.
    page->lockSkill->Toggle()->SetIsOn(false);
    // Gives the unlocked state a frame to take effect before the next press.
    Step();
    click();
    EXPECT_EQ(presses, 1);
    platform::Input::Reset();
}

// The building tab makes its fusion recipe list and its module composition from their own templates under
// their holders: every part the panels' code looks up is there, the buttons reach their handlers, and both
// keep to the holder they are made in.
TEST_F(BundledLayoutsTest, TheBuildingTabsRecipeListAndModuleCompositionAreMadeWhole) {
    // Loaded before the page is made, since the recipe counts below depend on this data: one
    // recipe for the cannon and none for the repair station. A change to those entries changes
    // what this test expects.
    MasterData::LoadFile(MASTER_CONTENT_BUFFER);
    platform::Screen::SetResolution(1280, 720);
    // Runs from before the page is built to the error check further down, so it covers building,
    // both Set calls and the toggles.
    platform::LogCapture log;
    platform::GameObject* made = platform::Templates::Instantiate("UI/Page/HangarPage");
    ASSERT_NE(made, nullptr);
    auto* tab = made->GetComponentInChildren<HangarBuildingPanel>(true);
    ASSERT_NE(tab, nullptr);

    FusionRecipePanel* recipes = tab->fusionRecipePanel.Get();
    ASSERT_NE(recipes, nullptr) << "no recipe list under the recipe area";
    EXPECT_TRUE(recipes->toggleEmpty && recipes->toggleAllListButton && recipes->recipeTemplate);
    EXPECT_TRUE(recipes->allListClick.IsActive()) << "the full list's button is not bound";
    recipes->Set(nullptr, "bd_basic_cannon");
    ASSERT_NE(recipes->Components(), nullptr);
    // An assertion, because the front of the list is taken next and an empty list has none.
    ASSERT_EQ(recipes->Shown(), 1);
    const FusionRecipeComponent* row = recipes->Components()->List().front().Get();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->building1 && row->building2 && row->fusionBuilding);
    EXPECT_FALSE(recipes->toggleEmpty->IsOn());
    EXPECT_TRUE(recipes->toggleAllListButton->IsOn());
    // Set a second time on the same panel, to show that the old row is withdrawn and the empty
    // mark comes on when there is nothing to list.
    recipes->Set(nullptr, "bd_repair_station");
    EXPECT_EQ(recipes->Shown(), 0);
    EXPECT_TRUE(recipes->toggleEmpty->IsOn());

    CompositionModulePanel* composition = tab->compositionPanel.Get();
    ASSERT_NE(composition, nullptr) << "no module composition under its holder";
    ASSERT_EQ(composition->slots.size(), 3u);
    for (const auto& slot : composition->slots) EXPECT_TRUE(static_cast<bool>(slot));
    EXPECT_TRUE(composition->toggleCompositionLock && composition->toggleComposition);
    // The lock and ready marks show their labels only while on.
    for (ToggleUIComponent* mark : {composition->toggleCompositionLock.Get(), composition->toggleComposition.Get()}) {
        ASSERT_NE(mark, nullptr);
        platform::Transform* label = mark->GetTransform().Find("Label");
        ASSERT_NE(label, nullptr) << mark->GetGameObject().Name();
        // On comes before off, so the second round proves that the label is really hidden again,
        // and both marks end switched off.
        for (const bool on : {true, false}) {
            mark->SetIsOn(on);
            EXPECT_EQ(label->GetGameObject().ActiveSelf(), on) << mark->GetGameObject().Name() << " on " << on;
        }
    }
    EXPECT_EQ(composition->wiring.size(), 3u) << "compose, auto pick and clear";
    platform::Transform* close = composition->GetTransform().Find("Close");
    ASSERT_NE(close, nullptr);
    auto* closeButton = close->GetGameObject().GetComponent<platform::Button>();
    ASSERT_NE(closeButton, nullptr);
    // Asks for at least one subscriber and not exactly one, so further listeners on the button do
    // no harm.
    EXPECT_GE(closeButton->OnClick().Count(), 1u) << "the composition's close is not bound to the tab";
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);

    // Laid out as the open tab shows them: each inside its holder.
    tab->GetGameObject().SetActive(true);
    for (platform::GameObject* area : {&recipes->GetGameObject(), &composition->GetGameObject()}) {
        platform::GameObject& holder = area->GetTransform().Parent()->GetGameObject();
        // Every ancestor up to the root is switched on. With one of them inactive the area would
        // be inactive in the hierarchy, and ExpectDrawnInside would return at once without
        // checking anything.
        for (platform::Transform* up = &holder.GetTransform(); up != nullptr; up = up->Parent()) {
            up->GetGameObject().SetActive(true);
        }
        area->SetActive(true);
        // The newly activated objects need a frame of layout before their corners mean anything.
        Step();
        ExpectDrawnInside(*area, ScreenRect(holder), area->Name());
    }
    MasterData::ResetForTests();
}
