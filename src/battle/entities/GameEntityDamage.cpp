/*
 * Takes an attack through the target's shield and then its hp, and turns what was really lost into
 * marks, statistics, knock-back, status effects and death. BeHit drives the order: the attacker's
 * skills see a copy of the attack first, and the target's skills can stop it at three points. The
 * Modify methods change hp and shield directly, without defence, attacker or statistics. Pushes
 * are only stored in knockBackVector and forceVector; ProcessKnockBack later moves the entity and
 * wears both down.
 */
#include "battle/entities/GameEntity.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/entities/GameBullet.h"
#include "battle/entities/StatusEffect.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/IGameEffector.h"
#include "foundation/GlobalLogger.h"
#include "foundation/MathUtil.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/math/Random.h"
#include "platform/math/Rounding.h"
#include "platform/records/TextFormat.h"
#include "platform/physics/Physics2D.h"

// The damage pipeline: one attack record reaching the entity, the direct hp and shield changes, the
// invincibility trigger, the damage-cancel window and the knock-back that moves pushed units.

namespace {

// A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
int Rnd(double value) {
    return platform::RoundHalfToEvenOrMin(value);
}

// The terms are added in 64 bits, so amounts near the int limit cannot wrap before the sum is
// brought back to int.
int Sum(std::int64_t a, std::int64_t b, std::int64_t c = 0) {
    return platform::SaturateToInt(a + b + c);
}

// A vector of almost no length gives zero instead of a division by about 0; KnockBack then picks a
// random direction for it.
platform::Vector2 Normalised(platform::Vector2 v) {
    const float length = v.Magnitude();
    if (length <= 0.00001f) return {};
    return {v.x / length, v.y / length};
}

// The entity's debug line, made only when its kind is logged, as LogDebug does: a line's lambda handed
// to LogDebug is wrapped in a function, which allocates on every hit whether or not it is logged.
template <class F> void LogIfOn(const GameEntity& entity, GameDebugFilterType kind, const F& line) {
    const GameManager* manager = entity.Manager();
    if (manager != nullptr && manager->IsDebugLogOn(kind, &entity)) {
        GlobalLogger::Log(LogCategory::Game, line());
    }
}

void AddTo(std::int32_t& total, int amount) {
    total = platform::SaturateToInt(static_cast<std::int64_t>(total) + amount);
}

} // namespace

// BeHit ---------------------------------------------------------------------------------------------------

