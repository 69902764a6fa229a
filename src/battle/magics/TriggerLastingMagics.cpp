/*
 * Runs an area effect for a set time after a signal. OnSignal claims the use through TriggerUse
 * and powers the trap on; Process then counts effectDuration down and, at zero, powers off and
 * finishes the use. While powered, the manager's tick callback reaches OnTickEvent, where the
 * damage and slow traps act, while the pull trap works from Process and OnTick. All three go
 * through ForEachTarget, which refills the shared targets list for one team at a time, so an
 * action must not start another search.
 */
#include "battle/magics/TriggerLastingMagics.h"

#include <algorithm>

#include "battle/entities/GameAttackInfo.h"
#include "battle/entities/GameIconEffect.h"
#include "battle/entities/StatusEffect.h"
#include "battle/magics/MagicEffects.h"
#include "platform/scene/GameObject.h"
#include "platform/math/Rounding.h"
#include "platform/render/ParticleSystem.h"

using MagicEffects::KeepLarger;
using MagicEffects::KeepLonger;
using MagicEffects::KeepSmaller;

namespace {

// Live particles of a switched-off effect fade within this time before it is hidden.
constexpr float FX_FADE_TIME = 10.0f;
// A debuff outlasts the tick that gave it.
constexpr float DEBUFF_TIME = 1.0f;

} // namespace

void TriggerLastingMagic::Activate() {
    GameMagic::Activate();
    use.Activate();
    RemainTime = effectDuration = duration.FloatValue();
    use.ShowFirstFrame(*this);
    if (platform::ParticleSystem* fx = activationFx.Get()) {
        fx->GetGameObject().SetActive(false);
        if (!fxParticlesBuilt) {
            fxParticlesBuilt = true;
            for (platform::ParticleSystem* particle : fx->GetGameObject().GetComponentsInChildren<platform::ParticleSystem>(true)) {
                fxParticles.emplace_back(particle);
            }
        }
    }
}

void TriggerLastingMagic::OnSignal() {
    if (!use.Signal(*this)) return;
    use.PlayForward();
    if (platform::ParticleSystem* fx = activationFx.Get()) {
        fx->GetGameObject().SetActive(true);
        fx->Play();
    }
    OnPowerOn();
}

void TriggerLastingMagic::OnPowerOn() {
    if (GameManager* manager = Manager()) {
        // The entity id is kept on the trap, not in the callback, so the callback fits std::function's own
        // storage and powering on allocates nothing; a copy handed out again under another id no longer ticks.
        poweredEntityId = EntityId;
        manager->RegisterTickEvent(this, [kept = platform::Ref<TriggerLastingMagic>(this)] {
            TriggerLastingMagic* trap = kept.Get();
            return trap != nullptr && trap->EntityId == trap->poweredEntityId && trap->TickEvent();
        });
    }
    IsPowerOn = true;
}

// Reached when the time runs out and from OnInvalidate, the latter also for a trap that was never
// signalled, so an override must not assume that OnPowerOn ran before.
void TriggerLastingMagic::OnPowerOff() {
    if (GameManager* manager = Manager()) manager->UnregisterTickEvent(this);
    OffFx();
    IsPowerOn = false;
}

bool TriggerLastingMagic::TickEvent() {
    if (!ValidateTickEvent()) return false;
    OnTickEvent();
    return true;
}

void TriggerLastingMagic::OnInvalidate() {
    GameMagic::OnInvalidate();
    OnPowerOff();
}

void TriggerLastingMagic::OffFx() {
    if (activationFx && GetGameObject().ActiveInHierarchy()) StartRoutine(FadeFx());
}

platform::Routine TriggerLastingMagic::FadeFx() {
    for (const auto& particle : fxParticles) {
        if (platform::ParticleSystem* p = particle.Get()) p->Stop(false);
    }
    co_await platform::WaitForSeconds{FX_FADE_TIME};
    if (platform::ParticleSystem* fx = activationFx.Get()) fx->GetGameObject().SetActive(false);
}

void TriggerLastingMagic::Process(float deltaTime) {
    GameMagic::Process(deltaTime);
    // The last test also holds back a spent once-only trap: its isInvoked stays true after Finish,
    // and without the test OnPowerOff and Finish would run again on each call.
    if (!IsValid || !use.isInvoked || effectDuration <= 0.0f) return;
    effectDuration -= deltaTime;
    if (isSpreading) {
        spreading += deltaTime;
        if (spreading >= spreadingTime) {
            // The surplus is dropped: with a spreadingTime of 1 and steps of 0.4 the trap spreads
            // at 1.2 and then at 2.4.
            spreading = 0.0f;
            if (!spreadingMagics.empty()) {
                for (const OrvAsset::Point offset : {OrvAsset::Point{1, 0}, OrvAsset::Point{-1, 0}, OrvAsset::Point{0, 1},
                                                     OrvAsset::Point{0, -1}}) {
                    Spread(offset);
                }
            }
        }
    }
    if (effectDuration > 0.0f) return;
    // Powers off while isInvoked still holds; Finish may clear it and open the trap to the next
    // signal, for which the duration is filled up again.
    OnPowerOff();
    use.Finish(*this);
    if (!use.canUseOnlyOnce) effectDuration = duration.FloatValue();
}

