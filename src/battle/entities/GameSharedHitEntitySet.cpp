/*
 * Check() tests and marks in one step, so asking already counts as hitting.
 */
#include "battle/entities/GameSharedHitEntitySet.h"

#include "battle/entities/GameEntity.h"

bool GameSharedHitEntitySet::Check(const GameEntity* entity) {
    if (entity == nullptr || !entity->IsValid) return false;
    return checkMap.Insert(entity->EntityId);
}
