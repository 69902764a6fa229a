#pragma once

#include "battle/entities/GameEntity.h"

// The small steps the behaviour's files share: what a queued target, an arrival and a lost target mean.
namespace GameEntityBehaviourSteps {

// The queued target, when there is one, becomes the current one.
void TakeQueuedTarget(GameEntity& entity);
// No current target and Idle.
void DropTarget(GameEntity& entity);
// The current entity target is valid and in range of the entity.
bool IsTargetValidInRange(const GameEntity& entity);
// Arrived at the current target: an entity target gone or within range, a position within the move
// tolerance; offset is set to where the target lies from the entity.
bool IsArrived(const GameEntity& entity, platform::Vector2& offset);
// A roll of the common data's attack delay chance.
bool RollAttackDelay(const GameEntity& entity);

} // namespace GameEntityBehaviourSteps
