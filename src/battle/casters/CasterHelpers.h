#pragma once

#include "battle/entities/GameEntity.h"
#include "platform/Random.h"
#include "platform/Vector2.h"

// Small rules several casters share.
namespace CasterHelpers {

inline constexpr float kNearZero = 0.00001f;

// The unit vector from one point to another; zero when they are 1e-5 or less apart.
inline platform::Vector2 DirectionTo(platform::Vector2 from, platform::Vector2 to) {
    const platform::Vector2 d = to - from;
    const float length = d.Magnitude();
    return length <= kNearZero ? platform::Vector2{} : d * (1.0f / length);
}

// A random point of the unit disc, normalised (the shared generator); zero at the centre.
inline platform::Vector2 RandomDirection() {
    return DirectionTo({}, platform::Random::InsideUnitCircle());
}

// The entity attacks and its behaviour target is still the entity it chose, and targetable.
inline bool IsAttackingValidTarget(const GameEntity* entity) {
    return entity != nullptr && entity->behaviour == GameEntity::BehaviourType::Attack &&
           entity->behaviourTarget.IsEntityValid();
}

// The behaviour target's entity while it still carries the recorded id: a pooled copy handed out again is
// another entity.
inline GameEntity* KeptBehaviourTarget(const GameEntity& entity) {
    GameEntity* target = entity.behaviourTarget.entity.Get();
    return target != nullptr && target->EntityId == entity.behaviourTarget.entityId ? target : nullptr;
}

// The shared generator as a draw source for shuffles (Next(n) in [0, n)), so a battle's seed repeats them.
struct SharedDraw {
    int Next(int n) { return platform::Random::Range(0, n); }
};

} // namespace CasterHelpers