void GameEntity::BeHit(WeaponType weaponType, const GameAttackInfo& attackInfo, bool noFeedback) {
    // An entity with no base hp can never be hit. An immortal one leaves here too, so it loses no
    // shield, gets no status effect and gives the attacker no feedback.
    if (!IsValid || !CanBeHit() || baseProperty.hp <= 0 || property.isImmortal) return;
    GameManager* manager = Manager();
    LogIfOn(*this, GameDebugFilterType::Hit, [&] {
        return platform::Format("[Game] Entity({0}, {1}) hit. Attack info : {2}", Id, EntityId, attackInfo.ToString());
    });

    bool isAttackBlocked = false;
    // The attack goes on as a copy because ReadyToHit and the shield pass rewrite it for this
    // target; the caller's record stays as it was.
    GameAttackInfo info = attackInfo;
    if (info.IsAttackerValid()) info = info.attacker->ReadyToHit(info, this);
    InvokeSkillEvent([&](IGameSkillEvent& e) { e.OnEntityBeHit(info, isAttackBlocked); });
    if (isAttackBlocked) return;
    if (dmgCancelActivingTime > 0.0f) {
        PlayBlockedMark();
        return;
    }

    // Shield pass: what the shield does not take reaches the hp pass as the attack that goes on.
    int shieldDmg = 0;
    if (property.shield >= 1) {
        float m = 1.0f;
        const int a = CalculateShieldDmg(info.attType, info, m);
        const int s = property.shield;
        shieldDmg = a;
        // The shield takes the whole attack, so att and dmg are cleared. hpDmg stays in the record
        // and still reaches the hp in the second pass.
        if (a <= s) {
            info.att = 0;
            // The flat damage alone fills the shield, so att goes on in full. With shield 10, dmg
            // 8 and shieldDmg 5, the dmg that goes on is 8 + 5 - 10 = 3.
            info.dmg = 0;
        } else if (static_cast<std::int64_t>(info.dmg) + info.shieldDmg >= s) {
            const int oldShieldDmg = info.shieldDmg;
            info.shieldDmg = Sum(oldShieldDmg, -static_cast<std::int64_t>(s));
            info.dmg = Sum(info.dmg, oldShieldDmg, -static_cast<std::int64_t>(s));
        } else {
            const std::int64_t rest = static_cast<std::int64_t>(a) - s + info.dmg + info.shieldDmg;
            // The rest is divided by the shield multiplier to become raw attack again, as the hp
            // pass applies its own. With no flat damage, att 15 and m 2 make 30; a shield of 10
            // leaves 20, which goes on as att 10. An m of about 0 cannot be divided by, so the
            // rest is then taken as it is.
            const int r = OrvAsset::MathUtil::Approximately(m, 0.0f) ? platform::SaturateToInt(rest)
                                                                      : Rnd(static_cast<double>(rest) / m);
            // The overflow goes on, not the part the shield stopped.
            info.att = std::max(r, 0);
        }
    }
    const int shieldExtra = Sum(info.shieldDmg, info.dmg);
    // The shield is still untouched here, and shieldDmg may be larger than the shield; it is cut
    // down only after the skills have seen it.
    InvokeSkillEvent([&](IGameSkillEvent& e) { e.OnEntityBeforeShieldDmg(weaponType, shieldDmg, shieldExtra, isAttackBlocked); });
    if (isAttackBlocked) return;
    if (shieldDmg > 0) {
        shieldDmg = std::min(shieldDmg, property.shield);
        property.shield -= shieldDmg;
        OnEntityShieldChanged();
        OnEntityAfterShieldDmg(shieldDmg);
    }

    int hpDmg = CalculateHpDmg(info.attType, info);
    const int hpExtra = Sum(info.dmg, info.hpDmg);
    InvokeSkillEvent([&](IGameSkillEvent& e) { e.OnEntityBeforeHpDmg(weaponType, hpDmg, hpExtra, isAttackBlocked); });
    // The shield loss above has already been made and stays. A block here skips the hp loss and
    // all that follows: mark, feedback, statistics, knock-back and effects.
    if (isAttackBlocked) return;
    LogIfOn(*this, GameDebugFilterType::Hit, [&] {
        return platform::Format("[Game] Entity({0}, {1}) hit. Shield damage : {2}, Hp damage : {3}", Id, EntityId,
                                shieldDmg, hpDmg);
    });
    if (hpDmg > 0) {
        // Cut to the hp that is left, so total counts only points really taken: a hit of 12 on hp
        // 5 adds 5 to the statistics and the feedback.
        hpDmg = std::min(hpDmg, property.hp);
        property.hp = std::max(property.hp - hpDmg, 0);
        OnEntityHpChanged();
        OnEntityAfterHpDmg(hpDmg);
    }

    const int total = Sum(hpDmg, shieldDmg);
    IGameEffector* effector = manager != nullptr ? manager->Effector() : nullptr;
    if (manager != nullptr && manager->IsDisplayDamage && effector != nullptr) {
        const platform::Vector2 at = GetDamageMarkPosition();
        effector->PlayDamageMark(total, {at.x, at.y, 0.0f}, info.isCritical);
    }
    const bool attackerValid = info.IsAttackerValid();
    if (total > 0) {
        // A shield-only hit stops a running flash where it is.
        RestartHitAnimation(hpDmg > 0);
        lastHitTime = manager != nullptr ? manager->StageTime : 0.0f;
        // With noFeedback the hit still counts in the statistics and still pushes, but the
        // attacker's feedback and kill feedback skills are not called.
        if (attackerValid && !noFeedback) info.attacker->Feedback(info, this, total);
        AddStatistics(info, total, false);
        ApplyKnockBack(info, total, hpDmg);
    }
    // Outside the total check because the two debuffs also work on a hit that did no damage. The
    // attacker is checked again since its feedback skills have run in between, and
    // ApplyStatusEffects reads its delay without a check of its own.
    if (UnitType() != MasterUnitType::Boss && info.IsAttackerValid()) ApplyStatusEffects(info, total);
    if (Team == TeamType::Monster && isAngry && info.IsAttackerValid() && info.attacker->Team == TeamType::Player) {
        SetAngry(false);
        SetRage(true);
    }
    // With the test immortality the entity stays alive at 0 hp. Otherwise Die comes before the
    // kill feedback, so the attacker's skills see a target that is already dying.
    if (property.hp <= 0 && !testSettings.isImmortal) {
        Die(false);
        if (info.IsAttackerValid() && !noFeedback) info.attacker->KillFeedback(info, this, total);
        AddStatistics(info, total, true);
    }
}

