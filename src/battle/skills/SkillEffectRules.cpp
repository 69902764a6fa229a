/*
 * Lists a status effect's values for comparison and puts a hit's slowing debuffs on its target
 * through the manager, which gets the merge and the crediting as separate callbacks.
 */
#include "battle/skills/SkillEffectRules.h"

namespace skillrules {

// FindOrAddCredited compares this list before and after a merge; a value left out could change
// there without the entity recalculating.
std::array<int, 28> StatusValues(const StatusEffect& e) {
    return {e.hp,         e.hpRatio,    e.def,        e.defRatio,  e.shield,        e.shieldRatio,  e.att,
            e.attRatio,   e.pen,        e.penRatio,   e.delay,     e.delayRatio,    e.range,        e.rangeRatio,
            e.move,       e.moveRatio,  e.knockBack,  e.knockBackRatio, e.hpRecover, e.shieldRecover, e.dmgToShield,
            e.dmgToLarge, e.dmgToSuicide, e.dmgToWall, e.critical, e.reduceDmg,     e.stunChance,   e.stack};
}

void ApplyHitSlow(GameManager& manager, GameEntity& target, const HitSlow& slow, GameActorType actorType,
                  const std::string& actorId) {
    const auto credit = [&](StatusEffect& effect) {
        effect.ActorType = actorType;
        effect.ActorId = actorId;
    };
    if (slow.delayRatio > 0) {
        manager.FindOrAddEffect<StatusEffect>(
            &target, "ef_debuff_delay",
            [&slow](StatusEffect& effect) {
                // Value and time rise separately, unlike in KeepLarger: a weaker slow that lasts
                // longer still extends a stronger one.
                effect.delayRatio = std::max(effect.delayRatio, slow.delayRatio);
                effect.remainTime = std::max(effect.remainTime, slow.duration);
            },
            credit);
    }
    if (slow.moveRatio > 0) {
        manager.FindOrAddEffect<StatusEffect>(
            &target, "ef_debuff_move",
            [&slow](StatusEffect& effect) {
                // Held -20 against a slow of 30 gives min(-20, -30) = -30.
                effect.moveRatio = std::min(effect.moveRatio, -slow.moveRatio);
                effect.remainTime = std::max(effect.remainTime, slow.duration);
            },
            credit);
    }
}

} // namespace skillrules
