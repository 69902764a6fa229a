// The budgeted battle frame as a whole: one engine step of 1/60 s of a bundled-content battle as the
// headless runner plays it (a deep expedition's generated stage, under its fog, with the stage's own
// magics and waves), crowded to the heavy battle's size: 400 bundled monsters walking to the player's
// base and casting (the caster classes that leave the battle's size as it is), 150 bundled player
// buildings (towers with combat skills, aura buildings, mines with death skills, launchers and walls),
// and about 300 bullets in flight (the towers' own, topped up between frames by shots of the towers at
// the monsters). Everything is made too tough to die, so the crowd stays; the counters give what a
// measured frame held on average. This is the figure held to the 1 ms budget; the one-system frame benches
// beside it each measure one part. allocs_per_frame counts the measured frames' heap allocations (budget:
// none once the pools are warm).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BattleSession.h"
#include "HeadlessOptions.h"
#include "battle/entities/GameAttackInfo.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameBullet.h"
#include "battle/entities/GameUnit.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGamePlayer.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Engine.h"
#include "support/AllocationCounter.h"
#include "support/FloorTimer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBuildings = 150;
constexpr int kMonsters = 400;
constexpr int kBullets = 300;
constexpr int kTough = 2'000'000'000;
// Frames before measuring, for the pools to grow to the crowd's need: after one second the bullet pool
// still grew by about ten bullets a frame, so a measured frame counted making them.
constexpr int kWarmUp = 600;

// Towers with combat skills, aura buildings, mines with death skills, a launcher and walls, in turn.
const std::vector<std::string>& BuildingIds() {
    static const std::vector<std::string> ids = {
        "bd_basic_cannon", "bd_laser_tower",   "bd_missile_tower", "bd_plasma_cannon", "bd_steel_wall",
        "bd_hook_tower",   "bd_beam_tower",    "bd_command_post",  "bd_repair_station", "bd_fortress_wall",
        "bd_orbit_tower",  "bd_sub_attack_tower", "bd_ember_mine", "bd_shield_generator", "bd_barricade",
        "bd_crystal_tower", "bd_mine_launcher", "bd_dual_turret"};
    return ids;
}

// Walking monsters and casters whose casts neither summon, eat an ally nor blow the caster up.
const std::vector<std::string>& MonsterIds() {
    static const std::vector<std::string> ids = {
        "mo_crawler",  "mo_spitter",   "mo_brute",      "mo_shieldbug",      "mo_sandworm",   "mo_scorpion",
        "mo_alpaca",   "mo_hell_anvil", "mo_hot_choco", "mo_monal",          "mo_mystic_knight", "mx_p_hippo",
        "mx_sparrow",  "mx_turtle",    "mo_laser_scorpion", "mx_super_alpaca", "mx_volcano_turtle",
        "mo_armadillo", "mo_conch",    "mo_guard_robot", "mo_marmot",        "mo_mirrorball", "mo_dizuvi",
        "mo_work_robot", "mo_rafflesia", "mo_scout_rat"};
    return ids;
}

void MakeTough(GameEntity& entity) {
    entity.baseProperty.hp = entity.baseProperty.hpMax = kTough;
    entity.RecalculateProperty();
    entity.property.hp = entity.property.hpMax;
}

struct HeavyBattle {
    std::FILE* sink = std::fopen("/dev/null", "w");
    std::unique_ptr<BattleSession> session;
    GameManager* manager = nullptr;
    std::vector<GameBuilding*> towers;
    std::vector<GameUnit*> monsters;
    int shot = 0;

    ~HeavyBattle() {
        session.reset();
        if (sink != nullptr) std::fclose(sink);
    }

    bool Start(benchmark::State& state) {
        MasterData::LoadFile(MASTER_CONTENT_BUFFER);
        HeadlessOptions options;
        options.contents = "operation";
        options.mode = "deepexpedition";
        options.operationLevel = 1;
        options.seed = 3;
        options.timeLimit = 100000;
        session = std::make_unique<BattleSession>(options, false, sink);
        if (session->Start().has_value()) {
            state.SkipWithError("the battle was refused");
            return false;
        }
        // The scripted player lands and the waves begin.
        for (int frame = 0; frame < 120 * 60 && !session->Finished(); ++frame) {
            session->Step(kFrame);
            manager = BattleSession::Manager();
            if (manager != nullptr && GameManager::IsActivate && manager->IsLand && manager->PlayTime > 5.0f) break;
        }
        if (manager == nullptr || !manager->IsLand || manager->Player.Get() == nullptr ||
            manager->Player->CoreEntity() == nullptr) {
            state.SkipWithError("the battle did not start");
            return false;
        }
        return Crowd(state);
    }

