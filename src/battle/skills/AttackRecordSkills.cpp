/*
 * Shapes attacks just before they land and turns the end of a bullet's flight into a damage area.
 * Percentages are either used directly, as in BonusDmgSkill, or made fractions in OnPropertyReady,
 * which has to run before the hit and bullet callbacks read them.
 */
#include "battle/skills/AttackRecordSkills.h"

#include "battle/magics/AreaMagics.h"
#include "battle/skills/SkillAttackRules.h"
#include "battle/skills/SkillEffectRules.h"
#include "platform/scene/Transform.h"

namespace skillattack {

// Both positions come from the same point index, and the credit is set to the skill's own actor
// type and id.
GameAttackInfo FromEntity(const GameSkill& skill, GameEntity& entity, int point) {
    GameAttackInfo info = GameAttackInfo::FromAttacker(entity, entity.GetFirePosition(point), entity.GetLinePosition(point));
    info.actorType = skill.ActorType;
    info.actorId = skill.ActorId;
    return info;
}

} // namespace skillattack

void BonusDmgSkill::OnEntityReadyToHit(GameAttackInfo& attackInfo, GameEntity& target) {
    (void)target;
    const GameEntity* own = Entity();
    if (own == nullptr) return;
    skillattack::Add(attackInfo.dmg, skillattack::OfPercent(own->Att(), property.attRatio));
    skillattack::Add(attackInfo.dmg, skillattack::OfPercent(own->Pen(), property.penRatio));
}

void ShockwaveSkill::OnPropertyReady() {
    property.hpDmg = skillrules::Fraction(property.hpDmg);
    property.maxHpRatio = skillrules::Fraction(property.maxHpRatio);
}

void ShockwaveSkill::OnEntityReadyToHit(GameAttackInfo& attackInfo, GameEntity& target) {
    // A target exactly at the threshold still qualifies; with a fraction of 0.5, one at 0.4 leaves
    // the record untouched.
    if (target.HpRatio() < property.maxHpRatio) return;
    attackInfo.hpDmg = skillrules::OfFraction(property.hpDmg, target.Hp());
}

void FireBulletSkill::OnPropertyReady() {
    property.dps = skillrules::Fraction(property.dps);
}

void FireBulletSkill::OnBulletFired(int index, GameEntity* target, platform::Vector2 position, GameBullet& bullet) {
    (void)index, (void)target, (void)position;
    flights.Listen(bullet, {}, [this](GameBullet& ended) { OnBulletEnd(ended); });
}

void FireBulletSkill::Deactivate() {
    flights.Clear();
    GameSkill::Deactivate();
}

void FireBulletSkill::OnBulletEnd(const GameBullet& bullet) {
    GameEntity* own = Entity();
    GameManager* manager = Manager();
    // The owner may be gone or reused for another entity by the time the bullet stops, hence the
    // id comparison.
    if (own == nullptr || manager == nullptr || own->EntityId != EntityId || !own->IsValid) return;
    const platform::Vector3 at = bullet.GetTransform().Position();
    // Computed here and captured by value, so later changes to the owner's attack don't alter this
    // area.
    const int dmg = skillrules::OfFraction(property.dps, own->Att());
    manager->CreateMagic<AreaDamageMagic>(own->Team, {at.x, at.y, 0.0f}, property.mg, [this, dmg](AreaDamageMagic& magic) {
        magic.ActorType = ActorType;
        magic.ActorId = ActorId;
        magic.dmg = dmg;
        magic.RemainTime = property.duration;
    });
}