// A deadly hit comes here twice: first for the damage on both sides, then with killed set for one
// death and one kill, when total is not used. A side without an actor id is left out and the other
// is still counted.
void GameEntity::AddStatistics(const GameAttackInfo& info, int total, bool killed) {
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    if (!ActorId.empty()) {
        GameStatisticsData& own = manager->GetStatisticData(ActorType, ActorId);
        if (killed) {
            AddTo(own.totalDeath, 1);
        } else {
            AddTo(own.totalDamaged, total);
        }
    }
    if (!info.actorId.empty()) {
        GameStatisticsData& attacker = manager->GetStatisticData(info.actorType, info.actorId);
        if (killed) {
            AddTo(attacker.totalKill, 1);
        } else {
            AddTo(attacker.totalHit, total);
        }
    }
}

// Pushes the target away from the hit, harder the larger the share of its maximum hp it lost. With
// knockBack 10, total 50 and hpMax 200, r is 0.25 and the distance is 1.5 x (default + 0.25 x the
// setting); a resist of 40 leaves 0.6 of that. A hit that took less than 2 hp, so also a
// shield-only hit, pushes nothing.
void GameEntity::ApplyKnockBack(const GameAttackInfo& info, int total, int hpDmg) {
    const GameManager* manager = Manager();
    if (manager == nullptr || info.knockBack <= 0 || property.knockBackResist > 99 || hpDmg < 2) return;
    const float r = property.hpMax < 1 ? 1.0f : static_cast<float>(total) / static_cast<float>(property.hpMax);
    float distance = static_cast<float>(info.knockBack) * 0.15f *
                     (manager->GameSetting_KnockBackDistanceDefault + r * manager->GameSetting_KnockBackDistance);
    if (property.knockBackResist > 0) {
        distance *= std::max(1.0f - static_cast<float>(property.knockBackResist) / 100.0f, 0.0f);
    }
    platform::Vector2 from = info.position;
    // The push starts from the bullet's present place instead of the recorded one; if the bullet
    // is gone, the recorded position stands.
    if (info.knockBackOnPoint) {
        if (const GameBullet* bullet = info.bullet.Get()) {
            const platform::Vector3 at = bullet->GetTransform().Position();
            from = {at.x, at.y};
        }
    }
    KnockBack(Normalised({position.x - from.x, position.y - from.y}), distance);
}

