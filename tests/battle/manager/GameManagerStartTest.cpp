/*
 * Drives whole battle starts through the fixture and checks what they leave behind: the order of
 * journal entries, the manager's flags and ranges, the parameters handed to the stage generator,
 * and the way out when a start fails. Preferences, seen guides, generator answers and component
 * registrations are put in place before the launch that reads them. A start runs over several
 * frames, so tests step until GameManager::IsActivate turns true, or until a popup shows that the
 * start gave up. The journal and the generator's parameter list grow across launches, which is why
 * tests that start more than once clear them before counting.
 */
#include "battle/manager/BattleFixture.h"
#include "battle/manager/GameManagerTestAccess.h"

#include <gmock/gmock.h>

#include "battle/manager/GameScene.h"
#include "battle/manager/IGameStage.h"
#include "masterdata/MasterData.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "playerdata/UserConfig.h"
#include "playerdata/UserData.h"

using ::testing::ElementsAre;

namespace {

// Filters the journal without reordering it, so the result can be compared with an exact call
// sequence across the three systems.
std::vector<std::string> SystemHooks(const Journal& journal) {
    std::vector<std::string> hooks;
    for (const std::string& entry : journal) {
        // Searching backwards from position 0 can only match at the very start, which makes rfind
        // a prefix test. The tutorial entry is compared whole, so other shell entries such as
        // "shell.OpenGamePage" stay out.
        if (entry.rfind("camera.", 0) == 0 || entry.rfind("ui.", 0) == 0 || entry.rfind("effector.", 0) == 0 ||
            entry == "shell.StartTutorialOnGame") {
            hooks.push_back(entry);
        }
    }
    return hooks;
}

} // namespace

TEST_F(BattleTest, StartCallsTheSystemHooksInOrderAndWaitsForTheLanding) {
    GameManager* manager = LaunchBattle(StageSetting("n01", 2));
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(GameManager::IsActivate);
    // ElementsAre demands the full list: a missing, repeated or swapped hook fails. Camera, ui and
    // effector all finish one stage before the next begins, and the tutorial check sits between
    // OnGameStart and OnAfterTutorialCheck.
    EXPECT_THAT(SystemHooks(journal),
                ElementsAre("camera.Initialize", "ui.Initialize", "effector.Initialize", "camera.LoadRoutine",
                            "ui.LoadRoutine", "effector.LoadRoutine", "camera.ReadyRoutine", "ui.ReadyRoutine",
                            "effector.ReadyRoutine", "camera.OnChangeSpeed", "ui.OnChangeSpeed",
                            "effector.OnChangeSpeed", "camera.OnGameStart", "ui.OnGameStart", "effector.OnGameStart",
                            "shell.StartTutorialOnGame", "camera.OnAfterTutorialCheck", "ui.OnAfterTutorialCheck",
                            "effector.OnAfterTutorialCheck"));
    // Activation comes before landing: the battle is live and takes input while IsLand is still
    // false and both clocks stand at zero.
    EXPECT_FALSE(manager->IsLand);
    EXPECT_TRUE(manager->IsLive);
    EXPECT_TRUE(manager->CanInput);
    EXPECT_EQ(manager->TimeIndex, 0);
    EXPECT_EQ(manager->StageType, MasterStageType::Protection);
    EXPECT_EQ(manager->PlanetId, "n01");
    EXPECT_EQ(manager->Stage->stageNumber, 2);
    EXPECT_EQ(manager->StageTime, 0.0f);
    EXPECT_EQ(SaveCount(), 1);
}

