#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "battle/manager/BasicSceneScreen.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"
#include "battle/manager/IGameCamera.h"
#include "battle/manager/IGameEffector.h"
#include "battle/manager/IGamePathFinding.h"
#include "battle/entities/GameEntityCommonData.h"
#include "battle/manager/IGameStageGenerator.h"
#include "battle/manager/IGameTimeGauge.h"
#include "battle/manager/StandInStage.h"
#include "foundation/FakeShell.h"
#include "platform/device/Clock.h"
#include "support/TempFolder.h"
#include "playerdata/AchievementType.h"
#include "playerdata/PlayerDataServices.h"

// Everything the fakes saw, in order, as "who.what args".
using Journal = std::vector<std::string>;

// A battle system that writes every hook it receives into the journal, under its name. The hook
// that `failures` names for the system throws after writing.
template <class Base> class RecordingSystem : public Base {
public:
    static inline Journal* journal = nullptr;
    static inline std::map<std::string, std::string> failures;
    std::string name;

    void Initialize(GameManager& manager) override {
        Base::Initialize(manager);
        Note("Initialize");
    }
    platform::Routine LoadRoutine() override { return Step("LoadRoutine"); }
    platform::Routine ReadyRoutine() override { return Step("ReadyRoutine"); }
    void OnGameStart() override { Note("OnGameStart"); }
    void OnAfterTutorialCheck() override { Note("OnAfterTutorialCheck"); }
    void OnDiePlayer() override { Note("OnDiePlayer"); }
    void OnStartLand(OrvAsset::Point point) override { Note("OnStartLand " + point.ToString()); }
    void OnFinishLand() override { Note("OnFinishLand"); }
    void OnGamePreFinished(GameResultType result) override {
        Note("OnGamePreFinished " + std::to_string(static_cast<int>(result)));
    }
    void OnGameFinished(GameResultType result) override {
        Note("OnGameFinished " + std::to_string(static_cast<int>(result)));
    }
    void OnStartNextPhase() override { Note("OnStartNextPhase"); }
    void OnStageTimeOver() override { Note("OnStageTimeOver"); }
    void OnPause() override { Note("OnPause"); }
    void OnResume() override { Note("OnResume"); }
    void OnChangeSpeed() override { Note("OnChangeSpeed"); }
    void CleanUp() override { Note("CleanUp"); }

protected:
    void Note(const std::string& hook) {
        if (journal != nullptr) journal->push_back(name + "." + hook);
        const auto failure = failures.find(name);
        if (failure != failures.end() && failure->second == hook) throw std::runtime_error(name + " failed in " + hook);
    }
    platform::Routine Step(std::string hook) {
        Note(hook);
        co_await platform::NextFrame{};
    }
};

class RecordingCamera final : public RecordingSystem<IGameCamera> {
public:
    platform::Camera* BattleCamera() const override { return nullptr; }
    platform::Camera* UiCamera() const override { return nullptr; }
    void CloseAnimation() override { Note("CloseAnimation"); }
    void OnRefreshGameScrollSpeedSetting(float value) override { Note("ScrollSpeed " + std::to_string(value)); }
    void OnRefreshEnhancedWaterSetting(bool on) override { Note(std::string("EnhancedWater ") + (on ? "on" : "off")); }
};
// A world gauge that writes its refreshes into the journal.
class RecordingTimeGauge final : public IGameTimeGauge {
public:
    static inline Journal* journal = nullptr;
    void Refresh(float value, float max) override;
    void Deactivate() override;
};

// Hands out a recording debris gauge when `debrisGauges` is set, a build gauge when `buildGauges` is.
class RecordingUIManager final : public RecordingSystem<GameUIManager> {
public:
    static inline bool debrisGauges = false;
    static inline bool buildGauges = false;
    IGameTimeGauge* CreateDebrisTimeGauge(platform::Vector3 position) override;
    IGameTimeGauge* CreateBuildTimeGauge(platform::Vector3 position) override;
    // Interaction gauges over magics when `interactionGauges` is set.
    static inline bool interactionGauges = false;
    IGameTimeGauge* CreateInteractionTimeGauge(platform::Vector3 position) override;
    // Danger gauges (summoners, caves) when `dangerGauges` is set.
    static inline bool dangerGauges = false;
    IGameTimeGauge* CreateDangerTimeGauge(platform::Vector3 position) override;
    // The open battle page; none unless a test opens one.
    static inline IGamePage* page = nullptr;
    IGamePage* Page() const override { return page; }
};

