// The eternity cube's heavy steps on a 60 x 40 stand-in field: the install shot (every stand cell shuffled
// and three connected-ground floods measured), a whole install flood (the busiest of its ring frames is
// reported as flood_ring_max_us), and the point list around 150 player buildings. Each should stay well
// inside the 1 ms frame of a heavy battle. The flood's allocs_per_frame counts the heap allocations of its
// frames (budget: none).
#include "BenchActors.h"
#include "BenchBattle.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "battle/casters/EternityCubeCaster.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameUnit.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/GameTemplates.h"
#include "battle/manager/StandInStage.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerLibrary.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBuildings = 150;

class CubeBenchBuilding final : public GameBuilding {};
class CubeBenchUnit final : public GameUnit {};

CubeBenchBuilding* Building(GameManager& manager, platform::Vector2 at) {
    return benchactors::Building<CubeBenchBuilding>(manager, at, 1000000);
}

struct CubeBattle {
    BenchBattle battle;
    GameManager* manager = nullptr;
    Caster_EternityCube* cube = nullptr;

    bool Start(benchmark::State& state, bool withBuildings) {
        if (!battle.Start(state)) return false;
        manager = battle.manager;
        std::string error;
        auto* stage = dynamic_cast<StandInStage*>(manager->Stage.Get());
        if (stage == nullptr) {
            state.SkipWithError("the battle did not start on a stand-in stage");
            return false;
        }
        StandInStageLayout layout = stage->Layout();
        layout.ground = {-30, -20, 60, 40};
        stage->Configure(layout);
        const auto machine = platform::AnimatorControllerLibrary::Parse(
            R"({"name": "bench_cube", "clips": {"idle": {"length": 1.0, "loop": true}},
                "layers": [{"name": "Base Layer", "defaultState": "idle", "states": [{"name": "idle", "clip": "idle"}]}]})",
            &error);
        platform::GameObject* object = platform::GameObject::Create("cube", &manager->GetTransform());
        auto* unit = object->AddComponent<CubeBenchUnit>();
        unit->radius = 0.25f;
        unit->RadiusSqr = 0.0625f;
        object->AddComponent<platform::Animator>()->SetController(machine);
        cube = object->AddComponent<Caster_EternityCube>();
        unit->Initialize(*manager);
        unit->Id = unit->ActorId = unit->idTag = "bx_bench_cube";
        unit->ActorType = GameActorType::Unit;
        unit->Team = GameEntity::TeamType::Monster;
        unit->unitType = MasterUnitType::Boss;
        unit->baseProperty.hp = unit->baseProperty.hpMax = 1000000;
        unit->OriginalMove = 0;
        unit->property = unit->baseProperty;
        object->GetTransform().SetPosition({29.0f, 0.0f, 0.0f});
        unit->Activate();
        unit->ConfigureCaster(R"({"installMove":20,"installRecover":3,"installDuration":1})", true);
        if (withBuildings) {
            for (int i = 0; i < kBuildings; ++i) {
                Building(*manager, {static_cast<float>(i % 15) * 3.0f - 25.0f, static_cast<float>(i / 15) * 3.0f - 15.0f});
            }
        }
        return true;
    }
};

void BM_CubeInstallShot(benchmark::State& state) {
    BenchFolder folder;
    CubeBattle battle;
    if (!battle.Start(state, false)) return;
    // The shot itself is not made: only the choice of its cell is measured.
    GameTemplates::Register(GameTemplates::Kind::Bullet, "bt_bx_eternity_cube_install", {}, 0);
    for (auto _ : state) {
        battle.cube->FireInstallBullet();
        benchmark::DoNotOptimize(battle.cube->targetPoints.data());
        battle.cube->OnFinishCast();
    }
}
BENCHMARK(BM_CubeInstallShot)->Unit(benchmark::kMicrosecond);

bool Flooding(const Caster_EternityCube& cube) { return !cube.installPoints.empty() || !cube.installPointSet.empty(); }

// The areas of a flood run out before the next one.
void RunOutAreas() {
    for (int i = 0; i < 90; ++i) platform::Engine::Instance().Step(kFrame);
}

void BM_CubeFlood(benchmark::State& state) {
    BenchFolder folder;
    CubeBattle battle;
    if (!battle.Start(state, false)) return;
    // A boss floods again and again in its fight, well after the battle's first frames: one flood first
    // (neither timed nor counted) grows the flood's lists to the ground and passes the battle's first
    // frames, so the floods measured are the warm ones of the game.
    battle.cube->StartRoutine(battle.cube->InstallRoutine({0, 0}));
    for (int frames = 0; Flooding(*battle.cube) && frames < 2000; ++frames) platform::Engine::Instance().Step(kFrame);
    RunOutAreas();
    double ringMax = 0.0;
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) {
        battle.cube->StartRoutine(battle.cube->InstallRoutine({0, 0}));
        double total = 0.0;
        int frames = 0;
        while (Flooding(*battle.cube) && frames < 2000) {
            const auto start = std::chrono::steady_clock::now();
            allocations.Count([] { platform::Engine::Instance().Step(kFrame); });
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            total += seconds;
            ringMax = std::max(ringMax, seconds);
            ++frames;
        }
        state.SetIterationTime(total);
        state.PauseTiming();
        RunOutAreas();
        state.ResumeTiming();
    }
    state.counters["flood_ring_max_us"] = ringMax * 1e6;
    allocations.Report(state, "allocs_per_frame", 0.0);
}
BENCHMARK(BM_CubeFlood)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AddBuildingPoints(benchmark::State& state) {
    BenchFolder folder;
    CubeBattle battle;
    if (!battle.Start(state, true)) return;
    GameSkillCaster::PointList points;
    for (auto _ : state) {
        battle.cube->AddBuildingPoints(points, 1);
        benchmark::DoNotOptimize(points.data());
        points.clear();
    }
}
BENCHMARK(BM_AddBuildingPoints)->Unit(benchmark::kMicrosecond);

} // namespace
