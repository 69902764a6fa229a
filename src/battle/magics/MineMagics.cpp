/*
 * Runs proximity mines, from the look for enemies to the blast and the effects on what it hits.
 * Process alternates between looking and re-arming while the lifetime runs down. A found enemy
 * kills a single-use mine, whose blast then comes from OnDie, or makes a reusable one blast at
 * once and wait. Running out of lifetime ends in the same OnDie, so a reusable mine blasts once
 * more as it expires.
 */
#include "battle/magics/MineMagics.h"

#include "battle/entities/GameAttackInfo.h"
#include "battle/entities/GameIconEffect.h"
#include "battle/entities/StatusEffect.h"
#include "battle/magics/MagicEffects.h"

using MagicEffects::KeepLonger;

// Look-out -------------------------------------------------------------------------------------------------

void LookoutMineMagic::Activate() {
    // A pooled copy starts armed, whatever its last use left.
    check = 0.0f;
    reuseTimeCheck = 0.0f;
    IsBluePrint = false;
    targets.clear();
    GameMagic::Activate();
}

void LookoutMineMagic::Process(float deltaTime) {
    GameMagic::Process(deltaTime);
    if (!IsValid || IsDead) return;
    if (reuseTimeCheck > 0.0f) {
        reuseTimeCheck -= deltaTime;
        if (reuseTimeCheck <= 0.0f) {
            IsBluePrint = false;
            RefreshMaterial();
        }
    } else {
        check -= deltaTime;
        if (check <= 0.0f) {
            // Set before the look, because OnUse puts check back to 0 so that a re-armed mine
            // looks on its first armed frame.
            check = CHECK_PERIOD;
            OnCheck();
        }
    }
    // The look may just have killed the mine; a second Die must not follow from the lifetime.
    if (!IsValid || IsDead) return;
    duration -= deltaTime;
    if (duration <= 0.0f) Die(true);
}

void LookoutMineMagic::OnCheck() {
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    manager->FindTargets(position, radius, GetTargetTeam(), targets);
    const bool found = !targets.empty();
    // Only whether anyone was found matters, so no entity pointers are kept between looks.
    targets.clear();
    if (found) OnUse();
}

void LookoutMineMagic::OnUse() {
    if (!canReuse) {
        // The blast comes from the death.
        Die(true);
        return;
    }
    Boom();
    check = 0.0f;
    IsBluePrint = true;
    reuseTimeCheck = reuseTime;
    RefreshMaterial();
}

void LookoutMineMagic::OnDie(bool isSuicide) {
    GameMagic::OnDie(isSuicide);
    Boom();
}

GameAttackInfo LookoutMineMagic::BlastRecord(MasterAttackType attType, int att, int pen) const {
    GameAttackInfo record = GameAttackInfo::Without(GetTargetTeam(), position, position, attType, att, pen);
    record.actorType = ActorType;
    record.actorId = ActorId;
    record.knockBack = knockBack;
    record.knockBackOnPoint = true;
    return record;
}

// Mines ----------------------------------------------------------------------------------------------------

void MineMagic::Boom() {
    if (GameManager* manager = Manager()) manager->FireBullet(bulletId, BlastRecord(attType, att, pen), position, true, hooks.Join(*this));
}

void MineMagic::OnBulletHit(GameBullet&, GameEntity& target) {
    if (noRecover <= 0.0f) return;
    MagicEffects::GiveFor<NoRecoverEffect>(*this, target, "ef_no_recover", noRecover);
}

void StunMineMagic::Boom() {
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    // No attack or penetration: the damage is carried by shieldDmg alone.
    GameAttackInfo record = BlastRecord(MasterAttackType::Energy, 0, 0);
    record.shieldDmg = shieldDmg;
    manager->FireBullet(bulletId, record, position, true, hooks.Join(*this));
}

// With defDown 30 for 5 s, a stored -20 with 8 s left becomes -30 and keeps its 8 s, while a
// stored -50 is left untouched.
void StunMineMagic::OnHitBullet(GameBullet&, GameEntity& target) {
    MagicEffects::GiveFor<StunEffect>(*this, target, "ef_stun", stun);
    const int down = -defDown;
    const float time = defDownTime;
    MagicEffects::Give<StatusEffect>(*this, target, "ef_debuff_def", [down, time](StatusEffect& effect) {
        // A stronger loss stays whole, its time included.
        if (effect.def < down) return;
        effect.def = down;
        KeepLonger(effect.remainTime, time);
    });
}
