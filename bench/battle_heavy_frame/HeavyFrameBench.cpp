// The budgeted battle frame as a whole: one engine step of 1/60 s of a bundled-content battle as the
// headless runner plays it (a deep expedition's generated stage, under its fog, with the stage's own
// magics and waves), crowded to the heavy battle's size: 400 bundled monsters walking to the player's
// base and casting (the caster classes that leave the battle's size as it is), 150 bundled player
// buildings (towers with combat skills, aura buildings, mines with death skills, launchers and walls),
// and about 300 bullets in flight (the towers' own, topped up between frames by shots of the towers at
// the monsters). Everything is made too tough to die, so the crowd stays; the counters give what a
// measured frame held on average. This is the figure held to the 1 ms budget; the one-system frame benches
// beside it each measure one part. allocs_per_frame counts the measured frames' heap allocations (budget:
// none once the pools are warm).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "BattleSession.h"
#include "battle_heavy_frame/HeavyCrowd.h"
#include "battle/manager/GameManager.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Engine.h"
#include "support/AllocationCounter.h"
#include "support/FloorTimer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct HeavyBattle {
    std::FILE* sink = std::fopen("/dev/null", "w");
    std::unique_ptr<BattleSession> session;
    GameManager* manager = nullptr;
    heavybattle::Crowd crowd;

    ~HeavyBattle() {
        session.reset();
        if (sink != nullptr) std::fclose(sink);
    }

    bool Start(benchmark::State& state) {
        MasterData::LoadFile(MASTER_CONTENT_BUFFER);
        session = std::make_unique<BattleSession>(heavybattle::Options(), false, sink);
        if (session->Start().has_value()) {
            state.SkipWithError("the battle was refused");
            return false;
        }
        // The scripted player lands and the waves begin.
        for (int frame = 0; frame < 120 * 60 && !session->Finished(); ++frame) {
            session->Step(kFrame);
            manager = BattleSession::Manager();
            if (manager != nullptr && GameManager::IsActivate && manager->IsLand && manager->PlayTime > 5.0f) break;
        }
        if (manager == nullptr || !manager->IsLand || manager->Player.Get() == nullptr ||
            manager->Player->CoreEntity() == nullptr) {
            state.SkipWithError("the battle did not start");
            return false;
        }
        std::string error;
        if (!crowd.Make(*manager, error)) {
            state.SkipWithError(error.c_str());
            return false;
        }
        return true;
    }
};

void BM_HeavyBattleFrame(benchmark::State& state) {
    HeavyBattle battle;
    if (!battle.Start(state)) return;
    // The pools grow and the crowd meets the base before measuring.
    battle.crowd.BurstNumbers();
    for (int i = 0; i < heavybattle::kWarmUp; ++i) {
        battle.crowd.TopUpBullets();
        platform::Engine::Instance().Step(kFrame);
    }
    benchsupport::FloorTimer timer;
    allocationcounter::FrameAllocations allocations;
    double bullets = 0.0;
    double monsters = 0.0;
    double buildings = 0.0;
    for (auto _ : state) {
        battle.crowd.TopUpBullets();
        bullets += battle.crowd.BulletsInFlight();
        monsters += battle.manager->EnemyUnitCount();
        buildings += battle.manager->AllyBuildingCount();
        timer.Measured("frame", [&] { allocations.Count([] { platform::Engine::Instance().Step(kFrame); }); });
        timer.EndIteration(state);
    }
    timer.Report(state);
    allocations.Report(state, "allocs_per_frame", 0.0);
    const double frames = static_cast<double>(state.iterations());
    if (frames > 0.0) {
        state.counters["bullets"] = bullets / frames;
        state.counters["monsters"] = monsters / frames;
        state.counters["buildings"] = buildings / frames;
        state.counters["stage_width"] = battle.manager->PlayRange.width;
        state.counters["stage_height"] = battle.manager->PlayRange.height;
    }
}
// Two seconds of battle, the same frames in every run.
BENCHMARK(BM_HeavyBattleFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace

BENCHMARK_MAIN();
