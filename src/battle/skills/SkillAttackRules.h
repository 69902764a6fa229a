#pragma once

#include <cstdint>

#include "battle/entities/GameAttackInfo.h"
#include "battle/skills/GameSkill.h"
#include "platform/math/Rounding.h"

// The arithmetic and records of the skills that change or make attacks.
namespace skillattack {

// round_half_even(float(base x percent) x 0.01): an integer product in single precision.
inline int OfPercent(int base, int percent) {
    const std::int64_t product = static_cast<std::int64_t>(base) * percent;
    return platform::RoundHalfToEven(static_cast<float>(product) * 0.01f);
}

inline void Add(std::int32_t& field, int amount) {
    field = platform::SaturateToInt(static_cast<std::int64_t>(field) + amount);
}

// A record from the skill's entity at fire and line point `point`, credited to the skill's actor.
GameAttackInfo FromEntity(const GameSkill& skill, GameEntity& entity, int point);

} // namespace skillattack
