/*
 * Checks how a battle starts, ends and restarts when a test harness drives it. The fixture selects
 * a harness that reports to the journal; a test then picks a mode or fills in its settings, and
 * after that loads the game scene, because the manager takes its stage, difficulty and debug
 * switches from the harness while it starts. What follows is read from the manager, from the
 * static LastGameSetting and from the player record, which a test run must leave as it found it.
 */
#include "battle/manager/BattleFixture.h"
#include "battle/manager/GameManagerTestAccess.h"

#include <gmock/gmock.h>

#include "battle/manager/GameResultData.h"
#include "battle/manager/IGameTester.h"
#include "platform/device/Log.h"
#include "platform/scene/SceneManager.h"
#include "playerdata/UserData.h"

using ::testing::ElementsAre;

namespace {

// Does no more than count the frames it is given and note its Ready call. The journal is borrowed
// from the fixture and has to be set before the scene starts, since Ready writes through the
// pointer.
class RecordingTester final : public IGameTester {
public:
    Journal* journal = nullptr;
    int frames = 0;
    void Process(float) override { ++frames; }
    // The co_return is what makes this a coroutine, so a body that waits for nothing still hands
    // the manager a Routine to run.
    platform::Routine Ready(GameManager&) override {
        journal->push_back("tester.Ready");
        co_return;
    }
};

// A development test run: the harness is selected and the scene opened without a launch.
class TestRunTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        tester = platform::GameObject::Create("Tester")->AddComponent<RecordingTester>();
        // Handed over before the harness is selected, so that a Ready call finds the journal in
        // place.
        tester->journal = &journal;
        GameManager::SelectTester(tester);
    }
    // The harness plays n01 stage 3, Standard on Easy.
    void UseMainStageTest() {
        tester->mainStageTestSetting.playContents = MasterPlayContentsType::Main;
        tester->mainStageTestSetting.gameMode = MasterGameModeType::Standard;
        tester->mainStageTestSetting.difficulty = MasterDifficultyType::Easy;
        tester->mainStageTestSetting.planetId = "n01";
        tester->mainStageTestSetting.stageNumber = 3;
    }
    // Loads the scene beside those already open and steps until the battle is active. The outcome
    // of the wait is not passed on: when the battle does not start, the search for a manager still
    // runs and gives whatever it finds. A test that depends on the start has to check IsActivate
    // itself.
    GameManager* OpenScene() {
        platform::SceneManager::LoadScene("Game", platform::LoadSceneMode::Additive);
        StepUntil([] { return GameManager::IsActivate; });
        return platform::FindObjectOfType<GameManager>();
    }
    RecordingTester* tester = nullptr;
};

} // namespace

// Follows one run from its start through a restart to the unload. During the run Data() points to
// another record than before, one with the Lab unlocked although the player's own has it locked.
// The save count stays 0 before and after the restart, and unloading the scene brings the locked
// record back.
TEST_F(TestRunTest, AMainStageTestPlaysTheHarnessStageOnAThrowawayCopyOfThePlayerRecord) {
    UseMainStageTest();
    tester->mainStageTestSetting.areaNumber = 1;
    tester->mainStageTestSetting.level = 2;
    tester->isDebugOn = true;
    tester->debugSettings.battle = true;
    UserData* original = UserData::Data();
    ASSERT_FALSE(original->IsUnlockedContents(UserData::ContentsType::Lab));

    GameManager* manager = OpenScene();
    ASSERT_TRUE(GameManager::IsActivate);
    EXPECT_TRUE(manager->IsTest());
    EXPECT_EQ(manager->TestMode(), 0);
    EXPECT_FALSE(tester->GetGameObject().ActiveSelf()) << "the harness is hidden";
    EXPECT_EQ(manager->StageType, MasterStageType::Search);
    EXPECT_EQ(manager->Difficulty, MasterDifficultyType::Easy);
    EXPECT_EQ(GameManager::LastGameSetting.masterExpedition.Level(), 2);
    EXPECT_TRUE(manager->IsDebugOn);
    EXPECT_TRUE(manager->DebugSettings.battle);
    EXPECT_THAT(Calls("tester."), ElementsAre("tester.Ready"));
    EXPECT_THAT(Calls("screen."), ElementsAre("screen.Create", "screen.Destroy")) << "no cover existed, none revealed";
    EXPECT_EQ(SaveCount(), 0);
    EXPECT_NE(UserData::Data(), original);
    EXPECT_TRUE(UserData::Data()->IsUnlockedContents(UserData::ContentsType::Lab));

    manager->Exit();
    EXPECT_TRUE(StepUntil([] { return GameManager::IsActivate; })) << "a test run restarts instead of leaving";
    // The battle is active again and its scene is still loaded, so Exit has not led out of the
    // game scene.
    EXPECT_NE(platform::SceneManager::GetSceneByName("Game"), nullptr);
    EXPECT_EQ(SaveCount(), 0);

    platform::SceneManager::UnloadScene("Game");
    EXPECT_FALSE(UserData::Data()->IsUnlockedContents(UserData::ContentsType::Lab)) << "the record before it is back";
}

