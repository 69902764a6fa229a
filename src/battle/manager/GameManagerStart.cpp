/*
 * Takes a battle from scene start to the first live frame, and gives it up cleanly when a step
 * fails. Start launches StartGame, which wraps StartSteps and turns an exception into a log entry,
 * an error display and, outside tests, an exit. StartSteps waits for the shell, settles the launch
 * settings, resets the battle state, loads the systems, creates the stage and finally opens play.
 * LastGameSetting carries the launch through these steps, and a test run replaces it before the
 * reset reads it. On a restart, system initialization, pool creation and loading are skipped,
 * while the reset, the stage and the ready routines run again.
 */
#include "battle/manager/GameManager.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "battle/manager/BattleServices.h"
#include "battle/manager/GameSystem.h"
#include "battle/manager/GameUIManager.h"
#include "battle/manager/GuardedRoutine.h"
#include "battle/manager/IGameCamera.h"
#include "battle/manager/IGameEffector.h"
#include "battle/manager/IGameStage.h"
#include "battle/manager/NodeReuse.h"
#include "battle/manager/IGameTester.h"
#include "foundation/GlobalLogger.h"
#include "masterdata/MasterData.h"
#include "platform/math/Random.h"
#include "platform/physics/LayerMask.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/UserConfig.h"
#include "playerdata/UserData.h"

void GameManager::Start() {
    StartRoutine(StartGame());
}

// The text is carried out of the handlers because C++ forbids co_await inside a catch block, and
// giving up the battle has to wait for the screen to open.
platform::Routine GameManager::StartGame() {
    const platform::Ref<GameManager> self(this);
    std::string failure;
    try {
        co_await StartSteps();
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "unknown error";
    }
    // An empty text means that the start went through or ended early because the manager had gone.
    // In neither case is anything left to undo.
    if (failure.empty() || !self) co_return;

    // The battle never stays covered: it is given up as a launch that failed.
    FailStart(failure);
    // The screen is opened before the error is shown, so the message does not appear behind the
    // cover. The manager may disappear during this wait, hence the next test.
    if (BattleServices::Screen().HasCurrentScreen()) co_await BattleServices::Screen().Reveal();
    if (!self) co_return;
    ShowLaunchError();
    // A test run stays in the scene after the error.
    if (!IsTest()) Exit();
}

// Puts the manager back to inactive, drops the start callback so that it cannot fire for a battle
// that was given up, and makes the shell interactable again.
void GameManager::FailStart(const std::string& reason) {
    GlobalLogger::LogError(LogCategory::Game, "[GameManager] The battle could not start: " + reason);
    IsActivate = false;
    OnStartCallback = nullptr;
    BattleServices::Shell().SetInteractable(true);
}

