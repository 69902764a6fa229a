/*
 * Fills the effect that OnceSelfSkill::Activate hands over, either by plain assignment or by
 * merging with the values already in it.
 */
#include "battle/skills/LastingSelfSkills.h"

using skillrules::LASTING_TIME;
using skillrules::RaiseTime;

void AttackAccelSkill::Configure(AttackAccelEffect& effect) {
    effect.accel = property.accel;
    effect.max = property.max;
    effect.counter = property.counter;
    effect.resetTime = property.resetTime;
    effect.remainTime = LASTING_TIME;
}

void DelayLimitSkill::Configure(DelayLimitEffect& effect) {
    effect.limit = property.limit;
    effect.remainTime = LASTING_TIME;
}

void MoveAccelSkill::Configure(MoveAccelEffect& effect) {
    effect.accel = property.accel;
    effect.max = property.max;
    effect.tick = property.tick;
    effect.remainTime = LASTING_TIME;
}

void BornBuffSkill::Configure(StatusEffect& effect) {
    effect.def = std::max(effect.def, property.def);
    // Delay merges towards the smaller value, def and move towards the larger: an effect at -10
    // stays there against a property of -5, but drops to -20 against -20.
    effect.delay = std::min(effect.delay, property.delay);
    effect.move = std::max(effect.move, property.move);
    RaiseTime(effect.remainTime, property.duration);
}

void BornInvincibleSkill::Configure(ImmortalEffect& effect) {
    RaiseTime(effect.remainTime, property.duration);
}
