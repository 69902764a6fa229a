// The boss casters' list work inside a heavy battle's frame budget of 1 ms: the venom spread's sort of
// 2,400 ground cells (a 60 x 40 field), the wrap's landing search from a drop corner, and the free standable
// cells of the stage with 150 player buildings taken out.
#include "BenchActors.h"
#include "BenchBattle.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "battle/casters/LordOfTerror2Caster.h"
#include "battle/casters/MasterChefCaster.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameUnit.h"
#include "platform/scene/GameObject.h"
#include "platform/math/Random.h"

namespace {

constexpr int kBuildings = 150;

class BossBenchBuilding final : public GameBuilding {};
class BossBenchUnit final : public GameUnit {};

void Building(GameManager& manager, platform::Vector2 at) { benchactors::Building<BossBenchBuilding>(manager, at, 1000000); }

struct ChefBattle {
    BenchBattle battle;
    GameManager* manager = nullptr;
    Caster_MasterChef* chef = nullptr;

    bool Start(benchmark::State& state) {
        if (!battle.Start(state)) return false;
        manager = battle.manager;
        for (int i = 0; i < kBuildings; ++i) {
            Building(*manager, {static_cast<float>(i % 15) * 1.0f - 8.0f, static_cast<float>(i / 15) - 5.0f});
        }
        platform::GameObject* object = platform::GameObject::Create("chef", &manager->GetTransform());
        auto* unit = object->AddComponent<BossBenchUnit>();
        chef = object->AddComponent<Caster_MasterChef>();
        unit->Initialize(*manager);
        unit->Team = GameEntity::TeamType::Monster;
        unit->unitType = MasterUnitType::Boss;
        unit->baseProperty.hp = unit->baseProperty.hpMax = 1000000;
        unit->property = unit->baseProperty;
        object->GetTransform().SetPosition({8.0f, 0.0f, 0.0f});
        unit->Activate();
        return true;
    }
};

void BM_VenomSort(benchmark::State& state) {
    GameSkillCaster::PointList field;
    for (int x = 0; x < 60; ++x) {
        for (int y = 0; y < 40; ++y) field.push_back({x - 30, y - 20});
    }
    GameSkillCaster::PointList cells;
    for (auto _ : state) {
        state.PauseTiming();
        cells = field;
        state.ResumeTiming();
        Caster_LordOfTerror2::SortNearestFirst(cells, {3.5f, -2.0f});
        benchmark::DoNotOptimize(cells.data());
    }
}
BENCHMARK(BM_VenomSort)->Unit(benchmark::kMicrosecond);

void BM_WrapLandingSearch(benchmark::State& state) {
    BenchFolder folder;
    ChefBattle battle;
    if (!battle.Start(state)) return;
    // From a corner among the buildings and from one past the field's edge, where every side is looked at.
    const OrvAsset::Point corner = state.range(0) == 0 ? OrvAsset::Point{-8, -5} : OrvAsset::Point{40, 40};
    for (auto _ : state) benchmark::DoNotOptimize(battle.chef->FindLandingCell(corner));
}
BENCHMARK(BM_WrapLandingSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FreeStandCells(benchmark::State& state) {
    BenchFolder folder;
    ChefBattle battle;
    if (!battle.Start(state)) return;
    GameSkillCaster::PointList points;
    for (auto _ : state) {
        battle.chef->AddStandPoints(points);
        battle.chef->ExceptBuildingPoints(points);
        benchmark::DoNotOptimize(points.data());
        points.clear();
    }
}
BENCHMARK(BM_FreeStandCells)->Unit(benchmark::kMicrosecond);

}  // namespace
