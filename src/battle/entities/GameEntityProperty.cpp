/*
 * Overwrites an entity's stats with the values a battle test has switched on, one Apply call per
 * stat, and leaves the others as they were. hpMax, shieldMax, delayLimit and the bool flags have
 * no counterpart in the test record and keep their values.
 */
#include "battle/entities/GameEntityProperty.h"

namespace {

// The switch decides, not the value: isOn with value 0 sets the stat to 0, while a value of 50
// without isOn changes nothing.
void Apply(const GameEntityTestProperty::TestIntValue& test, std::int32_t& field) {
    if (test.isOn) field = test.value;
}

} // namespace

void GameEntityProperty::ApplyTestProperty(const GameTestPropertyInfo* info) {
    if (info == nullptr) return;
    const GameEntityTestProperty& t = info->property;
    Apply(t.hp, hp);
    Apply(t.def, def);
    Apply(t.shield, shield);
    Apply(t.att, att);
    Apply(t.pen, pen);
    Apply(t.delay, delay);
    Apply(t.range, range);
    Apply(t.effectRange, effectRange);
    Apply(t.move, move);
    Apply(t.knockBack, knockBack);
    Apply(t.knockBackResist, knockBackResist);
    Apply(t.stunResist, stunResist);
    Apply(t.hpRecover, hpRecover);
    Apply(t.shieldRecover, shieldRecover);
    Apply(t.dmgToShield, dmgToShield);
    Apply(t.dmgToLarge, dmgToLarge);
    Apply(t.dmgToSuicide, dmgToSuicide);
    Apply(t.dmgToWall, dmgToWall);
    Apply(t.critical, critical);
    Apply(t.reduceDmg, reduceDmg);
    Apply(t.stunChance, stunChance);
    Apply(t.debuffDelay, debuffDelay);
    Apply(t.debuffMove, debuffMove);
    Apply(t.cancelTime, cancelTime);
    Apply(t.collect, collect);
    Apply(t.invinHp, invinHp);
    Apply(t.invinTime, invinTime);
    Apply(t.angry, angry);
    Apply(t.rage, rage);
}
