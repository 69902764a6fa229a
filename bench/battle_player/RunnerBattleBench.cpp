#include <benchmark/benchmark.h>

#include <cstdio>

#include "HeadlessRunner.h"
#include "masterdata/MasterData.h"

namespace {

// The headless runner's battle on the stage stand-in: launch, start, the scripted landing, building with
// drones, ten minutes of stage time (36,000 frames of 1/60 s) to the time over, and the clean-up.
void BM_RunnerTenMinuteBattle(benchmark::State& state) {
    MasterData::LoadFile(MASTER_CONTENT_BUFFER);
    HeadlessOptions options;
    options.planet = "n02";
    options.stage = 1;  // the stand-in's ten-minute stage
    options.seed = 7;
    options.timeLimit = 700;
    std::FILE* sink = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        const int code = RunHeadlessBattle(options, false, 0, sink);
        if (code != 0) state.SkipWithError("the battle did not play");
    }
    if (sink != nullptr) std::fclose(sink);

}
BENCHMARK(BM_RunnerTenMinuteBattle)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
