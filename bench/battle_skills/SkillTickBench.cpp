// A heavy battle's tick frame with skills: 300 player buildings on a grid, each with an attack aura over
// its 3 x 3 square, and 400 monsters, each with a refreshed self recovery, stepped by one frame of 0.5 s
// so the battle tick runs in every frame. Its baseline (no floor: the skills' work has no cheaper form) is
// the same frame without skills. The counter decoded_per_activation reports the records decoded when pooled
// skills are handed out again (0), and allocs_per_frame the heap allocations of a measured frame.
#include "support/AllocationCounter.h"
#include "BenchActors.h"
#include "BenchBattle.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameUnit.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/skills/SkillContent.h"
#include "battle/skills/SkillFields.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "support/FloorTimer.h"

namespace {

constexpr float kTickFrame = 0.5f;
constexpr int kBuildings = 300;
constexpr int kMonsters = 400;
const std::string kAura = R"({"id":"sk_buff_building_attack","buff":10})";
const std::string kPassive = R"({"id":"sk_self_recover","hp":5})";

class BenchBuilding final : public GameBuilding {};
class BenchUnit final : public GameUnit {};

BenchBuilding* Building(GameManager& manager, platform::Vector2 at) {
    return benchactors::Building<BenchBuilding>(manager, at, 1000, [](BenchBuilding& building) {
        building.buildingType = MasterBuildingType::Tower;
        building.baseProperty.effectRange = 3;
    });
}

BenchUnit* Unit(GameManager& manager, platform::Vector2 at) {
    return benchactors::Monster<BenchUnit>(manager, at, 1000);
}

struct SkillBattle {
    BenchBattle battle;
    GameManager* manager = nullptr;
    std::vector<BenchBuilding*> buildings;
    std::vector<BenchUnit*> units;

    bool Start(benchmark::State& state) {
        if (!battle.Start(state, [](std::string& error) { return SkillContent::RegisterBundledTemplates(&error); })) return false;
        manager = battle.manager;
        for (int i = 0; i < kBuildings; ++i) {
            buildings.push_back(Building(*manager, {static_cast<float>(i % 20) - 10.0f, static_cast<float>(i / 20) - 8.0f}));
        }
        for (int i = 0; i < kMonsters; ++i) {
            units.push_back(Unit(*manager, {static_cast<float>(i % 20) - 10.0f, static_cast<float>(i / 20) * 0.5f + 8.0f}));
        }
        return true;
    }
    void AddSkills() {
        for (BenchBuilding* building : buildings) manager->AddSkill(building, kAura, {});
        for (BenchUnit* unit : units) manager->AddSkill(unit, kPassive, {});
    }
    void RemoveSkills() {
        for (BenchBuilding* building : buildings) building->RemoveSkill("sk_buff_building_attack");
        for (BenchUnit* unit : units) unit->RemoveSkill("sk_self_recover");
    }
};

void BM_SkillTickFrame(benchmark::State& state) {
    BenchFolder folder;
    SkillBattle battle;
    if (!battle.Start(state)) return;
    battle.AddSkills();
    platform::Engine::Instance().Step(kTickFrame);
    // Every copy exists now: handing them out again must decode nothing.
    battle.RemoveSkills();
    const std::int64_t decoded = skillfields::DecodeCount();
    battle.AddSkills();
    const double decodedPerActivation =
        static_cast<double>(skillfields::DecodeCount() - decoded) / static_cast<double>(kBuildings + kMonsters);
    // Two rounds of the measured frame and its baseline first: from the second on, each measured frame ends
    // the 700 effects the skills gave and gives them anew, and the first time so many park at once the
    // effect root's list of them grows, as it does once in a battle.
    for (int round = 0; round < 2; ++round) {
        platform::Engine::Instance().Step(kTickFrame);
        battle.RemoveSkills();
        platform::Engine::Instance().Step(kTickFrame);
        battle.AddSkills();
    }
    benchsupport::FloorTimer timer;
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) {
        timer.Measured("frame", [&] { allocations.Count([] { platform::Engine::Instance().Step(kTickFrame); }); });
        battle.RemoveSkills();
        timer.Baseline("frame", [&] { platform::Engine::Instance().Step(kTickFrame); });
        battle.AddSkills();
        timer.EndIteration(state);
    }
    timer.Report(state);
    state.counters["decoded_per_activation"] = decodedPerActivation;
    allocations.Report(state, "allocs_per_frame", 0.0);
}
BENCHMARK(BM_SkillTickFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same battle with its skills kept from frame to frame: each tick refreshes the effects the last one
// made, so this is the steady frame whose allocations the budget counts (allocs_per_frame).
void BM_SkillTickSteadyFrame(benchmark::State& state) {
    BenchFolder folder;
    SkillBattle battle;
    if (!battle.Start(state)) return;
    battle.AddSkills();
    for (int i = 0; i < 3; ++i) platform::Engine::Instance().Step(kTickFrame);
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) allocations.Count([] { platform::Engine::Instance().Step(kTickFrame); });
    allocations.Report(state, "allocs_per_frame", 0.0);
}
BENCHMARK(BM_SkillTickSteadyFrame)->Unit(benchmark::kMillisecond);

} // namespace
