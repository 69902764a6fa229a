// A heavy battle's entity frame: 400 units, each with a stat buff and a burn, and 300 bullets fired at
// them, hitting through the whole damage pipeline (shield and hp passes, hooks, marks, statistics), all
// processed by one frame of the battle loop; allocs_per_frame counts its heap allocations once the pools are
// warm (see the two frames before the measured ones). No floor exists for either: the frame's baseline is
// its overlap queries alone (one a bullet). Beside it the damage pipeline alone: BeHit of one record on a
// unit with a shield, an effect and a skill, with the baseline of copying the record.
#include "BenchActors.h"
#include "BenchBattle.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/entities/GameBullet.h"
#include "battle/entities/GameTickEffects.h"
#include "battle/entities/GameUnit.h"
#include "battle/entities/StatusEffect.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/GameTemplates.h"
#include "battle/manager/HeadlessShell.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "support/FloorTimer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kTargetLayer = 13;
constexpr int kUnits = 400;
constexpr int kBullets = 300;
constexpr int kHits = 10000;

class BenchUnit final : public GameUnit {};

BenchUnit* Unit(GameManager& manager, platform::Vector2 at) {
    const auto stats = [](BenchUnit& unit) {
        unit.baseProperty.shield = unit.baseProperty.shieldMax = 1'000'000;
        unit.baseProperty.def = 3;
    };
    BenchUnit* unit = benchactors::Monster<BenchUnit>(manager, at, 2'000'000'000, stats,
                                                      [](platform::GameObject&, BenchUnit& self) {
                                                          benchactors::AddTargetCollider(self, kTargetLayer, 0.25f);
                                                      });
    manager.FindOrAddEffect<StatusEffect>(unit, "ef_buff_attack", [](StatusEffect& e) {
        e.att = 5;
        e.defRatio = 10;
        e.remainTime = 1e9f;
    });
    manager.FindOrAddEffect<DmgEffect>(unit, "ef_burn", [](DmgEffect& e) {
        e.dps = 2.0f;
        e.remainTime = 1e9f;
    });
    return unit;
}

struct EntityBattle {
    std::unique_ptr<HeadlessShell> shell;
    GameManager* manager = nullptr;
    std::vector<BenchUnit*> units;
    GameAttackInfo record;

    bool Start(benchmark::State& state) {
        std::string error;
        if (!RegisterBattleContent(error)) {
            state.SkipWithError(error.c_str());
            return false;
        }
        shell = std::make_unique<HeadlessShell>();
        platform::LayerMask::SetLayerName(kTargetLayer, "EntityTarget");
        GameTemplates::Register(GameTemplates::Kind::Bullet, "bt_bench", [](platform::GameObject& root) {
            GameBullet* bullet = root.AddComponent<GameBullet>();
            bullet->type = MasterBulletType::Point;
            bullet->range = 0.3f;
            bullet->deadTime = 0.0f;
        });
        manager = StartBenchBattle();
        if (manager == nullptr) {
            state.SkipWithError("the battle did not start");
            return false;
        }
        // The crowd stands packed, so after the battle's fusion time its units would fuse away (none is
        // made in their place: they have no master record) and a long run would hit ten units, not 400.
        manager->GameSetting_MonsterFusionTime = 1e9f;
        for (int i = 0; i < kUnits; ++i) {
            units.push_back(Unit(*manager, {static_cast<float>(i % 20) - 10.0f, static_cast<float>(i / 20) * 0.5f - 5.0f}));
        }
        platform::Physics2D::SyncTransforms();
        record = GameAttackInfo::Without(GameEntity::TeamType::Monster, platform::Vector2{}, platform::Vector2{},
                                         MasterAttackType::Energy, 40, 1);
        return true;
    }
};

void BM_EntityFrameWithHits(benchmark::State& state) {
    BenchFolder folder;
    EntityBattle battle;
    if (!battle.Start(state)) return;
    benchsupport::FloorTimer timer;
    allocationcounter::FrameAllocations allocations;
    std::vector<platform::Collider2D*> buffer(64);
    const auto frame = [&] {
        for (int i = 0; i < kBullets; ++i) {
            const platform::Vector2 at = battle.units[static_cast<size_t>(i)]->position;
            battle.manager->FireBullet("bt_bench", battle.record, at, false);
        }
        platform::Engine::Instance().Step(kFrame);
    };
    // Two of the same frames first, as a battle's first volleys do: the first makes the bullet pool and the
    // hits' first records, the second adds the volley fired while the first is still being taken back.
    frame();
    frame();
    for (auto _ : state) {
        timer.Measured("frame", [&] { allocations.Count(frame); });
        // The frame's hit tests alone: one overlap query per bullet.
        timer.Baseline("overlap_queries", [&] {
            int found = 0;
            for (int i = 0; i < kBullets; ++i) {
                found += platform::Physics2D::OverlapCircle(battle.units[static_cast<size_t>(i)]->position, 0.3f,
                                                            buffer, GameManager::LAYERMASK_ENTITYTARGET_OBJECT_GROUND_WALL);
            }
            benchmark::DoNotOptimize(found);
        });
        timer.EndIteration(state);
    }
    timer.Report(state);
    allocations.Report(state, "allocs_per_frame", 0.0);
}
BENCHMARK(BM_EntityFrameWithHits)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BeHitThroughput(benchmark::State& state) {
    BenchFolder folder;
    EntityBattle battle;
    if (!battle.Start(state)) return;
    BenchUnit* target = battle.units.front();
    benchsupport::FloorTimer timer;
    for (auto _ : state) {
        timer.Measured("hits", [&] {
            for (int i = 0; i < kHits; ++i) target->BeHit(GameEntity::WeaponType::Single, battle.record, true);
        });
        timer.Baseline("record_copies", [&] {
            for (int i = 0; i < kHits; ++i) {
                GameAttackInfo copy = battle.record;
                benchmark::DoNotOptimize(copy);
            }
        });
        timer.EndIteration(state);
    }
    timer.Report(state);
    state.SetItemsProcessed(state.iterations() * kHits);
}
BENCHMARK(BM_BeHitThroughput)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