TEST_F(BattleTest, RestartSkipsInitializeTheLoadRoutinesAndThePoolsAndStartsAgain) {
    GameManager* manager = LaunchBattle(StageSetting("n01", 2));
    ASSERT_NE(manager, nullptr);
    // Drops the entries of the first start, so the zero counts and the "first entry" check below
    // speak of the restart alone.
    journal.clear();
    manager->Restart();
    // Restart must lower the flag at once, before a frame is stepped. Otherwise the wait on the
    // next line would succeed on the flag left by the first start.
    EXPECT_FALSE(GameManager::IsActivate);
    ASSERT_TRUE(StepUntil([] { return GameManager::IsActivate; }));
    EXPECT_TRUE(GameManagerTestAccess::IsRestart(*manager));
    const std::vector<std::string> hooks = SystemHooks(journal);
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "camera.Initialize"), 0);
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "camera.LoadRoutine"), 0);
    EXPECT_THAT(Calls("camera."), ::testing::IsSupersetOf({"camera.CleanUp", "camera.ReadyRoutine", "camera.OnGameStart"}));
    EXPECT_EQ(Calls("camera.").front(), "camera.CleanUp");
    EXPECT_EQ(Calls("shell.OpenGamePage").size(), 1u);
    EXPECT_EQ(manager, platform::FindObjectOfType<GameManager>()) << "the same scene plays again";
    // The total spans both starts, since clearing the journal does not reset it.
    EXPECT_EQ(SaveCount(), 2) << "one save per start";
    EXPECT_NE(manager->Stage.Get(), nullptr);
}

TEST_F(BattleTest, AStartResetsTheEventsButOnLandKeepsItsSubscribers) {
    // Holds the subscriptions until the test ends, so a subscriber missing from the counts was
    // removed by the start and not by a handle going out of scope.
    std::vector<platform::Subscription> kept;
    GameManager::Launch(StageSetting("n01", 2), 0.0f, nullptr, [&kept](GameManager& manager) {
        kept.push_back(manager.OnLand().Subscribe([] {}));
        kept.push_back(manager.OnStartPlay().Subscribe([] {}));
    });
    ASSERT_TRUE(StepUntil([] { return GameManager::IsActivate; }));
    GameManager* manager = platform::FindObjectOfType<GameManager>();
    // A new event already counts one subscriber. OnLand therefore shows 1 + 1 = 2, while
    // OnStartPlay is back at 1 because the start reset it after the callback had subscribed.
    EXPECT_EQ(manager->OnLand().Count(), 2u);
    EXPECT_EQ(manager->OnStartPlay().Count(), 1u);
    EXPECT_EQ(manager->OnEntityActivated().Count(), 1u);
}

TEST_F(BattleTest, TheBlockedRoadGuideIsPendingEveryBattleTheOthersUntilSeen) {
    // Marks the blocked road guide as seen beforehand, to prove that the start erases this mark
    // and still counts the guide: 3 pending, and the element reads unseen afterwards.
    UserData::Data()->WriteElementCheck("guide_game_blocked_road_2");
    GameManager* manager = LaunchBattle(StageSetting("n01", 2));
    EXPECT_TRUE(manager->AutoGuide_GameSpeed && manager->AutoGuide_GameSketch && manager->AutoGuide_BlockedRoad);
    EXPECT_EQ(manager->AutoGuideCount, 3);
    EXPECT_FALSE(UserData::Data()->CheckElement("guide_game_blocked_road_2"));

    // Marks written during a battle take effect at the next start. With two guides seen, the
    // restart counts only the blocked road guide, so the total falls from 3 to 1.
    UserData::Data()->WriteElementCheck("guide_game_speed");
    UserData::Data()->WriteElementCheck("guide_game_sketch");
    manager->Restart();
    ASSERT_TRUE(StepUntil([] { return GameManager::IsActivate; }));
    EXPECT_FALSE(manager->AutoGuide_GameSpeed || manager->AutoGuide_GameSketch);
    EXPECT_TRUE(manager->AutoGuide_BlockedRoad);
    EXPECT_EQ(manager->AutoGuideCount, 1);
}

TEST_F(BattleTest, TutorialStagesHaveNoAutoGuidesAndNoBeginnerGuide) {
    GameManager* manager = LaunchBattle(StageSetting("n01", 1));
    EXPECT_TRUE(manager->IsTutorialStage);
    EXPECT_EQ(manager->AutoGuideCount, 0);
    EXPECT_FALSE(manager->IsBeginnerGuideAvailable);
}

