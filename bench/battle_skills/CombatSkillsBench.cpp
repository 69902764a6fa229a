// A heavy battle's frame with combat skills: 150 player buildings with hit-effect and extra-attack skills
// (chains, timed volleys, sub-bullet fans, repeat volleys, stuns, slows, burns) against 400 monsters with
// up to three defensive skills each. Every frame each building shoots once at a monster (its own bullet,
// raising its fired and feedback hooks), then the battle runs one frame of 1/60 s. The skills' work has no
// cheaper form to call a floor: the baseline is the same frame with the skills removed. allocs_per_frame
// counts the heap allocations of the measured frame (budget: none).
#include "BenchActors.h"
#include "BenchBattle.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/entities/GameAttackInfo.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameBullet.h"
#include "battle/entities/GameUnit.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/skills/SkillContent.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "support/FloorTimer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBuildings = 150;
constexpr int kMonsters = 400;
constexpr int kWarmUpFrames = 240;

const std::vector<std::vector<std::string>> kAttackSkills = {
    {R"({"id":"sk_chain_attack","count":3,"chainDelay":0.1,"down":5})", R"({"id":"sk_stun_attack","stun":0.5,"chance":10})",
     R"({"id":"sk_debuff_move","debuff":20,"duration":2})"},
    {R"({"id":"sk_multi_attack","count":3,"attRatio":50,"period":0.1})",
     R"({"id":"sk_slow_attack","debuffDelay":10,"debuffMove":10,"duration":2})"},
    {R"({"id":"sk_sub_bullet","bulletId":"bt_sk_sub_bullet","attRatio":30,"penRatio":50,"count":4})",
     R"({"id":"sk_hit_dmg","effectId":"ef_burn","dps":10,"duration":3})"},
    {R"({"id":"sk_repeat_attack","bulletId":"bt_sk_repeat_volley","count":2,"period":0.2})",
     R"({"id":"sk_def_down_attack","effectId":"ef_debuff_def","down":2,"duration":3})"},
};
const std::vector<std::vector<std::string>> kDefenceSkills = {
    {R"({"id":"sk_reduce_hp_damage","reduce":2})", R"({"id":"sk_hit_def","stack":3,"defDown":1,"duration":2})",
     R"({"id":"sk_reactive_armour","stack":3,"def":2,"duration":3})"},
    {R"({"id":"sk_limit_damage","maxDmg":60})", R"({"id":"sk_feedback","melee":false,"attType":1,"att":5})",
     R"({"id":"sk_hit_invincible","duration":0.5,"period":8})"},
    {R"({"id":"sk_impact_barrier","maxDmg":80})", R"({"id":"sk_spike_wall","att":3})"},
};

class BenchBuilding final : public GameBuilding {};
class BenchUnit final : public GameUnit {};

BenchBuilding* Tower(GameManager& manager, platform::Vector2 at) {
    BenchBuilding* building = benchactors::Building<BenchBuilding>(manager, at, 1000, [](BenchBuilding& tower) {
        tower.buildingType = MasterBuildingType::Tower;
        tower.baseProperty.att = 20;
        tower.baseProperty.range = 600;
        tower.baseProperty.delay = 100;
    });
    building->BulletId = "bt_bd_basic_cannon";
    return building;
}

// A monster the area queries and bullets find, too tough to die during the run.
BenchUnit* Monster(GameManager& manager, platform::Vector2 at) {
    return benchactors::Monster<BenchUnit>(manager, at, 100000000, {}, [](platform::GameObject&, BenchUnit& unit) {
        benchactors::AddTargetCollider(unit, platform::LayerMask::NameToLayer("EntityTarget"), 0.25f);
    });
}

struct CombatBattle {
    BenchBattle battle;
    GameManager* manager = nullptr;
    std::vector<BenchBuilding*> buildings;
    std::vector<BenchUnit*> units;
    int shot = 0;

    bool Start(benchmark::State& state) {
        if (!battle.Start(state, [](std::string& error) { return SkillContent::RegisterBundledTemplates(&error); })) return false;
        manager = battle.manager;
        for (int i = 0; i < kBuildings; ++i) {
            buildings.push_back(Tower(*manager, {static_cast<float>(i % 15) - 7.0f, static_cast<float>(i / 15) - 9.0f}));
        }
        for (int i = 0; i < kMonsters; ++i) {
            units.push_back(Monster(*manager, {static_cast<float>(i % 20) * 0.7f - 7.0f, static_cast<float>(i / 20) * 0.5f + 2.0f}));
        }
        platform::Physics2D::SyncTransforms();
        return true;
    }
    template <class Each> static void ForSkills(const std::vector<std::vector<std::string>>& sets, size_t i, Each&& each) {
        for (const std::string& text : sets[i % sets.size()]) each(text);
    }
    void AddSkills() {
        for (size_t i = 0; i < buildings.size(); ++i) {
            ForSkills(kAttackSkills, i, [&](const std::string& text) { manager->AddSkill(buildings[i], text, {}); });
        }
        for (size_t i = 0; i < units.size(); ++i) {
            ForSkills(kDefenceSkills, i, [&](const std::string& text) { manager->AddSkill(units[i], text, {}); });
        }
    }
    void RemoveSkills() {
        for (size_t i = 0; i < buildings.size(); ++i) {
            ForSkills(kAttackSkills, i, [&](const std::string& text) { buildings[i]->RemoveSkill(IGameSkill::ReadSkillId(text)); });
        }
        for (size_t i = 0; i < units.size(); ++i) {
            ForSkills(kDefenceSkills, i, [&](const std::string& text) { units[i]->RemoveSkill(IGameSkill::ReadSkillId(text)); });
        }
    }
    // Each building shoots its bullet at the next monster, as its attack would, then the frame runs.
    void Frame() {
        for (BenchBuilding* building : buildings) {
            BenchUnit* target = units[static_cast<size_t>(shot++ % kMonsters)];
            GameBullet* bullet = manager->FireBullet(building->BulletId, GameAttackInfo::FromAttacker(*building, nullptr),
                                                     target, false);
            if (bullet == nullptr) continue;
            building->InvokeSkillEvent(
                [&](IGameSkillEvent& e) { e.OnBulletFired(0, target, target->position, *bullet); });
        }
        platform::Engine::Instance().Step(kFrame);
    }
};

void BM_CombatSkillsFrame(benchmark::State& state) {
    BenchFolder folder;
    CombatBattle battle;
    if (!battle.Start(state)) return;
    battle.AddSkills();
    // Fill the pools and the flights before measuring: a shot lives up to about two seconds, so after four
    // the pools hold every bullet a frame needs.
    for (int i = 0; i < kWarmUpFrames; ++i) battle.Frame();
    benchsupport::FloorTimer timer;
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) {
        timer.Measured("frame", [&] { allocations.Count([&] { battle.Frame(); }); });
        battle.RemoveSkills();
        timer.Baseline("frame", [&] { battle.Frame(); });
        battle.AddSkills();
        timer.EndIteration(state);
    }
    timer.Report(state);
    allocations.Report(state, "allocs_per_frame", 0.0);
    // What the frames held at the end: the bullets registered, and those of them still flying (the
    // others linger for their dead time).
    int registered = 0;
    int flying = 0;
    battle.manager->ForEachBullet([&](GameBullet& bullet) {
        ++registered;
        flying += bullet.IsValid && !bullet.IsDestroyed;
    });
    state.counters["bullets"] = registered;
    state.counters["bullets_flying"] = flying;
}
BENCHMARK(BM_CombatSkillsFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
