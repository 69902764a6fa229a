#include "battle/entities/GameEffect.h"

#include "battle/entities/GameEntity.h"
#include "battle/manager/GameManager.h"

void GameEffect::Initialize(GameManager& manager, const std::string& effectId) {
    GameComponent::Initialize(manager);
    EffectId = effectId;
}

void GameEffect::Activate(GameEntity& entity) {
    host = &entity;
    EntityId = entity.EntityId;
    IsValid = true;
    isUsing = true;
    GetGameObject().SetActive(true);
}

void GameEffect::Deactivate() {
    if (!isUsing) return;
    isUsing = false;
    IsValid = false;
    host = nullptr;
    if (GameManager* manager = Manager()) manager->OnDeactivateEffect(*this);
    EntityId = -1;
}