// The order matters throughout: later steps read what earlier ones wrote. Each wait is followed by
// a test of self, and failures leave as exceptions for StartGame to handle.
platform::Routine GameManager::StartSteps() {
    const platform::Ref<GameManager> self(this);
    InitializeOnce();
    // Nothing below may run until the shell reports that it is initialized, so the routine polls
    // once per frame.
    while (!BattleServices::Shell().IsInitialized()) {
        co_await platform::NextFrame{};
        if (!self) co_return;
    }
    CopyMasterSettings();
    UserConfig::Data config = UserConfig::Load();

    tester = selectedTester;
    if (tester) {
        SetUpTestRun();
        // A test can start without a language ever having been chosen, so one is set, saved and
        // passed to the shell. Normal launches do not get this default.
        if (config.language == LanguageType::None) {
            config.language = LanguageType::Korean;
            UserConfig::Save(config);
            BattleServices::Shell().SetLanguage(config.language);
        }
    }
    // For these two contents the stage record is not taken from the launch but looked up by
    // content type and planet. Both keys are copied first, so the search does not read the setting
    // it is about to change.
    if (LastGameSetting.playContents == MasterPlayContentsType::Expedition ||
        LastGameSetting.playContents == MasterPlayContentsType::Operation) {
        const MasterPlayContentsType contents = LastGameSetting.playContents;
        const std::optional<std::string> planetId = GetContentsPlanetId(LastGameSetting);
        LastGameSetting.masterStage = MasterData::FindStage(
            [&](const ::MasterStage& stage) { return stage.ContentsType() == contents && stage.PlanetId() == planetId; });
    }
    // A screen that is already up is kept. Otherwise one is created here, so the loading below is
    // covered in either case.
    if (!BattleServices::Screen().HasCurrentScreen()) {
        LabelSceneScreen(LastGameSetting);
        BattleServices::Screen().Create();
        BattleServices::Screen().SetDraped();
    }
    co_await platform::NextFrame{};
    if (!self) co_return;

    // Runs before the reset, so changes the callback makes to LastGameSetting still reach the
    // battle.
    if (OnStartCallback) OnStartCallback(*this);
    BattleServices::Shell().UnloadUnusedAssets();
    co_await platform::NextFrame{};
    if (!self) co_return;

    // Must come before the loop over the systems, because the reset is what fills gameSystems. It
    // also copies MasterStage, which the user state below reads.
    ResetBattleState(config);
    if (!isRestart) ForEachSystem([this](GameSystem& system) { system.Initialize(*this); });
    if (MasterStage.ByteBuffer() != nullptr) {
        const std::string planet = MasterStage.PlanetId().value_or("");
        BattleServices::Platform().SetUserState(LocalizedText("name_planet_" + planet),
                                                LocalizedText(MasterStage.IsSpecial() ? "special" : "main"),
                                                MasterStage.StageNumber());
        BattleServices::Platform().SetUserStateGame();
    }
    if (!isRestart) {
        CreatePoolsOnce();
        // Load routines run on the first start alone; the ready routines further down run on every
        // start, once the stage exists.
        co_await RunSystemRoutines(true);
        if (!self) co_return;
    }

    OrvAsset::SafeCoroutine creation = CreateStage();
    co_await creation;
    if (!self) co_return;
    // CreateStage reports its failure as text, so it is rethrown here to reach StartGame. The test
    // of Stage below covers a stage that is missing although no failure was recorded.
    if (!stageCreationFailure->empty()) throw GameStartFailure(*stageCreationFailure);
    if (!Stage) throw GameStartFailure("no stage was created");

    IGameCamera* camera = gameCamera.Get();
    // Without a camera the shell is given null, which replaces whatever camera it held from
    // before.
    BattleServices::Shell().SetCamera(camera != nullptr ? camera->UiCamera() : nullptr);
    co_await RunSystemRoutines(false);
    if (!self) co_return;

    if (!IsTest()) UserData::Save();
    BattleServices::Shell().ConsumeApplicationPaused();
    // A test drops the screen at once, while a normal launch waits until the reveal has finished
    // before play opens.
    if (IsTest()) {
        BattleServices::Screen().Destroy();
    } else {
        co_await BattleServices::Screen().Reveal();
        if (!self) co_return;
    }

    BattleServices::Shell().SetMultiTouchEnabled(true);
    RefreshTimeScale();
    // The state flags are switched after the reveal, and together, without a wait in between. No
    // frame can therefore see a battle that is live but still marked as paused or finished.
    IsActivate = true;
    ResetTime();
    IsLand = false;
    IsInMotherShip = false;
    IsLive = true;
    CanInput = true;
    IsPaused = IsStageTimeStopped = IsSlow = IsFinished = IsSystemClosed = false;
    EnableFrameSteps();
    IsLandingMission = false;

    // The tutorial starts between the two notifications: systems hear of the start first, and
    // OnAfterTutorialCheck reaches them once the tutorial has been decided.
    ForEachSystem([](GameSystem& system) { system.OnGameStart(); });
    BattleServices::Shell().StartTutorialOnGame(*this, MasterStage);
    ForEachSystem([](GameSystem& system) { system.OnAfterTutorialCheck(); });
}