void GameEntity::ApplyStatusEffects(const GameAttackInfo& info, int total) {
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    // The effects last in proportion to the attacker's delay: a delay of 100 gives a remainTime of
    // 1.0 for the stun and the move debuff and 0.5 for the delay debuff. A longer time already
    // running is never shortened.
    const float d = static_cast<float>(info.attacker->Delay());
    if (total > 0 && info.isStun && property.stunResist <= 99) {
        manager->FindOrAddEffect<StunEffect>(this, "ef_stun", [d](StunEffect& stun) {
            stun.remainTime = std::max(stun.remainTime, d * 0.01f);
        });
    }
    if (info.debuffDelay > 0) {
        const int debuff = info.debuffDelay;
        manager->FindOrAddEffect<StatusEffect>(this, "ef_debuff_delay", [d, debuff](StatusEffect& slow) {
            const int old = slow.delayRatio;
            slow.delayRatio = std::max(old, debuff);
            // Only a debuff at least as strong as the old one may lengthen the time. With 30
            // running, a new 20 changes nothing, while another 30 refreshes it.
            if (debuff >= old) slow.remainTime = std::max(slow.remainTime, d * 0.005f);
        });
    }
    if (info.debuffMove > 0) {
        // The move ratio is held as a negative number, so the stronger debuff is the lower one:
        // min(-20, -30) keeps -30.
        const int debuff = -info.debuffMove;
        manager->FindOrAddEffect<StatusEffect>(this, "ef_debuff_move", [d, debuff](StatusEffect& slow) {
            const int old = slow.moveRatio;
            slow.moveRatio = std::min(old, debuff);
            if (debuff <= old) slow.remainTime = std::max(slow.remainTime, d * 0.01f);
        });
    }
}

// The two passes -----------------------------------------------------------------------------------------

int GameEntity::ApplyMinerRule(int result) {
    // Both damage passes share the one counter, so a single hit can advance it twice. A result
    // other than 0 leaves the counter as it is. With a count of 3 the zero results give 0, 0, 1; a
    // count of 1 or less turns each zero into 1.
    if (result != 0) return result;
    const GameManager* manager = Manager();
    const int count = manager != nullptr ? manager->GameSetting_MinerDmgCount : 0;
    // A run of zero-damage results still wears the target down: every count-th gives 1.
    if (++minerDmgCounter >= count) {
        minerDmgCounter = 0;
        return 1;
    }
    return 0;
}

// The bonuses are added to one multiplier first; the physics ratio, the critical and the reduction
// then multiply it. dmgToShield 50 and dmgToLarge 25 on a large unit make 1.75, a critical 3.5,
// and a reduceDmg of 20 leaves 2.8, so att 10 gives 28. dmg and shieldDmg are added after that and
// are not scaled. Defence plays no part here. dmgMultiply is set on each way out, as BeHit may
// divide by it.
int GameEntity::CalculateShieldDmg(MasterAttackType attType, const GameAttackInfo& info, float& dmgMultiply) {
    if (info.att <= 0 && info.dmg <= 0 && info.shieldDmg <= 0) {
        dmgMultiply = 1.0f;
        return 0;
    }
    float m = 1.0f + static_cast<float>(info.dmgToShield) / 100.0f;
    if (IsLargeUnit()) m += static_cast<float>(info.dmgToLarge) / 100.0f;
    if (baseProperty.delay > 9999) m += static_cast<float>(info.dmgToSuicide) / 100.0f;
    if (NeutralBuildingType() != MasterNeutralBuildingType::None) m += static_cast<float>(info.dmgToWall) / 100.0f;
    const GameManager* manager = Manager();
    if (attType == MasterAttackType::Physics) m *= manager != nullptr ? manager->GameSetting_PhysicsToShieldDmgRatio : 1.0f;
    if (info.isCritical) m *= 2.0f;
    if (property.reduceDmg > 0) m *= 1.0f - static_cast<float>(property.reduceDmg) / 100.0f;
    dmgMultiply = m;
    const int result = Sum(std::max(Rnd(m * static_cast<float>(info.att)), 0), info.dmg, info.shieldDmg);
    return ApplyMinerRule(result);
}

