// The bundled caster monsters in a heavy battle: 400 of them, made from their master records and unit
// templates (every striking, support and area class, their own clips, parameters, bullets, puddles and
// effects), spread over a 60 x 40 stage among 150 player buildings. They neither walk nor deal damage,
// and their delays of 0.2 to 0.6 s keep casts starting and clip events firing in every frame. The
// classes that summon, eat an ally or blow themselves up are left out, so the battle keeps its size.
// No floor exists; its baseline is the same frame with the casters switched off. A casting unit skips its
// own behaviour step, so caster_us (frame less baseline) nets the casters' work against the steps they
// save and may fall below 0: the whole frame, casters included, is the figure held to the 1 ms heavy-battle budget;
// casting counts the casters casting in a frame. The point pass walks the 60 x 40 stage as a summoning
// ring does; point_list_growths counts the times a warm list had to grow again (0: no allocation);
// allocs_per_frame counts the measured frame's heap allocations.
#include "BenchActors.h"
#include "BenchBattle.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/casters/CasterContent.h"
#include "battle/casters/GameSkillCaster.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameUnit.h"
#include "battle/magics/MagicContent.h"
#include "battle/manager/ContentFile.h"
#include "battle/manager/GameTemplates.h"
#include "battle/skills/SkillContent.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "support/FloorTimer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBuildings = 150;
constexpr int kMonsters = 400;
constexpr int kWidth = 60;
constexpr int kHeight = 40;

class BundledBenchBuilding final : public GameBuilding {};

// The bundled caster monsters whose casts leave the battle's size as it is.
const std::vector<std::string>& MonsterIds() {
    static const std::vector<std::string> ids = {
        "mo_crawler",    "mo_spitter",       "mo_brute",          "mo_shieldbug",     "mo_sandworm",
        "mo_scorpion",   "mo_alpaca",        "mo_hell_anvil",     "mo_hot_choco",     "mo_monal",
        "mo_mystic_knight", "mx_p_hippo",    "mx_sparrow",        "mx_turtle",        "mo_laser_scorpion",
        "mx_super_alpaca", "mx_volcano_turtle", "mo_armadillo",   "mo_conch",         "mo_guard_robot",
        "mo_marmot",     "mo_mirrorball",    "mo_dizuvi",         "mo_work_robot",    "mo_rafflesia",
        "mo_scout_rat"};
    return ids;
}

void Building(GameManager& manager, platform::Vector2 at) { benchactors::Building<BundledBenchBuilding>(manager, at, 1000000); }

struct BundledCasterBattle {
    BenchBattle battle;
    GameManager* manager = nullptr;
    std::vector<GameSkillCaster*> casters;
    std::vector<MasterMonster> masters;

    bool Start(benchmark::State& state) {
        const auto content = [](std::string& error) {
            if (!MagicContent::RegisterBundledTemplates(&error)) return false;
            CasterContent::RegisterComponents();
            // A boss's beam lines are the skills' chain lines.
            SkillContent::RegisterComponents();
            return RegisterContentFile("battle/caster_templates.json", &GameTemplates::RegisterFromText, &error);
        };
        const std::string field = R"({"default": {"ground": [)" + std::to_string(-kWidth / 2) + ", " +
                                  std::to_string(-kHeight / 2) + ", " + std::to_string(kWidth) + ", " +
                                  std::to_string(kHeight) + R"(], "landing": [[0, 0]], "timeLimit": 100000}})";
        if (!battle.Start(state, content, field)) return false;
        manager = battle.manager;
        // Buildings on every fourth cell of rows 5 apart; the monsters between them.
        for (int i = 0; i < kBuildings; ++i) {
            Building(*manager, {static_cast<float>((i % 15) * 4 - 28), static_cast<float>((i / 15) * 4 - 18)});
        }
        for (const std::string& id : MonsterIds()) masters.push_back(MasterData::GetMonster(id));
        for (int i = 0; i < kMonsters; ++i) {
            const MasterMonster& master = masters[static_cast<size_t>(i) % masters.size()];
            const platform::Vector3 at{static_cast<float>(i % 20) * 3.0f - 28.5f,
                                       static_cast<float>(i / 20) * 2.0f - 19.5f, 0.0f};
            GameUnit* unit = manager->CreateUnit(master, false, true, at, true);
            auto* caster = unit != nullptr ? dynamic_cast<GameSkillCaster*>(unit->SkillCaster.Get()) : nullptr;
            if (caster == nullptr) {
                state.SkipWithError("a bundled caster monster was not made");
                return false;
            }
            // Standing and harmless, so the floor differs from the frame only by the casters' work.
            unit->baseProperty.hp = unit->baseProperty.hpMax = 1000000;
            unit->OriginalAtt = 0;
            unit->OriginalMove = 0;
            unit->property = unit->baseProperty;
            caster->SetDelayRange({0.2f, 0.6f});
            casters.push_back(caster);
        }
        return true;
    }
    void SetCasters(bool enabled) {
        for (GameSkillCaster* caster : casters) caster->SetEnabled(enabled);
    }
};

void BM_BundledCasterFrame(benchmark::State& state) {
    BenchFolder folder;
    BundledCasterBattle battle;
    if (!battle.Start(state)) return;
    // Every pool made: the first puddles live 3 s, so the pool holds as many as are ever out at once only
    // once they start to end; 5 s covers it.
    for (int i = 0; i < 300; ++i) platform::Engine::Instance().Step(kFrame);
    benchsupport::FloorTimer timer;
    allocationcounter::FrameAllocations allocations;
    int64_t casting = 0;
    for (auto _ : state) {
        timer.Measured("frame", [&] { allocations.Count([] { platform::Engine::Instance().Step(kFrame); }); });
        for (const GameSkillCaster* caster : battle.casters) casting += caster->IsCasting();
        battle.SetCasters(false);
        timer.Baseline("frame", [&] { platform::Engine::Instance().Step(kFrame); });
        battle.SetCasters(true);
        timer.EndIteration(state);
    }
    timer.Report(state);
    if (state.iterations() > 0) {
        state.counters["caster_us"] = state.counters["frame_us"] - state.counters["frame_baseline_us"];
        state.counters["casting"] = static_cast<double>(casting) / static_cast<double>(state.iterations());
    }
    allocations.Report(state, "allocs_per_frame", 0.0);
}
BENCHMARK(BM_BundledCasterFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BundledPointOperations(benchmark::State& state) {
    BenchFolder folder;
    BundledCasterBattle battle;
    if (!battle.Start(state)) return;
    GameSkillCaster& caster = *battle.casters.front();
    GameSkillCaster::PointList points;
    const auto pass = [&] {
        caster.AddStandPoints(points);
        caster.ExceptBuildingPoints(points);
        GameSkillCaster::ExceptOuterPoints(points, caster.GridPoint(), 3);
        GameSkillCaster::ExceptInnerPoints(points, caster.GridPoint(), 0);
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
BENCHMARK(BM_BundledPointOperations)->Unit(benchmark::kMicrosecond);

} // namespace
