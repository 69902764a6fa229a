// The wandering magics. BM_WalkerRetarget: 30 bundled walkers ("mg_wanderer") on an open 60 x 40 ground;
// one retarget floods the whole region (2,400 cells); allocs_per_retarget counts its heap allocations once
// its containers have grown (0 expected). BM_WalkerFrame: a frame of the 30 walkers in which every one of
// them changes its destination at once, stepped by 1/60 s; allocs_per_frame counts its heap allocations.
#include "BenchBattle.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/magics/MagicContent.h"
#include "battle/magics/MoveMagics.h"
#include "battle/manager/GameManagerTemplates.h"
#include "platform/scene/Engine.h"
#include "support/FloorTimer.h"
#include "support/AllocationCounter.h"

namespace {

constexpr int kWalkers = 30;

bool RegisterMagics(std::string& error) { return MagicContent::RegisterBundledTemplates(&error); }

std::vector<MoveMagic*> StartWalkers(benchmark::State& state, BenchBattle& battle) {
    if (!battle.Start(state, RegisterMagics, OPEN_BENCH_GROUND)) return {};
    GameManager* manager = battle.manager;
    std::vector<MoveMagic*> walkers;
    for (int i = 0; i < kWalkers; ++i) {
        const platform::Vector3 at{static_cast<float>(i % 10) * 5.0f - 25.0f, static_cast<float>(i / 10) * 10.0f - 10.0f, 0.0f};
        if (auto* walker = manager->CreateMagic<MoveMagic>(GameEntity::TeamType::Monster, at, "mg_wanderer")) {
            walkers.push_back(walker);
        }
    }
    if (walkers.size() != static_cast<size_t>(kWalkers)) state.SkipWithError("no walker template");
    return walkers;
}

void BM_WalkerRetarget(benchmark::State& state) {
    BenchFolder folder;
    BenchBattle battle;
    const std::vector<MoveMagic*> walkers = StartWalkers(state, battle);
    if (walkers.empty()) return;
    for (MoveMagic* walker : walkers) walker->Retargeting();
    benchsupport::FloorTimer timer;
    std::int64_t allocated = 0;
    size_t next = 0;
    for (auto _ : state) {
        MoveMagic* walker = walkers[next++ % walkers.size()];
        const std::int64_t before = allocationcounter::Count();
        timer.Measured("retarget", [walker] { walker->Retargeting(); });
        allocated += allocationcounter::Count() - before;
        timer.EndIteration(state);
    }
    timer.Report(state);
    state.counters["allocs_per_retarget"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WalkerRetarget)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_WalkerFrame(benchmark::State& state) {
    BenchFolder folder;
    BenchBattle battle;
    const std::vector<MoveMagic*> walkers = StartWalkers(state, battle);
    if (walkers.empty()) return;
    platform::Engine::Instance().Step(1.0f / 60.0f);
    benchsupport::FloorTimer timer;
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) {
        // Every walker's interval ends in the same frame.
        for (MoveMagic* walker : walkers) walker->nextMoveChangeTime = 0.0f;
        timer.Measured("frame", [&] { allocations.Count([] { platform::Engine::Instance().Step(1.0f / 60.0f); }); });
        timer.EndIteration(state);
    }
    timer.Report(state);
    allocations.Report(state, "allocs_per_frame", 0.0);
}
BENCHMARK(BM_WalkerFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
