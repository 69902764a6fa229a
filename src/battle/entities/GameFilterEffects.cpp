/*
 * Implements timed and filtering effects that hook into an entity's combat. Some change a hit in
 * passing, by adjusting its damage or setting a blocked flag; some rewrite the property record
 * while it is recalculated; others act when they start or end. Hooks that need the owner fetch it
 * through Entity() and cope with null. Overrides of Activate, Deactivate and Process also call
 * GameTimedEffect, which keeps the common timing.
 */
#include "battle/entities/GameFilterEffects.h"

#include <algorithm>
#include <cmath>

#include "battle/entities/GameBullet.h"
#include "battle/entities/GameEntity.h"
#include "battle/manager/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/math/Rounding.h"

void BonusDmgEffect::Deactivate() {
    GameTimedEffect::Deactivate();
    attRatio = 0;
}

void BonusDmgEffect::OnEntityReadyToHit(GameAttackInfo& attackInfo, GameEntity&) {
    const GameEntity* entity = Entity();
    if (entity == nullptr) return;
    // attRatio is a percentage: attack 250 with attRatio 10 adds 25, so a hit of 100 becomes 125.
    // The sum is made in 64 bits and then saturated, so large values cannot overflow.
    const int bonus = platform::RoundHalfToEven(static_cast<double>(entity->Att()) * attRatio * 0.01);
    attackInfo.dmg = platform::SaturateToInt(static_cast<std::int64_t>(attackInfo.dmg) + bonus);
}

void DmgBlockEffect::OnEntityBeforeHpDmg(WeaponType, int& damage, int, bool& isAttackBlocked) {
    // With dmg 10 a hit of 9 is blocked and a hit of 10 passes whole. The damage value stays
    // untouched; the flag carries the result.
    if (damage >= dmg) return;
    isAttackBlocked = true;
    if (GameEntity* entity = Entity()) entity->PlayBlockedMark();
}

void EvasionEffect::Deactivate() {
    GameTimedEffect::Deactivate();
    time = 0.0f;
}

bool EvasionEffect::Process(float deltaTime) {
    // May run below 0, which OnEntityBeHit treats the same as 0: ready to evade.
    time -= deltaTime;
    return GameTimedEffect::Process(deltaTime);
}

void EvasionEffect::OnEntityBeHit(GameAttackInfo& attackInfo, bool& isAttackBlocked) {
    if (time > 0.0f || !attackInfo.IsAttackerValid()) return;
    // Magics and attacks without an attacker are never evaded.
    const MasterEntityType kind = attackInfo.attacker->EntityType();
    if (kind != MasterEntityType::Unit && kind != MasterEntityType::Building) return;
    // The wait starts at an evaded hit; hits that land meanwhile do not restart it. With period 3,
    // a hit at 0 seconds is evaded, one at 2 lands, and one at 4 is evaded again.
    time = period;
    isAttackBlocked = true;
    if (GameEntity* entity = Entity()) entity->PlayMissMark();
}

void GameTargetRegistEffect::OnEntityBeforeHpDmg(WeaponType weaponType, int& damage, int extraDmg, bool&) {
    // Hits below 1 leave early, or the minimum of 1 at the end would turn them into damage.
    if (weaponType != Filtered() || damage < 1) return;
    // extraDmg is part of damage and is spared the cut: damage 100 with extraDmg 20 and regist 25
    // keeps 80 * 75% = 60, giving 80. The clamp stops a regist above 100 from healing and a
    // negative one from adding damage.
    const double kept = static_cast<double>(damage - extraDmg) * (100 - std::clamp(regist, 0, 100)) * 0.01;
    const int reduced = platform::SaturateToInt(static_cast<std::int64_t>(extraDmg) + platform::RoundHalfToEven(kept));
    damage = std::max(reduced, 1);
}

void InexactEffect::Deactivate() {
    GameTimedEffect::Deactivate();
    errorRange = 0.0f;
}

void InexactEffect::OnEntityAttack(int index, GameEntity* target, platform::Vector2, bool& isFiringBlocked) {
    GameEntity* entity = Entity();
    GameManager* manager = Manager();
    if (target == nullptr || entity == nullptr || manager == nullptr) return;
    // Set after the null checks, so a shot without a target is left to the normal firing. From
    // here on the stray bullet replaces that shot.
    isFiringBlocked = true;
    const platform::Vector3 aim = GameManager::RandomPosition({target->position.x, target->position.y, 0.0f}, errorRange);
    platform::Transform* fire = entity->GetFirePosition(index);
    GameBullet* bullet = manager->FireBullet(entity->BulletId, entity, fire, entity->GetLinePosition(index), index,
                                             platform::Vector2{aim.x, aim.y}, false);
    if (bullet != nullptr) entity->SetUpBullet(*bullet, index);
}

void AlwaysAttackEffect::OnRecalculateProperty(const GameEntityProperty&, GameEntityProperty& p) {
    p.alwaysAttack = true;
}

void DelayLimitEffect::OnRecalculateProperty(const GameEntityProperty&, GameEntityProperty& p) {
    // The larger limit wins, so several such effects do not add up: 30 and 50 give 50.
    p.delayLimit = std::max(p.delayLimit, limit);
}

void LifeTimeLimitEffect::Deactivate() {
    // Fetched before the base class deactivates, so the death does not depend on what Entity()
    // returns afterwards.
    GameEntity* entity = Entity();
    GameTimedEffect::Deactivate();
    if (entity != nullptr) entity->Die(true);
}

void StabilityEffect::OnRecalculateProperty(const GameEntityProperty&, GameEntityProperty& p) {
    const GameEntity* entity = Entity();
    if (period <= 0.0f || entity == nullptr) return;
    // Derived from LiveTime anew at each recalculation, with no stored counter. Period 5 and
    // LiveTime 17 give 3 steps, cut to 2 by a maxStack of 2.
    const int n = std::min(platform::TruncateToInt(entity->LiveTime / period), maxStack);
    p.att = platform::SaturateToInt(static_cast<std::int64_t>(p.att) + n);
    p.def = platform::SaturateToInt(static_cast<std::int64_t>(p.def) + n);
}

void PhantomEffect::Activate(GameEntity& entity) {
    GameTimedEffect::Activate(entity);
    OrvAsset::SpriteAnimation* move = entity.animationSet.moveAnim.Get();
    OrvAsset::SpriteAnimation* attack = entity.animationSet.attackAnim.Get();
    // Saved before the swap, or Deactivate would put the phantom's sprites back. An empty
    // replacement list leaves that animation's look unchanged.
    ownMoveSprites = move != nullptr ? move->Sprites() : std::vector<platform::SpritePtr>();
    ownAttackSprites = attack != nullptr ? attack->Sprites() : std::vector<platform::SpritePtr>();
    if (move != nullptr && !moveSprites.empty()) move->SetSprites(moveSprites);
    if (attack != nullptr && !attackSprites.empty()) attack->SetSprites(attackSprites);
    entity.SetTargetExcepted(true);
}

void PhantomEffect::Deactivate() {
    // Undoes Activate while the effect still has its entity, ahead of the base class; an animation
    // that is gone is skipped.
    if (GameEntity* entity = Entity()) {
        if (OrvAsset::SpriteAnimation* move = entity->animationSet.moveAnim.Get()) move->SetSprites(ownMoveSprites);
        if (OrvAsset::SpriteAnimation* attack = entity->animationSet.attackAnim.Get()) {
            attack->SetSprites(ownAttackSprites);
        }
        entity->SetTargetExcepted(false);
    }
    GameTimedEffect::Deactivate();
}
