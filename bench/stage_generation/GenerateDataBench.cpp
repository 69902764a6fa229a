// The work of laying out one generated map (everything GenerateData does, the frame pauses left out) for
// each bundled generation asset, over 1,000 seeds. Target on a desktop machine: under 20 ms a map, worst
// seed included, within the 50 ms budget of a whole generated stage.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "battle/stage/generation/GenerationRun.h"
#include "masterdata/MasterData.h"

namespace {

constexpr int kSeeds = 1000;

void GenerateData(benchmark::State& state, const char* planetId) {
    // Field objects are placed by their master records, as in a battle.
    if (!MasterData::IsLoaded()) MasterData::LoadFile(MASTER_CONTENT_BUFFER);
    std::vector<double> millis;
    millis.reserve(kSeeds);
    for (auto _ : state) {
        millis.clear();
        for (int seed = 0; seed < kSeeds; ++seed) {
            GameStageGenerationParam param;
            param.planetId = planetId;
            param.seed = seed;
            param.stageTime = 300;
            const auto start = std::chrono::steady_clock::now();
            GenerationRun run(param);
            GenerationRun::Progress progress;
            do {
                progress = run.Advance();
            } while (progress == GenerationRun::Progress::Paused);
            auto data = run.TakeData();
            benchmark::DoNotOptimize(data);
            millis.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            if (progress != GenerationRun::Progress::Finished) state.SkipWithError("a run failed");
        }
    }
    std::sort(millis.begin(), millis.end());
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["worst_ms"] = millis.back();
    state.counters["maps"] = static_cast<double>(millis.size());
}

}  // namespace

BENCHMARK_CAPTURE(GenerateData, n01, "n01")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(GenerateData, n02, "n02")->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
