/*
 * Gives the system popup tests a clean set of preferences, platform state and display for each
 * test, with the storage path pointing into a temporary folder. SetUp prepares these statics
 * before the base fixture starts, and TearDown undoes them after it has ended. Configure and
 * Stored then write and read the user's settings through that folder, and FakeDisplay records what
 * a display back end was asked to do.
 */
#pragma once

#include <string>
#include <vector>

#include "../base/PopupFixture.h"
#include "lobby/pages/LobbyPageClasses.h"
#include "masterdata/GlobalPlatformManager.h"
#include "platform/device/Preferences.h"
#include "platform/device/Storage.h"
#include "platform/ui/Display.h"
#include "playerdata/UserConfig.h"
#include "support/TempFolder.h"

namespace systempopuptest {

// A screen with several modes, and what was asked of it.
class FakeDisplay : public platform::Display::Backend {
public:
    std::vector<platform::DisplayMode> modes{{1280, 720, 60}, {1600, 900, 60}, {2560, 1440, 144}};
    // Holds the mode and the full screen value in the order of the calls, so a test can check the
    // last request as well as how many there were.
    std::vector<std::pair<platform::DisplayMode, int>> applied;
    std::string clipboard;

    std::vector<platform::DisplayMode> Modes() const override { return modes; }
    bool SetMode(const platform::DisplayMode& mode, int fullScreenMode) override {
        applied.emplace_back(mode, fullScreenMode);
        return true;
    }
    bool SetClipboardText(const std::string& text) override {
        clipboard = text;
        return true;
    }
    std::string ClipboardText() const override { return clipboard; }
};

// The popup fixture with the lobby's popups registered and the preferences in a folder of the test.
class SystemPopupTest : public popuptest::PopupTest {
public:
    void SetUp() override {
        // The path comes before the resets and the base setup, so that preferences loaded from
        // here on come from the test's folder.
        platform::Storage::SetPersistentDataPath(folder.Path());
        platform::Preferences::ResetShared();
        UserConfig::ResetForTests();
        GlobalPlatformManager::ResetForTests();
        platform::Display::ResetForTests();
        PopupTest::SetUp();
        LobbyPageClasses::Register();
    }
    void TearDown() override {
        // The popups go first, while the settings they may use still exist, and the storage path
        // is dropped last.
        PopupTest::TearDown();
        platform::Display::ResetForTests();
        GlobalPlatformManager::ResetForTests();
        UserConfig::ResetForTests();
        platform::Preferences::ResetShared();
        platform::Storage::ResetForTests();
    }

    // The change has to take its argument by reference. A callback that takes it by value would
    // alter a copy, and the old settings would be saved again.
    template <class Change> static void Configure(Change change) {
        UserConfig::Data data = UserConfig::Load();
        change(data);
        UserConfig::Save(data);
    }
    // The preferences as stored, read again from the file.
    static UserConfig::Data Stored() {
        // Both resets are needed before loading, otherwise the result could be what is held in
        // memory and a missing save would go unnoticed.
        UserConfig::ResetForTests();
        platform::Preferences::ResetShared();
        return UserConfig::Load();
    }

    // Lives as long as the fixture object, so it is there before SetUp and outlasts TearDown.
    TempFolder folder;
};

}  // namespace systempopuptest
