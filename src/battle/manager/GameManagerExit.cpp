/*
 * Takes a battle down, either to return to the lobby or to start again in the same scene. Both
 * ways run CleanUp behind the scene screen, inside a callback that first tests a handle to the
 * manager. Exit then unloads the scene and picks the lobby page from LastGameSetting, while
 * Restart reopens the game page and calls StartGame. A test battle that exits is restarted
 * instead.
 */
#include "battle/manager/GameManager.h"

#include <algorithm>
#include <exception>

#include "battle/manager/BattleServices.h"
#include "battle/manager/GameSystem.h"
#include "battle/manager/IGameCamera.h"
#include "battle/manager/IGameStage.h"
#include "battle/manager/IGameTester.h"
#include "foundation/GlobalLogger.h"
#include "foundation/ShellServices.h"
#include "masterdata/MasterData.h"
#include "masterdata/ServiceTypeCheck.h"
#include "platform/device/Clock.h"
#include "playerdata/PartnerTime.h"
#include "playerdata/UserData.h"

namespace {

// Runs one clean-up step; a failure is logged and the next steps still run, so that a restart never
// starts from a half-cleaned battle.
template <class F> void CleanUpStep(const char* step, F&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        GlobalLogger::LogError(LogCategory::Game, std::string("[GameManager] Clean-up (") + step + ") failed: " +
                                                      error.what());
    } catch (...) {
        GlobalLogger::LogError(LogCategory::Game, std::string("[GameManager] Clean-up (") + step + ") failed.");
    }
}

// Whether today's UTC date lies after the day the last operation was cleared (a file time, read as
// local time). A stored time outside the calendar counts as long ago.
bool IsAfterOperationClearDay(std::int64_t fileTime) {
    // File times count 100-nanosecond ticks from 1601; this is the tick count at the start of
    // 1970, and dividing by 10'000 turns ticks into milliseconds.
    constexpr std::int64_t kFileTimeUnixEpoch = 116'444'736'000'000'000;
    constexpr std::int64_t kFileTimeLimit = 2'650'467'743'999'999'999; // 9999-12-31
    if (fileTime < 0 || fileTime > kFileTimeLimit) return true;
    const std::int64_t clearLocalMs = (fileTime - kFileTimeUnixEpoch) / 10'000 + platform::Clock::LocalOffsetMs();
    const std::int64_t utcNow = platform::Clock::UtcNowMs();
    const std::int64_t day = PartnerTime::DAY_MS;
    // Cuts the time down to midnight. The second modulo keeps the remainder positive for times
    // before 1970: -1 gives day - 1, and so the midnight before it.
    const std::int64_t utcDate = utcNow - ((utcNow % day) + day) % day;
    // Midnight is compared with the moment of clearing. With a local offset of 0, a clear on day 5
    // at 15:00 gives false for the rest of day 5 and true from day 6.
    return utcDate > clearLocalMs;
}

} // namespace

void GameManager::Exit() {
    IsActivate = false;
    BattleServices::Shell().ResetEngineSetting();
    if (IsTest()) {
        Restart();
        return;
    }
    BattleServices::Shell().TerminateTutorial();
    if (IGameCamera* camera = gameCamera.Get()) camera->CloseAnimation();
    BattleServices::Screen().SetType(ISceneScreen::ScreenType::Out);
    const platform::Ref<GameManager> self(this);
    ISceneScreen::SceneChange change;
    // The player's record is saved before anything is torn down, and the battle is cleaned before
    // the shell drops its caches and page.
    change.onBefore = [self] {
        UserData::Save();
        if (self) self->CleanUp();
        BattleServices::Shell().ClearBattleCaches();
        BattleServices::Shell().UnloadGamePage();
        BattleServices::Shell().SetCamera(nullptr);
        GlobalLogger::Instance().Flush();
    };
    // Captures no manager, as it may be gone along with its scene; OpenLobbyAfterBattle works
    // without an instance.
    change.onAfter = [] {
        BattleServices::Shell().UnloadUnusedAssets();
        OpenLobbyAfterBattle();
    };
    BattleServices::Screen().UnloadSceneAsync("Game", true, std::move(change));
}

