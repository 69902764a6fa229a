#pragma once

#include "battle/entities/GameEffect.h"

// A timed buff or debuff of flat values and percentages of the base record ("ef_buff_attack",
// "ef_debuff_delay", "ef_special_product", the ids of skills and bosses, ...). Callers that stack it
// count in `stack`.
class StatusEffect : public GameTimedEffect {
public:
    int hp = 0, hpRatio = 0, def = 0, defRatio = 0, shield = 0, shieldRatio = 0, att = 0, attRatio = 0;
    int pen = 0, penRatio = 0, delay = 0, delayRatio = 0, range = 0, rangeRatio = 0, move = 0, moveRatio = 0;
    int knockBack = 0, knockBackRatio = 0;
    int hpRecover = 0, shieldRecover = 0, dmgToShield = 0, dmgToLarge = 0, dmgToSuicide = 0, dmgToWall = 0;
    int critical = 0, reduceDmg = 0, stunChance = 0;
    int stack = 0;

    void Deactivate() override;
    void OnRecalculateProperty(const GameEntityProperty& base, GameEntityProperty& property) override;

protected:
    const char* ClassName() const override { return "StatusEffect"; }
};

// Stuns its entity: no behaviour, no movement. The entity may resist on activation (the effect then
// detaches at once); a Boss unit keeps the effect but is never stunned.
class StunEffect : public GameTimedEffect {
public:
    void Activate(GameEntity& entity) override;
    void OnRecalculateProperty(const GameEntityProperty& base, GameEntityProperty& property) override;

protected:
    const char* ClassName() const override { return "StunEffect"; }
};

// Makes its entity immortal, with the effect object of its size shown.
class ImmortalEffect : public GameTimedEffect {
public:
    platform::Ref<platform::GameObject> fxUnit;
    platform::Ref<platform::GameObject> fxUnitLarge;
    platform::Ref<platform::GameObject> fxGeneral;

    void Activate(GameEntity& entity) override;
    void OnRecalculateProperty(const GameEntityProperty& base, GameEntityProperty& property) override;

protected:
    void Awake() override;
    const char* ClassName() const override { return "ImmortalEffect"; }
};
