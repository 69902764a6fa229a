/*
 * Builds the started battle that the benches measure. A BenchFolder comes first and must outlive
 * the battle, because the launch reads its stage from the master data the folder loads.
 * RegisterBattleContent then resets the engine and fills the template registry, a HeadlessShell is
 * made, and StartBenchBattle launches and steps the engine until the battle is active.
 * BenchBattle::Start runs these steps after the folder in that order. Engine, templates and master
 * data are shared by the whole process, so each registration replaces the last battle's.
 */
#include "BenchBattle.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "battle/manager/GameManager.h"
#include "battle/manager/GameScene.h"
#include "battle/manager/GameTemplates.h"
#include "battle/manager/HeadlessShell.h"
#include "battle/manager/StandInStage.h"
#include "battle/stage/StageContent.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/device/Storage.h"
#include "playerdata/UserData.h"

// Named per process: benches of other checkouts may run beside this one on the same machine.
BenchFolder::BenchFolder()
    : path_((std::filesystem::temp_directory_path() / ("battle-bench-" + std::to_string(::getpid()))).string()) {
    std::filesystem::create_directories(path_);
    platform::Storage::SetPersistentDataPath(path_);
    MasterData::LoadFile(MASTER_CONTENT_BUFFER);
    UserData::SetData(std::make_unique<UserData>());
}

BenchFolder::~BenchFolder() {
    // The error_code overload reports a failed removal instead of throwing, which in a destructor
    // would end the process.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

bool RegisterBattleContent(std::string& error) {
    platform::Engine::Reset();
    GameManager::ResetForTests();
    // The engine's reset forgets its scenes and templates.
    GameTemplates::Clear();
    // The battle scene names the stage's classes (its camera, effector, path finding, landscaper).
    StageContent::RegisterComponents();
    if (!GameScene::Register(&error) || !GameTemplates::RegisterBundled(&error)) return false;
    StandInStage::RegisterTemplates();
    return true;
}

GameManager* StartBenchBattle() {
    constexpr float kFrame = 1.0f / 60.0f;
    GameManager::GameSetting setting;
    setting.playContents = MasterPlayContentsType::Main;
    setting.gameMode = MasterGameModeType::Standard;
    setting.difficulty = MasterDifficultyType::Normal;
    setting.masterStage = MasterData::FindStage(std::string("n01"), 2, false).value_or(MasterStage());
    GameManager::Launch(setting, 0.0f, nullptr, nullptr);
    // Activation takes engine frames after the launch; the wait is capped at 600 frames, 10 s of
    // battle time at 1/60 s.
    for (int frame = 0; frame < 600 && !GameManager::IsActivate; ++frame) platform::Engine::Instance().Step(kFrame);
    GameManager* manager = platform::FindObjectOfType<GameManager>();
    if (manager == nullptr) return nullptr;
    manager->IsLand = true;
    manager->SetEnabled(true);
    // No monster can come, so nothing may end the battle during a bench.
    manager->GameMode = MasterGameModeType::Endless;
    return manager;
}

// Defined here, where HeadlessShell is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
BenchBattle::BenchBattle() = default;
BenchBattle::~BenchBattle() = default;

bool BenchBattle::Start(benchmark::State& state, const std::function<bool(std::string&)>& content,
                        const std::string& ground) {
    manager = nullptr;
    std::string error;
    // The bench's own content runs only after the bundled registration succeeds, since that
    // registration clears the templates; an empty function is skipped.
    if (!RegisterBattleContent(error) || (content && !content(error))) {
        state.SkipWithError(error.c_str());
        return false;
    }
    if (!ground.empty()) {
        const auto fixture = StandInStageFixture::Parse(ground, &error);
        if (!fixture) {
            state.SkipWithError(error.c_str());
            return false;
        }
        StandInStage::RegisterTemplates(*fixture);
    }
    shell = std::make_unique<HeadlessShell>();
    manager = StartBenchBattle();
    if (manager == nullptr) state.SkipWithError("the battle did not start");
    return manager != nullptr;
}

// Supplies main for the bench files linked with this one, so none of them may define its own.
BENCHMARK_MAIN();