// Effects and marks go into the journal; resource marks arrive at once with `resourcePerMark`.
class RecordingEffector final : public RecordingSystem<IGameEffector> {
public:
    static inline int resourcePerMark = 0;
    void Play(const std::string& effectId, platform::Vector3 position) override;
    void PlayResourceMark(MasterUnitType unitType, bool isFusion, bool isLootDouble, platform::Vector3 position,
                          std::function<void(int amount)> onArrive) override;
    void PlayGoldMark(int amount, platform::Vector3 position) override;
    // The entity marks, without their scattered positions.
    void PlayDamageMark(int value, platform::Vector3, bool isCritical) override {
        Note("PlayDamageMark " + std::to_string(value) + (isCritical ? " critical" : ""));
    }
    void PlayHealMark(int value, platform::Vector3) override { Note("PlayHealMark " + std::to_string(value)); }
    void PlayBlockedMark(platform::Vector3) override { Note("PlayBlockedMark"); }
    void PlayMissMark(platform::Vector3) override { Note("PlayMissMark"); }
    void PlaySpecialProductOut(const std::string& specialProductId, platform::Vector3) override {
        Note("PlaySpecialProductOut " + specialProductId);
    }
};

// Counts the graph updates it is asked for.
class RecordingPathFinding final : public IGamePathFinding {
public:
    static inline int realUpdates = 0;
    static inline int idealUpdates = 0;
    platform::Routine Ready(GameManager& manager) override;
    void UpdateRealGraph() override { ++realUpdates; }
    void UpdateIdealGraph() override { ++idealUpdates; }
    // The full scan ends after scanFrames frames.
    OrvAsset::SafeCoroutine Scan(std::function<void()> onEnd) override;
    static inline int scans = 0;
    static inline int scanFrames = 2;
};

// The shell, cover, lobby and platform as recording fakes. The cover changes scenes for real.
class RecordingShell final : public GameTemplateShell {
public:
    explicit RecordingShell(Journal& journal) : journal_(journal) {}
    bool initialized = true;
    bool IsInitialized() override { return initialized; }
    void ResetEngineSetting() override { Note("ResetEngineSetting"); }
    void SetMultiTouchEnabled(bool) override {}
    void UnloadUnusedAssets() override {}
    void SetInteractable(bool on) override { Note(std::string("SetInteractable ") + (on ? "true" : "false")); }
    void SetCamera(platform::Camera*) override {}
    bool ConsumeApplicationPaused() override { return false; }
    void OpenGamePage() override { Note("OpenGamePage"); }
    void UnloadGamePage() override { Note("UnloadGamePage"); }
    void StopBGM() override { Note("StopBGM"); }
    void PlayBGM(const std::string& key) override { Note("PlayBGM " + key); }
    void ClearLaunchCaches() override { Note("ClearLaunchCaches"); }
    void ClearBattleCaches() override { Note("ClearBattleCaches"); }
    std::string LoadStagePrefab(const std::string& planetId, int stageNumber, bool isSpecial) override;
    void SetLanguage(LanguageType) override {}
    void StartTutorialOnGame(GameManager&, const MasterStage&) override { Note("StartTutorialOnGame"); }
    void TerminateTutorial() override { Note("TerminateTutorial"); }
    std::vector<std::int32_t> TutorialTypes() override { return {}; }
    // Template loads are noted, so a test sees how often a template was asked for.
    Template LoadUnitPrefab(int team, const std::string& id) override;
    Template LoadBuildingPrefab(int team, const std::string& id) override;
    Template LoadBulletPrefab(const std::string& id) override;
    Template LoadSkillPrefab(const std::string& id) override;
    Template LoadEffectPrefab(const std::string& id) override;
    Template LoadMagicPrefab(const std::string& id) override;
    const GameEntityCommonData& EntityCommonData() override { return commonData; }
    GameEntityCommonData commonData;

private:
    void Note(const std::string& what) { journal_.push_back("shell." + what); }
    Journal& journal_;
};

class RecordingScreen final : public BasicSceneScreen {
public:
    explicit RecordingScreen(Journal& journal) : journal_(journal) {}
    void Create() override;
    platform::Routine Reveal() override;
    void Destroy() override;
    void AddSceneAsync(const std::string& scene, bool autoReveal, SceneChange change) override;
    void UnloadSceneAsync(const std::string& scene, bool autoReveal, SceneChange change) override;

private:
    Journal& journal_;
};

