// The waves of a 600 s generated stage for each bundled planet, one build per iteration. They are built in
// the last frame of a generation, so they share its 50 ms budget.
#include <benchmark/benchmark.h>

#include "battle/stage/generation/GameStageGenerator.h"
#include "battle/stage/generation/GenerationRandom.h"
#include "masterdata/MasterData.h"

namespace {

void BuildMonsterSequence(benchmark::State& state, const char* planetId) {
    if (!MasterData::IsLoaded()) MasterData::LoadFile(MASTER_CONTENT_BUFFER);
    GameStageGenerationParam param;
    param.planetId = planetId;
    param.stageTime = 600;
    param.difficulty = 60;
    param.difficultyStartFactor = 1.0f;
    param.difficultyTimeFactor = 1.1f;
    int seed = 0;
    for (auto _ : state) {
        param.seed = ++seed;
        GenerationRandom rand(param.seed);
        auto sequence = GameStageGenerator::BuildMonsterSequence(param, &rand);
        if (sequence->Clips().empty()) state.SkipWithError("no waves");
        benchmark::DoNotOptimize(sequence);
    }
}

}  // namespace

BENCHMARK_CAPTURE(BuildMonsterSequence, n01, "n01")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildMonsterSequence, n02, "n02")->Unit(benchmark::kMicrosecond);
