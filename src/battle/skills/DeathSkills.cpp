/*
 * Turns an entity's death into one bullet, a square of damage areas or a single ground magic. Each
 * death hook runs the base hook first and stops when the entity or the manager is missing. Amounts
 * come from the skill's decoded record, partly scaled by the dying entity's stats, and the manager
 * then creates the bullet or magic. What is created is credited to the actor the skill copied on
 * activation.
 */
#include "battle/skills/DeathSkills.h"

#include <algorithm>

#include "battle/magics/AreaMagics.h"
#include "battle/magics/StageObjectMagics.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/IGameStage.h"
#include "battle/skills/DeathSkillRules.h"

namespace {

// Must run while the skill is attached: deactivation resets ActorType and empties ActorId, so a
// later stamp would credit nobody.
void Stamp(const GameSkill& skill, GameMagic& magic) {
    magic.ActorType = skill.ActorType;
    magic.ActorId = skill.ActorId;
}

platform::Vector3 At(platform::Vector2 position) {
    return {position.x, position.y, 0.0f};
}

} // namespace

void DeathBoomSkill::OnEntityDie(bool isSuicide) {
    GameSkill::OnEntityDie(isSuicide);
    GameEntity* entity = Entity();
    GameManager* manager = Manager();
    if (entity == nullptr || manager == nullptr) return;
    // With att 100, attHpRatio 10 and 2000 maximum hp the sum is 100 + 200 = 300, and a maxAtt of
    // 250 lowers it to 250. The saturating add matters because a sum wrapped to a negative number
    // would pass under the cap.
    const int sum = platform::SaturatingAdd(property.att, deathskills::PercentOf(entity->HpMax(), property.attHpRatio));
    const GameAttackInfo record = deathskills::RecordAt(*entity, static_cast<MasterAttackType>(property.attType),
                                                        std::min(sum, property.maxAtt), property.pen, ActorType, ActorId);
    manager->FireBullet(property.bulletId, record, entity->position, true);
}

void DeathFireAreaSkill::OnEntityDie(bool isSuicide) {
    GameSkill::OnEntityDie(isSuicide);
    GameEntity* entity = Entity();
    GameManager* manager = Manager();
    if (entity == nullptr || manager == nullptr) return;
    const OrvAsset::Point centre = entity->gridPoint;
    // Worked out once, so every cell gets the same damage: attack 300 at dps 50 gives 150, which a
    // dmgMax of 120 cuts to 120.
    const int dmg = std::min(deathskills::PercentOf(entity->Att(), property.dps), property.dmgMax);
    const GameEntity::TeamType team = entity->Team;
    // Both ends are included: range 0 covers one cell, range 2 covers 5 x 5 = 25, and a negative
    // range none.
    for (int i = -property.range; i <= property.range; ++i) {
        for (int j = -property.range; j <= property.range; ++j) {
            const OrvAsset::Point cell = centre + OrvAsset::Point(i, j);
            manager->CreateMagic<AreaDamageMagic>(team, At(cell.ToVector()), property.mg, [&](AreaDamageMagic& magic) {
                Stamp(*this, magic);
                magic.dmg = dmg;
                magic.RemainTime = static_cast<float>(property.duration);
            });
        }
    }
}

template <class T>
bool DeathMagicSkill::Place(OrvAsset::Point cell, platform::Vector3 at, GameEntity::TeamType team, bool allowNew,
                            const std::function<void(T&)>& set) {
    GameManager* manager = Manager();
    if (manager == nullptr) return false;
    if (property.snap) {
        // A magic of the right id but another class fails the cast and counts as not found. On a
        // refresh only the setter runs; at and team serve new magics alone.
        if (T* held = dynamic_cast<T*>(manager->FindMagic(cell, property.magicId, false))) {
            set(*held);
            return true;
        }
    }
    if (allowNew) manager->CreateMagic<T>(team, at, property.magicId, set);
    return false;
}

void DeathMagicSkill::OnEntityDie(bool isSuicide) {
    GameSkill::OnEntityDie(isSuicide);
    GameEntity* entity = Entity();
    GameManager* manager = Manager();
    if (entity == nullptr || manager == nullptr) return;
    const OrvAsset::Point cell = IGameStage::GetGridPoint(entity->position.x, entity->position.y, 1);
    if (!manager->CanStandAt(cell)) return;
    const platform::Vector3 at = At(property.snap ? cell.ToVector() : entity->position);
    const GameEntity::TeamType team = entity->Team;

    // One death makes at most one new magic (buff over debuff over empty); with snap a debuff magic already
    // on the cell is refreshed even after the buff part. The setters hold the skill alone, which a stored
    // callback keeps in place.
    const bool buffDone = property.HasBuff();
    if (buffDone) {
        Place<AreaBuffMagic>(cell, at, team, true, [this](AreaBuffMagic& magic) {
            Stamp(*this, magic);
            magic.buffDelayRatio = property.buffDelayRatio;
            magic.buffDelayValue = property.buffDelayValue;
            magic.buffMoveRatio = property.buffMoveRatio;
            magic.buffMoveValue = property.buffMoveValue;
            // The names cross here: effectDuration fills the magic's duration, while the record's
            // duration fills RemainTime. A refresh therefore restarts the remaining time instead
            // of extending it.
            magic.duration = static_cast<float>(property.effectDuration);
            magic.RemainTime = static_cast<float>(property.duration);
        });
    }
    if (property.HasDebuff()) {
        Place<AreaDebuffMagic>(cell, at, team, !buffDone, [this](AreaDebuffMagic& magic) {
            Stamp(*this, magic);
            magic.debuffDelayRatio = property.debuffDelayRatio;
            magic.debuffDelayValue = property.debuffDelayValue;
            magic.debuffMoveRatio = property.debuffMoveRatio;
            magic.debuffMoveValue = property.debuffMoveValue;
            magic.duration = static_cast<float>(property.effectDuration);
            magic.RemainTime = static_cast<float>(property.duration);
        });
        // Returns even if nothing was placed, so a record with debuff values never falls through
        // to the empty magic.
        return;
    }
    if (buffDone) return;
    Place<EmptyMagic>(cell, at, team, true, [this](EmptyMagic& magic) {
        Stamp(*this, magic);
        magic.RemainTime = static_cast<float>(property.duration);
    });
}
