#include "battle/manager/BattleFixture.h"
#include "battle/manager/GameManagerTestAccess.h"

#include <gmock/gmock.h>

#include "battle/manager/IGameStage.h"
#include "platform/scene/SceneManager.h"

using ::testing::ElementsAre;

namespace {

bool SceneGone() {
    return platform::SceneManager::GetSceneByName("Game") == nullptr;
}

} // namespace

TEST_F(BattleTest, ExitSavesCleansUpUnloadsTheSceneAndReopensTheStageSelection) {
    GameManager* manager = LaunchBattle(StageSetting("n01", 2));
    journal.clear();
    manager->Exit();
    // The battle is inactive as soon as Exit returns, while the scene takes further frames to
    // unload.
    EXPECT_FALSE(GameManager::IsActivate);
    ASSERT_TRUE(StepUntil(SceneGone));
    // The whole journal is compared, so an added, lost or moved call fails here. The player is
    // saved before the systems are cleaned up, and the cover ends last, after the lobby page is
    // open beneath it.
    EXPECT_THAT(journal, ElementsAre("shell.ResetEngineSetting", "shell.TerminateTutorial", "camera.CloseAnimation",
                                     "screen.UnloadSceneAsync Game", "player.Save", "camera.CleanUp", "ui.CleanUp",
                                     "effector.CleanUp", "shell.ClearBattleCaches", "shell.UnloadGamePage",
                                     "lobby.OpenLobbyPage", "lobby.EndStageSelectionCover"));
    EXPECT_FALSE(BattleServices::Screen().HasCurrentScreen()) << "revealed at the end";
}

// Expedition and operation battles both return to the expedition page, then each opens the popup
// of its own kind. Only calls that open something are compared, in their order.
TEST_F(BattleTest, LeavingReopensTheLobbyWhereTheBattleWasChosen) {
    struct Case {
        GameManager::GameSetting setting;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {ExpeditionSetting(0), {"lobby.OpenLobbyPage expedition", "lobby.OpenExpeditionStagePopup 1"}},
        {OperationSetting(MasterGameModeType::TrojanHorse),
         {"lobby.OpenLobbyPage expedition", "lobby.OpenOperationStagePopup 3"}},
    };
    for (const Case& c : cases) {
        LaunchBattle(c.setting);
        journal.clear();
        LeaveBattle();
        std::vector<std::string> opened = Calls("lobby.Open");
        EXPECT_EQ(opened, c.opened);
    }
}

TEST_F(BattleTest, CleanUpRunsEveryStepWhenOneFails) {
    GameManager* manager = LaunchBattle(StageSetting("n01", 2));
    // A Ref turns false once its object is destroyed, so it can tell later whether the old stage
    // is gone, which a plain pointer could not.
    const platform::Ref<IGameStage> old = manager->Stage;
    RecordingSystem<IGameCamera>::failures["camera"] = "CleanUp";
    manager->Restart();
    ASSERT_TRUE(StepUntil([] { return GameManager::IsActivate; }));
    EXPECT_THAT(Calls("ui.CleanUp"), ElementsAre("ui.CleanUp")) << "the systems after the failing one";
    EXPECT_FALSE(old) << "the stage step ran after the failure";
    EXPECT_NE(manager->Stage.Get(), nullptr) << "a new stage";
}

TEST_F(BattleTest, ChangeDifficultyChangesOnlyTheDifficultyOfTheRecord) {
    GameManager::GameSetting setting = StageSetting("n01", 2);
    // Values unlike the defaults, so that a record rebuilt from scratch instead of changed in one
    // field would be noticed.
    setting.seed = 42;
    setting.gameIndex = 1;
    GameManager* manager = LaunchBattle(setting);
    manager->ChangeDifficulty(MasterDifficultyType::Hard);
    EXPECT_EQ(manager->Difficulty, MasterDifficultyType::Hard);
    EXPECT_EQ(GameManager::LastGameSetting.difficulty, MasterDifficultyType::Hard);
    EXPECT_EQ(GameManager::LastGameSetting.seed, 42);
    EXPECT_EQ(GameManager::LastGameSetting.gameIndex, 1);
    EXPECT_EQ(GameManager::LastGameSetting.masterStage.StageNumber(), 2);
    EXPECT_EQ(GameManager::LastGameSetting.playContents, MasterPlayContentsType::Main);
}

// The manager object survives and takes its planet and stage type from the new record. The loading
// cover has to follow that record too, not the one the battle was launched with.
TEST_F(BattleTest, RestartWithARecordPlaysThatRecordInTheSameScene) {
    GameManager* manager = LaunchBattle(StageSetting("n01", 2));
    manager->Restart(StageSetting("n02", 3));
    ASSERT_TRUE(StepUntil([] { return GameManager::IsActivate; }));
    EXPECT_EQ(platform::FindObjectOfType<GameManager>(), manager);
    EXPECT_EQ(manager->PlanetId, "n02");
    EXPECT_EQ(manager->StageType, MasterStageType::Purify);
    const auto& cover = static_cast<const RecordingScreen&>(BattleServices::Screen()).Current();
    EXPECT_EQ(cover.contentsId, std::optional<std::string>("n02"));
}
