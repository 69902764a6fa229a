#pragma once

#include "battle/entities/GameEntity.h"
#include "battle/manager/GameManager.h"
#include "platform/math/Random.h"
#include "foundation/Point.h"
#include "platform/math/Vector2.h"

// Small rules several casters share.
namespace CasterHelpers {

inline constexpr float kNearZero = 0.00001f;

// A grid cell's world position.
inline platform::Vector2 CellPosition(OrvAsset::Point cell) {
    return {static_cast<float>(cell.x), static_cast<float>(cell.y)};
}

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

// The battle's generator for shuffles and weighted picks, so a seed replays a boss's choices.
struct BattleDraw {
    int Next(int n) { return GameManager::Random(0, n); }
    double NextDouble() {
        const float value = GameManager::Random();
        return value >= 1.0f ? 0.0 : static_cast<double>(value);
    }
};

} // namespace CasterHelpers