    bool Crowd(benchmark::State& state) {
        const platform::Vector2 core = manager->Player->CoreEntity()->position;
        const platform::Rect range = manager->PlayRange;
        for (int i = 0; i < kBuildings; ++i) {
            const std::string& id = BuildingIds()[static_cast<size_t>(i) % BuildingIds().size()];
            const std::optional<MasterBuildingStatus> status = MasterData::FindBuildingStatus(id, 1);
            if (!status) continue;
            // Rows of 15 around the core, one cell apart.
            const platform::Vector3 at{core.x + static_cast<float>(i % 15) - 7.0f,
                                       core.y + static_cast<float>(i / 15) - 5.0f, 0.0f};
            GameBuilding* building = manager->CreateBuilding(*status, {}, 0, {}, false, false, at, false, 0, 0);
            if (building == nullptr) continue;
            MakeTough(*building);
            if (!building->BulletId.empty()) towers.push_back(building);
        }
        for (int i = 0; i < kMonsters; ++i) {
            const std::string& id = MonsterIds()[static_cast<size_t>(i) % MonsterIds().size()];
            // Spread over the play range, so they walk in from every side.
            const float u = static_cast<float>(i % 20) / 19.0f;
            const float v = static_cast<float>(i / 20) / 19.0f;
            const platform::Vector3 at{range.x + 1.0f + u * (range.width - 2.0f), range.y + 1.0f + v * (range.height - 2.0f),
                                       0.0f};
            GameUnit* unit = manager->CreateUnit(MasterData::GetMonster(id), false, at, true);
            if (unit == nullptr) continue;
            unit->specialAbility = {};  // no suicide or summon: the crowd stays the same
            unit->baseProperty.att = 1;
            MakeTough(*unit);
            monsters.push_back(unit);
        }
        if (towers.empty() || monsters.size() < kMonsters / 2) {
            state.SkipWithError("the bundled buildings or monsters were not made");
            return false;
        }
        return true;
    }

    int BulletsInFlight() const {
        int flying = 0;
        manager->ForEachBullet([&flying](GameBullet& bullet) { flying += bullet.IsValid && !bullet.IsDestroyed; });
        return flying;
    }

    // Shots of the towers at the monsters in turn, up to the bullets in flight asked for.
    void TopUpBullets() {
        for (int flying = BulletsInFlight(); flying < kBullets; ++flying) {
            GameBuilding* tower = towers[static_cast<size_t>(shot) % towers.size()];
            GameUnit* target = monsters[static_cast<size_t>(shot) % monsters.size()];
            ++shot;
            if (!tower->IsValid || !target->IsValid) continue;
            manager->FireBullet(tower->BulletId, GameAttackInfo::FromAttacker(*tower, nullptr), target, false);
        }
    }
};

void BM_HeavyBattleFrame(benchmark::State& state) {
    HeavyBattle battle;
    if (!battle.Start(state)) return;
    // The pools grow and the crowd meets the base before measuring.
    for (int i = 0; i < kWarmUp; ++i) {
        battle.TopUpBullets();
        platform::Engine::Instance().Step(kFrame);
    }
    benchsupport::FloorTimer timer;
    allocationcounter::FrameAllocations allocations;
    double bullets = 0.0;
    double monsters = 0.0;
    double buildings = 0.0;
    for (auto _ : state) {
        battle.TopUpBullets();
        bullets += battle.BulletsInFlight();
        monsters += battle.manager->EnemyUnitCount();
        buildings += battle.manager->AllyBuildingCount();
        timer.Measured("frame", [&] { allocations.Count([] { platform::Engine::Instance().Step(kFrame); }); });
        timer.EndIteration(state);
    }
    timer.Report(state);
    allocations.Report(state, "allocs_per_frame", 0.0);
    const double frames = static_cast<double>(state.iterations());
    if (frames > 0.0) {
        state.counters["bullets"] = bullets / frames;
        state.counters["monsters"] = monsters / frames;
        state.counters["buildings"] = buildings / frames;
        state.counters["stage_width"] = battle.manager->PlayRange.width;
        state.counters["stage_height"] = battle.manager->PlayRange.height;
    }
}
// Two seconds of battle, the same frames in every run.
BENCHMARK(BM_HeavyBattleFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace

BENCHMARK_MAIN();
