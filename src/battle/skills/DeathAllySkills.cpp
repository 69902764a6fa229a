/*
 * Holds what three on-death skills do to a single ally; DeathAllySkill finds the allies and calls
 * Apply once for each entry.
 */
#include "battle/skills/DeathAllySkills.h"

#include <algorithm>

#include "battle/entities/StatusEffect.h"
#include "battle/skills/SkillEffectRules.h"

void DeathBuffRecoverSkill::Apply(GameEntity& ally) {
    // Defence and attack live in two effects with names of their own, so each is found or added
    // separately, though both are given the same duration.
    skillrules::FindOrAddCredited<StatusEffect>(*this, &ally, "ef_buff_def", [this](StatusEffect& effect) {
        skillrules::KeepLarger(effect.def, property.def, effect.remainTime, property.duration);
    });
    skillrules::FindOrAddCredited<StatusEffect>(*this, &ally, "ef_buff_attack", [this](StatusEffect& effect) {
        skillrules::KeepLarger(effect.att, property.att, effect.remainTime, property.duration);
    });
    ally.ModifyHp(property.recover, true);
}

void DeathInvincibleSkill::Apply(GameEntity& ally) {
    static const std::string kInvincibility = "ef_invincibility";  // built once, not for every ally
    skillrules::FindOrAddCredited<ImmortalEffect>(*this, &ally, kInvincibility, [this](ImmortalEffect& effect) {
        skillrules::RaiseTime(effect.remainTime, property.duration);
    });
}

void DeathRecoverSkill::Apply(GameEntity& ally) {
    ally.ModifyHp(property.recover, true);
}