// Fills values that do not change between battles. The flag makes later calls return at once, so a
// restart does not rebuild the masks and tables.
void GameManager::InitializeOnce() {
    if (IsInitialized) return;
    IsInitialized = true;
    using platform::LayerMask;
    LAYERMASK_GROUND_WALL = LayerMask::GetMask("Ground", "Wall");
    LAYERMASK_OBJECT = LayerMask::GetMask("Object");
    LAYERMASK_UNIT = LayerMask::GetMask("Unit");
    LAYERMASK_BUILDING = LayerMask::GetMask("Building");
    LAYERMASK_BUILDING_OBJECT_GROUND_WALL = LayerMask::GetMask("Building", "Object", "Ground", "Wall");
    LAYERMASK_ENTITYTARGET = LayerMask::GetMask("EntityTarget");
    LAYERMASK_ENTITYTARGET_OBJECT_WALL = LayerMask::GetMask("EntityTarget", "Object", "Wall");
    LAYERMASK_ENTITYTARGET_OBJECT_GROUND_WALL = LayerMask::GetMask("EntityTarget", "Object", "Ground", "Wall");
    LAYERMASK_ENTITYTARGET_BUILDING_OBJECT_GROUND_WALL =
        LayerMask::GetMask("EntityTarget", "Building", "Object", "Ground", "Wall");
    // One entry per whole degree, with the factor being pi / 180: entry 90 holds a sine of about 1
    // and a cosine of about 0. Valid indices are 0 to 359, so other angles must be wrapped first.
    for (int degree = 0; degree < 360; ++degree) {
        const float radians = static_cast<float>(degree) * 0.017453292f;
        SinCache[degree] = std::sin(radians);
        CosCache[degree] = std::cos(radians);
    }
}

// Copies balance values into members on each start rather than once, so a restart takes up the
// master data as it stands then.
void GameManager::CopyMasterSettings() {
    const MasterGamePlaySetting& play = MasterData::GamePlaySetting();
    const MasterGameStatSetting& stat = MasterData::GameStatSetting();
    const MasterGameStageSetting& stage = MasterData::GameStageSetting();
    GameSetting_MonsterFusionTime = play.MonsterFusionTime();
    GameSetting_BuildingShieldRecoverDelay = play.BuildingShieldRecoverDelay();
    GameSetting_MinAtt = stat.MinAtt();
    GameSetting_MinDelay = stat.MinDelay();
    GameSetting_MinRange = stat.MinRange();
    GameSetting_PhysicsToShieldDmgRatio = play.PhysicsToShieldDmgRatio();
    GameSetting_MinerDmgCount = stat.MinerDmgCount();
    GameSetting_KnockBackDistanceDefault = play.KnockBackDistanceDefault();
    GameSetting_KnockBackDistance = play.KnockBackDistance();
    GameSetting_HerdMonsterKillResource = play.HerdMonsterKillResource();
    GameSetting_SmallMonsterKillResource = play.SmallMonsterKillResource();
    GameSetting_LargeMonsterKillResource = play.LargeMonsterKillResource();
    GameStageSetting_BossSkillTime = stage.BossSkillTime();
    GameStageSetting_BossSkillDelayAccel = stage.BossSkillDelayAccel();
}

