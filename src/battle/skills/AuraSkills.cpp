/*
 * Supplies the effect each aura puts on a target that the tick loops in AuraSkills.h hand over. An
 * Apply works out its amount, finds or adds the effect by its id on the target, and changes the
 * stored value only when the new one is stronger, so repeated ticks refresh an effect instead of
 * piling up. Amounts come from the record, from the owner's stats or, for repair, partly from the
 * target's.
 */
#include "battle/skills/AuraSkills.h"

using skillrules::FindOrAddCredited;
using skillrules::KeepLarger;
using skillrules::KeepSmaller;
using skillrules::OfFraction;
using skillrules::RaiseTime;
using skillrules::REFRESH_TIME;

// Either skill is enough, so buildings that carry one of them don't pass defence to each other.
bool GivesDefenceAura(const GameBuilding& building) {
    return building.FindSkill<BuffBuildingDefSkill>(BuffBuildingDefSkill::SKILL_ID) != nullptr ||
           building.FindSkill<BuffBuildingHpDefSkill>(BuffBuildingHpDefSkill::SKILL_ID) != nullptr;
}

void BuffBuildingAttackSkill::Apply(GameBuilding& target, const GameEntity& own) {
    (void)own;
    FindOrAddCredited<StatusEffect>(*this, &target, "ef_buff_attack", [this](StatusEffect& effect) {
        KeepLarger(effect.attRatio, property.buff, effect.remainTime, REFRESH_TIME);
    });
}

void BuffBuildingDelaySkill::Apply(GameBuilding& target, const GameEntity& own) {
    (void)own;
    FindOrAddCredited<StatusEffect>(*this, &target, "ef_buff_delay", [this](StatusEffect& effect) {
        // The record holds a positive reduction and the effect a negative one: a buff of 20 is
        // stored as -20, which replaces -10 but not -30.
        KeepSmaller(effect.delayRatio, -property.buff, effect.remainTime, REFRESH_TIME);
    });
}

bool BuffBuildingDefSkill::Skips(const GameBuilding& target) const {
    return skillrules::IsSelf(*this, target) || GivesDefenceAura(target);
}

void BuffBuildingDefSkill::Apply(GameBuilding& target, const GameEntity& own) {
    // Scales with the defence of the building that gives the aura, not of the one receiving it.
    const int def = OfFraction(defFraction, own.Def());
    FindOrAddCredited<StatusEffect>(*this, &target, "ef_buff_def", [def](StatusEffect& effect) {
        KeepLarger(effect.def, def, effect.remainTime, REFRESH_TIME);
    });
}

bool BuffBuildingHpDefSkill::Skips(const GameBuilding& target) const {
    return skillrules::IsSelf(*this, target) || GivesDefenceAura(target);
}

void BuffBuildingHpDefSkill::Apply(GameBuilding& target, const GameEntity& own) {
    // Both from the aura's own building, before the first effect recalculates anything.
    const int hp = OfFraction(hpFraction, own.HpMax());
    const int def = OfFraction(defFraction, own.Def());
    FindOrAddCredited<StatusEffect>(*this, &target, "ef_buff_hp", [hp](StatusEffect& effect) {
        KeepLarger(effect.hp, hp, effect.remainTime, REFRESH_TIME);
    });
    FindOrAddCredited<StatusEffect>(*this, &target, "ef_buff_def", [def](StatusEffect& effect) {
        KeepLarger(effect.def, def, effect.remainTime, REFRESH_TIME);
    });
}

void RepairRangeSkill::Apply(GameBuilding& target, const GameEntity& own) {
    (void)own;
    // Flat hp plus a share of the target's own maximum: 5 and a fraction of 0.1 on 200 hp give 25.
    const int recover = skillfields::SumInts(property.hp, OfFraction(hpFraction, target.HpMax()));
    FindOrAddCredited<StatusEffect>(*this, &target, "ef_hp_recover", [recover](StatusEffect& effect) {
        KeepLarger(effect.hpRecover, recover, effect.remainTime, REFRESH_TIME);
    });
}

void RangeBuffDefSkill::Apply(GameEntity& target) {
    FindOrAddCredited<StatusEffect>(*this, &target, "ef_buff_def", [this](StatusEffect& effect) {
        KeepLarger(effect.def, property.def, effect.remainTime, REFRESH_TIME);
    });
}

void RangeBuffSpeedSkill::Apply(GameEntity& target) {
    // Both effects get their time whatever value they hold.
    FindOrAddCredited<StatusEffect>(*this, &target, "ef_buff_delay", [this](StatusEffect& effect) {
        // Used as signed in the record, without the negation of BuffBuildingDelaySkill: over an
        // effect at 0, -15 takes hold and 15 does not.
        effect.delayRatio = std::min(effect.delayRatio, property.delayRatio);
        RaiseTime(effect.remainTime, REFRESH_TIME);
    });
    FindOrAddCredited<StatusEffect>(*this, &target, "ef_buff_move", [this](StatusEffect& effect) {
        effect.moveRatio = std::max(effect.moveRatio, property.moveRatio);
        RaiseTime(effect.remainTime, REFRESH_TIME);
    });
}

void RangeDebuffDelaySkill::Apply(GameEntity& target) {
    FindOrAddCredited<StatusEffect>(*this, &target, "ef_debuff_delay", [this](StatusEffect& effect) {
        // A longer delay is the stronger effect here, so the larger ratio wins, the reverse of the
        // speed auras.
        KeepLarger(effect.delayRatio, property.delayRatio, effect.remainTime, REFRESH_TIME);
    });
}

void RangeRecoverSkill::Apply(GameEntity& target) {
    FindOrAddCredited<StatusEffect>(*this, &target, "ef_hp_recover", [this](StatusEffect& effect) {
        KeepLarger(effect.hpRecover, property.recover, effect.remainTime, REFRESH_TIME);
    });
}
