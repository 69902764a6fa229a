#include <gtest/gtest.h>

#include <vector>

#include "masterdata/GlobalPlatformManager.h"
#include "platform/device/Log.h"

namespace {

class GlobalPlatformManagerTest : public ::testing::Test {
protected:
    void TearDown() override { GlobalPlatformManager::ResetForTests(); }
};

// Ready at once and logged out: a login fails at once, while logged in it succeeds; a store with
// accounts keeps the login pending and tells the one it replaces that it failed.
TEST_F(GlobalPlatformManagerTest, TheDesktopIsReadyAndLoggedOutSoALoginFailsAtOnce) {
    GlobalPlatformManager& manager = GlobalPlatformManager::Instance();
    manager.store = StoreType::None;
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_FALSE(manager.IsLogined());
    EXPECT_EQ(manager.GameServiceUserName(), "");
    std::vector<bool> answers;
    platform::LogCapture log;
    manager.Login([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains("[Service] User game service login failed. isLogined:False"));

    manager.store = StoreType::Steam;
    manager.Login([&](bool ok) { answers.push_back(ok); });
    manager.Login([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));  // the first pending one heard it failed

    manager.logined = true;
    manager.userName = "player";
    manager.Login([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers.back(), true);
    EXPECT_EQ(manager.GameServiceUserName(), "player");
}

TEST_F(GlobalPlatformManagerTest, TheRecordsAchievementsBecomeKnownAsUnlocked) {
    GlobalPlatformManager& manager = GlobalPlatformManager::Instance();
    manager.OnAfterUserDataLoad({3, 62});
    EXPECT_TRUE(manager.IsAchievementUnlocked(62));
    EXPECT_TRUE(manager.IsAchievementUnlocked(3));
    EXPECT_FALSE(manager.IsAchievementUnlocked(4));
}

}  // namespace