class RecordingLobby final : public IBattleLobby {
public:
    explicit RecordingLobby(Journal& journal) : journal_(journal) {}
    void OnLeaveForBattle() override { Note("OnLeaveForBattle"); }
    void CloseForBattle() override { Note("CloseForBattle"); }
    void OpenLobbyPage(bool openExpedition) override {
        Note(std::string("OpenLobbyPage") + (openExpedition ? " expedition" : ""));
    }
    void EndStageSelectionCover() override { Note("EndStageSelectionCover"); }
    void OpenOperationStagePopup(MasterOperationContentsType operation) override {
        Note("OpenOperationStagePopup " + std::to_string(static_cast<int>(operation)));
    }
    void OpenExpeditionStagePopup(int area) override { Note("OpenExpeditionStagePopup " + std::to_string(area)); }
    void OpenCommonPopup(const std::string& title, const std::string& message, const std::string& sound) override {
        Note("popup " + title + " " + message + (sound.empty() ? "" : " " + sound));
    }

private:
    void Note(const std::string& what) { journal_.push_back("lobby." + what); }
    Journal& journal_;
};

class RecordingPlatform final : public IBattlePlatform {
public:
    explicit RecordingPlatform(Journal& journal) : journal_(journal) {}
    void OpenShopPopup(ShopType tab) override { journal_.push_back("platform.shop " + std::to_string(static_cast<int>(tab))); }
    void SetUserState(const std::string& planet, const std::string& kind, int number) override {
        journal_.push_back("platform.SetUserState " + planet + " " + kind + " " + std::to_string(number));
    }
    void SetUserStateGame() override { journal_.push_back("platform.SetUserStateGame"); }

private:
    Journal& journal_;
};

// The game service, keeping the achievements it is told to unlock.
class RecordingGameService final : public IGameService {
public:
    std::vector<AchievementType> unlocked;
    std::string GameServiceUserId() override { return {}; }
    bool IsGameServiceLogined() override { return false; }
    void LoadFromCloud(EndCallback onEnd, bool) override { onEnd({}); }
    void SaveIfLatest(bool, EndCallback onEnd) override { onEnd({}); }
    void UnlockAchievement(AchievementType type) override { unlocked.push_back(type); }
    void UpdateAchievements() override {}
};

// A generator that records its inputs and, unless told not to answer, builds a stand-in stage from
// the given layout (the bundled generated one by default) in the next frame.
class RecordingGenerator final : public IGameStageGenerator {
public:
    std::vector<GameStageGenerationParam> params;
    bool answer = true;
    std::optional<StandInStageLayout> layout;
    void Generate(const GameStageGenerationParam& param, platform::Transform& parent, Callback onGenerated) override;
    // Phase waves asked for: the param and the seed; each answer is an empty stand-in sequence.
    std::vector<std::pair<GameStageGenerationParam, std::int32_t>> phaseBuilds;
    std::unique_ptr<IGameMonsterSequence> BuildMonsterSequence(const GameStageGenerationParam& param,
                                                               std::int32_t seed) override {
        phaseBuilds.emplace_back(param, seed);
        return std::make_unique<StandInMonsterSequence>(std::vector<StandInStageSpawn>{});
    }
};

// A fresh engine, the bundled master data and content, a new player record in a scratch data folder, a
// fixed clock, and recording fakes of every neighbour of the battle manager.
class BattleTest : public testsupport::ShellTest {
protected:
    // 2024-03-10 12:00:00 UTC, nine hours ahead locally.
    static constexpr std::int64_t kUtcNowMs = 1'710'072'000'000;
    static constexpr std::int64_t kLocalOffsetMs = 9 * 3'600'000;

    void SetUp() override;
    void TearDown() override;

    static GameManager::GameSetting StageSetting(const std::string& planetId, int stageNumber,
                                                 MasterGameModeType mode = MasterGameModeType::Standard,
                                                 MasterDifficultyType difficulty = MasterDifficultyType::Normal);
    static GameManager::GameSetting ExpeditionSetting(int gameIndex);
    static GameManager::GameSetting OperationSetting(MasterGameModeType mode);

    // Launches the setting and runs frames until the start routine has ended (or gave up); the manager.
    GameManager* LaunchBattle(const GameManager::GameSetting& setting, int maxFrames = 600);
    // Leaves the running battle and runs frames until its scene is gone.
    void LeaveBattle();
    // Runs frames until the predicate holds; false when it did not within maxFrames.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600);
    // Journal entries that start with the prefix, in order.
    std::vector<std::string> Calls(const std::string& prefix) const;
    int SaveCount() const;

    Journal journal;
    TempFolder folder;
    std::shared_ptr<platform::FakeClock> clock;
    RecordingShell* shellFake = nullptr;
    RecordingLobby* lobby = nullptr;
    RecordingGenerator* generator = nullptr;
    std::vector<std::string>* saves = nullptr;
};
