#include "battle/entities/GameEffect.h"

#include "battle/manager/GameManager.h"

void GameEffect::Initialize(GameManager& manager, const std::string& effectId) {
    GameComponent::Initialize(manager);
    EffectId = effectId;
}

void GameEffect::Activate(GameEntity& entity) {
    Attach(entity);
}

void GameEffect::Deactivate() {
    if (!Detach()) return;
    if (GameManager* manager = Manager()) manager->OnDeactivateEffect(*this);
    Forget();
}
