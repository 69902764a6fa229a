/*
 * Runs a boss whose three attacks are triggered by name from animation events. One creates magics
 * on cells drawn from a list that is kept between draws, one applies lasting effects to both sides
 * and shows a timed visual, and one fires a single bullet at a random target. The cell list lasts
 * until the cast finishes, while the visual runs in its own routine.
 */
#include "battle/casters/PondOfRestCaster.h"

#include <algorithm>

#include "battle/casters/BossCasterSteps.h"
#include "battle/entities/GameBullet.h"
#include "battle/entities/GameIconEffect.h"
#include "battle/entities/StatusEffect.h"
#include "battle/magics/GameMagic.h"
#include "battle/magics/TurretMagics.h"
#include "platform/animation/AnimationEvents.h"

using namespace BossCasterSteps;

// The local static makes the registration run once, with the first instance; the comma expression
// drops the builder's result and stores true.
Caster_PondOfRest::Caster_PondOfRest() {
    static const bool registered = (platform::AnimationEvents::Register<Caster_PondOfRest, GameSkillCaster>()
                                        .Method("CreateCloud", &Caster_PondOfRest::CreateCloud)
                                        .Method("Rain", &Caster_PondOfRest::Rain)
                                        .Method("FireEnergyBall", &Caster_PondOfRest::FireEnergyBall),
                                    true);
    (void)registered;
}

void Caster_PondOfRest::Configure(const std::string& skillParams) {
    GameParamCaster::Configure(skillParams);
    // Hides only an effect that is already assigned, so fxRain must be set before this call.
    if (platform::GameObject* fx = fxRain.Get()) fx->SetActive(false);
}

void Caster_PondOfRest::OnFinishCast() {
    GameSkillCaster::OnFinishCast();
    // The next cast starts with an empty list and so gathers the buildings as they stand then.
    targetPoints.clear();
}

void Caster_PondOfRest::CreateCloud() {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    for (int i = 0; i < p.cloudCount; ++i) {
        // Refilled only when used up, so cells ruled out for one cloud stay out for the next.
        if (targetPoints.empty()) AddBuildingPoints(targetPoints, 2);
        // Repeated on every pass, because a cloud made in the previous one may now occupy a cell.
        std::erase_if(targetPoints, [manager](OrvAsset::Point cell) { return manager->FindMagic(cell, true) != nullptr; });
        const OrvAsset::Point centre = RandomCell(targetPoints);
        ExceptInnerPoints(targetPoints, centre, 2);
        if (p.cloudMagicId.empty()) continue;
        auto* cloud = dynamic_cast<GameMagic*>(CreateMagic<IGameMagic>(CellPosition(centre), p.cloudMagicId));
        if (cloud == nullptr) continue;
        cloud->OnSignal();
        // Only turret magics have a power switch; other kinds just get the signal.
        if (auto* turret = dynamic_cast<TurretMagic*>(cloud)) turret->PowerOn();
    }
}

void Caster_PondOfRest::Rain() {
    GameManager* manager = gameManager.Get();
    GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr) return;
    const PondOfRestParams params = p;
    manager->FindTargets(TeamType::Monster, targets);
    GameManager::Filtering(self, targets);
    for (const platform::Ref<GameEntity>& ref : targets) {
        GameEntity* monster = ref.Get();
        if (monster == nullptr || monster == self) continue;
        manager->FindOrAddEffect<StatusEffect>(
            monster, "ef_hp_recover",
            [params](StatusEffect& effect) {
                // Each value keeps the larger of old and new: 5 recovery with 2 s left, met by 3
                // for 8 s, becomes 5 for 8 s. Repeated rains never weaken or shorten the effect.
                effect.hpRecover = std::max(effect.hpRecover, params.rainRecover);
                effect.remainTime = std::max(effect.remainTime, params.rainDuration);
            },
            [this](StatusEffect& effect) { Stamp(effect); });
    }
    // The same scratch list now collects the player's side, so the monsters must be out of it
    // first.
    targets.clear();
    PlayerTargetsInField(*this, targets);
    for (const platform::Ref<GameEntity>& ref : targets) {
        manager->FindOrAddEffect<NoRecoverEffect>(
            ref.Get(), "ef_no_recover",
            [params](NoRecoverEffect& effect) { effect.remainTime = std::max(effect.remainTime, params.rainDuration); },
            [this](NoRecoverEffect& effect) { Stamp(effect); });
    }
    targets.clear();
    StartRoutine(RainFxRoutine(params.rainDuration));
}

// The duration is passed by value, so the suspended routine owns it, and fxRain is fetched again
// after the wait in case the object has gone.
platform::Routine Caster_PondOfRest::RainFxRoutine(float duration) {
    if (platform::GameObject* fx = fxRain.Get()) fx->SetActive(true);
    co_await platform::WaitForSeconds{duration};
    // Two rains in a row: the first to end hides the effect.
    if (platform::GameObject* fx = fxRain.Get()) fx->SetActive(false);
}

// Without a target, nothing is fired and the boss keeps its facing.
void Caster_PondOfRest::FireEnergyBall() {
    GameEntity* target = GetRandomTarget();
    GameEntity* self = entity.Get();
    if (target == nullptr || self == nullptr) return;
    self->SetLook(target, true);
    const GameAttackInfo record = PlayerRecord(*this, 0, MasterAttackType::Energy, p.ballAtt, p.ballPen);
    FireAt(*this, "bt_bx_pond_of_rest_energy_ball", record, target, false);
}
