#pragma once

#include <string>

#include "battle/skills/GameSkill.h"

// Skills that lower the damage of a hit on their entity before it is taken.

struct MaxDmgSkillProperty {
    int maxDmg = 0;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("maxDmg", &MaxDmgSkillProperty::maxDmg, kSummed));
    }
};
// Caps the shield part and the hp part of a hit at maxDmg each and shows the template's fx object
// when it does; the fx is hidden again only at the next activation.
class DamageCapSkill : public GameSkillOf<MaxDmgSkillProperty> {
public:
    // The name of the template's child shown when the cap bites.
    std::string fxName;

    void Activate(GameEntity& entity) override;
    void OnEntityBeforeShieldDmg(WeaponType weaponType, int& dmg, int extraDmg, bool& isAttackBlocked) override;
    void OnEntityBeforeHpDmg(WeaponType weaponType, int& dmg, int extraDmg, bool& isAttackBlocked) override;

private:
    void Cap(int& dmg);
    void ShowFx(bool shown);
};
class ImpactBarrierSkill final : public DamageCapSkill {
public:
    const char* ClassName() const override { return "ImpactBarrierSkill"; }
};
class LimitDamageSkill final : public DamageCapSkill {
public:
    const char* ClassName() const override { return "LimitDamageSkill"; }
};

struct ReduceHpDamageSkillProperty {
    int reduce = 0;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("reduce", &ReduceHpDamageSkillProperty::reduce, kSummed));
    }
};
// Takes `reduce` off every hp hit, leaving at least 1 of a hit that did damage.
class ReduceHpDamageSkill final : public GameSkillOf<ReduceHpDamageSkillProperty> {
public:
    const char* ClassName() const override { return "ReduceHpDamageSkill"; }
    void OnEntityBeforeHpDmg(WeaponType weaponType, int& dmg, int extraDmg, bool& isAttackBlocked) override;
};
