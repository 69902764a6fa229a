// Two heavy frames of the orbit and death skills, each against the 1 ms heavy-battle frame:
// - 100 towers whose attack is 4 orbiting balls (hit checks at 30 a second, overlaps into the fixed
//   16-hit buffer) among 400 monsters on the unit layer, one frame of 1/60 s; its baseline (no floor: the
//   orbits' work has no cheaper form) is the same frame with the orbits removed.
// - 300 monsters carrying the bundled death skills (four-way and spread death fire, a snapped death magic)
//   dying in one frame, then that frame of 1/60 s; its baseline is the same deaths without skills.
// allocs_per_frame counts the heap allocations of each measured frame (budget: none once the pools are warm;
// the deaths' frame makes the death skills' bullets and magics, from pools warmed by two rounds of the same
// deaths).
#include "BenchActors.h"
#include "BenchBattle.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/entities/GameAttackInfo.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameUnit.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/HeadlessShell.h"
#include "battle/skills/SkillContent.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "support/FloorTimer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kTowers = 100;
constexpr int kMonsters = 400;
constexpr int kDying = 300;

const std::string kOrbit = R"({"id":"sk_circular_attack","ball":"fx_orbit_ball","hit":"fx_orbit_hit","count":4})";
const std::vector<std::string> kDeathSkills = {
    R"({"id":"sk_death_fire","firingType":1,"bulletId":"bt_death_fire","magicId":"mg_death_fire_burn","attType":2,"attRatio":50,"pen":2,"magicDps":40,"magicDuration":3.0,"snap":true})",
    R"({"id":"sk_death_fire","firingType":2,"bulletId":"bt_death_fire","magicId":"mg_death_fire_mark","attType":2,"attRatio":30,"count":3,"minRange":1.0,"maxRange":2.5,"stun":0.5,"debuffMove":20,"debuffDuration":2,"magicDuration":2.0})",
    R"({"id":"sk_death_magic","magicId":"mg_death_miasma","snap":true,"debuffMoveRatio":20,"duration":4,"effectDuration":1})",
};

class BenchBuilding final : public GameBuilding {};
class BenchUnit final : public GameUnit {};

BenchBuilding* Tower(GameManager& manager, platform::Vector2 at) {
    BenchBuilding* building = benchactors::Building<BenchBuilding>(manager, at, 1000, [](BenchBuilding& tower) {
        tower.buildingType = MasterBuildingType::Tower;
        tower.baseProperty.att = 20;
        tower.baseProperty.range = 150;
        tower.baseProperty.delay = 100;
    });
    building->BulletId = "bt_bd_basic_cannon";
    return building;
}

// A monster on the unit layer (the orbit's layer) and the target layer, with the hp asked for.
BenchUnit* Monster(GameManager& manager, platform::Vector2 at, int hp) {
    const auto stats = [](BenchUnit& unit) { unit.baseProperty.att = 20; };
    return benchactors::Monster<BenchUnit>(manager, at, hp, stats, [](platform::GameObject& object, BenchUnit& unit) {
        platform::GameObject* body = platform::GameObject::Create("Body", &object.GetTransform());
        body->SetLayer(platform::LayerMask::NameToLayer("Unit"));
        unit.collider = body->AddComponent<platform::CircleCollider2D>(0.25f);
        benchactors::AddTargetCollider(unit, platform::LayerMask::NameToLayer("EntityTarget"), 0.25f);
    });
}

platform::Vector2 Grid(int i, int perRow, float step, platform::Vector2 origin) {
    return {origin.x + static_cast<float>(i % perRow) * step, origin.y + static_cast<float>(i / perRow) * step};
}

struct Battle {
    std::unique_ptr<HeadlessShell> shell;
    GameManager* manager = nullptr;

    bool Start(benchmark::State& state) {
        std::string error;
        if (!RegisterBattleContent(error) || !SkillContent::RegisterBundledTemplates(&error)) {
            state.SkipWithError(error.c_str());
            return false;
        }
        // The program's layers, as its content set-up names them: the orbit finds units by layer.
        platform::LayerMask::SetLayerName(11, "Unit");
        platform::LayerMask::SetLayerName(13, "EntityTarget");
        shell = std::make_unique<HeadlessShell>();
        manager = StartBenchBattle();
        if (manager == nullptr) {
            state.SkipWithError("the battle did not start");
            return false;
        }
        return true;
    }
    static void Frame() { platform::Engine::Instance().Step(kFrame); }
};

