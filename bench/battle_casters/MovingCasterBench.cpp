// The moving casters. BM_GroundPathSearch: the search of the cat and the salamander at distance 8 and 12
// from a unit standing left of a wall column, with a floor that only asks every cell of the square once
// whether a unit can stand on it (the least a search over those cells costs). BM_MovingCasterFrame: a
// heavy battle's frame with 100 moving casters (charging goats, burrowing spiders, ghosts and diving
// salamanders, casting every 0.2 to 0.6 s) among 300 plain monsters and 150 player buildings; no floor
// exists, its baseline is the same frame with the casters switched off, so caster_us is the casters' work;
// allocs_per_frame counts the measured frame's heap allocations.
#include "BenchActors.h"
#include "BenchBattle.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/casters/ChargeCasters.h"
#include "battle/casters/JumpCasters.h"
#include "battle/casters/RelocateCasters.h"
#include "battle/casters/SalamanderCaster.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameUnit.h"
#include "battle/entities/StatusEffect.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/GameTemplates.h"
#include "battle/manager/HeadlessShell.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerLibrary.h"
#include "support/FloorTimer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class MovingBenchBuilding final : public GameBuilding {};
class MovingBenchUnit final : public GameUnit {};

// A 0.4 s cast firing the kind's events; the dive and the charge end on their own or here.
std::shared_ptr<const platform::AnimatorController> Controller(const std::vector<std::string>& events) {
    std::string list;
    float time = 0.0f;
    for (const std::string& event : events) {
        list += R"({"time": )" + std::to_string(time) + R"(, "function": ")" + event + R"("}, )";
        time += 0.1f;
    }
    return platform::AnimatorControllerLibrary::Parse(
        R"({"name": "bench_moving", "clips": {"idle": {"length": 1.0, "loop": true}, "cast": {"length": 0.4, "events": [)" +
            list + R"({"time": 0.4, "function": "OnFinishCast"}]}}, "layers": [{"name": "Base Layer", "defaultState": "idle",
            "states": [{"name": "idle", "clip": "idle"}, {"name": "cast", "clip": "cast"}]}]})",
        nullptr);
}

GameBuilding* Building(GameManager& manager, platform::Vector2 at) {
    return benchactors::Building<MovingBenchBuilding>(manager, at, 1000000);
}

GameUnit* Unit(GameManager& manager, platform::Vector2 at) { return benchactors::StandingMonster<MovingBenchUnit>(manager, at); }

template <class T>
T* CasterUnit(GameManager& manager, platform::Vector2 at, const std::shared_ptr<const platform::AnimatorController>& machine,
              const char* params) {
    return benchactors::CasterMonster<MovingBenchUnit, T>(manager, at, machine, params);
}

struct MovingBattle {
    std::unique_ptr<HeadlessShell> shell;
    GameManager* manager = nullptr;
    std::vector<GameSkillCaster*> casters;
    std::vector<GameBuilding*> buildings;

    bool Start(benchmark::State& state) {
        std::string error;
        if (!RegisterBattleContent(error)) {
            state.SkipWithError(error.c_str());
            return false;
        }
        GameTemplates::Register(GameTemplates::Kind::Effect, "ef_stun",
                                [](platform::GameObject& root) { root.AddComponent<StunEffect>(); });
        shell = std::make_unique<HeadlessShell>();
        manager = StartBenchBattle();
        if (manager == nullptr) {
            state.SkipWithError("the battle did not start");
            return false;
        }
        return true;
    }
    // A wall column at x = 0 and the rest of the buildings to its right.
    void Buildings(int count) {
        for (int i = 0; i < count; ++i) {
            const platform::Vector2 at = i < 11 ? platform::Vector2{0.0f, static_cast<float>(i - 5)}
                                                : platform::Vector2{static_cast<float>(2 + (i - 11) % 8), static_cast<float>((i - 11) / 8 % 11 - 5)};
            buildings.push_back(Building(*manager, at));
        }
    }
    void SetCasters(bool enabled) {
        for (GameSkillCaster* caster : casters) caster->SetEnabled(enabled);
    }
};

