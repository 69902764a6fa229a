/*
 * Answers a hit on the skill's entity from within the hit hook. FeedbackSkill and SpikeWallSkill
 * get the attacker from CounterTarget, fill a record from their own entity and deal it at once
 * through Strike. ReflectionSkill aims at nobody and fires a bullet at a random point instead. The
 * two direct skills share one flag, which keeps their answers from setting off further answers.
 */
#include "battle/skills/CounterAttackSkills.h"

#include "battle/entities/GameEntity.h"
#include "battle/manager/GameManager.h"
#include "battle/skills/SkillAttackRules.h"
#include "battle/skills/SkillEffectRules.h"

namespace {

// A number that matches neither Physics nor Energy becomes None, so authored data cannot put a
// value outside these three into the record.
MasterAttackType AttackTypeOf(int value) {
    return value == static_cast<int>(MasterAttackType::Physics)  ? MasterAttackType::Physics
           : value == static_cast<int>(MasterAttackType::Energy) ? MasterAttackType::Energy
                                                                 : MasterAttackType::None;
}

// True while a counter-attack is being dealt. Two entities that both strike back would otherwise answer
// each other's counter-attacks without end, within one hit.
bool countering = false;

// Gives null when nobody may be struck back: during a running counter-attack, or when the attacker
// is no longer valid or cannot be targeted.
GameEntity* CounterTarget(const GameAttackInfo& attackInfo) {
    if (countering || !attackInfo.IsAttackerValid()) return nullptr;
    GameEntity* attacker = attackInfo.attacker.Get();
    return attacker->CanBeTarget() ? attacker : nullptr;
}

// BeHit runs inside the raised flag, so a hook it reaches on the attacker's side gets null from
// CounterTarget and stays quiet.
void Strike(GameEntity& attacker, const GameAttackInfo& record) {
    countering = true;
    attacker.BeHit(GameEntity::WeaponType::Single, record, true);
    countering = false;
}

} // namespace

void FeedbackSkill::OnEntityBeHit(GameAttackInfo& attackInfo, bool& isAttackBlocked) {
    (void)isAttackBlocked;
    GameEntity* own = Entity();
    GameEntity* attacker = CounterTarget(attackInfo);
    // melee answers close-range attackers only, its opposite ranged ones only.
    if (own == nullptr || attacker == nullptr || property.melee == attacker->IsRanged) return;
    GameAttackInfo record = skillattack::FromEntity(*this, *own, 0);
    record.attType = AttackTypeOf(property.attType);
    record.att = property.att;
    record.pen = property.pen;
    Strike(*attacker, record);
}

void SpikeWallSkill::OnEntityBeHit(GameAttackInfo& attackInfo, bool& isAttackBlocked) {
    (void)isAttackBlocked;
    GameEntity* own = Entity();
    GameEntity* attacker = CounterTarget(attackInfo);
    if (own == nullptr || attacker == nullptr || attacker->IsRanged) return;
    GameAttackInfo record = skillattack::FromEntity(*this, *own, 0);
    // A defence of 40 with an att of 15 strikes for 55; the sum saturates, so huge values cannot
    // wrap to a negative attack.
    record.att = platform::SaturatingAdd(own->Def(), property.att);
    record.pen = 0;
    Strike(*attacker, record);
}

void ReflectionSkill::OnPropertyReady() {
    property.chance = skillrules::Fraction(property.chance);
}

// The attacker is not looked at, so the bullet can also be thrown while a counter-attack is being
// dealt.
void ReflectionSkill::OnEntityBeHit(GameAttackInfo& attackInfo, bool& isAttackBlocked) {
    (void)attackInfo, (void)isAttackBlocked;
    GameEntity* own = Entity();
    GameManager* manager = Manager();
    // One draw is made per hit; the negated comparison also returns when chance is not a number.
    if (own == nullptr || manager == nullptr || !(GameManager::Random() < property.chance)) return;
    GameAttackInfo record = skillattack::FromEntity(*this, *own, 0);
    record.attType = AttackTypeOf(property.attType);
    record.att = skillattack::OfPercent(own->Att(), property.attRatio);
    record.pen = property.pen;
    record.knockBackOnPoint = true;
    const platform::Vector3 point =
        GameManager::RandomPosition({own->position.x, own->position.y, 0.0f}, property.rangeMin, property.rangeMax);
    manager->FireBullet(property.bulletId, record, platform::Vector2{point.x, point.y}, true);
}
