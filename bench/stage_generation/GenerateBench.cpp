// A whole generated stage for each bundled planet: the data, then the assembly (canvas, paint, props,
// waves), over 1,000 seeds. The frames run back to back, so the frame pauses cost nothing and what is
// timed is the work. Target: under 50 ms a stage, worst seed included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "battle/manager/HeadlessShell.h"
#include "battle/stage/GameStage.h"
#include "battle/stage/generation/GameStageGenerator.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace {

// Generates one stage per seed inside a single benchmark iteration, stepping the engine until the
// generator's callback reports back. Each stage is timed with its own clock, and the sorted times
// give the median and the worst, which an average over the sweep would hide.
constexpr int kSeeds = 1000;
constexpr float kFrame = 1.0f / 60.0f;

void Generate(benchmark::State& state, const char* planetId) {
    if (!MasterData::IsLoaded()) MasterData::LoadFile(MASTER_CONTENT_BUFFER);
    platform::Engine::Reset();
    HeadlessShell shell;
    platform::Engine& engine = platform::Engine::Instance();
    platform::GameObject* parent = platform::GameObject::Create("parent");
    std::vector<double> millis;
    millis.reserve(kSeeds);
    for (auto _ : state) {
        millis.clear();
        for (int seed = 0; seed < kSeeds; ++seed) {
            GameStageGenerationParam param;
            param.planetId = planetId;
            param.seed = seed;
            param.stageTime = 300;
            param.difficulty = 13;
            param.difficultyStartFactor = 0.9f;
            param.difficultyTimeFactor = 1.05f;
            // Kept apart from done because the callback may deliver a null stage: that ends the
            // wait but still counts as a failure.
            GameStage* made = nullptr;
            bool done = false;
            const auto start = std::chrono::steady_clock::now();
            GameStageGenerator::Generate(param, parent->GetTransform(), [&](GameStage* stage) {
                made = stage;
                done = true;
            });
            // At most 100 steps, so a generation that never calls back cannot hang the run. If the
            // callback came during Generate, no step is run.
            for (int frame = 0; frame < 100 && !done; ++frame) engine.Step(kFrame);
            millis.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            if (made == nullptr) {
                state.SkipWithError("a stage was not generated");
                break;
            }
            // The stage is removed and one more frame run after its time was taken, so stages do
            // not pile up under the parent from seed to seed.
            platform::Object::Destroy(&made->GetGameObject());
            engine.Step(kFrame);
        }
    }
    std::sort(millis.begin(), millis.end());
    if (!millis.empty()) {
        // With 1,000 times this is index 500, the upper of the two middle values.
        state.counters["median_ms"] = millis[millis.size() / 2];
        state.counters["worst_ms"] = millis.back();
        state.counters["stages"] = static_cast<double>(millis.size());
    }
    platform::Engine::Reset();
}

}  // namespace

// One iteration already covers all the seeds, so the library's own time is for the whole sweep.
// The cost of a stage is in the counters.
BENCHMARK_CAPTURE(Generate, n01, "n01")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Generate, n02, "n02")->Unit(benchmark::kMillisecond)->Iterations(1);