// Requires a tester. Switches the player record to a copy and rebuilds LastGameSetting from the
// tester's settings, so it has to run before ResetBattleState reads either.
void GameManager::SetUpTestRun() {
    const IGameTester& harness = *tester;
    // Thrown, so the start fails as any start does, logged and given up.
    if (harness.TestSetting() == nullptr) {
        throw std::runtime_error("the test mode " + std::to_string(static_cast<int>(harness.testMode)) +
                                 " has no test settings");
    }
    tester->GetGameObject().SetActive(false);
    // A test run plays on a throwaway copy of the player record: nothing it unlocks reaches a save,
    // and the record in use before comes back with the manager.
    if (!recordBeforeTestRun) {
        // The record is serialized twice to get two independent objects: one is kept aside for
        // restoring, the other is played on. With the first already kept, a restart goes on with
        // the copy in use.
        const UserData* current = UserData::Data();
        std::unique_ptr<UserData> copy;
        if (current != nullptr) {
            recordBeforeTestRun = UserData::FromJsonText(current->ToJsonText());
            copy = UserData::FromJsonText(current->ToJsonText());
        }
        // With no record to copy, an empty one is used, so the user pointer read below is not
        // null.
        if (!copy) copy = std::make_unique<UserData>();
        UserData::SetData(std::move(copy));
    }
    UserData* user = UserData::Data();
    user->SetUnlockContents(UserData::ContentsType::All);
    for (const std::int32_t tutorial : BattleServices::Shell().TutorialTypes()) {
        if (tutorial > 0) user->SetTutorialProgress(tutorial, 100, -1.0f);
    }

    // Starts from the defaults, so whatever a test mode does not set keeps its default and nothing
    // but the seed carries over from the launch.
    GameSetting setting = GameSetting::Default();
    // The launch's seed stays: a test run replays like any battle of that seed.
    setting.seed = LastGameSetting.seed;
    switch (harness.testMode) {
    // No stage record is looked up here; CreateAuthoredStage takes the template path straight from
    // the battle test settings.
    case IGameTester::TestModeType::BATTLE_TEST:
        setting.playContents = MasterPlayContentsType::Main;
        setting.gameMode = MasterGameModeType::Standard;
        setting.difficulty = harness.battleTestSetting.difficulty;
        break;
    case IGameTester::TestModeType::CUSTOM_STAGE_TEST: {
        const auto& custom = harness.customStageTestSetting;
        setting.playContents = custom.playContents;
        setting.gameMode = custom.gameMode;
        setting.difficulty = custom.difficulty;
        std::optional<::MasterStage> stage = MasterData::FindStage(custom.planetId, custom.stageNumber, custom.isSpecial);
        // A custom stage may have no record of its own, so stage 1 of planet n01 lends its data.
        // The template played is still the custom one.
        if (!stage) stage = MasterData::FindStage(std::string("n01"), 1, false);
        if (stage) setting.masterStage = *stage;
        break;
    }
    case IGameTester::TestModeType::MAIN_STAGE_TEST: {
        const auto& main = harness.mainStageTestSetting;
        setting.playContents = main.playContents;
        setting.gameMode = main.gameMode;
        setting.difficulty = main.difficulty;
        // There is no substitute in this mode: if the stage is not found, the default record
        // stays. The expedition is searched separately by area and level.
        if (auto stage = MasterData::FindStage(main.planetId, main.stageNumber, main.isSpecial)) {
            setting.masterStage = *stage;
        }
        setting.masterExpedition = MasterData::FindExpedition([&](const ::MasterExpedition& expedition) {
            return expedition.Area() == main.areaNumber && expedition.Level() == main.level;
        });
        break;
    }
    }
    LastGameSetting = setting;
}

