// The magics over a heavy battle. BM_AreaAndStatusFieldTick: 200 area magics (half finding their targets
// by a selector collider, half by their radius) and two status fields (one over the player's buildings,
// one over the monsters) among 400 monsters and 150 buildings, stepped by one frame of 0.5 s so the
// battle tick runs in every frame; allocs_per_frame counts the heap allocations of the measured frame
// once every effect exists (0 expected). BM_HellQuakeSpread: the bundled hell quake over a 60 x 40 ground,
// from its first meteor until its last quake has ended, in frames of 0.1 s.
#include "BenchBattle.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameUnit.h"
#include "battle/magics/FallingFieldMagics.h"
#include "battle/magics/MagicContent.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/HeadlessShell.h"
#include "battle/manager/StandInStage.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "support/FloorTimer.h"
#include "AllocationCounter.h"

namespace {

constexpr float kTickFrame = 0.5f;
constexpr int kAreas = 200;
constexpr int kBuildings = 150;
constexpr int kMonsters = 400;

class BenchBuilding final : public GameBuilding {};
class BenchUnit final : public GameUnit {};

void Building(GameManager& manager, platform::Vector2 at) {
    platform::GameObject* object = platform::GameObject::Create("building", &manager.GetTransform());
    auto* building = object->AddComponent<BenchBuilding>();
    building->gridSize = 1;
    building->Initialize(manager);
    building->Configure();
    building->idTag = building->Id = building->ActorId = "bd_bench";
    building->ActorType = GameActorType::Building;
    building->Level = 1;
    building->Team = GameEntity::TeamType::Player;
    building->buildingType = MasterBuildingType::Tower;
    building->baseProperty.hp = building->baseProperty.hpMax = 1000;
    building->property = building->baseProperty;
    object->GetTransform().SetPosition({at.x, at.y, 0.0f});
    building->Activate();
}

void Unit(GameManager& manager, platform::Vector2 at) {
    platform::GameObject* object = platform::GameObject::Create("unit", &manager.GetTransform());
    auto* unit = object->AddComponent<BenchUnit>();
    unit->radius = 0.25f;
    unit->RadiusSqr = 0.0625f;
    unit->Initialize(manager);
    unit->Id = unit->ActorId = "mo_bench";
    unit->ActorType = GameActorType::Unit;
    unit->Team = GameEntity::TeamType::Monster;
    unit->unitType = MasterUnitType::Small;
    unit->baseProperty.hp = unit->baseProperty.hpMax = 1000;
    unit->property = unit->baseProperty;
    object->GetTransform().SetPosition({at.x, at.y, 0.0f});
    unit->Activate();
}

// The shell comes after the content: registering it resets the engine, which would drop a shell made before.
GameManager* Start(benchmark::State& state, const char* ground, std::unique_ptr<HeadlessShell>& shell) {
    std::string error;
    if (!RegisterBattleContent(error) || !MagicContent::RegisterBundledTemplates(&error)) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    if (ground != nullptr) {
        const auto fixture = StandInStageFixture::Parse(ground, &error);
        if (!fixture) {
            state.SkipWithError(error.c_str());
            return nullptr;
        }
        StandInStage::RegisterTemplates(*fixture);
    }
    shell = std::make_unique<HeadlessShell>();
    GameManager* manager = StartBenchBattle();
    if (manager == nullptr) state.SkipWithError("the battle did not start");
    return manager;
}

void BM_AreaAndStatusFieldTick(benchmark::State& state) {
    BenchFolder folder;
    std::unique_ptr<HeadlessShell> shell;
    GameManager* manager = Start(state, nullptr, shell);
    if (manager == nullptr) return;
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
    std::int64_t allocated = 0;
    for (auto _ : state) {
        const std::int64_t before = allocationcounter::Count();
        timer.Measured("frame", [&] { platform::Engine::Instance().Step(kTickFrame); });
        allocated += allocationcounter::Count() - before;
        timer.EndIteration(state);
    }
    timer.Report(state);
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AreaAndStatusFieldTick)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HellQuakeSpread(benchmark::State& state) {
    BenchFolder folder;
    std::unique_ptr<HeadlessShell> shell;
    GameManager* manager = Start(state, R"({"default": {"ground": [-30, -20, 60, 40], "spawns": []}})", shell);
    if (manager == nullptr) return;
    constexpr float kFrame = 0.1f;
    int frames = 0;
    size_t cells = 0;
    for (auto _ : state) {
        // The bundled field: its meteors, their quakes over the whole ground, its end.
        auto* quake = manager->CreateMagic<GameFieldMagic_HellQuake>(GameEntity::TeamType::None, {0.0f, 0.0f, 0.0f},
                                                                     "mg_hell_quake");
        if (quake == nullptr) {
            state.SkipWithError("no hell quake template");
            return;
        }
        cells = quake->GroundPoints().size();
        for (frames = 0; quake->IsValid && frames < 10000; ++frames) platform::Engine::Instance().Step(kFrame);
    }
    state.counters["frames"] = frames;
    state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_HellQuakeSpread)->Unit(benchmark::kMillisecond);

} // namespace
