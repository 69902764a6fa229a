// The armory, the lab and the library played from the lobby on the bundled content and layouts, by
// pointer presses and keys only: a weapon bought and equipped, a skin bought and worn, a technology
// researched (the rocket's statistics grow with it), the library's tabs browsed, Esc back each time. The
// save written at the end of the frames is read back. The same road is drawn in a window, a picture at each
// step, when the suite has a display.
#include "lobby/pages/LobbyPagesFixture.h"

#include <functional>
#include <memory>
#include <string>

#include "lobby/icons/IconWeaponComponent.h"
#include "lobby/pages/CommandPage.h"
#include "lobby/pages/LobbyPage.h"
#include "lobby/pages/armory/ArmoryPage.h"
#include "lobby/pages/lab/LabPage.h"
#include "lobby/pages/lab/PlayerSkinPanel.h"
#include "lobby/pages/library/LibraryPage.h"
#include "masterdata/MasterData.h"
#include "platform/device/Storage.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/text/Localization.h"
#include "shell/ui/UIClass.h"
#include "shell/ui/UIPopup.h"
#include "support/TempFolder.h"

#ifdef LIBRARY_WINDOW_TESTS
#include "platform/draw/DrawCollector.h"
#include "platform/sdl/Desktop.h"
#include "support/TestWindow.h"
#include "support/VirtualDisplay.h"
#endif

namespace {

// Armory and its priced weapons, Lab, Module, DimensionTravel, Item and Skin open.
constexpr int kOpenContents = 256 | 32768 | 4 | 8 | 64 | 128 | 8192;

// Fixture shared by the plain road and the drawn one. The two runs differ in the shoot member:
// while it is empty, Shoot does nothing, so Road needs no display.
class LobbyRoadInputTest : public lobbytest::LobbyPagesTest {
protected:
    // The storage path points into the temporary folder before any record is used, so the save
    // that Road writes and reads back stays inside this test's own folder.
    void SetUp() override {
        LobbyPagesTest::SetUp();
        platform::Storage::SetPersistentDataPath(folder.Path());
        MasterData::LoadFile(MASTER_CONTENT_BUFFER);
        Localization::SetLanguage(LanguageType::English);
        LobbyPage::SetTutorialQuery({});
    }
    void TearDown() override {
        // Input state is static and outlives the fixture. Without the reset, a key or button left
        // held by a road that stopped halfway would carry over into the next test.
        platform::Input::Reset();
        Localization::ResetForTests();
        LobbyPagesTest::TearDown();
    }

    // Depth-first search that tests the root itself before its children and returns the first
    // match in child order, or nullptr. Objects not active in the hierarchy never match, so a
    // hidden tab's button of the same name is passed over in favour of a shown one.
    static platform::GameObject* Named(platform::Transform& root, const std::string& name) {
        if (root.GetGameObject().Name() == name && root.GetGameObject().ActiveInHierarchy()) return &root.GetGameObject();
        for (int i = 0; i < root.ChildCount(); ++i) {
            if (platform::GameObject* found = Named(*root.GetChild(i), name)) return found;
        }
        return nullptr;
    }
    void Press(platform::GameObject& object, int button = 0) {
        // Corners 0 and 2 are diagonal opposites, so their average is the centre of the rectangle.
        // Corners at (100, 40) and (300, 80) give a press at (200, 60).
        const auto corners = platform::RectTransform::Of(object).GetWorldCorners();
        const platform::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        // A click takes two frames, one with the button held and one with it released at the same
        // point. BeginFrame comes first in each, so that the change of state belongs to that frame
        // and Step then lets the interface react to it.
        for (const bool held : {true, false}) {
            platform::Input::BeginFrame();
            platform::Input::SetMousePosition(at);
            platform::Input::SetMouseButton(button, held);
            Step();
        }
        // Popups, tab changes and purchases started by the click get twenty more steps before the
        // caller looks at the result.
        Step(20);
    }
    // A press on the first shown object of that name under the root.
    void Press(platform::Component& root, const std::string& name) {
        platform::GameObject* found = Named(root.GetTransform(), name);
        // A fatal assertion in a helper returns from the helper alone. After a name that is not
        // found the road goes on, and its next check reports what did not happen.
        ASSERT_NE(found, nullptr) << name;
        Press(*found);
    }
    // Esc is pressed and released over two frames like a pointer click, then given forty steps,
    // because the callers check straight afterwards that the lobby is back on its CommandPage.
    void PressBack() {
        for (const bool down : {true, false}) {
            platform::Input::BeginFrame();
            platform::Input::SetKey(platform::KeyCode::Escape, down);
            Step();
        }
        Step(40);
    }
    void Shoot(const std::string& name) {
        if (shoot) shoot(name);
    }
    // Clears whatever the lobby opens by itself, since an open popup could take the presses meant
    // for the page beneath. Notices may follow one another, so the list is gone through twenty
    // times with ten steps between rounds: one that appears after a round is closed in a later
    // one. There is no early exit, so this always costs 200 steps.
    void CloseNotices() {
        for (int i = 0; i < 20; ++i) {
            for (const char* name : {"UnlockPopup", "LevelUpPopup", "RewardPopup", "PackagePopup", "AttendancePopup", "CommonPopup"}) {
                if (UIPopup* popup = GlobalUIManager::Instance()->GetOpenedPopup(UIClass::Named(name))) GlobalUIManager::Instance()->ClosePopup(popup);
            }
            Step(10);
        }
    }
    // Opens the lobby on a record that can pay for the whole road: gold, parts and core are in
    // stock and kOpenContents opens the pages used. The cannon is owned and equipped while the
    // laser is listed without "hv", so a later change of either must come from the road's own
    // presses. Returns nullptr when the page does not open, which Road asserts on.
    LobbyPage* Lobby() {
        UseRecord(R"({"level": 10, "lastLevel": 10, "gold": 50000, "parts": 5000, "core": 500, "unlockedContents": )" +
                  std::to_string(kOpenContents) +
                  R"(, "planetInfos": [{"id": "n01", "ul": true, "ec": 30, "nc": 30}, {"id": "n02", "ul": true, "ec": 30, "nc": 30}],
                    "weaponInfos": [{"id": "wp_core_cannon", "hv": true}, {"id": "wp_core_laser"}],
                    "weaponId": "wp_core_cannon"})");
        LobbyPage* lobby = Open<LobbyPage>();
        if (lobby != nullptr) CloseNotices();
        return lobby;
    }
    // Reads the number as the player sees it, from the label on the rocket tab. Any missing link
    // gives "(none)" instead of a crash. If the row is missing both before and after the research,
    // the two readings are equal and Road's EXPECT_NE fails.
    std::string StartResourceShown(LabPage& lab) {
        platform::GameObject* row = Named(lab.GetTransform(), "Stat_StartResource");
        platform::Transform* value = row != nullptr ? row->GetTransform().Find("Value") : nullptr;
        platform::Text* text = value != nullptr ? value->GetGameObject().GetComponent<platform::Text>() : nullptr;
        return text != nullptr ? text->GetText() : std::string("(none)");
    }

