// The boss casters. BM_AddBuildingPoints: the 3 x 3 cells around each of 150 player buildings, as the
// captain octopus's and the cactus camel's shots and the chilli brothers' hats and spray gather them on
// their first shot of a cast; it must stay well inside the heavy battle's 1 ms frame.
#include "BenchActors.h"
#include "BenchBattle.h"

#include <benchmark/benchmark.h>

#include "battle/casters/CactusCamelCaster.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameUnit.h"
#include "platform/scene/GameObject.h"

namespace {

class BossBenchBuilding final : public GameBuilding {};
class BossBenchUnit final : public GameUnit {};

void Building(GameManager& manager, platform::Vector2 at) { benchactors::Building<BossBenchBuilding>(manager, at, 1000000); }

Caster_CactusCamel* Boss(GameManager& manager) {
    platform::GameObject* object = platform::GameObject::Create("boss", &manager.GetTransform());
    auto* unit = object->AddComponent<BossBenchUnit>();
    auto* caster = object->AddComponent<Caster_CactusCamel>();
    unit->radius = 1.0f;
    unit->Initialize(manager);
    unit->Id = unit->ActorId = unit->idTag = "bx_cactus_camel";
    unit->Team = GameEntity::TeamType::Monster;
    unit->unitType = MasterUnitType::Boss;
    unit->baseProperty.hp = unit->baseProperty.hpMax = 1000000;
    unit->property = unit->baseProperty;
    object->GetTransform().SetPosition({9.0f, 0.0f, 0.0f});
    unit->Activate();
    return caster;
}

void BM_AddBuildingPoints(benchmark::State& state) {
    BenchFolder folder;
    BenchBattle battle;
    if (!battle.Start(state)) return;
    GameManager* manager = battle.manager;
    // 150 of the stand-in stage's 21 x 11 cells, left of the boss.
    for (int i = 0; i < 150; ++i) {
        Building(*manager, {static_cast<float>(i % 15 - 10), static_cast<float>(i / 15 - 5)});
    }
    Caster_CactusCamel* boss = Boss(*manager);
    GameSkillCaster::PointList points;
    for (auto _ : state) {
        boss->AddBuildingPoints(points, 1);
        benchmark::DoNotOptimize(points.data());
        state.counters["cells"] = static_cast<double>(points.size());
        points.clear();
    }
}
BENCHMARK(BM_AddBuildingPoints)->Unit(benchmark::kMicrosecond);

} // namespace
