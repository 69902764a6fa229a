// The player's drone work of a crowded base: 30 drones and 150 player buildings, stepped in frames of
// 0.05 s, so every frame runs one dispatch pass (every free drone against every building, for a build
// job and for a repair job) and every drone's frame step. A third of the buildings lose hp every frame, so
// repair jobs keep being handed out and worked. No floor exists: beside it a baseline, the squared
// distances of every drone and building pair, twice, which does more than the pass (it asks for the free
// drones only). allocs_per_frame counts the measured pass's heap allocations.
#include "BenchActors.h"
#include "BenchBattle.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameDrone.h"
#include "battle/entities/GamePlayer.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameTemplates.h"
#include "battle/manager/HeadlessShell.h"
#include "platform/scene/GameObject.h"
#include "playerdata/UserData.h"
#include "support/FloorTimer.h"

namespace {

constexpr float kDispatchFrame = GamePlayer::DRONE_BUILDING_PROCESS_FRAME_TIME;
constexpr int kDrones = 30;
constexpr int kBuildings = 150;

class BenchPlayer final : public GamePlayer {
public:
    const IGameStatusProvider& StatusProvider() const override { return *UserData::Data(); }
    bool IsLive() const override { return true; }
};

class BenchBuilding final : public GameBuilding {};

BenchBuilding* Building(GameManager& manager, platform::Vector2 at) {
    return benchactors::Building<BenchBuilding>(
        manager, at, 1'000'000, [](BenchBuilding& building) { building.buildingType = MasterBuildingType::Tower; });
}

struct DroneBattle {
    std::unique_ptr<HeadlessShell> shell;
    GameManager* manager = nullptr;
    BenchPlayer* player = nullptr;
    std::vector<BenchBuilding*> buildings;

    bool Start(benchmark::State& state) {
        std::string error;
        if (!RegisterBattleContent(error)) {
            state.SkipWithError(error.c_str());
            return false;
        }
        shell = std::make_unique<HeadlessShell>();
        GameTemplates::Register(GameTemplates::Kind::Drone, "ps_default",
                                [](platform::GameObject& root) { root.AddComponent<GameDrone>(); });
        manager = StartBenchBattle();
        if (manager == nullptr) {
            state.SkipWithError("the battle did not start");
            return false;
        }
        player = platform::GameObject::Create("Player")->AddComponent<BenchPlayer>();
        player->Initialize(*manager);
        player->DroneSpeed = 4.0f;
        player->DroneAccel = 8.0f;
        player->RepairSpeedPerSecond = 20.0f;
        BenchBuilding* core = Building(*manager, {0.0f, 0.0f});
        player->Configure(*core);
        manager->Player = player;
        for (int i = 0; i < kBuildings; ++i) {
            buildings.push_back(Building(*manager, {static_cast<float>(i % 15) - 7.0f, static_cast<float>(i / 15) - 5.0f}));
        }
        for (int i = 0; i < kDrones; ++i) {
            GameDrone* drone = manager->CreateDrone(*player, i, GameDrone::FunctionType::Default);
            if (drone == nullptr) {
                state.SkipWithError("no drone template");
                return false;
            }
            player->Drones.emplace_back(drone);
        }
        return true;
    }
    ~DroneBattle() {
        if (player != nullptr) player->CleanUp();
    }
};

void BM_DroneDispatch(benchmark::State& state) {
    BenchFolder folder;
    DroneBattle battle;
    if (!battle.Start(state)) return;
    benchsupport::FloorTimer timer;
    allocationcounter::FrameAllocations allocations;
    int frame = 0;
    for (auto _ : state) {
        for (size_t i = static_cast<size_t>(frame % 3); i < battle.buildings.size(); i += 3) {
            battle.buildings[i]->property.hp = battle.buildings[i]->property.hpMax - 100;
        }
        ++frame;
        timer.Measured("dispatch", [&] { allocations.Count([&] { battle.player->Process(kDispatchFrame); }); });
        timer.Baseline("dispatch", [&] {
            float sum = 0.0f;
            for (int pass = 0; pass < 2; ++pass) {
                for (const platform::Ref<GameDrone>& drone : battle.player->Drones) {
                    const platform::Vector2 from = drone->Position();
                    for (const BenchBuilding* building : battle.buildings) sum += (building->position - from).SqrMagnitude();
                }
            }
            benchmark::DoNotOptimize(sum);
        });
        timer.EndIteration(state);
    }
    timer.Report(state);
    allocations.Report(state, "allocs_per_frame", 0.0);
}
BENCHMARK(BM_DroneDispatch)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
