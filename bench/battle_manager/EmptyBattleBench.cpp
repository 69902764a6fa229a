// The headless floor: an empty battle (the stand-in stage, the null systems, no entities) landed and
// stepped through 10 minutes of battle time at 1/60 s per frame. Whatever the entities, stage and
// systems add later comes on top of this. Target on a desktop machine: the 36,000 frames well under a
// second, so that a battle runs headless far faster than real time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameScene.h"
#include "battle/manager/GameTemplates.h"
#include "battle/manager/HeadlessShell.h"
#include "battle/manager/StandInStage.h"
#include "masterdata/MasterData.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/Storage.h"
#include "playerdata/UserData.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBattleFrames = 10 * 60 * 60;

// A started battle on the bundled content, landed, with its frame steps on.
GameManager* StartEmptyBattle() {
    GameManager::GameSetting setting;
    setting.playContents = MasterPlayContentsType::Main;
    setting.gameMode = MasterGameModeType::Standard;
    setting.difficulty = MasterDifficultyType::Normal;
    setting.masterStage = MasterData::FindStage(std::string("n01"), 2, false).value_or(MasterStage());
    GameManager::Launch(setting, 0.0f, nullptr, nullptr);
    for (int frame = 0; frame < 600 && !GameManager::IsActivate; ++frame) platform::Engine::Instance().Step(kFrame);
    GameManager* manager = platform::FindObjectOfType<GameManager>();
    if (manager == nullptr) return nullptr;
    manager->IsLand = true;
    manager->SetEnabled(true);
    // No monster can come, so nothing may end the battle before its ten minutes.
    manager->GameMode = MasterGameModeType::Endless;
    return manager;
}

void BM_EmptyBattleTenMinutes(benchmark::State& state) {
    const std::string folder = (std::filesystem::temp_directory_path() / "battle-bench").string();
    std::filesystem::create_directories(folder);
    platform::Storage::SetPersistentDataPath(folder);
    MasterData::LoadFile(MASTER_CONTENT_BUFFER);
    UserData::SetData(std::make_unique<UserData>());
    for (auto _ : state) {
        state.PauseTiming();
        platform::Engine::Reset();
        GameManager::ResetForTests();
        // The engine's reset forgets its scenes and templates.
        std::string error;
        if (!GameScene::Register(&error) || !GameTemplates::RegisterBundled(&error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        StandInStage::RegisterTemplates();
        HeadlessShell shell;
        GameManager* manager = StartEmptyBattle();
        if (manager == nullptr) {
            state.SkipWithError("the battle did not start");
            return;
        }
        state.ResumeTiming();
        for (int frame = 0; frame < kBattleFrames; ++frame) platform::Engine::Instance().Step(kFrame);
        benchmark::DoNotOptimize(manager->StageTime);
        state.PauseTiming();
        platform::Engine::Reset();
        state.ResumeTiming();
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(kBattleFrames), benchmark::Counter::kIsIterationInvariantRate);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_EmptyBattleTenMinutes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
