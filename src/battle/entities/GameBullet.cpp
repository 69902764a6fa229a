#include "battle/entities/GameBullet.h"

#include "battle/entities/GameEntity.h"
#include "battle/manager/GameManager.h"
#include "platform/GameObject.h"
#include "platform/TextFormat.h"

void GameBullet::Initialize(GameManager& manager) {
    GameComponent::Initialize(manager);
    GetGameObject().SetActive(false);
}

void GameBullet::Fire(const AttackInfo& record, GameEntity* aimed, platform::Vector2 aimPosition,
                      platform::Vector2 end, bool noFeedback) {
    isUsing = true;
    IsValid = true;
    IsDestroyed = false;
    IsNoFeedback = noFeedback;
    attackInfo = record;
    attackInfo.bullet = this;
    target = aimed;
    targetId = aimed != nullptr ? aimed->EntityId : -1;
    targetPosition = aimed != nullptr ? aimed->position : aimPosition;
    endPosition = aimed != nullptr ? targetPosition : end;
    GetTransform().SetPosition({record.position.x, record.position.y, record.z});
    GameManager* manager = Manager();
    if (manager != nullptr) manager->OnCreateBullet(*this);
    GetGameObject().SetActive(true);
    if (manager != nullptr && attackInfo.IsAttackerValid()) {
        const GameEntity& attacker = *attackInfo.attacker;
        if (attacker.Team == GameEntityTypes::TeamType::Player) SlowDown = manager->PlayerBulletSlowDown;
        if (attacker.Team == GameEntityTypes::TeamType::Monster) SlowDown = manager->MonsterBulletSlowDown;
    }
}

void GameBullet::SetFiringTransform(platform::Transform* fire) {
    if (fire == nullptr) return;
    const platform::Vector3 at = fire->Position();
    attackInfo.position = {at.x, at.y};
    attackInfo.z = at.z;
    GetTransform().SetPosition(at);
}

void GameBullet::Remove() {
    IsValid = false;
    if (GameManager* manager = Manager()) manager->OnRemoveBullet(*this);
    GetGameObject().SetActive(false);
}

void GameBullet::OnRemoved() {
    SlowDown = 0.0f;
    attackInfo.Clear();
    target = nullptr;
    targetId = -1;
    targetPosition = endPosition = {};
    isUsing = false;
}

std::string GameBullet::ToString() const {
    return platform::Format("[GameBullet] {0}({1})", GetGameObject().Name(), BulletId);
}
