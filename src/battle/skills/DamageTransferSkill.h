#pragma once

#include <array>

#include "battle/entities/GameBuilding.h"
#include "battle/skills/GameSkill.h"

struct DamageTransferSkillProperty {
    float transfer = 0.0f;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("transfer", &DamageTransferSkillProperty::transfer, kSummed));
    }
};

// Banks `transfer` percent of every shield and hp hit on its building and pays the bank out evenly to
// the finished buildings next to it, at the hp hook of a hit; with no neighbour the bank waits.
class DamageTransferSkill final : public GameSkillOf<DamageTransferSkillProperty> {
public:
    const char* ClassName() const override { return "DamageTransferSkill"; }
    void Activate(GameEntity& entity) override;
    void OnEntityBeforeShieldDmg(WeaponType weaponType, int& dmg, int extraDmg, bool& isAttackBlocked) override;
    void OnEntityBeforeHpDmg(WeaponType weaponType, int& dmg, int extraDmg, bool& isAttackBlocked) override;

    int Banked() const { return transfer; }

protected:
    void OnPropertyReady() override;

private:
    void Bank(int& dmg);
    void PayOut();

    // The banked damage; a pooled copy starts empty for each entity, so no building pays what
    // another one banked.
    int transfer = 0;
    std::array<platform::Ref<GameBuilding>, 4> buildings;
    int count = 0;
};
