// A heavy battle's behaviour frame: 200 bundled monsters (from the unit factory, with their bodies,
// seekers, followers and animations) on a 60 x 40 stage walking to the player's core through a field of
// walls, each retargeting on its timers and searching its paths on both grids (real and ideal, with the
// walk back to a blocking wall); a quarter of them rage and search the player's buildings by target mode.
// One iteration is one battle frame; a monster that started an attack is sent back to the far side with
// no target, so searches go on at a steady rate. allocs_per_frame counts the heap allocations of the frames
// after the crowd's first three seconds.
#include "BenchActors.h"
#include "BenchBattle.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameUnit.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/HeadlessShell.h"
#include "battle/manager/IGamePlayer.h"
#include "battle/manager/StandInStage.h"
#include "battle/stage/GamePathFinding.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/pathfinding/PathFinder.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMonsters = 200;
constexpr int kBuildingLayer = 12;
constexpr int kTargetLayer = 13;

class BenchBuilding final : public GameBuilding {};

class BenchPlayer final : public IGamePlayer {
public:
    platform::Ref<GameBuilding> core;
    GameBuilding* CoreEntity() const override { return core.Get(); }
    void OnActivateBuilding(GameBuilding&) override {}
    void OnDieBuilding(GameBuilding&) override {}
    void OnInvalidateBuilding(GameBuilding&) override {}
    void AddResource(int) override {}
    void AddBonusReward(const ElementInfo&) override {}
    float DebrisDuration() const override { return 0.0f; }
    bool IsLootDouble() const override { return false; }
};

