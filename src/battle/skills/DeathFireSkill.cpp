/*
 * Fires bullets from a dying entity, either at random points around it or in four directions.
 * Everything that depends on the entity is worked out at its death and put into a Shot, which
 * travels with the bullet's callbacks. A hit then applies stun and slow from that Shot, and the
 * end of the bullet may leave a magic on the ground. Callbacks are registered only for the parts
 * the properties ask for.
 */
#include "battle/skills/DeathFireSkill.h"

#include <algorithm>

#include "battle/entities/GameBullet.h"
#include "battle/entities/StatusEffect.h"
#include "battle/magics/AreaMagics.h"
#include "battle/magics/StageObjectMagics.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/IGameStage.h"
#include "battle/skills/DeathSkillRules.h"
#include "platform/scene/Transform.h"

namespace {

// A template, so that any effect type with these two fields can be credited to the actor behind
// the shot.
template <class E> void Credit(E& effect, GameActorType actorType, const std::string& actorId) {
    effect.ActorType = actorType;
    effect.ActorId = actorId;
}

} // namespace

void DeathFireSkill::Activate(GameEntity& entity) {
    GameSkill::Activate(entity);
    team = entity.Team;
}

void DeathFireSkill::OnEntityDie(bool isSuicide) {
    GameSkill::OnEntityDie(isSuicide);
    const auto firing = static_cast<FiringType>(property.firingType);
    GameEntity* entity = Entity();
    GameManager* manager = Manager();
    // A value that is neither Spread nor FourDirection passes this test but matches no branch
    // below, so it fires nothing either.
    if (firing == FiringType::None || entity == nullptr || manager == nullptr) return;
    const GameAttackInfo record =
        deathskills::RecordAt(*entity, static_cast<MasterAttackType>(property.attType),
                              deathskills::PercentOf(entity->Att(), property.attRatio), property.pen, ActorType, ActorId);
    // Team, credit and debuff values are copied because the bullets land later, when the entity
    // may no longer be there to ask.
    Shot shot{entity->Team, 0, ActorType, ActorId, property.stun,
              {property.debuffDelay, property.debuffMove, static_cast<float>(property.debuffDuration)}};
    // Without a magicId the dps stays 0, as no magic will be made to use it.
    if (!property.magicId.empty()) shot.dps = deathskills::PercentOf(entity->Att(), property.magicDps);
    const platform::Vector2 at = entity->position;
    if (firing == FiringType::Spread) {
        // Each bullet draws its own point, and a count of 0 or less fires none.
        for (int i = 0; i < property.count; ++i) {
            const platform::Vector3 point =
                GameManager::RandomPosition({at.x, at.y, 0.0f}, property.minRange, property.maxRange);
            SetUpBullet(manager->FireBullet(property.bulletId, record, {point.x, point.y}, true), shot);
        }
    } else if (firing == FiringType::FourDirection) {
        // The aim points lie one unit above, below, left and right of the body, so they give the
        // bullets their directions.
        for (const platform::Vector2 offset : {platform::Vector2{0.0f, 1.0f}, {0.0f, -1.0f}, {-1.0f, 0.0f}, {1.0f, 0.0f}}) {
            SetUpBullet(manager->FireBullet(property.bulletId, record, {at.x + offset.x, at.y + offset.y}, true), shot);
        }
    }
}

void DeathFireSkill::SetUpBullet(GameBullet* bullet, const Shot& shot) {
    if (bullet == nullptr) return;
    const bool debuffs = property.stun > 0.0f || property.debuffDelay > 0 || property.debuffMove > 0;
    const bool leavesMagic = !property.magicId.empty();
    if (!debuffs && !leavesMagic) return;
    GamePlayerCastListeners::HitAction onHit;
    // The Shot is captured by value, since the callback runs after the caller's local one has
    // gone.
    if (debuffs) onHit = [this, shot](GameBullet&, GameEntity& target) { OnBulletHit(target, shot); };
    GamePlayerCastListeners::EndAction onEnd;
    if (leavesMagic) onEnd = [this, shot](GameBullet& ended) { OnBulletDestroy(ended, shot); };
    listeners.Listen(*bullet, std::move(onHit), std::move(onEnd));
}

void DeathFireSkill::OnBulletHit(GameEntity& target, const Shot& shot) const {
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    if (shot.stun > 0.0f) {
        // A second stun replaces the time left, shorter or not.
        const float stun = shot.stun;
        manager->FindOrAddEffect<StunEffect>(
            &target, "ef_stun", [stun](StunEffect& effect) { effect.remainTime = stun; },
            [&shot](StunEffect& effect) { Credit(effect, shot.actorType, shot.actorId); });
    }
    // The slow does not depend on the stun, so one hit can bring both.
    skillrules::ApplyHitSlow(*manager, target, shot.slow, shot.actorType, shot.actorId);
}

void DeathFireSkill::OnBulletDestroy(GameBullet& bullet, const Shot& shot) const {
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    // The bullet's own position is used, so the magic lies where the bullet ended, whether or not
    // it hit anything.
    const platform::Vector3 end = bullet.GetTransform().Position();
    platform::Vector3 at{end.x, end.y, 0.0f};
    if (property.snap) {
        const OrvAsset::Point cell = IGameStage::GetGridPoint(end.x, end.y, 1);
        // With snap set, a bullet that ends on a cell where nobody can stand leaves no magic;
        // without snap the ground is not checked.
        if (!manager->CanStandAt(cell)) return;
        const platform::Vector2 centre = cell.ToVector();
        at = {centre.x, centre.y, 0.0f};
    }
    const auto stamp = [this, &shot](GameMagic& magic) {
        magic.ActorType = shot.actorType;
        magic.ActorId = shot.actorId;
        magic.RemainTime = property.magicDuration;
    };
    // The kind of magic follows the authored magicDps, not the computed dps, so a share that comes
    // out as 0 still makes an AreaDamageMagic. When magicEffectDuration is set as well, damage
    // wins and the move buff is not applied.
    if (property.magicDps >= 1) {
        manager->CreateMagic<AreaDamageMagic>(shot.team, at, property.magicId, [&](AreaDamageMagic& magic) {
            stamp(magic);
            magic.dmg = shot.dps;
        });
    } else if (property.magicEffectDuration > 0.0f) {
        manager->CreateMagic<AreaBuffMagic>(shot.team, at, property.magicId, [&](AreaBuffMagic& magic) {
            stamp(magic);
            magic.buffMoveValue = property.magicBuffMoveValue;
            magic.duration = property.magicEffectDuration;
        });
    } else {
        // With neither damage nor an effect time, the magic gets just its credit and its lifetime.
        manager->CreateMagic<EmptyMagic>(shot.team, at, property.magicId, [&](EmptyMagic& magic) { stamp(magic); });
    }
}