    void Road();

    TempFolder folder;
    std::function<void(const std::string&)> shoot;
};

// Plays the three pages in one go on one record. The order matters: each page is left with Esc
// before the next toggle is pressed on the lobby, and the reload at the end checks what the armory
// and the lab changed. A fatal assertion ends the road there, as the later steps rely on the
// earlier ones.
void LobbyRoadInputTest::Road() {
    LobbyPage* lobby = Lobby();
    ASSERT_NE(lobby, nullptr);
    Shoot("road_lobby");

    // The armory: the second planet's weapon chosen in the list, bought, equipped.
    Press(*lobby, "ArmoryToggle");
    auto* armory = dynamic_cast<ArmoryPage*>(lobby->CurrentPage());
    ASSERT_NE(armory, nullptr);
    IconWeaponComponent* laser = nullptr;
    for (IconWeaponComponent* icon : armory->GetGameObject().GetComponentsInChildren<IconWeaponComponent>()) {
        // The icon must also be active in the hierarchy, because its centre is about to be clicked
        // and a hidden one could not receive the press.
        if (icon->DataId() == "wp_core_laser" && icon->GetGameObject().ActiveInHierarchy()) laser = icon;
    }
    ASSERT_NE(laser, nullptr) << "the laser in the armory's list";
    // Choosing the icon comes first, as the Buy and Organize buttons pressed next carry no weapon
    // id of their own here.
    Press(laser->GetGameObject());
    Press(*armory, "Buy");
    EXPECT_TRUE(Record().GetWeaponInfo("wp_core_laser").hv) << "bought";
    Press(*armory, "Organize");
    EXPECT_EQ(Record().WeaponId(), "wp_core_laser");
    Shoot("road_armory");
    PressBack();
    ASSERT_NE(dynamic_cast<CommandPage*>(lobby->CurrentPage()), nullptr) << "Esc leaves the armory";

    // The lab: a skin bought in its popup and worn; a technology researched from the tree.
    Press(*lobby, "LabToggle");
    auto* lab = dynamic_cast<LabPage*>(lobby->CurrentPage());
    ASSERT_NE(lab, nullptr);
    Press(*lab, "TabRocket");
    // Taken before the research, to be compared with the same label once the technology is in the
    // record.
    const std::string startResourceBefore = StartResourceShown(*lab);
    Shoot("road_lab_rocket_before");
    Press(*lab, "TabSkin");
    ASSERT_EQ(lab->Tab(), LabPage::TabType::Skin);
    PlayerSkinPanel* crimson = nullptr;
    for (PlayerSkinPanel* panel : lab->GetGameObject().GetComponentsInChildren<PlayerSkinPanel>()) {
        // SkinId returns a pointer that may be null, so it is tested before it is dereferenced.
        if (panel->SkinId() != nullptr && *panel->SkinId() == "ps_crimson") crimson = panel;
    }
    ASSERT_NE(crimson, nullptr) << "the crimson skin's panel";
    // The same panel is pressed twice on this road. The skin is not in the record yet, so this
    // press opens the sale popup; after the purchase the second press wears the skin.
    Press(crimson->GetGameObject());
    UIPopup* skinPopup = GlobalUIManager::Instance()->GetOpenedPopup(UIClass::Named("PlayerSkinPopup"));
    ASSERT_NE(skinPopup, nullptr) << "a skin not owned offers itself for sale";
    Shoot("road_skin_popup");
    // The lookup goes in two stages, first the "Buy" object and then the "Button" beneath it, so
    // that another "Button" elsewhere in the popup is not taken by mistake.
    platform::GameObject* buy = Named(skinPopup->GetTransform(), "Buy");
    platform::GameObject* buyButton = buy != nullptr ? Named(buy->GetTransform(), "Button") : nullptr;
    ASSERT_NE(buyButton, nullptr);
    Press(*buyButton);
    EXPECT_FALSE(Record().GetSkinInfo("ps_crimson").empty()) << "bought";
    EXPECT_EQ(GlobalUIManager::Instance()->GetOpenedPopup(UIClass::Named("PlayerSkinPopup")), nullptr);
    Press(crimson->GetGameObject());
    EXPECT_EQ(Record().SkinId(), "ps_crimson");
    Shoot("road_skin_worn");

    Press(*lab, "TabTech");
    ASSERT_EQ(lab->Tab(), LabPage::TabType::Tech);
    Press(*lab, "tc_start_resource");
    Shoot("road_tech_selected");
    Press(*lab, "Research");
    EXPECT_FALSE(Record().GetTechInfo(Record().TechDeckIndex(), "tc_start_resource").empty()) << "researched";
    Shoot("road_tech_researched");
    // The rocket tab is opened again because the label has to be read while its row is active;
    // Named does not find it behind the Tech tab.
    Press(*lab, "TabRocket");
    EXPECT_NE(StartResourceShown(*lab), startResourceBefore) << "the start resource grows with the technology";
    Shoot("road_lab_rocket_after");
    PressBack();
    ASSERT_NE(dynamic_cast<CommandPage*>(lobby->CurrentPage()), nullptr) << "Esc leaves the lab";

    // The library: each tab.
    Press(*lobby, "LibraryToggle");
    auto* library = dynamic_cast<LibraryPage*>(lobby->CurrentPage());
    ASSERT_NE(library, nullptr);
    // Progress comes last, so its press follows the Encyclopedia tab and has to cause a real
    // change even if the library opens on Progress.
    for (const auto& [name, tab] : {std::pair{"Story", LibraryPage::TabType::Story},
                                    std::pair{"Encyclopedia", LibraryPage::TabType::Encyclopedia},
                                    std::pair{"Progress", LibraryPage::TabType::Progress}}) {
        // Find takes a path from the page's root, so it reaches the button under "Tabs" and not a
        // like-named object in one of the windows.
        platform::Transform* button = library->GetTransform().Find(std::string("Tabs/") + name);
        ASSERT_NE(button, nullptr) << name;
        Press(button->GetGameObject());
        EXPECT_EQ(library->Tab(), tab) << name;
        Shoot(std::string("road_library_") + name);
    }
    PressBack();
    ASSERT_NE(dynamic_cast<CommandPage*>(lobby->CurrentPage()), nullptr) << "Esc leaves the library";

    // The save written at the end of a frame holds the weapon, the skin and the technology.
    UserData::FlushQueuedSave();
    // The data in memory is dropped first. Otherwise the checks below could pass on the old object
    // without the save having been read.
    UserData::SetData(nullptr);
    UserData::Load();
    ASSERT_NE(UserData::Data(), nullptr);
    EXPECT_EQ(Record().WeaponId(), "wp_core_laser");
    EXPECT_EQ(Record().SkinId(), "ps_crimson");
    EXPECT_FALSE(Record().GetTechInfo(Record().TechDeckIndex(), "tc_start_resource").empty());
}

