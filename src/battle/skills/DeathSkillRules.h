#pragma once

#include <cstdint>
#include <string>

#include "battle/entities/GameAttackInfo.h"
#include "battle/entities/GameEntity.h"
#include "battle/manager/GameActorType.h"
#include "platform/math/Rounding.h"

// What the death and change skills share: the integer percentage of a stat and the attack record made at
// the dying entity's position for its enemy team, without an attacker.
namespace deathskills {

// round_half_even(float(base x percent) x 0.01) in single precision: 101 x 50 % gives 50.
inline int PercentOf(int base, int percent) {
    const float product = static_cast<float>(static_cast<std::int64_t>(base) * percent);
    const float share = product * 0.01f;
    return platform::RoundHalfToEven(share);
}

// No attacker, so no feedback; the damage is counted for the actor written into the record.
inline GameAttackInfo RecordAt(const GameEntity& entity, MasterAttackType attType, int att, int pen,
                               GameActorType actorType, const std::string& actorId) {
    GameAttackInfo record =
        GameAttackInfo::Without(entity.GetTargetTeam(), entity.position, entity.position, attType, att, pen);
    record.actorType = actorType;
    record.actorId = actorId;
    return record;
}

} // namespace deathskills
