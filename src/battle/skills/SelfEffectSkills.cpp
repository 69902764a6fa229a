/*
 * Writes each skill's property into the effect that RefreshedSelfSkill::OnTick finds or adds.
 * These methods run again on every tick against the same effect, so they assign or merge values
 * and do not add to them.
 */
#include "battle/skills/SelfEffectSkills.h"

using skillrules::KeepLarger;
using skillrules::KeepSmaller;
using skillrules::RaiseTime;
using skillrules::REFRESH_TIME;

void DmgBlockSkill::Configure(DmgBlockEffect& effect) {
    effect.dmg = property.dmg;
    RaiseTime(effect.remainTime, REFRESH_TIME);
}

void EvasionSkill::Configure(EvasionEffect& effect) {
    effect.period = property.period;
    RaiseTime(effect.remainTime, REFRESH_TIME);
}

void InexactSkill::Configure(InexactEffect& effect) {
    effect.errorRange = std::max(effect.errorRange, property.errorRange);
    RaiseTime(effect.remainTime, REFRESH_TIME);
}

void LargeTargetDebuffSkill::Configure(StatusEffect& effect) {
    // `dmgDown` is given as a positive number and stored negated, so min keeps the stronger
    // debuff: 20 turns 0 into -20 but leaves -30 alone.
    effect.dmgToLarge = std::min(effect.dmgToLarge, -property.dmgDown);
    RaiseTime(effect.remainTime, REFRESH_TIME);
}

void RangeTargetRegistSkill::Configure(RangeTargetRegistEffect& effect) {
    effect.regist = property.regist;
    RaiseTime(effect.remainTime, REFRESH_TIME);
}

void SingleTargetRegistSkill::Configure(SingleTargetRegistEffect& effect) {
    // Written here because CreditsInConfigure() makes OnTick skip the credited path.
    effect.ActorType = ActorType;
    effect.ActorId = ActorId;
    effect.regist = property.regist;
    RaiseTime(effect.remainTime, REFRESH_TIME);
}

void RegistKnockBackSkill::Configure(NoKnockBackEffect& effect) {
    RaiseTime(effect.remainTime, REFRESH_TIME);
}

void SelfBurnSkill::Configure(DmgEffect& effect) {
    if (const GameEntity* entity = Entity()) effect.attType = entity->AttType;
    KeepLarger(effect.dps, static_cast<float>(property.dmg), effect.remainTime, REFRESH_TIME);
}

void SelfRecoverSkill::Configure(StatusEffect& effect) {
    KeepLarger(effect.hpRecover, property.hp, effect.remainTime, REFRESH_TIME);
}

void SelfRepairSkill::Configure(StatusEffect& effect) {
    const GameEntity* entity = Entity();
    // Taken from the current maximum on each tick, so a changed HpMax counts from the next one.
    const int value = entity != nullptr ? skillrules::OfFraction(fraction, entity->HpMax()) : 0;
    KeepLarger(effect.hpRecover, value, effect.remainTime, REFRESH_TIME);
}
