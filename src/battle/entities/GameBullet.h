#pragma once

#include "battle/entities/GameAttackInfo.h"
#include "battle/entities/GameEntityTypes.h"
#include "battle/manager/GameComponent.h"
#include "foundation/Poolable.h"
#include "platform/Ref.h"
#include "platform/Vector2.h"

#include <string>

namespace platform {
class Transform;
}
class GameEntity;

// A pooled bullet carrying one attack record, placed from an authored template per bullet id. The
// registry lists it from its firing until the frame after it was removed.
class GameBullet : public GameComponent, public OrvAsset::Poolable {
public:
    using AttackInfo = GameAttackInfo;

    // Given by the manager when fired; -1 while not registered.
    int BulletId = -1;
    bool IsNoFeedback = false;
    bool IsDestroyed = false;
    // The fraction (0..1) by which the bullet's clock is slowed.
    float SlowDown = 0.0f;

    // Once per pooled copy: keeps the manager and hides the bullet.
    void Initialize(GameManager& manager) override;
    // Launches the bullet with a copy of the record, towards the target or the target position.
    virtual void Fire(const AttackInfo& record, GameEntity* target, platform::Vector2 targetPosition,
                      platform::Vector2 endPosition, bool noFeedback);
    // Moves the record's origin and the bullet to a fire transform; none does nothing.
    virtual void SetFiringTransform(platform::Transform* fire);
    // One frame while registered.
    virtual void Process(float deltaTime) { (void)deltaTime; }
    // Takes the bullet out of play; the manager's next pass returns it to its pool.
    virtual void Remove();
    // Resets the bullet for its next use, once the registry has dropped it.
    virtual void OnRemoved();

    bool IsAttackValid() const { return attackInfo.IsAttackerValid(); }
    const AttackInfo& Attack() const { return attackInfo; }
    GameEntity* Target() const { return target.Get(); }
    platform::Vector2 TargetPosition() const { return targetPosition; }
    platform::Vector2 EndPosition() const { return endPosition; }
    bool IsUsing() const override { return isUsing; }
    std::string ToString() const;

protected:
    AttackInfo attackInfo;
    platform::Ref<GameEntity> target;
    int targetId = -1;
    platform::Vector2 targetPosition;
    platform::Vector2 endPosition;
    bool isUsing = false;
};
