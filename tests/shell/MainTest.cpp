/*
 * Checks the application's main object: how it derives render size and frame rate, how it defers
 * work to the next frame, and how it handles sounds, pausing and quitting. The settings tests call
 * static functions and need no engine, while the rest run on an engine fixture that steps frames
 * by hand. Saving and quitting are observed through the captured log, since no user record is
 * loaded.
 */
#include <gtest/gtest.h>

#include "platform/device/Log.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "playerdata/UserConfig.h"
#include "playerdata/UserData.h"
#include "shell/Main.h"
#include "shell/sound/GlobalSoundManager.h"
#include "platform/audio/AudioClip.h"
#include "support/EngineTest.h"

namespace {

TEST(MainSettingsTest, RenderSizeAndFrameRateFollowTheScreenAndTheSetting) {
    // The screen's width falls into one of three steps: 1920 and above renders at 1920, above 1280
    // at 1280, and the rest at 960. The pairs sit on both sides of each limit, and 720 shows that
    // a narrow screen still gets 960.
    const std::pair<int, int> widths[] = {{2560, 1920}, {1920, 1920}, {1919, 1280}, {1281, 1280}, {1280, 960}, {720, 960}};
    for (const auto& [screen, render] : widths) EXPECT_EQ(Main::RenderSize(screen, 1080).first, render) << screen;
    // The height keeps the screen's ratio: 960 * 720 / 1280 = 540.
    EXPECT_EQ(Main::RenderSize(1280, 720), std::make_pair(960, 540));
    EXPECT_EQ(Main::RenderSize(1919, 1079).second, 719);  // truncated: 1280 * 1079 / 1919 = 719.7

    // Only "low" and "high" have rates of their own here; an unknown or empty setting falls
    // through to 120.
    const std::pair<const char*, int> rates[] = {{"low", 30}, {"high", 60}, {"ultra", 120}, {"", 120}};
    for (const auto& [setting, rate] : rates) EXPECT_EQ(Main::FrameRateOf(setting), rate) << setting;
    // An empty setting never reaches the rate: the preferences' check fills it first.
    for (const bool low : {false, true}) {
        UserConfig::Data config;
        config.useLowFrame = low;
        config.Check();
        EXPECT_EQ(config.frameSetting, low ? "low" : "high");
    }
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the text open.
    EXPECT_EQ(Main::VersionText().rfind("v. 1.0.0.", 0), 0u);
}

class MainTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Main::ResetForTests();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Reset after the engine's teardown, so that whatever the teardown still changes in Main
        // is cleared before the next test.
        Main::ResetForTests();
    }
};

TEST_F(MainTest, NextFrameRunsOnTheNextFrameUnlessItsCallerIsGone) {
    auto* caller = platform::GameObject::Create("Caller")->AddComponent<platform::Component>();
    int plain = 0, withCaller = 0, destroyed = 0;
    Main::NextFrame([&] { ++plain; });
    Main::NextFrame(caller, [&] { ++withCaller; });
    auto* doomed = platform::GameObject::Create("Doomed")->AddComponent<platform::Component>();
    Main::NextFrame(doomed, [&] { ++destroyed; });
    // Destroyed after its call was queued but before the frame that would run it, so the caller
    // has to be checked when the call comes due, not when it is queued.
    platform::Object::DestroyImmediate(&doomed->GetGameObject());
    // Nothing may run inside NextFrame itself; the counts move only with the step below.
    EXPECT_EQ(plain + withCaller, 0);
    Step();
    EXPECT_EQ(std::make_tuple(plain, withCaller, destroyed), std::make_tuple(1, 1, 0));
}

TEST_F(MainTest, TheShellsSoundServicesPlayThroughTheSoundManager) {
    Main::Instance();
    platform::AudioClips::Register("ui/a", 10.0f);
    platform::AudioClips::Register("ui/b", 10.0f);
    std::vector<std::string> heard;
    GlobalSoundManager::SetPlayListener([&](const std::string& key) { heard.push_back(key); });
    OrvAsset::PoolableAudio* plain = ShellServices::Play("ui/a");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Key(), "ui/a");
    // A different key from the first play, because the manager refuses a second start of one clip
    // within a short window. The 12 binds the player to a channel, which Stop then addresses.
    OrvAsset::PoolableAudio* bound = ShellServices::Play("ui/b", false, 12);
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(GlobalSoundManager::Existing()->ChannelPlayer(12), bound);
    ShellServices::Stop(12);
    EXPECT_FALSE(bound->IsUsing());
    EXPECT_EQ(heard, (std::vector<std::string>{"ui/a", "ui/b"}));
    // The listener is static and holds a reference to the local vector, so it must be removed
    // before the vector goes out of scope.
    GlobalSoundManager::SetPlayListener(nullptr);
}

TEST_F(MainTest, PauseAndResumeAskForASaveQuitLogsOnceAndWithoutARecordNothingIsWritten) {
    ASSERT_EQ(UserData::Data(), nullptr);
    platform::LogCapture log;
    Main* main = Main::Instance();
    main->OnApplicationPause(true);
    main->OnApplicationPause(false);
    main->IgnoreSaveOnQuit();
    Main::Quit();
    Main::Quit();
    EXPECT_TRUE(log.Contains("[System] Ignore Saving on quit."));
    int quits = 0, saves = 0;
    for (const auto& line : log.Lines()) {
        // Each comparison adds 0 or 1. Whole messages are compared, so a longer line that merely
        // begins with the same words is not counted.
        quits += line.message == "[System] Quit";
        saves += line.message == "[Data] Save.";
    }
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(saves, 2);  // the pause and the resume ask; the quit, told not to, does not
    EXPECT_FALSE(log.Contains("Save. User ID"));  // without a record nothing is written
}

}  // namespace
