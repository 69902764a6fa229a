#include "battle/manager/GameManager.h"

#include "battle/manager/IGameStage.h"

// The registry's share of the start, the frame loop and the clean-up. The battle has no entity, bullet,
// debris, player or pooled object kinds yet, so its lists stay empty and these steps find nothing to do;
// the kinds fill them in as they arrive.

void GameManager::CreatePoolsOnce() {}

void GameManager::EnableFrameSteps() {
    // The player object turns the frame steps on; the battle has none until the real player exists.
    SetEnabled(static_cast<bool>(Player));
}

bool GameManager::IsPlayerValid() const {
    return static_cast<bool>(Player);
}

void GameManager::ProcessPlayer(float) {}

void GameManager::ProcessEntities(float) {}

void GameManager::ProcessBullets(float) {}

void GameManager::ProcessDebris(float) {}

void GameManager::CheckMonsterFusion() {}

void GameManager::TickEntities() {}

void GameManager::RecalculateAllEntities() {}

void GameManager::RefreshFogOfWarPoints() {}

void GameManager::PauseEntities(bool) {}

void GameManager::ProcessLateComponents(float) {}

void GameManager::DeactivateAllEntities() {}

void GameManager::RemoveAllBullets() {}

void GameManager::ClearMagicPools() {}

void GameManager::CleanUpPlayer() {
    Player = nullptr;
}

GameEntity* GameManager::GetEntity(const platform::Collider2D* collider) const {
    if (collider == nullptr) return nullptr;
    const auto found = colliderMap.find(collider);
    return found != colliderMap.end() ? found->second : nullptr;
}

bool GameManager::CanStandAt(OrvAsset::Point point) const {
    const IGameStage* stage = Stage.Get();
    return stage != nullptr && stage->IsGroundTile(point) && !occupiedPointMap.contains(point);
}
