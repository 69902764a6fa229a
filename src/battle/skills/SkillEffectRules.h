#pragma once

#include <algorithm>

#include "battle/entities/GameEntity.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/skills/GameSkill.h"
#include "platform/Rounding.h"

// How skills write their values into an effect the entity may already hold, and the shared arithmetic.
namespace skillrules {

// Refreshed effects outlast their last refresh by at most this long; lasting ones live the skill's life.
inline constexpr float REFRESH_TIME = 1.0f;
inline constexpr float LASTING_TIME = 9999.0f;

inline void RaiseTime(float& remainTime, float time) {
    remainTime = std::max(remainTime, time);
}
// A bonus keeps the larger value; the time is raised only when the new value is at least as strong.
template <class V> void KeepLarger(V& held, V value, float& remainTime, float time) {
    if (value >= held) RaiseTime(remainTime, time);
    held = std::max(held, value);
}
// A value that works by being negative keeps the smaller.
template <class V> void KeepSmaller(V& held, V value, float& remainTime, float time) {
    if (value <= held) RaiseTime(remainTime, time);
    held = std::min(held, value);
}

// round_half_even(fraction x base) in single precision; the fraction was made once as percent x 0.01.
inline int OfFraction(float fraction, int base) {
    return platform::RoundHalfToEven(fraction * static_cast<float>(base));
}
inline float Fraction(float percent) {
    return percent * 0.01f;
}

// The effect on an entity, credited to the skill's actor once it is added.
template <class E, class Configure>
E* FindOrAddCredited(GameSkill& skill, GameEntity* target, const std::string& effectId, Configure&& configure) {
    GameManager* manager = skill.Manager();
    if (manager == nullptr) return nullptr;
    return manager->FindOrAddEffect<E>(target, effectId, std::forward<Configure>(configure), [&skill](E& effect) {
        effect.ActorType = skill.ActorType;
        effect.ActorId = skill.ActorId;
    });
}

inline bool IsSelf(const GameSkill& skill, const GameEntity& target) {
    return target.EntityId == skill.EntityId;
}

} // namespace skillrules
