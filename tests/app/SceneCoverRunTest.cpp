#include <gtest/gtest.h>

#include <string>

#include "BattleSession.h"
#include "HeadlessBattleTest.h"
#include "battle/manager/GameManager.h"
#include "platform/scene/Engine.h"
#include "shell/cover/SceneScreen.h"

namespace {

class SceneCoverRunTest : public testsupport::HeadlessBattleTest {};

// The runner's battle is entered under the entering cover, labelled with its planet, which the battle's
// start reveals; leaving drapes the leaving cover over the unload, which reveals itself once the lobby
// opened. No cover is left behind.
TEST_F(SceneCoverRunTest, TheRunnersBattleLaunchesAndLeavesUnderTheCover) {
    HeadlessOptions options;
    options.seed = 5;
    BattleSession session(options, false, out);
    ASSERT_EQ(session.Start(), std::nullopt);
    constexpr float kFrame = 1.0f / 60.0f;
    bool coveredBeforeStart = false;
    int frames = 0;
    for (; frames < 600 && !GameManager::IsActivate; ++frames) {
        session.Step(kFrame);
        if (SceneScreen::CurrentScreen() != nullptr && BattleSession::Manager() == nullptr) coveredBeforeStart = true;
    }
    ASSERT_TRUE(GameManager::IsActivate);
    EXPECT_TRUE(coveredBeforeStart);
    EXPECT_EQ(SceneScreen::Type, SceneScreen::ScreenType::In);
    EXPECT_EQ(SceneScreen::ContentsType, MasterPlayContentsType::Main);
    EXPECT_EQ(SceneScreen::ContentsId, "n01");
    EXPECT_EQ(SceneScreen::CurrentScreen(), nullptr) << "the start revealed it";
    EXPECT_EQ(platform::FindObjectOfType<SceneScreen>(), nullptr);

    for (int i = 0; i < 120; ++i) session.Step(kFrame);
    session.Leave();
    bool coveredWhileLeaving = false;
    for (int i = 0; i < 600 && !session.Finished(); ++i) {
        session.Step(kFrame);
        coveredWhileLeaving = coveredWhileLeaving || SceneScreen::CurrentScreen() != nullptr;
    }
    ASSERT_TRUE(session.Finished());
    EXPECT_TRUE(coveredWhileLeaving);
    EXPECT_EQ(SceneScreen::Type, SceneScreen::ScreenType::Out);
    // The run ends as the lobby opens; the cover's reveal plays on in the frames after.
    for (int i = 0; i < 120 && platform::FindObjectOfType<SceneScreen>() != nullptr; ++i) {
        platform::Engine::Instance().Step(kFrame);
    }
    EXPECT_EQ(platform::FindObjectOfType<SceneScreen>(), nullptr) << "the leaving cover revealed itself";
    EXPECT_EQ(SceneScreen::CurrentScreen(), nullptr);
    EXPECT_EQ(session.Finish(), 0);
}

}  // namespace