void BM_GroundPathSearch(benchmark::State& state) {
    BenchFolder folder;
    MovingBattle battle;
    if (!battle.Start(state)) return;
    battle.Buildings(11);
    const int distance = static_cast<int>(state.range(0));
    auto machine = Controller({});
    auto* salamander = CasterUnit<Caster_Salamander>(*battle.manager, {-2.0f, 0.0f}, machine,
                                                     ("{\"distance\": " + std::to_string(distance) + "}").c_str());
    const OrvAsset::Point g = salamander->GridPoint();
    benchsupport::FloorTimer timer;
    for (auto _ : state) {
        timer.Measured("search", [&] {
            salamander->SearchPath();
            benchmark::DoNotOptimize(salamander->path.data());
        });
        timer.Floor("search", [&] {
            int free = 0;
            for (int x = -distance; x <= distance; ++x) {
                for (int y = -distance; y <= distance; ++y) {
                    if (std::abs(x) + std::abs(y) <= distance) free += battle.manager->CanStandAt({g.x + x, g.y + y}) ? 1 : 0;
                }
            }
            benchmark::DoNotOptimize(free);
        });
        timer.EndIteration(state);
    }
    timer.Report(state);
    state.counters["cells"] = salamander->Search().LookedAt();
}
BENCHMARK(BM_GroundPathSearch)->Arg(8)->Arg(12)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_MovingCasterFrame(benchmark::State& state) {
    BenchFolder folder;
    MovingBattle battle;
    if (!battle.Start(state)) return;
    battle.Buildings(150);
    const auto goat = Controller({"Dash"});
    const auto burrow = Controller({"Burrow", "ShowUp"});
    const auto ghost = Controller({"Hide", "ShowUp"});
    const auto dive = Controller({});
    for (int i = 0; i < 300; ++i) {
        Unit(*battle.manager, {static_cast<float>(i % 10) * 0.8f - 9.5f, static_cast<float>(i / 10 % 11) - 5.0f});
    }
    for (int i = 0; i < 100; ++i) {
        const platform::Vector2 at{static_cast<float>(i % 5) - 8.0f, static_cast<float>(i / 5 % 11) - 5.0f};
        GameSkillCaster* caster = nullptr;
        switch (i % 4) {
        case 0: caster = CasterUnit<Caster_Goat>(*battle.manager, at, goat, R"({"attRatio":10,"range":2,"throwRange":2})"); break;
        case 1: caster = CasterUnit<Caster_Spider>(*battle.manager, at, burrow, R"({"distance":3})"); break;
        case 2: caster = CasterUnit<Caster_Ghost>(*battle.manager, at, ghost, R"({"distance":3})"); break;
        default: caster = CasterUnit<Caster_Salamander>(*battle.manager, at, dive, R"({"distance":8})"); break;
        }
        // The divers need a target far enough away.
        caster->entity.Get()->behaviourTarget = GameEntity::BehaviourTargetInfo::Of(battle.buildings.back());
        battle.casters.push_back(caster);
    }
    for (int i = 0; i < 120; ++i) platform::Engine::Instance().Step(kFrame); // every pool made
    benchsupport::FloorTimer timer;
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) {
        timer.Measured("frame", [&] { allocations.Count([] { platform::Engine::Instance().Step(kFrame); }); });
        battle.SetCasters(false);
        timer.Baseline("frame", [&] { platform::Engine::Instance().Step(kFrame); });
        battle.SetCasters(true);
        timer.EndIteration(state);
    }
    timer.Report(state);
    if (state.iterations() > 0) {
        state.counters["caster_us"] = state.counters["frame_us"] - state.counters["frame_baseline_us"];
    }
    allocations.Report(state, "allocs_per_frame", 0.0);
}
BENCHMARK(BM_MovingCasterFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
