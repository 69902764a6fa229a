#include "battle/entities/GameAttackInfo.h"

#include "battle/entities/GameEntity.h"
#include "battle/manager/GameManager.h"
#include "platform/Transform.h"

GameAttackInfo GameAttackInfo::FromAttacker(GameEntity& attacker, platform::Transform* fire,
                                            platform::Transform* line) {
    GameAttackInfo info;
    info.actorType = attacker.ActorType;
    info.actorId = attacker.ActorId;
    info.attacker = &attacker;
    info.attackerId = attacker.EntityId;
    info.targetTeam = attacker.GetTargetTeam();
    if (fire != nullptr) {
        const platform::Vector3 at = fire->Position();
        info.position = {at.x, at.y};
        info.z = at.z;
        info.rotationZ = fire->RotationZ();
    } else {
        info.position = attacker.position;
    }
    if (line == nullptr) line = fire;
    if (line != nullptr) {
        const platform::Vector3 at = line->Position();
        info.linePosition = {at.x, at.y};
    }
    info.attType = attacker.AttType;
    info.att = attacker.Att();
    info.pen = attacker.Pen();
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
    info.isStun = GameManager::Random() < static_cast<float>(info.stunChance) * 0.01f;
    return info;
}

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

bool GameAttackInfo::IsAttackerValid() const {
    const GameEntity* entity = attacker.Get();
    return entity != nullptr && entity->IsValid && entity->EntityId == attackerId;
}