TEST_F(BattleTest, TheLandingMissionIsOfferedOnlyOnNormalStandardStagesWithARewardNotYetCleared) {
    struct Case {
        int stage;
        MasterDifficultyType difficulty;
        bool available;
    };
    // The second and third rows each change one thing from the available first row, the stage
    // number or the difficulty, so a failure points at a single condition.
    for (const Case& c : {Case{2, MasterDifficultyType::Normal, true}, Case{1, MasterDifficultyType::Normal, false},
                          Case{2, MasterDifficultyType::Hard, false}}) {
        GameManager* manager = LaunchBattle(StageSetting("n01", c.stage, MasterGameModeType::Standard, c.difficulty));
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->IsLandingMissionAvailable, c.available) << "stage " << c.stage;
        EXPECT_FALSE(manager->IsLandingMissionCleared);
        // The battle has to be left before the next row launches its own.
        LeaveBattle();
    }
}

TEST_F(BattleTest, DisplayOptionsComeFromTheDevicePreferences) {
    // Starts from the loaded preferences and changes four of them; isDisplayHpAlways is left alone
    // and is expected to read false.
    UserConfig::Data config = UserConfig::Load();
    config.isLowSpecMode = true;
    config.isDisplayDamage = true;
    config.monsterPathGuide = BoolType::On;
    config.missionAlert = BoolType::Off;
    UserConfig::Save(config);
    GameManager* manager = LaunchBattle(StageSetting("n01", 2));
    EXPECT_TRUE(manager->IsLowSpecModeOn);
    EXPECT_TRUE(manager->IsDisplayDamage);
    EXPECT_FALSE(manager->IsDisplayHpAlways);
    EXPECT_TRUE(manager->IsMonsterPathGuideOn);
    EXPECT_FALSE(manager->IsMissionAlertOn);
}

TEST_F(BattleTest, GeneratedStagesGetTheirParametersByGameMode) {
    // An empty extraTypes means that no extraWall is passed at all, and additionalData records
    // only whether that parameter is present, not what it holds.
    struct Case {
        GameManager::GameSetting setting;
        int stageTime;
        int difficulty;
        float startFactor;
        bool randomPortal;
        std::vector<MasterWallExtraType> extraTypes;
        OrvAsset::MinMaxInt extraCount;
        bool additionalData;
    };
    using W = MasterWallExtraType;
    // Expedition difficulty climbs by two with the game index: 13, 15, 17 for games 0, 1 and 2.
    // The other rows have one entry per game mode.
    const Case cases[] = {
        {ExpeditionSetting(0), 420, 13, 0.9f, false, {W::Resource, W::Power}, {1, 3}, false},
        {ExpeditionSetting(1), 420, 15, 0.9f, false, {W::Resource, W::Power}, {1, 3}, false},
        {ExpeditionSetting(2), 420, 17, 0.9f, false, {W::Resource, W::Power}, {1, 3}, false},
        {OperationSetting(MasterGameModeType::DeepExpedition), 480, 16, 1.0f, false, {W::Gold, W::Parts, W::Core},
         {2, 5}, false},
        {OperationSetting(MasterGameModeType::StrongholdDefense), 120, 18, 1.0f, false, {}, {}, true},
        {OperationSetting(MasterGameModeType::TrojanHorse), 360, 17, 0.9f, true, {}, {}, false},
    };
    for (const Case& c : cases) {
        // Emptied for each row, so a size of exactly one below proves that a launch asks for one
        // generation, and front() belongs to this row.
        generator->params.clear();
        GameManager* manager = LaunchBattle(c.setting);
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(generator->params.size(), 1u);
        const GameStageGenerationParam& param = generator->params.front();
        const std::string label = MasterSchema::EnumNameMasterGameModeType(c.setting.gameMode) +
                                  std::string(" game ") + std::to_string(c.setting.gameIndex);
        EXPECT_EQ(param.seed, c.setting.seed) << label;
        EXPECT_EQ(param.planetId, *GameManager::GetContentsPlanetId(c.setting)) << label;
        EXPECT_EQ(param.gameMode, c.setting.gameMode) << label;
        EXPECT_EQ(param.phase, 0) << label;
        EXPECT_EQ(param.stageTime, c.stageTime) << label;
        EXPECT_EQ(param.difficulty, c.difficulty) << label;
        EXPECT_EQ(param.difficultyStartFactor, c.startFactor) << label;
        EXPECT_EQ(param.randomPortal, c.randomPortal) << label;
        // Both portal flags are expected to move together, so the table keeps a single column for
        // them.
        EXPECT_EQ(param.makePortalNearSpace, c.randomPortal) << label;
        EXPECT_EQ(param.additionalData.has_value(), c.additionalData) << label;
        EXPECT_EQ(param.extraWall.has_value(), !c.extraTypes.empty()) << label;
        if (param.extraWall) {
            std::vector<MasterWallExtraType> types;
            // The value list is optional inside an optional wall, so it is checked before the loop
            // dereferences it.
            ASSERT_TRUE(param.extraWall->values.has_value()) << label;
            for (const auto& entry : *param.extraWall->values) {
                types.push_back(entry.value);
                EXPECT_EQ(entry.weight, 1.0f);
            }
            EXPECT_EQ(types, c.extraTypes) << label;
            EXPECT_EQ(param.extraWall->count, c.extraCount) << label;
        }
        EXPECT_TRUE(GameManagerTestAccess::IsStageGenerated(*manager));
        EXPECT_EQ(manager->MasterStage.ContentsType(), c.setting.playContents) << "the stage of the contents' planet";
        // A generated stage is played while the reference stage supplies the information, so the
        // reference has to exist in the scene without being active.
        EXPECT_EQ(manager->InformationStage(), GameManagerTestAccess::ReferenceStage(*manager));
        EXPECT_FALSE(manager->InformationStage()->GetGameObject().ActiveSelf()) << "the reference is kept hidden";
        LeaveBattle();
    }
    // The last setting is static and is read here after the final battle was left; its master
    // stage must still have a buffer behind it.
    EXPECT_TRUE(GameManager::LastGameSetting.masterStage.ByteBuffer() != nullptr);
}

