#pragma once

#include "battle/entities/GameActorId.h"
#include "battle/entities/GameEntityTypes.h"
#include "battle/manager/GameActorType.h"
#include "masterdata/MasterEnums.h"
#include "platform/scene/Ref.h"
#include "platform/math/Vector2.h"

#include <cstdint>
#include <string>

namespace platform {
class Transform;
}
class GameBullet;
class GameEntity;

// One damaging action: who attacks, for which team, from where, with which numbers and rolls. A value
// copied whole wherever it goes (into a bullet when fired, out of it for every hit). GameBullet names it
// AttackInfo.
struct GameAttackInfo {
    GameActorType actorType = GameActorType::None;
    GameActorId actorId;
    platform::Ref<GameEntity> attacker;
    platform::Ref<GameBullet> bullet;
    GameEntityTypes::TeamType targetTeam = GameEntityTypes::TeamType::None;
    bool isTargetAll = false;
    platform::Vector2 position;
    platform::Vector2 linePosition;
    float rotationZ = 0.0f; // degrees: the battle turns about the view axis only
    float z = 0.0f;
    bool knockBackOnPoint = false;
    std::int32_t index = 0;
    std::int32_t tag = 0;
    MasterAttackType attType = MasterAttackType::None;
    std::int32_t att = 0;
    std::int32_t pen = 0;
    std::int32_t dmg = 0;
    std::int32_t hpDmg = 0;
    std::int32_t shieldDmg = 0;
    std::int32_t knockBack = 0;
    std::int32_t dmgToShield = 0;
    std::int32_t dmgToLarge = 0;
    std::int32_t dmgToSuicide = 0;
    std::int32_t dmgToWall = 0;
    std::int32_t critical = 0;
    std::int32_t stunChance = 0;
    std::int32_t debuffDelay = 0;
    std::int32_t debuffMove = 0;
    bool isCritical = false;
    bool isStun = false;
    std::int32_t attackerId = -1;

    // From an attacker firing from a transform (its position without one) for its opposing team with its
    // current numbers; the critical and stun rolls are made here, once.
    static GameAttackInfo FromAttacker(GameEntity& attacker, platform::Transform* fire,
                                       platform::Transform* line = nullptr);
    // The full form: what a shorter form lacks comes from the attacker (its opposing team, its current
    // attack type, attack and penetration).
    static GameAttackInfo FromAttacker(GameEntity& attacker, platform::Transform* fire, platform::Transform* line,
                                       GameEntityTypes::TeamType targetTeam, MasterAttackType attType,
                                       std::int32_t att, std::int32_t pen);
    static GameAttackInfo FromAttacker(GameEntity& attacker, platform::Transform* fire, platform::Transform* line,
                                       MasterAttackType attType, std::int32_t att, std::int32_t pen);
    static GameAttackInfo FromAttacker(GameEntity& attacker, platform::Transform* fire, platform::Transform* line,
                                       std::int32_t att, std::int32_t pen);
    static GameAttackInfo FromAttacker(GameEntity& attacker, platform::Transform* fire,
                                       GameEntityTypes::TeamType targetTeam, std::int32_t att, std::int32_t pen);
    // Without an attacker: the numbers after pen are 0 and both rolls false.
    static GameAttackInfo Without(GameEntityTypes::TeamType targetTeam, platform::Vector2 position,
                                  platform::Vector2 linePosition, MasterAttackType attType, std::int32_t att,
                                  std::int32_t pen);
    // From a fire transform (identity rotation and depth 0 without one); no line transform: the fire one.
    static GameAttackInfo Without(GameEntityTypes::TeamType targetTeam, platform::Transform* fire,
                                  platform::Transform* line, MasterAttackType attType, std::int32_t att,
                                  std::int32_t pen);

    // The attacker still exists, is valid and carries the id it had when the record was built.
    bool IsAttackerValid() const;
    std::string ToString() const;
    void Clear() { *this = GameAttackInfo(); }
};