TEST_F(TestRunTest, ABattleTestRunsTheClocksWithoutLandingAndNeverEnds) {
    tester->testMode = IGameTester::TestModeType::BATTLE_TEST;
    tester->battleTestSetting.difficulty = MasterDifficultyType::Hard;
    tester->battleTestSetting.stagePrefab = "Ingame/Stage/Prefab/n02/n02_stage_01";
    GameManager* manager = OpenScene();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->IsBattleTest());
    EXPECT_EQ(manager->TestMode(), 100);
    // The test sets no planet; n02 is the folder in which the harness's stage prefab lies.
    EXPECT_EQ(manager->PlanetId, "n02");
    EXPECT_EQ(manager->PlayRange, manager->FieldRange);
    EXPECT_EQ(manager->CameraOuterLimitRange, manager->FieldRange);
    manager->Process(0.5f);
    EXPECT_FLOAT_EQ(manager->StageTime, 0.5f) << "a battle test needs no landing";
    EXPECT_GT(tester->frames, 0);
    // The live flag is turned off and the clock put at 10,000 seconds by hand, and the next
    // Process must still leave the battle unfinished.
    manager->IsLive = false;
    manager->StageTime = 10'000.0f;
    manager->Process(0.1f);
    EXPECT_FALSE(manager->IsFinished);
    // Special attacks use the field's own rows in a battle test.
    EXPECT_EQ(manager->GetStageYRange(platform::Rect(0.0f, 12.0f, 4.0f, 2.0f), 1), OrvAsset::MinMaxInt(13, 13));
}

// The harness asks for planet n09, stage 4, and the setting that comes out is planet n01, stage 1,
// so the fallback replaces both values. The prefab does not choose the stage number either: its
// path ends in 02, while the number is 1.
TEST_F(TestRunTest, ACustomStageTestFallsBackToTheFirstMainStage) {
    tester->testMode = IGameTester::TestModeType::CUSTOM_STAGE_TEST;
    tester->customStageTestSetting.playContents = MasterPlayContentsType::Main;
    tester->customStageTestSetting.gameMode = MasterGameModeType::Standard;
    tester->customStageTestSetting.planetId = "n09";
    tester->customStageTestSetting.stageNumber = 4;
    tester->customStageTestSetting.stagePrefab = "Ingame/Stage/Prefab/n01/n01_stage_02";
    OpenScene();
    EXPECT_EQ(GameManager::LastGameSetting.masterStage.PlanetId(), std::optional<std::string>("n01"));
    EXPECT_EQ(GameManager::LastGameSetting.masterStage.StageNumber(), 1);
}

TEST_F(TestRunTest, AFinishedTestRunWritesNoRecordAndNoSaveButStillReportsItsAchievements) {
    UseMainStageTest();
    auto service = std::make_unique<RecordingGameService>();
    // Taken before the move, because the unique_ptr is empty afterwards. The object now belongs to
    // the registered service, and this pointer merely reads from it.
    RecordingGameService* achievements = service.get();
    PlayerDataServices::SetGameService(std::move(service));
    GameManager* manager = OpenScene();
    ASSERT_NE(manager, nullptr);
    // A copy by value, because Data() returns a pointer and the record behind it may change or be
    // swapped during the run. Stage infos and gold are compared with this copy after the finish.
    const UserData record = *UserData::Data();

    manager->OnGameFinished(GameResultType::Succeeded);
    ASSERT_NE(manager->ResultData(), nullptr);
    // A test run still gets a result, but one without rewards.
    EXPECT_TRUE(manager->ResultData()->rewards.empty());
    EXPECT_THAT(achievements->unlocked, ElementsAre(AchievementType::ac_beginner));
    // The result closes at once and the test run plays again instead of leaving.
    EXPECT_TRUE(StepUntil([manager] { return GameManagerTestAccess::IsRestart(*manager) && GameManager::IsActivate; }));
    EXPECT_EQ(UserData::Data()->GetStageInfos("n01"), record.GetStageInfos("n01"));
    EXPECT_EQ(UserData::Data()->Gold(), record.Gold());
    EXPECT_EQ(SaveCount(), 0);
    platform::SceneManager::UnloadScene("Game");
}

// Puts seed 77 into the last setting before the scene opens and finds it there afterwards, while
// the difficulty in that same setting now equals the harness's. Starting a battle test therefore
// overwrites part of LastGameSetting and not the whole of it.
TEST_F(TestRunTest, ABattleTestKeepsTheLaunchSeed) {
    tester->testMode = IGameTester::TestModeType::BATTLE_TEST;
    tester->battleTestSetting.stagePrefab = "Ingame/Stage/Prefab/n02/n02_stage_01";
    GameManager::LastGameSetting.seed = 77;
    ASSERT_NE(OpenScene(), nullptr);
    EXPECT_EQ(GameManager::LastGameSetting.seed, 77);
    EXPECT_EQ(GameManager::LastGameSetting.difficulty, tester->battleTestSetting.difficulty);
}

// The mode is a cast number for which TestSetting gives null, and this is asserted first because
// the rest of the test depends on it. The start then has to give up before it changes anything:
// the reason is in the log and the harness object, which a started run hides, is still active.
TEST_F(TestRunTest, ATestModeWithoutSettingsDoesNotStart) {
    tester->testMode = static_cast<IGameTester::TestModeType>(1);
    ASSERT_EQ(tester->TestSetting(), nullptr);
    // Created before the scene loads, so that it catches what is logged during the start.
    platform::LogCapture log;
    platform::SceneManager::LoadScene("Game", platform::LoadSceneMode::Additive);
    // The wait gets a limit of its own, since the condition is expected to stay false and the
    // steps run to their end.
    EXPECT_FALSE(StepUntil([] { return GameManager::IsActivate; }, 30));
    bool logged = false;
    for (const platform::LogLine& line : log.Lines()) {
        logged = logged || line.message.find("the test mode 1 has no test settings") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    EXPECT_TRUE(tester->GetGameObject().ActiveSelf()) << "nothing of the test run was set up";
    platform::SceneManager::UnloadScene("Game");
}