void GameManager::OpenLobbyAfterBattle() {
    IBattleLobby& lobby = BattleServices::Lobby();
    const GameSetting& setting = LastGameSetting;
    switch (setting.playContents) {
    case MasterPlayContentsType::Operation: {
        lobby.OpenLobbyPage(true);
        const MasterOperationContentsType operation = MasterData::ToOperationContentsType(setting.gameMode);
        // Without the monetization service the popup of the played operation opens in any case.
        // With it, the operation must be today's and must not have been cleared today.
        if (!ServiceTypeCheck::Check(ServiceType::Monetization)) {
            lobby.OpenOperationStagePopup(operation);
            break;
        }
        const UserData* user = UserData::Data();
        const MasterOperationContentsType today = UserData::GetTodayOperation();
        if (user != nullptr && IsAfterOperationClearDay(user->OperationClearDay()) && today == operation) {
            lobby.OpenOperationStagePopup(today);
        }
        break;
    }
    case MasterPlayContentsType::Expedition:
        lobby.OpenLobbyPage(true);
        lobby.OpenExpeditionStagePopup(setting.masterExpedition.Area());
        break;
    default:
        lobby.OpenLobbyPage(false);
        lobby.EndStageSelectionCover();
        break;
    }
}

void GameManager::Restart(const GameSetting& setting) {
    // Stored first because the other Restart takes no setting, and OpenLobbyAfterBattle later
    // reads this one.
    LastGameSetting = setting;
    LabelSceneScreen(setting);
    Restart();
}

void GameManager::Restart() {
    IsActivate = false;
    // Dropped at once, without waiting for the screen to cover the battle.
    IsLand = IsLive = CanInput = IsSystemClosed = IsPaused = IsStageTimeStopped = IsSlow = IsFinished = false;
    ISceneScreen& screen = BattleServices::Screen();
    screen.SetType(ISceneScreen::ScreenType::In);
    screen.Create();
    screen.SetRevealed();
    const platform::Ref<GameManager> self(this);
    screen.Drape([self] {
        if (!self) return;
        self->CleanUp();
        BattleServices::Shell().UnloadUnusedAssets();
        BattleServices::Shell().OpenGamePage();
        if (IGameTester* harness = self->tester.Get()) harness->GetGameObject().SetActive(true);
        // Set before StartGame runs, so that the start can tell a restart from a first run.
        self->isRestart = true;
        ShellServices::Main(self->StartGame());
    });
}

void GameManager::ChangeDifficulty(MasterDifficultyType difficulty) {
    // Both copies change together: the stored setting and the value of the running battle.
    LastGameSetting.difficulty = difficulty;
    Difficulty = difficulty;
}

void GameManager::CleanUp() {
    // Entities and bullets are withdrawn before the pools are cleared, and the systems and the
    // player follow. The order matters to a step that uses what a later one takes away.
    CleanUpStep("entities", [this] { DeactivateAllEntities(); });
    CleanUpStep("bullets and debris", [this] { RemoveAllBullets(); });
    CleanUpStep("registry", [this] { ProcessComponents(0.0f); });
    CleanUpStep("pools", [this] { ClearMagicPools(); });
    CleanUpStep("trap hit records", [this] { SharedHitEntitySetPool.clear(); });
    ForEachSystem([](GameSystem& system) { CleanUpStep("system", [&system] { system.CleanUp(); }); });
    CleanUpStep("player", [this] { CleanUpPlayer(); });
    CleanUpStep("generated stage", [this] {
        isStageGenerated = false;
        stageGenerationParam = GameStageGenerationParam();
        referenceStagePrefab.clear();
        IGameStage* reference = referenceStage.Get();
        // The handle is emptied before the object is destroyed, so nothing run by the destruction
        // finds the old stage through it.
        referenceStage = nullptr;
        if (reference != nullptr) platform::Object::Destroy(&reference->GetGameObject());
    });
    IGameStage* stage = Stage.Get();
    if (stage != nullptr) CleanUpStep("stage", [stage] { stage->CleanUp(); });
    // Reached even when the stage's own clean-up throws, as the step catches it; the stage is then
    // still released and destroyed.
    Stage = nullptr;
    if (stage != nullptr) platform::Object::Destroy(&stage->GetGameObject());
}
