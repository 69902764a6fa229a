#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "HeadlessRunner.h"
#include "masterdata/MasterData.h"

namespace {

// One headless battle as the runner plays it: launch, start, the scripted landing, building with drones,
// the waves on the stage's layout, the finish and the clean-up.
void PlayBattle(benchmark::State& state, const HeadlessOptions& options) {
    MasterData::LoadFile(MASTER_CONTENT_BUFFER);
    std::FILE* sink = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        const int code = RunHeadlessBattle(options, false, 0, sink);
        if (code != 0) state.SkipWithError("the battle did not play");
    }
    if (sink != nullptr) std::fclose(sink);
}

// n02 stage 1 on its authored layout, played to its finish.
void BM_RunnerAuthoredBattle(benchmark::State& state) {
    HeadlessOptions options;
    options.planet = "n02";
    options.stage = 1;
    options.seed = 7;
    PlayBattle(state, options);
}
BENCHMARK(BM_RunnerAuthoredBattle)->Unit(benchmark::kMillisecond)->Iterations(3);

// Ten minutes of battle (36,000 frames of 1/60 s) on the largest bundled layout, n02 stage 5: endless, so
// the waves come back phase after phase and the battle runs until the runner's ten-minute limit.
void BM_RunnerTenMinuteBattleOnLargestLayout(benchmark::State& state) {
    HeadlessOptions options;
    options.planet = "n02";
    options.stage = 5;
    options.mode = "endless";
    options.seed = 7;
    options.timeLimit = 600;
    PlayBattle(state, options);
}
BENCHMARK(BM_RunnerTenMinuteBattleOnLargestLayout)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
