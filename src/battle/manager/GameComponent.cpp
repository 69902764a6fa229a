/*
 * Points the component at its manager; a later call replaces the earlier one.
 */
#include "battle/manager/GameComponent.h"

#include "battle/manager/GameManager.h"

void GameComponent::Initialize(GameManager& manager) {
    gameManager = &manager;
}