// Defence works here, before the multiplier, and pen can cancel it but not push it below 0. att 50
// against def 30 with pen 10 leaves 30; a critical with reduceDmg 25 makes m 2 x 0.75 = 1.5, so
// 45. dmg and hpDmg are added unscaled, so they pass through any defence.
int GameEntity::CalculateHpDmg(MasterAttackType attType, const GameAttackInfo& info) {
    (void)attType;
    if (info.att <= 0 && info.dmg <= 0 && info.hpDmg <= 0) return 0;
    float m = 1.0f;
    if (IsLargeUnit()) m += static_cast<float>(info.dmgToLarge) / 100.0f;
    if (NeutralBuildingType() != MasterNeutralBuildingType::None) m += static_cast<float>(info.dmgToWall) / 100.0f;
    const std::int64_t a = static_cast<std::int64_t>(info.att) - std::max<std::int64_t>(
                                                                       static_cast<std::int64_t>(property.def) - info.pen, 0);
    if (info.isCritical) m *= 2.0f;
    if (property.reduceDmg >= 1) m *= 1.0f - static_cast<float>(property.reduceDmg) / 100.0f;
    const float attack = static_cast<float>(std::max<std::int64_t>(a, 0));
    const int result = Sum(std::max(Rnd(m * attack), 0), info.dmg, info.hpDmg);
    return ApplyMinerRule(result);
}

// The attacker's side -------------------------------------------------------------------------------------

GameAttackInfo GameEntity::ReadyToHit(const GameAttackInfo& attackInfo, GameEntity* target) {
    // Called on the attacker, before the target's own skills see the hit. If either side is no
    // longer valid, the attack comes back unchanged.
    GameAttackInfo info = attackInfo;
    if (!IsValid || !info.IsAttackerValid() || target == nullptr || !target->IsValid) return info;
    InvokeSkillEvent([&](IGameSkillEvent& e) { e.OnEntityReadyToHit(info, *target); });
    return info;
}

// Called on the attacker with the points really taken from shield and hp together. A hit that took
// nothing wakes no skill.
void GameEntity::Feedback(const GameAttackInfo& attackInfo, GameEntity* target, int dmg) {
    if (!IsValid || !attackInfo.IsAttackerValid() || target == nullptr || !target->IsValid || dmg == 0) return;
    InvokeSkillEvent([&](IGameSkillEvent& e) { e.OnEntityFeedback(attackInfo, *target, dmg); });
    LogIfOn(*this, GameDebugFilterType::Feedback, [&] {
        return platform::Format("[Game] Entity({0}, {1}) got feedback. Damage: {2}", Id, EntityId, dmg);
    });
}

void GameEntity::KillFeedback(const GameAttackInfo& attackInfo, GameEntity* target, int dmg) {
    // The target has just died; it is still valid until its death animation ends.
    if (!IsValid || !attackInfo.IsAttackerValid() || target == nullptr || !target->IsValid || dmg == 0) return;
    InvokeSkillEvent([&](IGameSkillEvent& e) { e.OnEntityKillFeedback(attackInfo, *target, dmg); });
    LogIfOn(*this, GameDebugFilterType::Feedback, [&] {
        return platform::Format("[Game] Entity({0}, {1}) got kill feedback. Damage: {2}", Id, EntityId, dmg);
    });
}

// Direct changes ----------------------------------------------------------------------------------------

void GameEntity::PlayModifyMark(int amount, bool display) {
    const GameManager* manager = Manager();
    IGameEffector* effector = manager != nullptr ? manager->Effector() : nullptr;
    // An effector is only ever got from a manager, so once it is known not to be null the manager
    // can be read without a check.
    if (!display || effector == nullptr || !manager->IsDisplayDamage) return;
    const platform::Vector2 at = GetDamageMarkPosition();
    // The effector shows damage marks only above 0, so a loss shows none.
    if (amount < 1) {
        effector->PlayDamageMark(amount, {at.x, at.y, 0.0f}, false);
    } else {
        effector->PlayHealMark(amount, {at.x, at.y, 0.0f});
    }
}