// Clears what the previous battle left and copies the launch setting into the members. Some steps
// depend on earlier ones: the tutorial flag has to be known before the beginner guide and the auto
// guides are decided.
void GameManager::ResetBattleState(const UserConfig::Data& config) {
    // The comma operator runs Clear first and then stores the result of Subscribe. Listeners of
    // the previous battle are dropped that way, while the new empty one survives; in the reverse
    // order it would be cleared too.
    silentListeners[1] = (onStartPlay.Clear(), onStartPlay.Subscribe([] {}));
    silentListeners[2] = (onEntityActivated.Clear(), onEntityActivated.Subscribe([](GameEntity&) {}));
    silentListeners[3] = (onEntityInvalidated.Clear(), onEntityInvalidated.Subscribe([](GameEntity&) {}));
    silentListeners[4] = (onStartedBuild.Clear(), onStartedBuild.Subscribe([](GameBuilding&) {}));
    silentListeners[5] = (onCompletedBuild.Clear(), onCompletedBuild.Subscribe([](GameBuilding&) {}));
    // Every draw of the battle follows from the launch record.
    platform::Random::InitState(LastGameSetting.seed);

    BattleServices::Shell().SetMultiTouchEnabled(true);
    Resume();
    // Without a tester, the debug and gizmo switches go off and their settings return to defaults,
    // so nothing from an earlier test run stays on.
    const IGameTester* harness = tester.Get();
    IsDebugOn = harness != nullptr && harness->isDebugOn;
    DebugSettings = harness != nullptr ? harness->debugSettings : DebugSettingsData{};
    IsGizmoOn = harness != nullptr && harness->isGizmoOn;
    GizmoSettings = harness != nullptr ? harness->gizmoSettings : GizmoSettingsData{};

    const GameSetting& setting = LastGameSetting;
    PlayContents = setting.playContents;
    Difficulty = setting.difficulty;
    GameMode = setting.gameMode;
    MasterStage = setting.masterStage;
    MasterExpedition = setting.masterExpedition;
    // masterOperation is a variant holding one alternative at a time, so at most one of the three
    // records is filled and the others stay empty.
    MasterDeepExpedition = {};
    MasterStrongholdDefense = {};
    MasterTrojanHorse = {};
    if (const auto* row = std::get_if<::MasterDeepExpedition>(&setting.masterOperation)) MasterDeepExpedition = *row;
    if (const auto* row = std::get_if<::MasterStrongholdDefense>(&setting.masterOperation)) {
        MasterStrongholdDefense = *row;
    }
    if (const auto* row = std::get_if<::MasterTrojanHorse>(&setting.masterOperation)) MasterTrojanHorse = *row;
    // The type, number and id of the planet are placeholders here; creating the stage overwrites
    // them with the stage's own values.
    StageType = MasterStageType::None;
    PlanetNumber = 1;
    PlanetId.clear();
    OperationLevel = GetContentsLevel(setting);
    // Cleared so that the test after CreateStage cannot be satisfied by the stage of the previous
    // battle.
    Stage = nullptr;
    StageLevel = 0;
    IsPhaseMode = MasterData::IsPhaseMode(GameMode);
    PlayTime = StageTime = PhaseTime = LiveTime = 0.0f;
    PlayRange = CameraInnerLimitRange = CameraOuterLimitRange = FieldRange = platform::Rect();
    IsFogOfWarStage = false;
    ChallengeData = GameChallengeData(setting);
    BoosterData = GameBoosterData(setting);
    Player = nullptr;
    Landmarks.clear();
    PhaseIndex = 0;
    IsTutorialStage = MasterStage.IsTutorial();

    const UserData* user = UserData::Data();
    IsBeginnerGuideAvailable = false;
    if (!IsTest() && !IsTutorialStage && PlayContents == MasterPlayContentsType::Main &&
        GameMode == MasterGameModeType::Standard && MasterStage.PlanetId() == "n01" && user != nullptr) {
        // One open condition is enough: the guide is offered while the ul flag of planet n02 is
        // unset or while the guide's own element is unchecked.
        IsBeginnerGuideAvailable = !user->GetPlanetInfo("n02").ul || !user->CheckElement(GetBeginnerGuideElementId());
    }
    // Has to happen before CreateStageRoutine, which switches these on again for the stages and
    // modes that need them.
    IsLandingMissionAvailable = IsLandingMissionCleared = IsNoResourceFromMonster = false;
    PlayerBulletSlowDown = MonsterBulletSlowDown = 0.0f;
    KillHerdUnitCount = KillSmallUnitCount = KillLargeUnitCount = KillFusionUnitCount = 0;
    DestroyedAllyBuildingCount = DestroyedWallCount = 0;

    IsLowSpecModeOn = config.isLowSpecMode;
    IsDisplayHpAlways = config.isDisplayHpAlways;
    IsDisplayWallHpAlways = config.isDisplayWallHpAlways;
    IsDisplayDamage = config.isDisplayDamage;
    IsMonsterPathGuideOn = config.monsterPathGuide == BoolType::On;
    IsMissionAlertOn = config.missionAlert == BoolType::On;

    endlessMode = {};
    strongholdDefenseMode = {};
    GameStatisticsDataMap.clear();
    timeScale = 1.0f;
    resultType = GameResultType::None;
    IsFinalMonsterLive.reset();

    // Rebuilt on each start in the order camera, UI, effector. An entry may be empty, which
    // RunSystemRoutines skips.
    gameSystems.clear();
    gameSystems.emplace_back(gameCamera.Get());
    gameSystems.emplace_back(uiManager.Get());
    gameSystems.emplace_back(effector.Get());

    nodereuse::DropAll(allEntities, spareEntityNodes);
    allEntityMap.clear();
    occupiedPointMap.clear();
    colliderMap.clear();
    ForEachTeamMap([](auto& map) { map.clear(); });
    allBullets.Clear();
    playerBuildingCountMap.clear();
    buildBlockedPointSet.clear();
    fogOfWarData.clear();
    tickEvents.clear();
    tickEventIndex.clear();
    tickEventActions.clear();
    sharedEntities.clear();
    sharedPointList.clear();
    sharedPointSet.clear();
    helpBubbles.clear();
    // The id sequences restart from zero, which goes together with emptying the containers above:
    // otherwise new entities could share ids with leftovers.
    entityIdSequence = bulletIdSequence = playerFusionBuildingCount = 0;
    fogOfWarUpdateTime = 0.0f;
    fogOfWarUpdate = false;
    isTimeOverChecked = false;
    tickTime = 0.0f;

    ResetAutoGuides();
    check_ac_builder = false;
    check_build_complete = 0;
    check_ac_fusion = false;
    check_usedBuildings.clear();
    check_signalMagic = false;
    check_signal = 0;
}

