// A heavy battle's frame with casters: 400 monsters that neither walk nor attack, a quarter each of four
// caster kinds (a missile ring, a thorn spray, a cannon at a player target in range, a curl-up buff), with
// 150 player buildings among them; delays of 0.2 to 0.6 s and cast clips of 0.3 s keep casts starting and
// clip events firing in every frame. No floor exists; its baseline is the same frame with the casters
// switched off, so caster_us is the casters' work (their steps, clips, bullets and effects);
// allocs_per_frame counts the measured frame's heap allocations. The counter point_list_growths counts the
// times a warm point list had to grow again (0: no allocation).
#include "BenchActors.h"
#include "BenchBattle.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/casters/RangedStrikeCasters.h"
#include "battle/casters/SupportCasters.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameUnit.h"
#include "battle/entities/StatusEffect.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/GameTemplates.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerLibrary.h"
#include "support/FloorTimer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBuildings = 150;
constexpr int kMonsters = 400;

class BenchBuilding final : public GameBuilding {};
class BenchUnit final : public GameUnit {};

// One controller per kind: a 0.3 s cast that fires the kind's method, shakes the camera and ends.
std::string ControllerText(const std::string& method) {
    return R"({"name": "bench_caster", "clips": {"idle": {"length": 1.0, "loop": true},
        "cast": {"length": 0.3, "events": [{"time": 0.1, "function": ")" + method + R"("},
            {"time": 0.2, "function": "Shake", "float": 1.0}, {"time": 0.3, "function": "OnFinishCast"}]}},
        "layers": [{"name": "Base Layer", "defaultState": "idle",
                    "states": [{"name": "idle", "clip": "idle"}, {"name": "cast", "clip": "cast"}]}]})";
}

BenchBuilding* Building(GameManager& manager, platform::Vector2 at) {
    return benchactors::Building<BenchBuilding>(manager, at, 1000000);
}

template <class T>
GameSkillCaster* CasterUnit(GameManager& manager, platform::Vector2 at,
                            const std::shared_ptr<const platform::AnimatorController>& machine, const char* params) {
    return benchactors::CasterMonster<BenchUnit, T>(manager, at, machine, params);
}

struct CasterBattle {
    BenchBattle battle;
    GameManager* manager = nullptr;
    std::vector<GameSkillCaster*> casters;

    bool Start(benchmark::State& state) {
        std::string error;
        const auto curl = [](std::string&) {
            GameTemplates::Register(GameTemplates::Kind::Effect, "ef_bench_curl",
                                    [](platform::GameObject& root) { root.AddComponent<StatusEffect>(); });
            return true;
        };
        if (!battle.Start(state, curl)) return false;
        manager = battle.manager;
        std::vector<std::shared_ptr<const platform::AnimatorController>> machines;
        for (const char* method : {"FireMissile", "FireThorn", "FireCannon", "Shake"}) {
            machines.push_back(platform::AnimatorControllerLibrary::Parse(ControllerText(method), &error));
            if (machines.back() == nullptr) {
                state.SkipWithError(error.c_str());
                return false;
            }
        }
        for (int i = 0; i < kBuildings; ++i) {
            Building(*manager, {static_cast<float>(i % 15) * 2.0f - 15.0f, static_cast<float>(i / 15) - 5.0f});
        }
        for (int i = 0; i < kMonsters; ++i) {
            const platform::Vector2 at{static_cast<float>(i % 20) * 1.5f - 15.0f, static_cast<float>(i / 20) * 0.5f - 5.0f};
            const auto& machine = machines[static_cast<size_t>(i % 4)];
            switch (i % 4) {
            case 0: casters.push_back(CasterUnit<Caster_Cerberus>(*manager, at, machine, R"({"attRatio":10,"pen":0,"count":4})")); break;
            case 1: casters.push_back(CasterUnit<Caster_Hedgehog>(*manager, at, machine, R"({"attRatio":10,"pen":0,"rangeMin":1,"rangeMax":2,"count":3})")); break;
            case 2: casters.push_back(CasterUnit<Caster_Baobab>(*manager, at, machine, R"({"attRatio":10,"pen":0,"range":4})")); break;
            default: casters.push_back(CasterUnit<Caster_Armadillo>(*manager, at, machine, R"({"effectId":"ef_bench_curl","def":10})")); break;
            }
        }
        return true;
    }
    void SetCasters(bool enabled) {
        for (GameSkillCaster* caster : casters) caster->SetEnabled(enabled);
    }
};

void BM_CasterFrame(benchmark::State& state) {
    BenchFolder folder;
    CasterBattle battle;
    if (!battle.Start(state)) return;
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
BENCHMARK(BM_CasterFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PointOperations(benchmark::State& state) {
    BenchFolder folder;
    CasterBattle battle;
    if (!battle.Start(state)) return;
    GameSkillCaster& caster = *battle.casters.front();
    GameSkillCaster::PointList points;
    const auto pass = [&] {
        caster.AddStandPoints(points);
        caster.ExceptBuildingPoints(points);
        GameSkillCaster::ExceptOuterPoints(points, caster.GridPoint(), 6);
        GameSkillCaster::ExceptInnerPoints(points, caster.GridPoint(), 1);
        benchmark::DoNotOptimize(points.data());
        points.clear();
    };
    pass();
    int growths = 0;
    for (auto _ : state) {
        const size_t capacity = points.capacity();
        pass();
        growths += points.capacity() != capacity;
    }
    state.counters["point_list_growths"] = growths;
}
BENCHMARK(BM_PointOperations)->Unit(benchmark::kMicrosecond);

} // namespace