// Skips the shield, the defence and the skill events of BeHit, and returns the change that really
// took place. With hp 80 of 100, +50 returns 20 and -200 returns -80. Healing is refused while
// recovery is disabled; a loss never is.
int GameEntity::ModifyHp(int amount, bool display) {
    if (amount == 0 || !IsValid) return 0;
    if (amount >= 1 && property.isRecoverDisabled) {
        LogIfOn(*this, GameDebugFilterType::Modify, [&] {
            return platform::Format("[Game] Entity({0}, {1}) hp recover disabled. Amount: {2}", Id, EntityId, amount);
        });
        return 0;
    }
    LogIfOn(*this, GameDebugFilterType::Modify, [&] {
        return platform::Format("[Game] Entity({0}, {1}) hp modified. Amount: {2}", Id, EntityId, amount);
    });
    const int old = property.hp;
    // A value already above the maximum is not cut down.
    const std::int64_t upper = std::max(property.hpMax, property.hp);
    property.hp = static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(old) + amount, 0, upper));
    OnEntityHpChanged();
    if (amount < 0) {
        RestartHitAnimation(true);
        const GameManager* manager = Manager();
        lastHitTime = manager != nullptr ? manager->StageTime : 0.0f;
    }
    PlayModifyMark(amount, display);
    // The two immortal flags do not stop the loss, only the death, so such an entity can stand at
    // 0 hp.
    if (property.hp < 1 && CanBeHit() && baseProperty.hp > 0 && !property.isImmortal && !testSettings.isImmortal) {
        Die(false);
    }
    return property.hp - old;
}

// Works as ModifyHp does on the shield, but a loss starts no hit flash, leaves lastHitTime alone
// and cannot kill.
int GameEntity::ModifyShield(int amount, bool display) {
    if (amount == 0 || !IsValid) return 0;
    if (amount >= 1 && property.isRecoverDisabled) {
        LogIfOn(*this, GameDebugFilterType::Modify, [&] {
            return platform::Format("[Game] Entity({0}, {1}) shield recover disabled. Amount: {2}", Id, EntityId,
                                    amount);
        });
        return 0;
    }
    LogIfOn(*this, GameDebugFilterType::Modify, [&] {
        return platform::Format("[Game] Entity({0}, {1}) shield modified. Amount: {2}", Id, EntityId, amount);
    });
    const int old = property.shield;
    const std::int64_t upper = std::max(property.shieldMax, property.shield);
    property.shield = static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(old) + amount, 0, upper));
    OnEntityShieldChanged();
    PlayModifyMark(amount, display);
    return property.shield - old;
}

// A loss takes the shield first and a gain fills the hp first; what neither can take is dropped.
// With hp 50 and shield 20, -30 returns {-10, -20}. With hp 90 of 100 and shield 0 of 15, +30
// returns {10, 15} and 5 are lost.
std::pair<int, int> GameEntity::ModifyHpOrShield(int amount, bool display) {
    if (amount == 0 || !IsValid) return {0, 0};
    if (amount >= 1 && property.isRecoverDisabled) {
        LogIfOn(*this, GameDebugFilterType::Modify, [&] {
            return platform::Format("[Game] Entity({0}, {1}) hp/shield recover disabled. Amount: {2}", Id, EntityId,
                                    amount);
        });
        return {0, 0};
    }
    LogIfOn(*this, GameDebugFilterType::Modify, [&] {
        return platform::Format("[Game] Entity({0}, {1}) hp/shield modified. Amount: {2}", Id, EntityId, amount);
    });
    const int oldHp = property.hp;
    const int oldShield = property.shield;
    if (amount < 0) {
        // Widened before the sign is turned, since the lowest int has no positive counterpart in
        // 32 bits.
        const std::int64_t loss = -static_cast<std::int64_t>(amount);
        const std::int64_t fromShield = std::min<std::int64_t>(loss, property.shield);
        property.shield -= static_cast<int>(fromShield);
        property.hp = static_cast<int>(std::max<std::int64_t>(property.hp - (loss - fromShield), 0));
    } else {
        const std::int64_t hpRoom = std::max<std::int64_t>(std::max(property.hpMax, property.hp) - property.hp, 0);
        const std::int64_t toHp = std::min<std::int64_t>(amount, hpRoom);
        property.hp += static_cast<int>(toHp);
        const std::int64_t shieldRoom =
            std::max<std::int64_t>(std::max(property.shieldMax, property.shield) - property.shield, 0);
        property.shield += static_cast<int>(std::min<std::int64_t>(amount - toHp, shieldRoom));
    }
    OnEntityShieldChanged();
    OnEntityHpChanged();
    PlayModifyMark(amount, display);
    if (property.hp < oldHp) {
        RestartHitAnimation(true);
        const GameManager* manager = Manager();
        lastHitTime = manager != nullptr ? manager->StageTime : 0.0f;
    }
    if (property.hp < 1 && CanBeHit() && baseProperty.hp > 0 && !property.isImmortal && !testSettings.isImmortal) {
        Die(false);
    }
    return {property.hp - oldHp, property.shield - oldShield};
}

