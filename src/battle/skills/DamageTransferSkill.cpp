/*
 * Moves part of a building's damage into a bank and spreads it over its neighbours. Both hooks
 * bank their share, but only the hp hook pays out, so what a shield hit banked waits for the next
 * hp hook.
 */
#include "battle/skills/DamageTransferSkill.h"

#include "battle/skills/SkillEffectRules.h"

void DamageTransferSkill::OnPropertyReady() {
    property.transfer = skillrules::Fraction(property.transfer);
}

void DamageTransferSkill::Activate(GameEntity& entity) {
    GameSkill::Activate(entity);
    transfer = 0;
}

// What goes into the bank is taken off dmg, so the hit itself shrinks by the same share.
void DamageTransferSkill::Bank(int& dmg) {
    const int share = skillrules::OfFraction(property.transfer, dmg);
    transfer = platform::SaturatingAdd(transfer, share);
    dmg = platform::SaturateToInt(static_cast<std::int64_t>(dmg) - share);
}

void DamageTransferSkill::OnEntityBeforeShieldDmg(WeaponType weaponType, int& dmg, int extraDmg, bool& isAttackBlocked) {
    (void)weaponType, (void)extraDmg, (void)isAttackBlocked;
    Bank(dmg);
}

void DamageTransferSkill::OnEntityBeforeHpDmg(WeaponType weaponType, int& dmg, int extraDmg, bool& isAttackBlocked) {
    (void)weaponType, (void)extraDmg, (void)isAttackBlocked;
    Bank(dmg);
    if (transfer < 1) return;
    PayOut();
}

void DamageTransferSkill::PayOut() {
    const GameEntity* own = Entity();
    const GameManager* manager = Manager();
    if (own == nullptr || manager == nullptr) return;
    const OrvAsset::Point at = own->gridPoint;
    const OrvAsset::Point cells[] = {{at.x, at.y + 1}, {at.x, at.y - 1}, {at.x - 1, at.y}, {at.x + 1, at.y}};
    count = 0;
    for (const OrvAsset::Point& cell : cells) {
        GameBuilding* building = manager->FindBuilding(cell, true);
        // Skipped cells do not raise count, so the accepted neighbours sit at the front of the
        // array, four at most.
        if (building == nullptr || !building->CanBeTarget() || building->IsBuilding) continue;
        buildings[static_cast<size_t>(count++)] = building;
    }
    for (int i = 0; i < count; ++i) {
        // Dividing by the neighbours still to be paid leaves no remainder: a bank of 10 over three
        // pays 3, 3 and 4 and ends at 0.
        const int share = transfer / (count - i);
        transfer -= share;
        // The neighbour's own damage hooks are not raised.
        if (GameBuilding* building = buildings[static_cast<size_t>(i)].Get()) building->ModifyHpOrShield(-share, true);
        // The slot is emptied so that no reference to a neighbour is kept between payouts.
        buildings[static_cast<size_t>(i)] = nullptr;
    }
}