void TriggerLastingMagic::Spread(OrvAsset::Point offset) {
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    IGameMagic* found = manager->FindMagic({gridPoint.x + offset.x, gridPoint.y + offset.y}, true);
    auto* magic = dynamic_cast<GameMagic*>(found);
    // A cell without a magic ends here too, as the cast of null gives null. A listed trap of this
    // kind that is already working turns the signal down in TriggerUse::Signal, so neighbours do
    // not restart each other.
    if (magic == nullptr || std::find(spreadingMagics.begin(), spreadingMagics.end(), magic->idTag) == spreadingMagics.end()) return;
    magic->OnSignal();
}

void TriggerLastingMagic::FindTargets(TeamType team) {
    targets.clear();
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    if (const platform::Collider2D* shape = selector.Get()) {
        manager->FindTargets(shape, team, targets);
    } else {
        manager->FindTargets(position, radius, team, targets);
    }
}

void TriggerLastingMagic::Damage(GameEntity& target, TeamType recordTeam) {
    // Half of the per-second value, since the ticks come every 0.5 s. Ties go to the even number:
    // 5 gives 2.5 and hits for 2, 7 gives 3.5 and hits for 4.
    const int hit = platform::RoundHalfToEven(static_cast<double>(dmg.IntValue()) * 0.5);
    GameAttackInfo record = GameAttackInfo::Without(recordTeam, position, position, attType, hit, 999);
    record.actorType = ActorType;
    record.actorId = ActorId;
    target.BeHit(WeaponType::General, record, true);
}

// The three effects ------------------------------------------------------------------------------------

void TriggerLastingDamageMagic::OnTickEvent() {
    ForEachTarget([this](GameEntity& target) { Damage(target, target.Team); });
}

void TriggerLastingPullMagic::Process(float deltaTime) {
    TriggerLastingMagic::Process(deltaTime);
    if (!IsPowerOn) return;
    time += deltaTime;
    if (time < period) return;
    time = 0.0f;
    Pull();
}

void TriggerLastingPullMagic::Pull() {
    ForEachTarget([this](GameEntity& target) {
        // For a target at (5, 4) and a centre at (2, 0) this is (-3, -4), of length 5, and the
        // direction becomes (-0.6, -0.8).
        const platform::Vector2 toCentre = position - target.position;
        // On the centre there is no direction; the force rules then push it a random way.
        const platform::Vector2 direction = toCentre.Magnitude() <= 0.00001f ? platform::Vector2{} : toCentre.Normalized();
        // The force is the share of one period: a power of 4 with a period of 0.5 gives 2 per
        // pull. The two locks are given for one period as well, so they need the next pull to
        // renew them.
        target.AddForce(direction, power * period);
        MagicEffects::GiveFor<NoAttackEffect>(*this, target, "ef_no_attack", period);
        MagicEffects::GiveFor<NoMoveEffect>(*this, target, "ef_no_move", period);
    });
}

// The damage comes from here and not from OnTickEvent, which this class does not override. Pulling
// keeps its own timer in Process, so period changes the pulls and not the damage rhythm.
void TriggerLastingPullMagic::OnTick() {
    TriggerLastingMagic::OnTick();
    if (!IsPowerOn) return;
    const TeamType recordTeam = GetTargetTeam();
    ForEachTarget([this, recordTeam](GameEntity& target) {
        if (target.CheckTickEffect(idTag)) Damage(target, recordTeam);
    });
}

void TriggerLastingSlowMagic::OnTickEvent() {
    const int delayDebuff = debuffDelay.IntValue();
    const int moveDebuff = debuffMove.IntValue();
    const TeamType recordTeam = GetTargetTeam();
    ForEachTarget([&](GameEntity& target) {
        if (delayDebuff != 0) {
            MagicEffects::Give<StatusEffect>(*this, target, "ef_debuff_delay", [delayDebuff](StatusEffect& e) {
                KeepLarger(e.delayRatio, delayDebuff);
                KeepLonger(e.remainTime, DEBUFF_TIME);
            });
        }
        if (moveDebuff != 0) {
            MagicEffects::Give<StatusEffect>(*this, target, "ef_debuff_move", [moveDebuff](StatusEffect& e) {
                // A move debuff of 30 is offered as -30, so a stronger slow is a smaller number,
                // while the delay above grows with its strength.
                KeepSmaller(e.moveRatio, -moveDebuff);
                KeepLonger(e.remainTime, DEBUFF_TIME);
            });
        }
        // The debuffs are given before this check and so reach the target even when it refuses the
        // damage.
        if (target.CheckTickEffect(idTag)) Damage(target, recordTeam);
    });
}