// Starts the immortal effect the first time the hp falls below invinHp percent: with 30, a ratio
// of 0.3 is not yet low enough. The flag is set before the effect is added, so later calls leave
// at once while it stands. An invinTime of 2000 gives a remainTime of 2.
void GameEntity::CheckInvincibility() {
    if (property.invinHp <= 0 || property.invinTime <= 0 || isInvincibilityActivated) return;
    if (HpRatio() >= static_cast<float>(property.invinHp) / 100.0f) return;
    isInvincibilityActivated = true;
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    const float time = static_cast<float>(property.invinTime) * 0.001f;
    manager->FindOrAddEffect<ImmortalEffect>(this, "ef_invincibility",
                                             [time](ImmortalEffect& effect) { effect.remainTime = time; });
}

// Opens a window in which BeHit only plays the blocked mark. A cancelTime of 5000 opens one each
// time the ready time passes 5; the ready time also runs while a window is open. The countdown
// comes before the cancelTime check, so an open window still runs out when cancelTime drops to 0.
void GameEntity::ProcessDmgCancel(float deltaTime) {
    if (dmgCancelActivingTime > 0.0f) dmgCancelActivingTime -= deltaTime;
    if (property.cancelTime <= 0) return;
    dmgCancelReadyTime += deltaTime;
    if (dmgCancelReadyTime > static_cast<float>(property.cancelTime) * 0.001f) {
        dmgCancelReadyTime = 0.0f;
        dmgCancelActivingTime = MasterData::GameStatSetting().DmgCancelTime();
    }
}

// Knock-back -----------------------------------------------------------------------------------------------

namespace {

platform::Vector2 RandomUnit() {
    const float angle = platform::Random::Range(0.0f, 360.0f) * 3.14159265f / 180.0f;
    return {std::cos(angle), std::sin(angle)};
}

// Only small and herd units that are no fusion can be pushed; KnockBack and AddForce do nothing
// for the rest.
bool CanBePushed(const GameEntity& entity) {
    const MasterUnitType type = entity.UnitType();
    return entity.IsValid && entity.EntityType() == MasterEntityType::Unit &&
           (type == MasterUnitType::Small || type == MasterUnitType::Herd) && !entity.IsFusion;
}

} // namespace

// Only stores the push, so several hits add up until ProcessKnockBack moves the unit. The
// direction is not normalised here: a longer one pushes further. With no direction, as when both
// stand on one spot, a random one is taken.
void GameEntity::KnockBack(platform::Vector2 direction, float distance) {
    if (OrvAsset::MathUtil::Approximately(distance, 0.0f) || !CanBePushed(*this)) return;
    if (OrvAsset::MathUtil::Approximately(direction.SqrMagnitude(), 0.0f)) direction = RandomUnit();
    knockBackVector = {knockBackVector.x + direction.x * distance, knockBackVector.y + direction.y * distance};
}

// Kept apart from the knock-back because a force is neither weakened by knockBackResist nor turned
// round at a wall.
void GameEntity::AddForce(platform::Vector2 direction, float distance) {
    if (OrvAsset::MathUtil::Approximately(distance, 0.0f) || !CanBePushed(*this)) return;
    if (OrvAsset::MathUtil::Approximately(direction.SqrMagnitude(), 0.0f)) direction = RandomUnit();
    forceVector = {forceVector.x + direction.x * distance, forceVector.y + direction.y * distance};
}

