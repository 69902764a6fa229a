#include "battle/magics/GameHitLaser.h"

#include "battle/entities/GameEntity.h"
#include "battle/manager/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"

void GameHitLaser::Initialize(GameManager& battle, GameEntity& entity) {
    manager = &battle;
    owner = &entity;
}

void GameHitLaser::Activate() {
    isActive = true;
    time = 0.0f;
}

void GameHitLaser::Deactivate() { isActive = false; }

void GameHitLaser::Update() {
    if (!isActive) return;
    time += platform::Time::DeltaTime();
    if (time < REPORT_PERIOD) return;
    time -= REPORT_PERIOD;
    onHit.Invoke(Nearest());
}

GameEntity* GameHitLaser::Nearest() const {
    const GameManager* battle = manager.Get();
    if (battle == nullptr) return nullptr;
    const platform::Vector3 from = GetTransform().Position();
    const platform::RaycastHit2D hit = platform::Physics2D::Raycast(
        {from.x, from.y}, GetTransform().Up(), length, platform::LayerMask::GetMask({"EntityTarget"}));
    return hit.collider != nullptr ? battle->GetEntity(hit.collider) : nullptr;
}
