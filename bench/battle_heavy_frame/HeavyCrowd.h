#pragma once

// The heavy battle's crowd, on a started battle of heavybattle::Options(): 400 bundled monsters walking to the
// player's base and casting (the caster classes that leave the battle's size as it is), 150 bundled player
// buildings (towers with combat skills, aura buildings, mines with death skills, launchers and walls),
// and about 300 bullets in flight (the towers' own, topped up between frames by shots of the towers at
// the monsters). Everything is made too tough to die, so the crowd stays.
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "HeadlessOptions.h"
#include "battle/entities/GameAttackInfo.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameBullet.h"
#include "battle/entities/GameUnit.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameEffector.h"
#include "battle/manager/IGamePlayer.h"
#include "masterdata/MasterData.h"

namespace heavybattle {

constexpr int kBuildings = 150;
constexpr int kMonsters = 400;
constexpr int kBullets = 300;
constexpr int kTough = 2'000'000'000;
// Frames before measuring, for the pools to grow to the crowd's need: after one second the bullet pool
// still grew by about ten bullets a frame, so a measured frame counted making them.
constexpr int kWarmUp = 600;
// The floating numbers' pools grow with the hits in flight, and a number's digits with the longest number
// it has shown; the crowd's hits still rise after the warm-up, so the pools take their room at once: a
// burst of the longest numbers, before the crowd's first hit, larger than the numbers ever in flight
// (1,400 to 1,600 of them), floats away during the warm-up.
constexpr int kNumberBurst = 3000;
constexpr int kCriticalAndHealBurst = 800;
// The longest number a mark shows (the crowd's hits take shares of its 2,000,000,000 hp).
constexpr int kLongNumber = std::numeric_limits<int>::max();

// A deep expedition's generated stage, under its fog, with the stage's own magics and waves.
inline HeadlessOptions Options() {
    HeadlessOptions options;
    options.contents = "operation";
    options.mode = "deepexpedition";
    options.operationLevel = 1;
    options.seed = 3;
    options.timeLimit = 100000;
    return options;
}

// Towers with combat skills, aura buildings, mines with death skills, a launcher and walls, in turn.
inline const std::vector<std::string>& BuildingIds() {
    static const std::vector<std::string> ids = {
        "bd_basic_cannon", "bd_laser_tower",   "bd_missile_tower", "bd_plasma_cannon", "bd_steel_wall",
        "bd_hook_tower",   "bd_beam_tower",    "bd_command_post",  "bd_repair_station", "bd_fortress_wall",
        "bd_orbit_tower",  "bd_sub_attack_tower", "bd_ember_mine", "bd_shield_generator", "bd_barricade",
        "bd_crystal_tower", "bd_mine_launcher", "bd_dual_turret"};
    return ids;
}

// Walking monsters and casters whose casts neither summon, eat an ally nor blow the caster up.
inline const std::vector<std::string>& MonsterIds() {
    static const std::vector<std::string> ids = {
        "mo_crawler",  "mo_spitter",   "mo_brute",      "mo_shieldbug",      "mo_sandworm",   "mo_scorpion",
        "mo_alpaca",   "mo_hell_anvil", "mo_hot_choco", "mo_monal",          "mo_mystic_knight", "mx_p_hippo",
        "mx_sparrow",  "mx_turtle",    "mo_laser_scorpion", "mx_super_alpaca", "mx_volcano_turtle",
        "mo_armadillo", "mo_conch",    "mo_guard_robot", "mo_marmot",        "mo_mirrorball", "mo_dizuvi",
        "mo_work_robot", "mo_rafflesia", "mo_scout_rat"};
    return ids;
}

inline void MakeTough(GameEntity& entity) {
    entity.baseProperty.hp = entity.baseProperty.hpMax = kTough;
    entity.RecalculateProperty();
    entity.property.hp = entity.property.hpMax;
}

struct Crowd {
    GameManager* manager = nullptr;
    std::vector<GameBuilding*> towers;
    std::vector<GameUnit*> monsters;
    int shot = 0;

    // The buildings in rows of 15 around the core, one cell apart, and the monsters spread over the play
    // range; false, with the reason, when the bundled ones were not made.
    bool Make(GameManager& battle, std::string& error) {
        manager = &battle;
        const platform::Vector2 core = manager->Player->CoreEntity()->position;
        const platform::Rect range = manager->PlayRange;
        for (int i = 0; i < kBuildings; ++i) {
            const std::string& id = BuildingIds()[static_cast<size_t>(i) % BuildingIds().size()];
            const std::optional<MasterBuildingStatus> status = MasterData::FindBuildingStatus(id, 1);
            if (!status) continue;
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
            const platform::Vector3 at{range.x + 1.0f + u * (range.width - 2.0f),
                                       range.y + 1.0f + v * (range.height - 2.0f), 0.0f};
            GameUnit* unit = manager->CreateUnit(MasterData::GetMonster(id), false, at, true);
            if (unit == nullptr) continue;
            unit->specialAbility = {};  // no suicide or summon: the crowd stays the same
            unit->baseProperty.att = 1;
            MakeTough(*unit);
            monsters.push_back(unit);
        }
        if (towers.empty() || monsters.size() < kMonsters / 2) {
            error = "the bundled buildings or monsters were not made";
            return false;
        }
        return true;
    }

    void BurstNumbers() {
        IGameEffector* effector = manager->Effector();
        if (effector == nullptr) return;
        const platform::Vector3 at{manager->Player->CoreEntity()->position.x, manager->Player->CoreEntity()->position.y, 0.0f};
        for (int i = 0; i < kNumberBurst; ++i) effector->PlayDamageMark(kLongNumber, at, false);
        for (int i = 0; i < kCriticalAndHealBurst; ++i) {
            effector->PlayDamageMark(kLongNumber, at, true);
            effector->PlayHealMark(kLongNumber, at);
        }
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

} // namespace heavybattle