void BM_OrbitTowersFrame(benchmark::State& state) {
    BenchFolder folder;
    Battle battle;
    if (!battle.Start(state)) return;
    std::vector<BenchBuilding*> towers;
    // Towers 3 apart, their orbits of 1.5 crossing the monsters' field.
    for (int i = 0; i < kTowers; ++i) towers.push_back(Tower(*battle.manager, Grid(i, 10, 3.0f, {-15.0f, -15.0f})));
    std::vector<BenchUnit*> monsters;
    for (int i = 0; i < kMonsters; ++i) monsters.push_back(Monster(*battle.manager, Grid(i, 20, 1.5f, {-15.0f, -15.0f}), 100000000));
    platform::Physics2D::SyncTransforms();
    const auto add = [&] {
        for (BenchBuilding* tower : towers) battle.manager->AddSkill(tower, kOrbit, {});
    };
    const auto remove = [&] {
        for (BenchBuilding* tower : towers) tower->RemoveSkill(IGameSkill::ReadSkillId(kOrbit));
    };
    add();
    // The balls out on their circles and the pools warm before measuring.
    for (int i = 0; i < 120; ++i) Battle::Frame();
    int struck = 0;
    for (const BenchUnit* unit : monsters) struck += unit->property.hp < unit->property.hpMax ? 1 : 0;
    if (struck == 0) {
        state.SkipWithError("the orbits hit nothing");
        return;
    }
    state.counters["monsters_struck"] = struck;
    benchsupport::FloorTimer timer;
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) {
        timer.Measured("frame", [&] { allocations.Count([] { Battle::Frame(); }); });
        remove();
        Battle::Frame();
        timer.Baseline("frame", [&] { Battle::Frame(); });
        add();
        // A fresh orbit spends a frame making its balls and a few moving them out.
        for (int i = 0; i < 60; ++i) Battle::Frame();
        timer.EndIteration(state);
    }
    timer.Report(state);
    allocations.Report(state, "allocs_per_frame", 0.0);
}
BENCHMARK(BM_OrbitTowersFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DeathSkillsFrame(benchmark::State& state) {
    BenchFolder folder;
    Battle battle;
    if (!battle.Start(state)) return;
    // Player towers beside the field, for the death fire to find.
    for (int i = 0; i < 20; ++i) Tower(*battle.manager, Grid(i, 10, 2.0f, {-10.0f, 14.0f}));
    const auto spawn = [&](bool withSkills) {
        std::vector<BenchUnit*> dying;
        for (int i = 0; i < kDying; ++i) {
            BenchUnit* unit = Monster(*battle.manager, Grid(i, 20, 1.0f, {-10.0f, -8.0f}), 1);
            if (withSkills) {
                for (const std::string& text : kDeathSkills) battle.manager->AddSkill(unit, text, {});
            }
            dying.push_back(unit);
        }
        platform::Physics2D::SyncTransforms();
        return dying;
    };
    const auto dieAndStep = [&](const std::vector<BenchUnit*>& dying) {
        for (BenchUnit* unit : dying) unit->Die(false);
        Battle::Frame();
    };
    // Bullets land, magics run out; the bodies are then taken away, so every round starts from the same battle.
    const auto settle = [](const std::vector<BenchUnit*>& dead) {
        for (int i = 0; i < 300; ++i) Battle::Frame();
        for (BenchUnit* unit : dead) platform::Object::Destroy(&unit->GetGameObject());
        Battle::Frame();
    };
    // Two rounds before measuring, as in a battle that has seen a few volleys: the death fire's pooled
    // bullets serve the four-way and the spread shots in turn, and a copy that has flown only four-way
    // has not yet held a hit handler.
    for (int round = 0; round < 2; ++round) {
        const std::vector<BenchUnit*> warm = spawn(true);
        dieAndStep(warm);
        settle(warm);
    }
    benchsupport::FloorTimer timer;
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) {
        const std::vector<BenchUnit*> withSkills = spawn(true);
        timer.Measured("frame", [&] { allocations.Count([&] { dieAndStep(withSkills); }); });
        settle(withSkills);
        const std::vector<BenchUnit*> plain = spawn(false);
        timer.Baseline("frame", [&] { dieAndStep(plain); });
        settle(plain);
        timer.EndIteration(state);
    }
    timer.Report(state);
    allocations.Report(state, "allocs_per_frame", 0.0);
}
BENCHMARK(BM_DeathSkillsFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
