#pragma once

#include "battle/entities/GameEntityProperty.h"

// What a player skill writes into the magics it creates. The magics subsystem's area-damage and drone
// magics implement these beside their magic base; a magic template of another class is created without
// the skill's values.

// A damaging area left where a Damage skill's bullet ends.
class IAreaDamageMagic {
public:
    virtual ~IAreaDamageMagic() = default;
    // Damage per hit of its ticks and the seconds it lasts; set before the magic is activated.
    virtual void SetSkillDamage(int dmg, float remainTime) = 0;
};

// One drone of a Summon skill's ring.
class IDroneMagic {
public:
    virtual ~IDroneMagic() = default;
    // The drone's own delay and range parameters, as integers.
    virtual int DelayParam() const = 0;
    virtual int RangeParam() const = 0;
    // After activation: the combat record it fights with (firing its own bullet), the seconds it lasts and
    // its place on its circle as a fraction of a turn.
    virtual void ConfigureLaunch(const GameEntityProperty& property, float remainTime, float rotationOffset) = 0;
    // Its place on its circle as a fraction of a turn, for drones summoned without a skill (a summon trap).
    virtual void SetRotationOffset(float rotationOffset) { (void)rotationOffset; }
};
