/*
 * Builds attack records, either from an attacking entity or from bare numbers. The shorter
 * FromAttacker forms read what they lack from the attacker and pass on to the full one, which
 * copies its stats and makes the rolls; Without starts from a default record and makes none. Forms
 * given transforms use Place for the positions. Since a record can outlive its attacker,
 * IsAttackerValid should be asked before the attacker is relied on.
 */
#include "battle/entities/GameAttackInfo.h"

#include "battle/entities/GameEntity.h"
#include "battle/manager/GameManager.h"
#include "battle/entities/GameBullet.h"
#include "platform/scene/GameObject.h"
#include "platform/records/TextFormat.h"

namespace {

// Position, depth and rotation from the fire transform, the line position from the line one (the fire
// one when none is given).
void Place(GameAttackInfo& info, platform::Transform* fire, platform::Transform* line) {
    // Without a fire transform, position, z and rotationZ keep what the caller put there, so a
    // fallback position has to be set before this call.
    if (fire != nullptr) {
        const platform::Vector3 at = fire->Position();
        info.position = {at.x, at.y};
        info.z = at.z;
        info.rotationZ = fire->RotationZ();
    }
    // With neither transform given, linePosition is left untouched as well.
    if (line == nullptr) line = fire;
    if (line != nullptr) {
        const platform::Vector3 at = line->Position();
        info.linePosition = {at.x, at.y};
    }
}

} // namespace

// Takes a snapshot: later changes to the attacker's stats do not reach a record already built. The
// bullet, index, tag and the three damage results stay at their defaults for later steps to fill.
GameAttackInfo GameAttackInfo::FromAttacker(GameEntity& attacker, platform::Transform* fire,
                                            platform::Transform* line, GameEntityTypes::TeamType targetTeam,
                                            MasterAttackType attType, std::int32_t att, std::int32_t pen) {
    GameAttackInfo info;
    info.actorType = attacker.ActorType;
    info.actorId = attacker.ActorId;
    info.attacker = &attacker;
    info.attackerId = attacker.EntityId;
    info.targetTeam = targetTeam;
    // Set before Place, which overwrites it only when there is a fire transform.
    info.position = attacker.position;
    Place(info, fire, line);
    info.attType = attType;
    info.att = att;
    info.pen = pen;
    info.knockBack = attacker.Knockback();
    info.dmgToShield = attacker.DmgToShield();
    info.dmgToLarge = attacker.DmgToLarge();
    info.dmgToSuicide = attacker.DmgToSuicide();
    info.dmgToWall = attacker.DmgToWall();
    info.critical = attacker.Critical();
    info.stunChance = attacker.StunChance();
    info.debuffDelay = attacker.DebuffDelay();
    info.debuffMove = attacker.DebuffMove();
    // Both rolls are made once here, so every bullet fired with the record shares them.
    info.isCritical = GameManager::Random() < static_cast<float>(info.critical) * 0.01f;
    // The chance is a percent: a stunChance of 25 becomes 0.25 and the roll succeeds when the draw
    // is below that. The stun has its own draw, so it does not depend on the critical, and both
    // draws are taken even when a chance is 0.
    info.isStun = GameManager::Random() < static_cast<float>(info.stunChance) * 0.01f;
    return info;
}

GameAttackInfo GameAttackInfo::FromAttacker(GameEntity& attacker, platform::Transform* fire,
                                            platform::Transform* line) {
    return FromAttacker(attacker, fire, line, attacker.GetTargetTeam(), attacker.AttType, attacker.Att(),
                        attacker.Pen());
}

// Overrides the attack type along with attack and penetration, for an action whose type differs
// from the attacker's own; only the team is still read from the attacker.
GameAttackInfo GameAttackInfo::FromAttacker(GameEntity& attacker, platform::Transform* fire,
                                            platform::Transform* line, MasterAttackType attType, std::int32_t att,
                                            std::int32_t pen) {
    return FromAttacker(attacker, fire, line, attacker.GetTargetTeam(), attType, att, pen);
}

// Keeps the attacker's attack type and replaces just the two numbers.
GameAttackInfo GameAttackInfo::FromAttacker(GameEntity& attacker, platform::Transform* fire,
                                            platform::Transform* line, std::int32_t att, std::int32_t pen) {
    return FromAttacker(attacker, fire, line, attacker.GetTargetTeam(), attacker.AttType, att, pen);
}

// The one short form that takes a team. It has no line parameter and passes null, so linePosition
// comes from the fire transform.
GameAttackInfo GameAttackInfo::FromAttacker(GameEntity& attacker, platform::Transform* fire,
                                            GameEntityTypes::TeamType targetTeam, std::int32_t att,
                                            std::int32_t pen) {
    return FromAttacker(attacker, fire, nullptr, targetTeam, attacker.AttType, att, pen);
}

// Both positions are stored as given, with no fallback from one to the other. The attacker stays
// unset and attackerId stays -1, so IsAttackerValid is false for such a record.
GameAttackInfo GameAttackInfo::Without(GameEntityTypes::TeamType targetTeam, platform::Vector2 position,
                                       platform::Vector2 linePosition, MasterAttackType attType, std::int32_t att,
                                       std::int32_t pen) {
    GameAttackInfo info;
    info.targetTeam = targetTeam;
    info.position = position;
    info.linePosition = linePosition;
    info.attType = attType;
    info.att = att;
    info.pen = pen;
    return info;
}

GameAttackInfo GameAttackInfo::Without(GameEntityTypes::TeamType targetTeam, platform::Transform* fire,
                                       platform::Transform* line, MasterAttackType attType, std::int32_t att,
                                       std::int32_t pen) {
    // Zero positions are placeholders that Place replaces; they remain when no transform is given.
    GameAttackInfo info = Without(targetTeam, platform::Vector2{}, platform::Vector2{}, attType, att, pen);
    Place(info, fire, line);
    return info;
}

bool GameAttackInfo::IsAttackerValid() const {
    const GameEntity* entity = attacker.Get();
    // The id comparison catches a reused object. If the record was built for entity 12 and the
    // same object now serves as entity 40, the pointer and IsValid both pass, but 40 != 12 gives
    // false.
    return entity != nullptr && entity->IsValid && entity->EntityId == attackerId;
}

std::string GameAttackInfo::ToString() const {
    const GameEntity* entity = attacker.Get();
    const GameBullet* carrier = bullet.Get();
    std::string text = "Attacker: ";
    // "Invalid" here means that the object is gone, a weaker test than IsAttackerValid. The id
    // printed is the recorded one, not the entity's present id.
    text += entity != nullptr ? platform::Format("{0}({1})", entity->GetGameObject().Name(), attackerId) : "Invalid";
    text += ", Bullet: ";
    text += carrier != nullptr ? carrier->GetGameObject().Name() : "None";
    text += ", ";
    text += platform::Format("Target: {0}({1}), Position: {2}, Att: {3}({4}), Pen: {5}, Dmg: {6}, ",
                             GameEntityTypes::ToString(targetTeam), isTargetAll,
                             platform::Format("({0}, {1})", position.x, position.y), att,
                             MasterSchema::EnumNameMasterAttackType(attType), pen, dmg);
    text += platform::Format("Stun%: {0}({1}), Cri%: {2}({3}), Debuff(Delay/Move): {4}/{5}", stunChance, isStun,
                             critical, isCritical, debuffDelay, debuffMove);
    return text;
}
