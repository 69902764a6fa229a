/*
 * Drives the boss's attacks from named animation events: the constructor registers four methods,
 * and the animation calls them during a cast. Cannon and stomp pick a player target, turn the boss
 * towards it and fire a bullet. StartVacuum and FinishVacuum switch isVacuum, which OnProcess
 * reads to push monsters at intervals. OnFinishCast resets targetSet and the flag, so neither
 * reaches into the next cast.
 */
#include "battle/casters/RageElephantCaster.h"

#include <algorithm>

#include "battle/casters/BossCasterSteps.h"
#include "battle/entities/GameBullet.h"
#include "battle/entities/GameIconEffect.h"
#include "platform/animation/AnimationEvents.h"

using namespace BossCasterSteps;

namespace {

// Lower bound in seconds for the silence StartVacuum gives; FinishVacuum removes the effect
// sooner.
constexpr float VACUUM_SILENCE = 10.0f;
constexpr int STOMP_PEN = 999;

bool IsBuilding(const GameEntity& found) { return found.EntityType() == MasterEntityType::Building; }

} // namespace

Caster_RageElephant::Caster_RageElephant() {
    // The static initialiser runs at the first construction only, so further instances do not
    // register again; the comma operator turns the chain into the bool.
    static const bool registered = (platform::AnimationEvents::Register<Caster_RageElephant, GameSkillCaster>()
                                        .Method("FireWaterCannon", &Caster_RageElephant::FireWaterCannon)
                                        .Method("FireStomp", &Caster_RageElephant::FireStomp)
                                        .Method("StartVacuum", &Caster_RageElephant::StartVacuum)
                                        .Method("FinishVacuum", &Caster_RageElephant::FinishVacuum),
                                    true);
    (void)registered;
}

void Caster_RageElephant::OnFinishCast() {
    GameSkillCaster::OnFinishCast();
    targetSet.clear();
    // Stops the pull even when the cast ends before FinishVacuum has run.
    isVacuum = false;
}

void Caster_RageElephant::OnProcess(float deltaTime) {
    GameSkillCaster::OnProcess(deltaTime);
    if (!isVacuum) return;
    vacuumTime += deltaTime;
    if (vacuumTime < VACUUM_PERIOD) return;
    // Drops the excess instead of carrying it over, so a frame gives one push at most: a 0.25 s
    // frame pushes once, and 0.04 s frames push at every third one, when the sum reaches 0.12.
    vacuumTime = 0.0f;
    const GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    const float power = vacuumPower;
    manager->ForEachEntity([power](GameEntity& found) {
        if (found.Team == TeamType::Monster && found.EntityType() == MasterEntityType::Unit &&
            found.UnitType() != MasterUnitType::Boss) {
            found.KnockBack({-1.0f, 0.0f}, power);
        }
    });
}

void Caster_RageElephant::FireWaterCannon() {
    GameEntity* target = DrawUnaimedTarget(*this, targetSet);
    GameEntity* self = entity.Get();
    if (target == nullptr || self == nullptr) return;
    self->SetLook(target, true);
    const GameAttackInfo record = PlayerRecord(*this, 0, MasterAttackType::Physics, p.cannonAtt, p.cannonPen);
    FireAt(*this, "bt_bx_rage_elephant_water_cannon", record, target, false,
           {[this](GameBullet& bullet, GameEntity& hit) { OnWaterCannonHit(bullet, hit); }, {}, {}});
}

void Caster_RageElephant::OnWaterCannonHit(GameBullet& bullet, GameEntity& target) {
    (void)bullet;
    GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    // Read when the bullet hits, while attack and penetration were fixed in the record at the
    // shot. The max below keeps the longer time: with 3 s left, a 2 s hit leaves 3.
    const float seconds = p.cannonEffect;
    manager->FindOrAddEffect<NoRecoverEffect>(
        &target, "ef_no_recover",
        [seconds](NoRecoverEffect& effect) { effect.remainTime = std::max(effect.remainTime, seconds); },
        [this](NoRecoverEffect& effect) { Stamp(effect); });
}

void Caster_RageElephant::FireStomp() {
    // Unlike the cannon, this does not consult targetSet, so a cast may stomp the same target
    // again.
    GameEntity* target = GetRandomTarget();
    GameEntity* self = entity.Get();
    if (target == nullptr || self == nullptr) return;
    self->SetLook(target, true);
    const GameAttackInfo record = PlayerRecord(*this, 1, MasterAttackType::Physics, p.stompDmg, STOMP_PEN);
    FireAt(*this, "bt_bx_rage_elephant_stomp", record, target, false);
}

void Caster_RageElephant::StartVacuum() {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    PlayerTargetsInField(*this, targets);
    for (const platform::Ref<GameEntity>& ref : targets) {
        GameEntity* found = ref.Get();
        if (found == nullptr || !IsBuilding(*found)) continue;
        manager->FindOrAddEffect<NoAttackEffect>(
            found, "ef_no_attack",
            [](NoAttackEffect& effect) { effect.remainTime = std::max(effect.remainTime, VACUUM_SILENCE); },
            [this](NoAttackEffect& effect) { Stamp(effect); });
    }
    targets.clear();
    isVacuum = true;
}

void Caster_RageElephant::FinishVacuum() {
    // Gathers the field afresh, so the buildings treated are those present now, not the ones
    // StartVacuum found.
    PlayerTargetsInField(*this, targets);
    for (const platform::Ref<GameEntity>& ref : targets) {
        // Whoever gave it: the vacuum's end lifts every silence.
        if (GameEntity* found = ref.Get(); found != nullptr && IsBuilding(*found)) found->RemoveEffect("ef_no_attack");
    }
    targets.clear();
    isVacuum = false;
}