// Keeps AutoGuideCount equal to the number of guides switched on. If the speed guide was already
// seen but the sketch guide was not, sketch and blocked road are on and the count is 2.
void GameManager::ResetAutoGuides() {
    AutoGuideCount = 0;
    AutoGuide_GameSpeed = AutoGuide_BlockedRoad = AutoGuide_GameSketch = false;
    UserData* user = UserData::Data();
    // Tutorial stages and launches without a player record keep every guide off and the count at
    // 0.
    if (IsTutorialStage || user == nullptr) return;
    if (!user->CheckElement(UserData::AUTO_GUIDE_GAME_SPEED)) {
        AutoGuide_GameSpeed = true;
        ++AutoGuideCount;
    }
    if (!user->CheckElement(UserData::AUTO_GUIDE_GAME_SKETCH)) {
        AutoGuide_GameSketch = true;
        ++AutoGuideCount;
    }
    // The blocked road guide does not depend on an earlier check: its three marks are removed and
    // it is armed again for each battle outside the tutorial.
    user->RemoveElementCheck(std::string(UserData::AUTO_GUIDE_GAME_BLOCKED_ROAD_1));
    user->RemoveElementCheck(std::string(UserData::AUTO_GUIDE_GAME_BLOCKED_ROAD_2));
    user->RemoveElementCheck(std::string(UserData::AUTO_GUIDE_GAME_BLOCKED_ROAD_3));
    AutoGuide_BlockedRoad = true;
    ++AutoGuideCount;
}

// Starts the load or ready routines of the existing systems side by side, then waits for them
// together. After the wait it uses only its own locals and parameter, so it needs no test of the
// manager; StartSteps makes that test on return.
platform::Routine GameManager::RunSystemRoutines(bool load) {
    // Shared ownership lets the guarded routines keep writing to the text even if this routine has
    // already been dropped.
    auto failure = std::make_shared<std::string>();
    std::vector<OrvAsset::SafeCoroutine> running;
    for (const platform::Ref<GameSystem>& system : gameSystems) {
        GameSystem* target = system.Get();
        if (target == nullptr) continue;
        running.push_back(OrvAsset::BehaviourExtension::StartSafeCoroutine(
            target, GuardedRoutine(load ? target->LoadRoutine() : target->ReadyRoutine(), failure)));
    }
    OrvAsset::SafeCoroutineSet all(std::move(running));
    co_await all;
    // Raised after the joint wait rather than at the first error. The prefix tells which phase
    // failed, as in "a load routine failed: ...".
    if (!failure->empty()) throw GameStartFailure(std::string(load ? "a load" : "a ready") + " routine failed: " + *failure);
}