TEST_F(LobbyRoadInputTest, AWeaponASkinAndATechnologyChosenByPointerAndKeysAreSavedAndTheLibraryBrowsed) {
    Road();
}

#ifdef LIBRARY_WINDOW_TESTS
// Repeats the road with pictures. The display and the window are asserted before Road starts, so a
// failure there is reported with its reason.
TEST_F(LobbyRoadInputTest, TheSameRoadDrawsInTheWindow) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    std::string reason;
    std::unique_ptr<platform::sdl::Desktop> desktop = testsupport::OpenTestWindow(reason);
    ASSERT_TRUE(desktop) << reason;
    // The lambda holds a reference to the local desktop, so it must not outlive this test body. It
    // is cleared after Road, which also happens when an assertion ends Road early, since that
    // returns from Road alone.
    shoot = [&desktop, this](const std::string& name) {
        // A few steps let the last change settle into the picture. The frame is then drawn, saved
        // and presented in that order, so the file holds the frame just drawn.
        Step(5);
        desktop->Draw(platform::DrawCollector::Collect());
        std::string error;
        EXPECT_TRUE(desktop->SaveScreenshot(std::string(LIBRARY_SCREENSHOTS) + "/" + name + ".png", &error)) << error;
        desktop->Present();
    };
    Road();
    shoot = {};
}
#endif

} // namespace