TEST_F(BattleTest, ThePlayRangeOfAnAuthoredStageIsItsFieldLessTheOuterMargins) {
    GameManager* manager = LaunchBattle(StageSetting("n01", 2));
    // The stand-in's ground is the 21 x 11 cells from (-10, -5), its field that plus the outer margins.
    EXPECT_EQ(manager->FieldRange, platform::Rect(-22.5f, -13.5f, 45.0f, 27.0f));
    // The field spans 45 x 27 and loses 12 on the left and right and 8 at the top and bottom: 45 -
    // 24 = 21 and 27 - 16 = 11. The edges lie half a cell outside the outermost cell centres,
    // hence -10.5 for a ground starting at -10.
    EXPECT_EQ(manager->PlayRange, platform::Rect(-10.5f, -5.5f, 21.0f, 11.0f));
    // The camera limits grow the field, not the play range: by 1 on every side for the inner one
    // (45 + 2 = 47) and by 2 for the outer one (45 + 4 = 49).
    EXPECT_EQ(manager->CameraInnerLimitRange, platform::Rect(-23.5f, -14.5f, 47.0f, 29.0f));
    EXPECT_EQ(manager->CameraOuterLimitRange, platform::Rect(-24.5f, -15.5f, 49.0f, 31.0f));
    EXPECT_EQ(GameManagerTestAccess::ReferenceStagePrefab(*manager), "Ingame/Stage/Prefab/n01/n01_stage_02");
    EXPECT_EQ(manager->Stage->GetGameObject().Name(), "n01_stage_02");
}

TEST_F(BattleTest, ThePlayRangeOfAGeneratedStageHoldsItsGroundCellsGrownByOne) {
    GameManager* manager = LaunchBattle(ExpeditionSetting(0));
    // The generated ground runs from (-16, -5) to (16, 5).
    EXPECT_EQ(manager->PlayRange, platform::Rect(-17.0f, -6.0f, 34.0f, 12.0f));
}

TEST_F(BattleTest, AGeneratedStageWithoutGroundKeepsANegativePlayRange) {
    StandInStageLayout empty;
    empty.ground = {0, 0, 0, 0};
    generator->layout = empty;
    GameManager* manager = LaunchBattle(ExpeditionSetting(0));
    // A stage without ground must still complete its start.
    ASSERT_TRUE(GameManager::IsActivate);
    EXPECT_LT(manager->PlayRange.width, 0.0f);
    EXPECT_LT(manager->PlayRange.height, 0.0f);
    // With a negative width the right edge lies left of the left edge, so no point is inside the
    // range. Code that uses the size has to expect this.
    EXPECT_GT(manager->PlayRange.XMin(), manager->PlayRange.XMax());
}

