/*
 * Marks a pooled component as in use on one entity at a time, keeping the host and a copy of its
 * id.
 */
#include "battle/entities/GameEntityBehaviour.h"

#include "battle/entities/GameEntity.h"
#include "platform/scene/GameObject.h"

void GameEntityBehaviour::Attach(GameEntity& entity) {
    host = &entity;
    EntityId = entity.EntityId;
    IsValid = true;
    isUsing = true;
    GetGameObject().SetActive(true);
}

bool GameEntityBehaviour::Detach() {
    if (!isUsing) return false;
    isUsing = false;
    IsValid = false;
    host = nullptr;
    return true;
}
