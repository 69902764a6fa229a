// One frame of a heavy battle's registry and query work: 150 towers each looking for a target among 400
// monsters (with their range test), 200 circle queries, and 1,000 entities activated, invalidated and dropped
// by the frame loop's pass. Budget: 1 ms per frame on a desktop machine. The activated entities are magics
// without colliders, so that the physics world's own cost of adding and removing shapes stays out of the
// registry's figure. The counter allocs_per_frame reports the heap allocations of a steady frame.
#include "support/AllocationCounter.h"
#include "BenchBattle.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameUnit.h"
#include "battle/entities/IGameMagic.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameTemplates.h"
#include "battle/manager/HeadlessShell.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"

namespace {

constexpr int kTargetLayer = 13;
constexpr int kTowers = 150;
constexpr int kMonsters = 400;
constexpr int kCircles = 200;
constexpr int kComings = 1000;

// Gives an entity its target collider on a child object, so the layer applies to the child and not
// to the entity's root. RadiusSqr must stay the square of radius, so both are set together.
void AddTarget(GameEntity& entity, float radius) {
    entity.radius = radius;
    entity.RadiusSqr = radius * radius;
    platform::GameObject* target = platform::GameObject::Create("Target", &entity.GetTransform());
    target->SetLayer(kTargetLayer);
    entity.targetCollider = target->AddComponent<platform::CircleCollider2D>(radius);
}

// Builds a player tower by hand instead of from a template. The base stats are filled before they
// are copied to property, and the position is set before Activate, so the tower enters the battle
// complete and in place.
GameBuilding* Tower(GameManager& manager, platform::Vector2 at) {
    platform::GameObject* object = platform::GameObject::Create("tower", &manager.GetTransform());
    auto* tower = object->AddComponent<GameBuilding>();
    AddTarget(*tower, 0.5f);
    tower->Initialize(manager);
    tower->Configure();
    tower->Id = "bd_bench";
    tower->Level = 1;
    tower->Team = GameEntity::TeamType::Player;
    tower->baseProperty.hp = 100;
    tower->baseProperty.range = 400;
    tower->property = tower->baseProperty;
    object->GetTransform().SetPosition({at.x, at.y, 0.0f});
    tower->Activate();
    return tower;
}

void BM_HeavyBattleTargetingFrame(benchmark::State& state) {
    BenchFolder folder;
    platform::LayerMask::SetLayerName(kTargetLayer, "EntityTarget");
    std::string error;
    if (!RegisterBattleContent(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Both templates are registered after RegisterBattleContent, which clears the registry and
    // would drop them.
    GameTemplates::Register(GameTemplates::Kind::Unit, "mo_crawler", [](platform::GameObject& root) {
        AddTarget(*root.AddComponent<GameUnit>(), 0.25f);
    }, 2);
    GameTemplates::Register(GameTemplates::Kind::Magic, "mg_bench", [](platform::GameObject& root) {
        root.AddComponent<IGameMagic>();
    });
    HeadlessShell shell;
    GameManager* manager = StartBenchBattle();
    if (manager == nullptr) {
        state.SkipWithError("the battle did not start");
        return;
    }
    const MasterMonster crawler = MasterData::GetMonster("mo_crawler");
    for (int i = 0; i < kMonsters; ++i) {
        // Columns repeat every 20 monsters but rows advance every 40, so two monsters share each
        // of 200 points: 0 and 20 both stand at (-10, -5), and the last one at (9, 4).
        manager->CreateUnit(crawler, false, {-10.0f + static_cast<float>(i % 20), -5.0f + static_cast<float>(i / 40), 0}, true);
    }
    std::vector<GameBuilding*> towers;
    for (int i = 0; i < kTowers; ++i) {
        // Rows of 21 towers over the same field: tower 149 has column 2 and row 7, so it stands at
        // (-8, 2).
        towers.push_back(Tower(*manager, {-10.0f + static_cast<float>(i % 21), -5.0f + static_cast<float>(i / 21)}));
    }
    // Brings the colliders to the positions just set, before the first frame queries them.
    platform::Physics2D::SyncTransforms();
    // The list and the vector live outside the frame, so their storage is reused and does not
    // count as an allocation of each frame.
    GameManager::EntityList list;
    std::vector<IGameMagic*> coming(kComings);
    const auto frame = [&] {
        for (GameBuilding* tower : towers) {
            benchmark::DoNotOptimize(manager->FindTarget(tower->EntityId, tower->position, GameEntity::TargetModeType::None,
                                                         false, GameEntity::TeamType::Monster, tower, true));
        }
        for (int i = 0; i < kCircles; ++i) {
            // The centres repeat every 20 queries, so 20 distinct circles are each asked ten
            // times: query 13 is centred on (3, -2), and so is query 33.
            manager->FindTargets({static_cast<float>(i % 20) - 10.0f, static_cast<float>(i % 10) - 5.0f}, 2.0f,
                                 GameEntity::TeamType::Monster, list);
            benchmark::DoNotOptimize(list.size());
        }
        // Taken by reference, so every slot is overwritten with this frame's magic and no pointer
        // from the previous frame is used again.
        for (IGameMagic*& magic : coming) magic = manager->CreateMagic(GameEntity::TeamType::None, {0, 0, 0}, "mg_bench");
        for (IGameMagic* magic : coming) {
            if (magic != nullptr) magic->Deactivate();
        }
        // This pass drops the magics deactivated above, so the next frame starts with the same
        // entities. The zero time step adds no battle time, and the engine itself is not stepped.
        manager->Process(0.0f);
    };
    frame();  // the pools grow to their size once
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) allocations.Count(frame);
    // 550 standing entities; the 1,000 magics that come and go within a frame are not included.
    state.counters["entities"] = static_cast<double>(kMonsters + kTowers);
    allocations.Report(state, "allocs_per_frame", 0.0);
}
// Shown in microseconds, so the 1 ms budget reads as 1,000.
BENCHMARK(BM_HeavyBattleTargetingFrame)->Unit(benchmark::kMicrosecond);

} // namespace
