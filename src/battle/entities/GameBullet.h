#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/entities/GameAttackInfo.h"
#include "battle/entities/GameBulletData.h"
#include "battle/entities/GameEntityTypes.h"
#include "battle/manager/BulletRegistry.h"
#include "battle/manager/GameComponent.h"
#include "foundation/FromTo01Curve.h"
#include "foundation/Poolable.h"
#include "foundation/SortedIdSet.h"
#include "masterdata/MasterEnums.h"
#include "platform/scene/Event.h"
#include "platform/math/MinMaxCurve.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Snapshots.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {
class Collider2D;
class GameObject;
class LineRenderer;
class ParticleSystem;
class Transform;
} // namespace platform
class GameEntity;
class GameSharedHitEntitySet;

// A pooled bullet carrying one attack record, placed from an authored template per bullet id. Fired, it
// flies, sweeps or stands by its kind, hits each entity at most once, plays its hit effect and lingers
// for its dead time before it goes back to its pool. The registry lists it from its firing until the
// frame after it was removed.
class GameBullet : public GameComponent, public OrvAsset::Poolable {
public:
    using AttackInfo = GameAttackInfo;
    using WeaponType = GameEntityTypes::WeaponType;

    // Read by every step, authored and run-time fields alike, so kept together after the bases: a crowded
    // frame walks thousands of bullets, and each cache line a step reads is one more wait on memory. A
    // bullet in its dead time reads no further than firingIndexSet.
private:
    float time = 0.0f;
    float destroyTime = 0.0f;

public:
    MasterBulletType type = MasterBulletType::Guided;
    float cameraShakeOnLive = 0.0f;
    float deadTime = 1.0f;
    // The fraction (0..1) by which the bullet's clock is slowed.
    float SlowDown = 0.0f;
    bool IsDestroyed = false;
    // Mirrors the bullet for leftward headings.
    bool useFlip = false;
    bool fixedRotationCurve = false;

protected:
    bool firingIndexSet = false;
    platform::Ref<GameEntity> target;
    int targetId = -1;
    platform::Vector2 targetPositionOffset;
    platform::Vector2 targetPosition;

public:
    std::shared_ptr<const GameBulletData> data;
    platform::Ref<platform::ParticleSystem> fxFire;

private:
    float duration = 0.0f;
    platform::Vector2 prevPosition;
    platform::Vector3 firePoint;
    float fireRotation = 0.0f;
    GameBulletData::FactorSet factorSet;
    platform::Event<GameBullet&> onRefresh;
    std::vector<platform::Subscription> silentListeners;

protected:
    AttackInfo attackInfo;

public:
    // Authored ----------------------------------------------------------------------------------------

    platform::Ref<platform::Transform> displayRoot;
    std::vector<platform::Ref<platform::GameObject>> bodies;
    // Its overlap is the hit area, before the range shapes.
    platform::Ref<platform::Collider2D> selector;
    // Aims at the target's foot.
    bool targetGround = false;
    platform::Ref<platform::ParticleSystem> fxHit;
    bool fixedHitFX = false;
    bool fixedFlipHitFX = false;
    float cameraShakeOnFire = 0.0f;
    float cameraShakeOnHit = 0.0f;
    std::vector<platform::Ref<platform::LineRenderer>> laserLines;
    platform::Ref<platform::Transform> laserStart;
    bool fixedLaserStart = false;
    platform::Ref<platform::Transform> laserEnd;
    bool fixedLaserEnd = false;
    platform::MinMaxCurve laserLineWidthCurve = DefaultLaserWidth();
    std::string sfxFire;
    std::string sfxHit;
    OrvAsset::FromTo01Curve moveCurve = OrvAsset::FromTo01Curve::None();
    OrvAsset::FromTo01Curve rotationCurve = OrvAsset::FromTo01Curve::None();
    int maxFiringIndex = 0;
    bool useFiringPositionCurve = false;
    OrvAsset::FromTo01Curve firingPositionCurve = OrvAsset::FromTo01Curve::None();
    bool useFiringDirectionCurve = false;
    OrvAsset::FromTo01Curve firingDirectionCurve = OrvAsset::FromTo01Curve::None();
    bool nonLinearFiringDirectionCurve = false;
    float minTime = 0.0f;
    float boomTime = 0.0f;
    float hitDelay = 0.0f;
    float speed = 0.0f;
    bool isGeneralType = false;
    float range = 1.0f;
    float range2 = 0.0f;
    bool knockBackOnPoint = false;
    bool destroyOnHitTarget = false;

    // Run time ----------------------------------------------------------------------------------------

    // Given by the manager when fired; -1 while not registered.
    int BulletId = -1;
    // Hits give the attacker no feedback.
    bool IsNoFeedback = false;
    bool OffSfxHit = false;

