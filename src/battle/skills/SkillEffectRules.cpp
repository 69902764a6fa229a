#include "battle/skills/SkillEffectRules.h"

namespace skillrules {

std::array<int, 28> StatusValues(const StatusEffect& e) {
    return {e.hp,         e.hpRatio,    e.def,        e.defRatio,  e.shield,        e.shieldRatio,  e.att,
            e.attRatio,   e.pen,        e.penRatio,   e.delay,     e.delayRatio,    e.range,        e.rangeRatio,
            e.move,       e.moveRatio,  e.knockBack,  e.knockBackRatio, e.hpRecover, e.shieldRecover, e.dmgToShield,
            e.dmgToLarge, e.dmgToSuicide, e.dmgToWall, e.critical, e.reduceDmg,     e.stunChance,   e.stack};
}

} // namespace skillrules