BenchBuilding* Building(GameManager& manager, platform::Vector2 at, bool blocks) {
    const auto parts = [blocks](platform::GameObject& object, BenchBuilding& building) {
        benchactors::AddTargetCollider(building, kTargetLayer, 0.5f);
        if (!blocks) return;
        platform::GameObject* blocker = platform::GameObject::Create("Blocker", &object.GetTransform());
        blocker->SetLayer(kBuildingLayer);
        blocker->AddComponent<platform::CircleCollider2D>(0.45f);
    };
    return benchactors::Building<BenchBuilding>(manager, at, 2'000'000'000, {}, parts);
}

// The walking monsters of the bundled list in turn, made to last; every fourth one rages.
GameUnit* Monster(GameManager& manager, int index, platform::Vector2 at) {
    static const std::vector<MasterMonster> walkers = [] {
        std::vector<MasterMonster> list;
        for (const MasterMonster& monster : *MasterData::MonsterList()) {
            if (monster.Type() != MasterUnitType::Boss) list.push_back(monster);
        }
        return list;
    }();
    const MasterMonster& master = walkers[static_cast<size_t>(index) % walkers.size()];
    GameUnit* unit = manager.CreateUnit(master, false, {at.x, at.y, 0.0f}, true);
    if (unit == nullptr) return nullptr;
    unit->specialAbility = {};  // no suicide or summon: the crowd stays the same
    unit->baseProperty.hp = unit->baseProperty.hpMax = 2'000'000'000;
    unit->baseProperty.att = 1;
    unit->SetAngry(false);
    unit->SetRage(index % 4 == 3);
    unit->RecalculateProperty();
    unit->property.hp = unit->property.hpMax;
    return unit;
}

platform::Vector2 StartPoint(int i) { return {-28.0f + static_cast<float>(i % 4), static_cast<float>(i / 4 % 38) - 19.0f}; }

void BM_BehaviourFrame(benchmark::State& state) {
    BenchFolder folder;
    std::string error;
    if (!RegisterBattleContent(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    GamePathFinding::RegisterComponent();
    auto shell = std::make_unique<HeadlessShell>();
    platform::LayerMask::SetLayerName(kBuildingLayer, "Building");
    platform::LayerMask::SetLayerName(kTargetLayer, "EntityTarget");
    GameManager* manager = StartBenchBattle();
    auto* stage = manager != nullptr ? dynamic_cast<StandInStage*>(manager->Stage.Get()) : nullptr;
    auto* pathFinding = manager != nullptr ? dynamic_cast<GamePathFinding*>(manager->GamePathFinding()) : nullptr;
    if (stage == nullptr || pathFinding == nullptr) {
        state.SkipWithError("the battle did not start with the stage's path finding");
        return;
    }
    // Walking the same lanes, the crowd would fuse away after the battle's fusion time (135 of the 200 in a
    // minute), and the fused monsters are no part of this frame's steady crowd: fusion stays out of reach.
    manager->GameSetting_MonsterFusionTime = 1e9f;
    StandInStageLayout layout = stage->Layout();
    layout.ground = {-30, -20, 60, 40};
    stage->Configure(layout);
    // The play area the units are kept in is the whole field (the landing computed the stand-in's).
    manager->PlayRange = {-30.5f, -20.5f, 60.0f, 40.0f};
    auto* finder = platform::GameObject::Create("PathFinder", &manager->GetTransform())->AddComponent<platform::PathFinder>();
    const std::pair<const char*, const char*> graphs[] = {{"Real", "Building"}, {"Ideal", "Wall"}};
    for (const auto& [name, layer] : graphs) {
        platform::GridGraph* graph = finder->AddGridGraph(name);
        graph->SetCenter({-0.5f, -0.5f});
        graph->SetDimensions(60, 40, 1.0f);
        graph->Collision().mask = platform::LayerMask::GetMask(layer);
        graph->Collision().diameter = 0.5f;
    }
    pathFinding->GraphMask_Real = platform::GraphMask::FromGraphName("Real");
    pathFinding->GraphMask_Ideal = platform::GraphMask::FromGraphName("Ideal");

    auto* player = platform::GameObject::Create("Player")->AddComponent<BenchPlayer>();
    manager->Player = player;
    player->core = Building(*manager, {26.0f, 0.0f}, false);
    // Broken wall lines across the field, one of them closed, so some searches end at a wall.
    for (int x = -15; x <= 15; x += 10) {
        for (int y = -19; y <= 19; ++y) {
            if (x == 15 || (y + x) % 7 != 0) Building(*manager, {static_cast<float>(x), static_cast<float>(y)}, true);
        }
    }
    platform::Physics2D::SyncTransforms();
    finder->Scan();
    std::vector<GameUnit*> monsters;
    for (int i = 0; i < kMonsters; ++i) {
        GameUnit* monster = Monster(*manager, i, StartPoint(i));
        if (monster == nullptr) {
            state.SkipWithError("a bundled monster has no template");
            return;
        }
        monsters.push_back(monster);
    }

    const auto sendBack = [&monsters] {
        for (size_t i = 0; i < monsters.size(); ++i) {
            GameUnit* monster = monsters[i];
            if (monster->behaviour != GameEntity::BehaviourType::Attack) continue;
            monster->ChangeBehaviour(GameEntity::BehaviourType::Idle, true);
            monster->behaviourTarget = monster->nextBehaviourTarget = GameEntity::BehaviourTargetInfo::None();
            monster->MovePosition(StartPoint(static_cast<int>(i)));
        }
    };
    // Three seconds of the same frames first, as a battle's crowd has when it walks: its first searches size
    // the search's buffers, and the path pool grows to the paths the crowd holds once all of it retargets.
    for (int frame = 0; frame < 180; ++frame) {
        platform::Engine::Instance().Step(kFrame);
        sendBack();
    }

    int64_t requests = 0;
    int64_t frames = 0;
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) {
        requests += static_cast<int64_t>(finder->PendingPathCount());
        allocations.Count([] { platform::Engine::Instance().Step(kFrame); });
        ++frames;
        sendBack();
    }
    state.counters["requests_per_frame"] = benchmark::Counter(static_cast<double>(requests) / static_cast<double>(frames));
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    allocations.Report(state, "allocs_per_frame", 0.0);
}
// One minute of battle, so each run averages over the same frames.
BENCHMARK(BM_BehaviourFrame)->Unit(benchmark::kMillisecond)->Iterations(3600);

} // namespace
