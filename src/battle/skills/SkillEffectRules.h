#pragma once

#include <algorithm>
#include <array>
#include <type_traits>

#include "battle/entities/GameEntity.h"
#include "battle/entities/StatusEffect.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/skills/GameSkill.h"
#include "platform/math/Rounding.h"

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

// The values of a status effect that its entity's properties are made from (not its time).
std::array<int, 28> StatusValues(const StatusEffect& effect);

// The effect on an entity, credited to the skill's actor once it is added. A status effect the entity
// already holds is merged in place, and the entity recalculates only when a value changed: most ticks of
// an aura only raise the time, and recalculating every neighbour each tick would cost the frame.
template <class E, class Configure>
E* FindOrAddCredited(GameSkill& skill, GameEntity* target, const std::string& effectId, Configure&& configure) {
    GameManager* manager = skill.Manager();
    if (manager == nullptr) return nullptr;
    const auto credit = [&skill](E& effect) {
        effect.ActorType = skill.ActorType;
        effect.ActorId = skill.ActorId;
    };
    if constexpr (std::is_base_of_v<StatusEffect, E>) {
        const bool hosts = target != nullptr && target->IsValid && !target->IsDead && !effectId.empty();
        if (E* held = hosts ? target->FindEffect<E>(effectId) : nullptr) {
            const std::array<int, 28> before = StatusValues(*held);
            configure(*held);
            credit(*held);
            if (StatusValues(*held) != before) target->RecalculateProperty();
            return held;
        }
    }
    return manager->FindOrAddEffect<E>(target, effectId, std::forward<Configure>(configure), credit);
}

inline bool IsSelf(const GameSkill& skill, const GameEntity& target) {
    return target.EntityId == skill.EntityId;
}

// What a shot's hit slows.
struct HitSlow {
    int delayRatio = 0;
    int moveRatio = 0;
    float duration = 0.0f;
    bool Any() const { return delayRatio > 0 || moveRatio > 0; }
};

// The delay and move debuffs of a hit, each keeping the stronger value and the longer time, credited to the
// shot's actor.
void ApplyHitSlow(GameManager& manager, GameEntity& target, const HitSlow& slow, GameActorType actorType,
                  const std::string& actorId);

} // namespace skillrules
