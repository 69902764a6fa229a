// The stage movers over a heavy battle. BM_MoversFrame: on an open 60 x 40 ground with 400 monsters, 30
// running flying hits ("mg_flying_hit"), 40 mines and stun mines looking out ("mg_mine", "mg_stun_mine",
// away from the monsters), 10 drones ("mg_sk_drone") and 10 sub-attackers ("mg_sub_attack", each on a
// building of its own), and one train ("mg_railway") with at least 12 carriages on its track, stepped by a
// frame of 1/60 s. Between iterations (not measured) spent flying hits are replaced and a train that left
// the track is sent again; one whole crossing runs before them, so the carriage pool is warm.
// allocs_per_frame counts the measured frame's heap allocations (budget: none, allocs_per_frame_budget);
// carriages is the mean number of carriages on the track in the measured frames.
#include "BenchActors.h"
#include "BenchBattle.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameUnit.h"
#include "battle/magics/EscortMagics.h"
#include "battle/magics/FlyingHitMagic.h"
#include "battle/magics/MagicContent.h"
#include "battle/magics/RailwayMagics.h"
#include "battle/manager/GameManagerTemplates.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "support/FloorTimer.h"
#include "support/AllocationCounter.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMonsters = 400;
constexpr int kFlyingHits = 30;
constexpr int kMines = 40;
constexpr int kEscorts = 10;
constexpr size_t kCarriages = 12;

class BenchBuilding final : public GameBuilding {};
class BenchUnit final : public GameUnit {};

GameBuilding* Building(GameManager& manager, platform::Vector2 at) {
    return benchactors::Building<BenchBuilding>(manager, at, 1000, [](BenchBuilding& building) {
        building.buildingType = MasterBuildingType::Tower;
        building.baseProperty.att = 10;
        building.baseProperty.range = 500;
        building.baseProperty.delay = 100;
    });
}

void Unit(GameManager& manager, platform::Vector2 at) {
    // Large, so that the train hits and stuns them rather than killing them off the field.
    benchactors::Monster<BenchUnit>(manager, at, 1000000, [](BenchUnit& unit) { unit.unitType = MasterUnitType::Large; });
}

FlyingHitMagic* Signalled(FlyingHitMagic* hit) {
    if (hit != nullptr) hit->OnSignal();
    return hit;
}

void BM_MoversFrame(benchmark::State& state) {
    BenchFolder folder;
    BenchBattle battle;
    const auto magics = [](std::string& error) { return MagicContent::RegisterBundledTemplates(&error); };
    if (!battle.Start(state, magics, OPEN_BENCH_GROUND)) return;
    GameManager* manager = battle.manager;
    using Team = GameEntity::TeamType;
    for (int i = 0; i < kMonsters; ++i) {
        Unit(*manager, {static_cast<float>(i % 40) - 20.0f, static_cast<float>(i / 40) * 0.8f - 2.0f});
    }
    const auto hitAt = [](int i) {
        return platform::Vector3{static_cast<float>(i % 15) * 2.0f - 14.0f, i < 15 ? -4.0f : 8.0f, 0.0f};
    };
    std::vector<FlyingHitMagic*> hits;
    for (int i = 0; i < kFlyingHits; ++i) {
        hits.push_back(Signalled(manager->CreateMagic<FlyingHitMagic>(Team::None, hitAt(i), "mg_flying_hit")));
    }
    for (int i = 0; i < kMines; ++i) {
        const platform::Vector3 at{static_cast<float>(i % 20) * 2.0f - 19.0f, i < 20 ? -14.0f : -17.0f, 0.0f};
        manager->CreateMagic(Team::Player, at, i % 2 == 0 ? "mg_mine" : "mg_stun_mine");
    }
    for (int i = 0; i < kEscorts; ++i) {
        const platform::Vector3 at{static_cast<float>(i) * 4.0f - 18.0f, -8.0f, 0.0f};
        manager->CreateMagic(Team::Player, at, "mg_sk_drone");
        GameBuilding* owner = Building(*manager, {at.x, at.y - 2.0f});
        manager->CreateMagic<AttackMagic>(Team::Player, {at.x, at.y - 2.0f, 0.0f}, "mg_sub_attack",
                                          [owner](AttackMagic& escort) { escort.Configure(*owner); });
    }
    // The exit end above runs its trains down across the monsters to the end below.
    auto* exitEnd = manager->CreateMagic<RailwayMagic>(Team::None, {10.0f, 15.0f, 0.0f}, "mg_railway",
                                                    [](RailwayMagic& end) { end.SetSubType(1); });
    auto* entry = manager->CreateMagic<RailwayMagic>(Team::None, {10.0f, -15.0f, 0.0f}, "mg_railway");
    if (exitEnd == nullptr || entry == nullptr) {
        state.SkipWithError("no railway template");
        return;
    }
    exitEnd->OnStartPlay();
    if (exitEnd->targetRailway.Get() != entry) {
        state.SkipWithError("the railway's ends did not find each other");
        return;
    }
    const auto trainOnTrack = [&] {
        for (int guard = 0; guard < 600 && exitEnd->carriages.size() < kCarriages; ++guard) {
            if (!exitEnd->IsCrossing) exitEnd->OnSignal();
            platform::Engine::Instance().Step(kFrame);
        }
    };
    // One whole crossing first, so that the body pool holds a train's carriages before the frames counted.
    trainOnTrack();
    for (int guard = 0; guard < 36000 && exitEnd->IsCrossing; ++guard) platform::Engine::Instance().Step(kFrame);
    trainOnTrack();
    benchsupport::FloorTimer timer;
    allocationcounter::FrameAllocations allocations;
    double carriages = 0.0;
    for (auto _ : state) {
        for (int i = 0; i < kFlyingHits; ++i) {
            if (hits[static_cast<size_t>(i)] == nullptr || !hits[static_cast<size_t>(i)]->IsValid) {
                hits[static_cast<size_t>(i)] = Signalled(manager->CreateMagic<FlyingHitMagic>(Team::None, hitAt(i), "mg_flying_hit"));
            }
        }
        if (exitEnd->carriages.size() < kCarriages) trainOnTrack();
        carriages += static_cast<double>(exitEnd->carriages.size());
        timer.Measured("frame", [&] { allocations.Count([] { platform::Engine::Instance().Step(kFrame); }); });
        timer.EndIteration(state);
    }
    timer.Report(state);
    const double iterations = static_cast<double>(state.iterations());
    allocations.Report(state, "allocs_per_frame", 0.0);
    state.counters["carriages"] = carriages / iterations;
}
BENCHMARK(BM_MoversFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
