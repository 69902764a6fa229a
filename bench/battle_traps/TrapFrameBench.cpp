// The signal traps in a heavy battle, one frame of 0.5 s each (so the battle tick runs every frame):
// 100 shared-hit volley traps of one id signalled together (count 5) over 400 monsters, 20 chain traps
// binding 10 monsters each, and 40 touching spreading lasting traps on a 60 x 40 field of monsters. The
// measured frame follows the signal; no floor exists (the volleys' draws and hits have no cheaper form), and
// the baseline is the next frame, without a new signal. allocs_per_frame counts the heap allocations of the
// measured frame, once the first uses made the pools (budget: none), baseline_allocs_per_frame the next one's.
#include "BenchActors.h"
#include "BenchBattle.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/entities/GameUnit.h"
#include "battle/magics/MagicContent.h"
#include "battle/magics/TriggerBulletMagics.h"
#include "battle/magics/TriggerChainMagics.h"
#include "battle/magics/TriggerLastingMagics.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/GameTemplates.h"
#include "battle/manager/HeadlessShell.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "support/FloorTimer.h"
#include "support/AllocationCounter.h"

namespace {

constexpr float kTickFrame = 0.5f;

class BenchUnit final : public GameUnit {};

void Unit(GameManager& manager, platform::Vector2 at) { benchactors::Monster<BenchUnit>(manager, at, 1000000); }

void Register(const std::string& id, nlohmann::ordered_json component) {
    component["idTag"] = id;
    nlohmann::ordered_json list = {{"templates", nlohmann::ordered_json::array()}};
    list["templates"].push_back({{"kind", "magic"}, {"id", id}, {"object", {{"name", id}, {"components", {component}}}}});
    std::string error;
    GameTemplates::RegisterFromText(list.dump(), &error);
}

struct TrapBattle {
    std::unique_ptr<HeadlessShell> shell;
    GameManager* manager = nullptr;
    std::vector<GameMagic*> traps;

    bool Start(benchmark::State& state, int monstersX, int monstersY) {
        std::string error;
        if (!RegisterBattleContent(error) || !MagicContent::RegisterBundledTemplates(&error)) {
            state.SkipWithError(error.c_str());
            return false;
        }
        shell = std::make_unique<HeadlessShell>();
        manager = StartBenchBattle();
        if (manager == nullptr) {
            state.SkipWithError("the battle did not start");
            return false;
        }
        for (int y = 0; y < monstersY; ++y) {
            for (int x = 0; x < monstersX; ++x) {
                Unit(*manager, {static_cast<float>(x) * 0.5f - 10.0f, static_cast<float>(y) * 0.5f - 5.0f});
            }
        }
        return true;
    }
    void Add(const std::string& id, platform::Vector2 at) {
        if (GameMagic* trap = manager->CreateMagic<GameMagic>(GameEntity::TeamType::None, {at.x, at.y, 0.0f}, id)) {
            traps.push_back(trap);
        }
    }
    void Signal() {
        for (GameMagic* trap : traps) trap->OnSignal();
        for (GameMagic* trap : traps) trap->OnAfterSignal();
    }
};

template <class Setup> void RunFrames(benchmark::State& state, TrapBattle& battle, Setup&& setup) {
    setup();
    // The first uses make the bullets, lines and effects the later ones take from their pools.
    for (int i = 0; i < 3; ++i) {
        battle.Signal();
        platform::Engine::Instance().Step(kTickFrame);
        platform::Engine::Instance().Step(kTickFrame);
    }
    benchsupport::FloorTimer timer;
    allocationcounter::FrameAllocations allocations;
    allocationcounter::FrameAllocations baselineAllocations;
    const auto step = [] { platform::Engine::Instance().Step(kTickFrame); };
    for (auto _ : state) {
        battle.Signal();
        timer.Measured("frame", [&] { allocations.Count(step); });
        timer.Baseline("frame", [&] { baselineAllocations.Count(step); });
        timer.EndIteration(state);
    }
    timer.Report(state);
    allocations.Report(state, "allocs_per_frame", 0.0);
    baselineAllocations.Report(state, "baseline_allocs_per_frame", 0.0);
}

void BM_SharedVolleys(benchmark::State& state) {
    BenchFolder folder;
    TrapBattle battle;
    if (!battle.Start(state, 20, 20)) return;
    Register("mg_bench_volley", {{"class", "TriggerBulletMagic"}, {"isPermanent", true}, {"bulletId", "bt_test"},
                                 {"useSharedHitSet", true}, {"count", {{"id", "mg_trap_five"}}}});
    RunFrames(state, battle, [&] {
        for (int i = 0; i < 100; ++i) battle.Add("mg_bench_volley", {static_cast<float>(i % 10), static_cast<float>(i / 10)});
    });
}
BENCHMARK(BM_SharedVolleys)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ChainTraps(benchmark::State& state) {
    BenchFolder folder;
    TrapBattle battle;
    if (!battle.Start(state, 20, 20)) return;
    Register("mg_bench_chain", {{"class", "TriggerChainMagic"}, {"isPermanent", true}, {"maxCount", {{"id", "mg_trap_ten"}}},
                                {"duration", {{"id", "mg_trap_lasting_duration"}}}, {"dmg", {{"id", "mg_trap_spike_dmg"}}},
                                {"range", {{"id", "mg_trap_chain_range"}}}});
    RunFrames(state, battle, [&] {
        for (int i = 0; i < 20; ++i) battle.Add("mg_bench_chain", {static_cast<float>(i % 5) * 2.0f - 5.0f, static_cast<float>(i / 5) * 2.0f - 4.0f});
    });
}
BENCHMARK(BM_ChainTraps)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SpreadingLastingTraps(benchmark::State& state) {
    BenchFolder folder;
    TrapBattle battle;
    if (!battle.Start(state, 60, 40)) return;
    Register("mg_bench_spike", {{"class", "TriggerLastingDamageMagic"}, {"isPermanent", true}, {"isTileMagic", true},
                                {"radius", 0.5}, {"isSpreading", true}, {"spreadingTime", 0.5},
                                {"spreadingMagics", {"mg_bench_spike"}}, {"targetTeams", {2}},
                                {"duration", {{"id", "mg_trap_lasting_duration"}}}, {"dmg", {{"id", "mg_trap_spike_dmg"}}}});
    RunFrames(state, battle, [&] {
        for (int i = 0; i < 40; ++i) battle.Add("mg_bench_spike", {static_cast<float>(i % 8) - 4.0f, static_cast<float>(i / 8)});
    });
}
BENCHMARK(BM_SpreadingLastingTraps)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