    // Once per pooled copy: keeps the manager, remembers the effects' offsets, hides the bullet.
    void Initialize(GameManager& manager) override;
    // Launches the bullet with a copy of the record, towards the target or the target position.
    virtual void Fire(const AttackInfo& record, GameEntity* target, platform::Vector2 targetPosition,
                      platform::Vector2 endPosition, bool noFeedback);
    // Moves the record's origin and the bullet to a fire transform; none does nothing.
    virtual void SetFiringTransform(platform::Transform* fire);
    // Spreads the shots of a volley by shot index.
    virtual void SetFiringIndex(int index);
    void SetSharedHitEntitySet(std::shared_ptr<GameSharedHitEntitySet> set);
    void SetTargetWall() { isTargetWall = true; }
    // One frame while registered.
    virtual void Process(float deltaTime);
    // Ends the flight at once.
    void Destroy();
    // Takes the bullet out of play; the manager's next pass returns it to its pool.
    virtual void Remove();
    // Resets the bullet for its next use, once the registry has dropped it.
    virtual void OnRemoved();

    // After every position update; once per entity hit, before its damage; once when the bullet ends.
    // (The component's own OnDestroy hook keeps its name, so these carry the bullet's.)
    platform::Event<GameBullet&>& OnBulletRefresh() { return onRefresh; }
    platform::Event<GameBullet&, GameEntity&>& OnBulletHit() { return onHit; }
    platform::Event<GameBullet&>& OnBulletDestroy() { return onDestroy; }

    bool IsAttackValid() const { return attackInfo.IsAttackerValid(); }
    bool IsTargetValid() const;
    bool IsSingleTarget() const { return range <= 0.0f && range2 <= 0.0f; }
    WeaponType GetWeaponType() const;
    const AttackInfo& Attack() const { return attackInfo; }
    AttackInfo& MutableAttack() { return attackInfo; }
    GameEntity* Target() const { return target.Get(); }
    platform::Vector2 TargetPosition() const { return targetPosition; }
    platform::Vector2 EndPosition() const { return endPosition; }
    float Duration() const { return duration; }
    float Time() const { return time; }
    static constexpr bool kTellsPoolWhenFree = true;
    bool IsUsing() const final { return isUsing; }
    std::string ToString() const;
    // Where its frame's reads lie, for the registry's walk to ask for ahead (BulletRegistry).
    void CollectFrameReads(BulletRegistry::Reads& reads) const;

    static platform::MinMaxCurve DefaultLaserWidth();
    static constexpr int kHitBufferSize = 128;

protected:
    void Awake() override;

    bool isTargetWall = false;
    platform::Vector2 endPosition;
    // Through here only: the pool learns when the bullet is free again.
    void SetUsing(bool value) {
        isUsing = value;
        if (!value) TellPoolFree();
    }

private:
    bool isUsing = false;

    void Refresh(float atTime, float step);
    void RefreshLaser(platform::Vector2 start, platform::Vector2 end, float z);
    void Hit();
    int HitRange(platform::Vector2 point);
    bool HitTarget(GameEntity* entity);
    bool CanHitTeam(const GameEntity& entity) const;
    void SetHeading(platform::Vector2 at, platform::Vector2 direction, float depthOffset);
    void SetPositionAndRotation(platform::Vector2 at, float rotationZ, float depthOffset);
    void ApplyRotation(platform::Transform& transform, float rotationZ) const;
    void ApplyFlip(platform::Transform& transform, float z) const;
    void ProcessDestroyed(float deltaTime);
    void ShowBody(bool shown);
    void ShakeCamera(float power) const;

    platform::Vector3 fireEffectLocalPosition;
    float fireEffectLocalRotation = 0.0f;
    platform::Vector3 hitEffectLocalPosition;
    float hitEffectRotation = 0.0f;
    std::shared_ptr<GameSharedHitEntitySet> sharedHitEntitySet;
    // The entities this firing hit.
    OrvAsset::SortedIdSet hitEntitySet;
    float boomTimeCounter = 0.0f;
    float hitTimeCounter = 0.0f;
    std::vector<platform::Ref<platform::ParticleSystem>> bodyParticles;
    platform::Event<GameBullet&, GameEntity&> onHit;
    platform::Event<GameBullet&> onDestroy;
    void ResetEvents();
    // A raise whose only handler is the silent one calls nothing, so it is not made: with thousands of
    // bullets in flight, reading each event's handlers costs more than the bullet's own move.
    template <class... Handled, class... Args>
    void Raise(platform::Event<Handled...>& event, Args&&... args) {
        if (event.Count() > (silentListeners.empty() ? 0u : 1u)) event.Invoke(std::forward<Args>(args)...);
    }

    // Every overlap query of every bullet writes here.
    static inline std::array<platform::Collider2D*, kHitBufferSize> hitBuffer{};
    // The hits of a range, copied out of the buffer before a hit's own queries reuse it; a level per nesting.
    static inline platform::Snapshots<platform::Collider2D*> foundHits;
};
