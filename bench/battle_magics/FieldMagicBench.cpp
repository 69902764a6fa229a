// The magics over a heavy battle. BM_AreaAndStatusFieldTick: 200 area magics (half finding their targets
// by a selector collider, half by their radius) and two status fields (one over the player's buildings,
// one over the monsters) among 400 monsters and 150 buildings, stepped by one frame of 0.5 s so the
// battle tick runs in every frame; allocs_per_frame counts the heap allocations of the measured frame
// once every effect exists (budget: none, allocs_per_frame_budget). BM_HellQuakeSpread: the bundled hell quake over a 60 x 40 ground,
// from its first meteor until its last quake has ended, in frames of 0.1 s, once the quakes before it made
// the pools (four in a row needed nothing new); allocs_per_frame counts the heap allocations of its frames (budget: none).
#include "BenchActors.h"
#include "BenchBattle.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameUnit.h"
#include "battle/magics/FallingFieldMagics.h"
#include "battle/magics/MagicContent.h"
#include "battle/manager/GameManagerTemplates.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "support/FloorTimer.h"
#include "support/AllocationCounter.h"

namespace {

constexpr float kTickFrame = 0.5f;
constexpr int kAreas = 200;
constexpr int kBuildings = 150;
constexpr int kMonsters = 400;

class BenchBuilding final : public GameBuilding {};
class BenchUnit final : public GameUnit {};

void Building(GameManager& manager, platform::Vector2 at) {
    benchactors::Building<BenchBuilding>(manager, at, 1000,
                                         [](BenchBuilding& building) { building.buildingType = MasterBuildingType::Tower; });
}

void Unit(GameManager& manager, platform::Vector2 at) { benchactors::Monster<BenchUnit>(manager, at, 1000); }

bool RegisterMagics(std::string& error) { return MagicContent::RegisterBundledTemplates(&error); }

void BM_AreaAndStatusFieldTick(benchmark::State& state) {
    BenchFolder folder;
    BenchBattle battle;
    if (!battle.Start(state, RegisterMagics)) return;
    GameManager* manager = battle.manager;
    for (int i = 0; i < kBuildings; ++i) {
        Building(*manager, {static_cast<float>(i % 15) - 7.0f, static_cast<float>(i / 15) - 9.0f});
    }
    for (int i = 0; i < kMonsters; ++i) {
        Unit(*manager, {static_cast<float>(i % 20) - 10.0f, static_cast<float>(i / 20) * 0.5f + 2.0f});
    }
    const auto permanent = [](IGameMagic& magic) { magic.isPermanent = true; };
    for (int i = 0; i < kAreas; ++i) {
        const bool selector = i % 2 == 0;
        const platform::Vector3 at{static_cast<float>(i % 20) - 10.0f, static_cast<float>(i / 20) * 2.0f - 9.0f, 0.0f};
        manager->CreateMagic(selector ? GameEntity::TeamType::Monster : GameEntity::TeamType::Player, at,
                             selector ? "mg_buff_field" : "mg_recovery_area", permanent);
    }
    for (const char* field : {"mg_s01_rainy", "mg_s02_organ"}) {
        manager->CreateMagic(GameEntity::TeamType::None, {0.0f, 0.0f, 0.0f}, field);
    }
    // Every effect exists after the first frames.
    for (int i = 0; i < 3; ++i) platform::Engine::Instance().Step(kTickFrame);
    benchsupport::FloorTimer timer;
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) {
        timer.Measured("frame", [&] { allocations.Count([] { platform::Engine::Instance().Step(kTickFrame); }); });
        timer.EndIteration(state);
    }
    timer.Report(state);
    allocations.Report(state, "allocs_per_frame", 0.0);
}
BENCHMARK(BM_AreaAndStatusFieldTick)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HellQuakeSpread(benchmark::State& state) {
    BenchFolder folder;
    BenchBattle battle;
    if (!battle.Start(state, RegisterMagics, OPEN_BENCH_GROUND)) return;
    GameManager* manager = battle.manager;
    constexpr float kFrame = 0.1f;
    int frames = 0;
    size_t cells = 0;
    allocationcounter::FrameAllocations allocations;
    // The bundled field: its meteors, their quakes over the whole ground, its end.
    const auto quakeWhole = [&](auto&& frame) {
        auto* quake = manager->CreateMagic<GameFieldMagic_HellQuake>(GameEntity::TeamType::None, {0.0f, 0.0f, 0.0f},
                                                                     "mg_hell_quake");
        if (quake == nullptr) return false;
        cells = quake->GroundPoints().size();
        for (frames = 0; quake->IsValid && frames < 10000; ++frames) frame();
        return true;
    };
    const auto step = [] { platform::Engine::Instance().Step(kFrame); };
    // The first quakes grow the pools of meteors, quake waves and handler slots the later ones take from.
    // Their meteors land at random cells, and a quake whose waves overlap more than any before it grows the
    // wave pool again, so one quake that needed nothing new is no sign that the next will not: they are run
    // until kSettled in a row needed nothing new.
    constexpr int kSettled = 4;
    for (int warm = 0, settled = 0; warm < 60 && settled < kSettled; ++warm) {
        const std::int64_t before = allocationcounter::Count();
        if (!quakeWhole(step)) {
            state.SkipWithError("no hell quake template");
            return;
        }
        const bool grew = allocationcounter::Count() != before;
        settled = warm > 0 && !grew ? settled + 1 : 0;
    }
    for (auto _ : state) {
        quakeWhole([&] { allocations.Count(step); });
    }
    allocations.Report(state, "allocs_per_frame", 0.0);
    state.counters["frames"] = frames;
    state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_HellQuakeSpread)->Unit(benchmark::kMillisecond);

} // namespace
