// The summoners. BM_CavesAndSummonersRelease: 10 bundled caves ("mg_monster_cave", each holding 4 monsters)
// and 10 bundled summoners ("mg_summon_nest") on an open 60 x 40 ground, all signalled in one frame of
// 1/60 s: the frame of their first releases. Between iterations (not measured) every monster is taken off,
// the ones still appearing too, the caves closed again and fresh summoners placed. first_allocs_per_frame
// counts the heap allocations of the first iteration's measured frame (creation: the pools meet their
// first use, objects are made and dressed, no budget); allocs_per_frame those of the measured frame of
// every later iteration, the pools warm (budget: none); steady_allocs_per_frame those of the first later
// frame that brings no monster, the summoners gone (budget: none), steady_frames the share of iterations
// that found one.
#include "BenchBattle.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/entities/GameUnit.h"
#include "battle/magics/MagicContent.h"
#include "battle/magics/MonsterCaveMagic.h"
#include "battle/magics/SummonMagic.h"
#include "battle/manager/GameManagerTemplates.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Engine.h"
#include "support/FloorTimer.h"
#include "support/AllocationCounter.h"

namespace {

constexpr int kCaves = 10;
constexpr int kSummoners = 10;
constexpr int kCaveMonsters = 4;
constexpr float kFrame = 1.0f / 60.0f;

// The wave clips a stage would give a cave, all due at once after opening.
void Fill(MonsterCaveMagic& cave) {
    auto clip = std::make_shared<MonsterCaveMagic::RawData>();
    clip->id = "mo_crawler";
    clip->count = kCaveMonsters;
    cave.DataList = {clip};
    cave.summonData.clear();
    const MasterMonster master = MasterData::GetMonster(clip->id);
    for (int i = 0; i < kCaveMonsters; ++i) cave.summonData.push_back({clip, 0.0f, master, false});
    cave.totalCount = kCaveMonsters;
    cave.duration = 20.0f;
    cave.isOpened = false;
    cave.summonTime = 0.0f;
    cave.summonIndex = 0;
}

platform::Vector3 Spot(int i, float row) {
    return {static_cast<float>(i) * 5.0f - 22.5f, row, 0.0f};
}

// Every monster unit of the battle, the ones still appearing too: those are no targets yet, and a count
// of targets misses a release.
size_t MonsterUnits(const GameManager& manager, std::vector<GameUnit*>& units) {
    units.clear();
    manager.ForEachEntity([&units](GameEntity& entity) {
        auto* unit = dynamic_cast<GameUnit*>(&entity);
        if (unit != nullptr && unit->IsValid && unit->Team == GameEntity::TeamType::Monster) units.push_back(unit);
    });
    return units.size();
}

// All of them back to their pools, so that the next release takes them again instead of making more.
void TakeMonstersOff(GameManager& manager, std::vector<GameUnit*>& units) {
    MonsterUnits(manager, units);
    for (GameUnit* unit : units) unit->Deactivate();
    units.clear();
    platform::Engine::Instance().Step(kFrame);
}

void BM_CavesAndSummonersRelease(benchmark::State& state) {
    BenchFolder folder;
    BenchBattle battle;
    const auto magics = [](std::string& error) { return MagicContent::RegisterBundledTemplates(&error); };
    if (!battle.Start(state, magics, OPEN_BENCH_GROUND)) return;
    GameManager* manager = battle.manager;
    std::vector<MonsterCaveMagic*> caves;
    for (int i = 0; i < kCaves; ++i) {
        if (auto* cave = manager->CreateMagic<MonsterCaveMagic>(GameEntity::TeamType::None, Spot(i, 8.0f), "mg_monster_cave")) {
            caves.push_back(cave);
        }
    }
    if (caves.size() != static_cast<size_t>(kCaves)) {
        state.SkipWithError("no cave template");
        return;
    }
    std::vector<GameUnit*> units;
    benchsupport::FloorTimer timer;
    bool first = true;
    std::int64_t firstAllocated = 0;
    std::int64_t allocated = 0;
    std::int64_t steadyAllocated = 0;
    std::int64_t steadyFrames = 0;
    std::vector<SummonMagic*> summoners;
    for (auto _ : state) {
        for (MonsterCaveMagic* cave : caves) Fill(*cave);
        summoners.clear();
        for (int i = 0; i < kSummoners; ++i) {
            auto* summoner = manager->CreateMagic<SummonMagic>(GameEntity::TeamType::None, Spot(i, -8.0f), "mg_summon_nest");
            if (summoner != nullptr) summoners.push_back(summoner);
        }
        const std::int64_t before = allocationcounter::Count();
        timer.Measured("frame", [&] {
            for (MonsterCaveMagic* cave : caves) cave->OnSignal();
            for (SummonMagic* summoner : summoners) summoner->OnSignal();
            platform::Engine::Instance().Step(kFrame);
        });
        (first ? firstAllocated : allocated) += allocationcounter::Count() - before;
        first = false;
        timer.EndIteration(state);
        for (SummonMagic* summoner : summoners) {
            if (summoner->IsValid) summoner->Deactivate();
        }
        // The first frame after them (not timed) that brings no monster, the summoners gone, is steady.
        for (int guard = 0; guard < 120; ++guard) {
            const size_t monsters = MonsterUnits(*manager, units);
            const std::int64_t steadyBefore = allocationcounter::Count();
            platform::Engine::Instance().Step(kFrame);
            const std::int64_t steadyMade = allocationcounter::Count() - steadyBefore;
            const bool steady = MonsterUnits(*manager, units) == monsters;
            if (!steady) continue;
            steadyAllocated += steadyMade;
            ++steadyFrames;
            break;
        }
        TakeMonstersOff(*manager, units);
    }
    timer.Report(state);
    const double iterations = static_cast<double>(state.iterations());
    state.counters["first_allocs_per_frame"] = static_cast<double>(firstAllocated);
    state.counters["allocs_per_frame"] = iterations > 1.0 ? static_cast<double>(allocated) / (iterations - 1.0) : 0.0;
    state.counters["allocs_per_frame_budget"] = 0.0;
    state.counters["steady_allocs_per_frame"] =
        steadyFrames == 0 ? 0.0 : static_cast<double>(steadyAllocated) / static_cast<double>(steadyFrames);
    state.counters["steady_allocs_per_frame_budget"] = 0.0;
    state.counters["steady_frames"] = static_cast<double>(steadyFrames) / iterations;
}
BENCHMARK(BM_CavesAndSummonersRelease)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