// A system whose ready routine waits in battle time, as an intro animation of its own would.
class WaitingUIManager final : public GameUIManager {
public:
    // The wait advances with battle time, so it would never end if the routine ran while the time
    // scale was zero.
    platform::Routine ReadyRoutine() override { co_await platform::WaitForSeconds{0.5f}; }
};

TEST_F(BattleTest, TheFirstStartRunsTheSystemsRoutinesInRunningTimeAsARestartDoes) {
    // Replaces the component built under this name; it has to happen before the scene is
    // registered again and the battle launched.
    GameScene::RegisterComponent("GameUIManager", [](platform::GameObject& object, const nlohmann::ordered_json&) {
        object.AddComponent<WaitingUIManager>();
    });
    ASSERT_TRUE(GameScene::Register());
    // The limit of 120 frames leaves ample room for a half-second wait, about 30 frames at 60 per
    // second, yet still ends the test if the routine hangs.
    GameManager* manager = LaunchBattle(StageSetting("n01", 2), 120);
    ASSERT_TRUE(GameManager::IsActivate) << "a ready routine that waits half a second must not hold the cover";
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.0f);
    manager->Restart();
    EXPECT_TRUE(StepUntil([] { return GameManager::IsActivate; }, 120));
}

TEST_F(BattleTest, AFailingLoadRoutineIsReportedAndTheBattleIsLeftInsteadOfStayingCovered) {
    // Makes the ui system fail in its load routine, after the camera's has had its turn.
    RecordingSystem<GameUIManager>::failures["ui"] = "LoadRoutine";
    LaunchBattle(StageSetting("n01", 2));
    EXPECT_FALSE(GameManager::IsActivate);
    EXPECT_THAT(Calls("lobby.popup"), ElementsAre("lobby.popup alert error_alert_p1(10001) ui/sfx_error"));
    EXPECT_FALSE(Calls("screen.Reveal").empty());
    // Leaving takes further frames, so the lobby entries are checked only once the Game scene is
    // gone.
    ASSERT_TRUE(StepUntil([] { return platform::SceneManager::GetSceneByName("Game") == nullptr; }));
    EXPECT_THAT(Calls("lobby.OpenLobbyPage"), ElementsAre("lobby.OpenLobbyPage"));
    EXPECT_FALSE(BattleServices::Screen().HasCurrentScreen());
    EXPECT_TRUE(Calls("camera.ReadyRoutine").empty()) << "the start went no further";
}

TEST_F(BattleTest, AGenerationThatNeverCallsBackIsGivenUpAfterItsBound) {
    // The generator takes the request but never answers, leaving the start's own time limit as the
    // only way out.
    generator->answer = false;
    GameManager* manager = LaunchBattle(ExpeditionSetting(0), 60);
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(Calls("lobby.popup").empty()) << "still waiting";
    // Turns the limit from seconds into frames at 60 per second and adds 120 frames of slack for
    // the failure to be reported.
    const int frames = static_cast<int>(GameManager::STAGE_GENERATION_TIMEOUT * 60.0f) + 120;
    // Waits for the popup because IsActivate never turns true on this path.
    ASSERT_TRUE(StepUntil([this] { return !Calls("lobby.popup").empty(); }, frames));
    EXPECT_FALSE(GameManager::IsActivate);
    EXPECT_THAT(Calls("lobby.popup"), ElementsAre("lobby.popup alert error_alert_p1(10001) ui/sfx_error"));
}

TEST_F(BattleTest, AStageWithoutTemplateIsReportedAsAFailedStart) {
    platform::Templates::Clear();
    LaunchBattle(StageSetting("n01", 2));
    EXPECT_FALSE(GameManager::IsActivate);
    EXPECT_THAT(Calls("lobby.popup"), ElementsAre("lobby.popup alert error_alert_p1(10001) ui/sfx_error"));
    // A completed start saves once by itself; a count of one here shows that the failed start did
    // not reach that save.
    EXPECT_EQ(SaveCount(), 1) << "only the save of leaving";
}
