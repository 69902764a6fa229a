/*
 * Marks whatever the entity hits with a no-recover effect; Stamp lets another skill leave the same
 * mark, and DurationOf lets other code read the time from an entity.
 */
#include "battle/skills/NoRecoverAttackSkill.h"

#include "battle/entities/GameIconEffect.h"
#include "battle/skills/SkillEffectRules.h"

void NoRecoverAttackSkill::OnEntityFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) {
    (void)attackInfo, (void)dmg;
    Stamp(*this, target, property.duration);
}

float NoRecoverAttackSkill::DurationOf(const GameEntity& entity) {
    const NoRecoverAttackSkill* skill = entity.FindSkill<NoRecoverAttackSkill>(SKILL_ID);
    // An entity without the skill yields zero, so callers need no check of their own.
    return skill != nullptr ? skill->property.duration : 0.0f;
}

void NoRecoverAttackSkill::Stamp(GameSkill& skill, GameEntity& target, float duration) {
    skillrules::FindOrAddCredited<NoRecoverEffect>(skill, &target, "ef_no_recover", [duration](NoRecoverEffect& effect) {
        skillrules::RaiseTime(effect.remainTime, duration);
    });
}
