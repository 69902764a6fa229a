/*
 * Lowers damage in place through the dmg reference that the hooks receive. The shield and hp hooks
 * of DamageCapSkill share one cap, while ReduceHpDamageSkill touches hp damage only.
 */
#include "battle/skills/DamageCapSkills.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/math/Rounding.h"
#include "platform/scene/Transform.h"

void DamageCapSkill::Activate(GameEntity& entity) {
    GameSkill::Activate(entity);
    ShowFx(false);
}

void DamageCapSkill::OnEntityBeforeShieldDmg(WeaponType weaponType, int& dmg, int extraDmg, bool& isAttackBlocked) {
    (void)weaponType, (void)extraDmg, (void)isAttackBlocked;
    Cap(dmg);
}

void DamageCapSkill::OnEntityBeforeHpDmg(WeaponType weaponType, int& dmg, int extraDmg, bool& isAttackBlocked) {
    (void)weaponType, (void)extraDmg, (void)isAttackBlocked;
    Cap(dmg);
}

void DamageCapSkill::Cap(int& dmg) {
    // With a maxDmg of 50, a hit of 50 passes without the fx and a hit of 51 becomes 50 and shows
    // it.
    if (dmg <= property.maxDmg) return;
    dmg = property.maxDmg;
    ShowFx(true);
}

void DamageCapSkill::ShowFx(bool shown) {
    if (fxName.empty()) return;
    if (platform::Transform* fx = GetTransform().Find(fxName)) fx->GetGameObject().SetActive(shown);
}

void ReduceHpDamageSkill::OnEntityBeforeHpDmg(WeaponType weaponType, int& dmg, int extraDmg, bool& isAttackBlocked) {
    (void)weaponType, (void)extraDmg, (void)isAttackBlocked;
    if (dmg < 1) return;
    // With a reduce of 30, a hit of 20 gives -10 and is raised to 1; the 64-bit subtraction cannot
    // overflow.
    dmg = std::max(platform::SaturateToInt(static_cast<std::int64_t>(dmg) - property.reduce), 1);
}
