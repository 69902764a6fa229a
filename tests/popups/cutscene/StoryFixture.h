/*
 * Sets up the shared ground for story popup tests: a temporary data folder, fresh settings, the
 * registered popup classes and a game service that only records achievements. A test triggers
 * popups and then reads the list of unlocked achievements, which the service fills through a
 * reference. Global state is reset on both sides of a test, so tests do not depend on their order.
 */
#pragma once

#include <memory>
#include <vector>

#include "masterdata/GlobalPlatformManager.h"
#include "platform/device/Preferences.h"
#include "platform/device/Storage.h"
#include "playerdata/UserConfig.h"
#include "support/TempFolder.h"
#include "playerdata/PlayerDataServices.h"
#include "popups/base/PopupFixture.h"
#include "popups/cutscene/StoryPopupClasses.h"

namespace storytest {

// Records the achievements reported.
class CountingGameService final : public IGameService {
public:
    explicit CountingGameService(std::vector<AchievementType>& unlocked) : unlocked_(unlocked) {}
    std::string GameServiceUserId() override { return {}; }
    bool IsGameServiceLogined() override { return false; }
    // Answers at once with an error, in keeping with reporting no login, so a caller is not left
    // waiting for its callback.
    void LoadFromCloud(EndCallback onEnd, bool) override { onEnd("please_login_first"); }
    void SaveIfLatest(bool, EndCallback onEnd) override { onEnd("please_login_first"); }
    void UnlockAchievement(AchievementType type) override { unlocked_.push_back(type); }
    void UpdateAchievements() override {}

private:
    // Belongs to the test, which must outlive the service; TearDown resets the services while the
    // list still exists.
    std::vector<AchievementType>& unlocked_;
};

// The bundled story popups over the bundled layouts and master data.
class StoryTest : public popuptest::PopupTest {
public:
    void SetUp() override {
        PopupTest::SetUp();
        platform::Storage::SetPersistentDataPath(data.Path());
        platform::Preferences::ResetShared();
        UserConfig::ResetForTests();
        StoryPopupClasses::Register();
        PlayerDataServices::SetGameService(std::make_unique<CountingGameService>(unlocked));
    }
    void TearDown() override {
        // The platform manager is shared, so a test that played on a phone must not leave the next
        // one there.
        GlobalPlatformManager::Instance().mobileDevice = false;
        PlayerDataServices::Reset();
        PopupTest::TearDown();
        UserConfig::ResetForTests();
        platform::Preferences::ResetShared();
    }
    // Steps whole frames of 1/60 s until about `seconds` have passed.
    static void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    TempFolder data;
    std::vector<AchievementType> unlocked;
};

}  // namespace storytest
