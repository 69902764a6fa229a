// The headless floor: an empty battle (the stand-in stage, the null systems, no entities) landed and
// stepped through 10 minutes of battle time at 1/60 s per frame. Whatever the entities, stage and
// systems add later comes on top of this. Target on a desktop machine: the 36,000 frames well under a
// second, so that a battle runs headless far faster than real time.
#include "BenchBattle.h"

#include <benchmark/benchmark.h>

#include <string>

#include "battle/manager/GameManager.h"
#include "battle/manager/HeadlessShell.h"
#include "platform/scene/Engine.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBattleFrames = 10 * 60 * 60;

void BM_EmptyBattleTenMinutes(benchmark::State& state) {
    BenchFolder folder;
    for (auto _ : state) {
        state.PauseTiming();
        std::string error;
        if (!RegisterBattleContent(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        HeadlessShell shell;
        GameManager* manager = StartBenchBattle();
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
}
BENCHMARK(BM_EmptyBattleTenMinutes)->Unit(benchmark::kMillisecond);

} // namespace