void GameEntity::ProcessKnockBack(float deltaTime) {
    const platform::Vector2 v{knockBackVector.x + forceVector.x, knockBackVector.y + forceVector.y};
    // The limit is a squared length, so a push shorter than about 0.063 no longer moves the unit.
    // It is not cleared and counts towards the next push.
    if (v.SqrMagnitude() <= 0.004f) return;
    const float speed = v.Magnitude();
    const platform::Vector2 dir = speed <= 0.00001f ? platform::Vector2{} : platform::Vector2{v.x / speed, v.y / speed};
    // The length of the push serves as a speed: it is capped first and then scaled by the frame
    // time.
    const float step = std::min(speed, GameManager::PHYSICS_KNOCK_BACK_MAX_VELOCITY) * deltaTime;
    std::array<platform::RaycastHit2D, 1> hits{};
    const int count = platform::Physics2D::CircleCast(position, radius, dir, hits, step,
                                                      GameManager::LAYERMASK_BUILDING_OBJECT_GROUND_WALL);
    if (count == 0) {
        Translate({dir.x * step, dir.y * step});
    } else {
        const platform::RaycastHit2D& hit = hits[0];
        const platform::Vector2 toHit{hit.point.x - position.x, hit.point.y - position.y};
        // The way left before the unit's edge touches the wall: a hit point 0.8 away with radius
        // 0.5 leaves 0.3. Below 0 the unit already overlaps the wall and is not moved.
        const float gap = toHit.Magnitude() - radius;
        if (gap >= 0.0f) {
            const float move = std::min(gap, step);
            if (move > 0.0f) Translate({dir.x * move, dir.y * move});
        }
        const float dot = dir.x * hit.normal.x + dir.y * hit.normal.y;
        const float strength = knockBackVector.Magnitude() * GameManager::PHYSICS_KNOCK_BACK_REFLECTION;
        // Mirrors the direction at the wall: (1, 0) against the normal (-1, 0) has dot -1 and
        // becomes (-1, 0). The strength comes from the knock-back alone, without the force.
        knockBackVector = {(dir.x - 2.0f * dot * hit.normal.x) * strength, (dir.y - 2.0f * dot * hit.normal.y) * strength};
    }
    // The min keeps a long frame from turning the push round; it just ends it. The resist is then
    // subtracted on each call, whatever the frame time: 0.9 with a resist of 20 leaves 0.7.
    const float f = 1.0f - std::min(GameManager::PHYSICS_KNOCK_BACK_ATTENUATION * deltaTime, 1.0f);
    const float knockBackDecay = std::max(f - static_cast<float>(property.knockBackResist) / 100.0f, 0.0f);
    knockBackVector = {knockBackVector.x * knockBackDecay, knockBackVector.y * knockBackDecay};
    const float forceDecay = std::max(f, 0.0f);
    forceVector = {forceVector.x * forceDecay, forceVector.y * forceDecay};
}

void GameEntity::LandmarkKnockBack() {
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    manager->FindTargets(position, GameManager::LANDMARK_KNOCK_BACK_DISTANCE, GetTargetTeam(), SharedTargets);
    const float power = manager->GameSetting_KnockBackDistance * GameManager::LANDMARK_KNOCK_BACK_POWER;
    // The loop walks its own copy, so a search that refills SharedTargets meanwhile cannot disturb
    // it. Each target gets the same power, near or far.
    const std::vector<platform::Ref<GameEntity>> found = SharedTargets;
    for (const platform::Ref<GameEntity>& ref : found) {
        GameEntity* enemy = ref.Get();
        if (enemy == nullptr) continue;
        enemy->KnockBack(Normalised({enemy->position.x - position.x, enemy->position.y - position.y}), power);
    }
}
