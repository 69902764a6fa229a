#pragma once

#include <list>
#include <memory>
#include <set>
#include <vector>

#include "battle/entities/GameChainLine.h"
#include "battle/magics/GameHitLaser.h"
#include "battle/magics/GameMagic.h"
#include "battle/magics/MagicRef.h"
#include "battle/magics/TriggerUse.h"
#include "battle/manager/GameManager.h"
#include "foundation/Pool.h"
#include "platform/scene/Event.h"
#include "platform/scene/Routine.h"

namespace platform {
class Collider2D;
}

// A signal trap that, after its delay and for its duration, binds entities of the target team coming into
// its area with chain lines (up to a limit per use, or at one time) and damages every bound one twice a
// second. An entity that leaves loses its chain and is not bound again in that use.
class TriggerChainMagic : public GameMagic {
public:
    // One binding: valid while the entity exists under the id it had and can be targeted.
    struct TargetInfo {
        int entityId = -1;
        MagicRef<GameEntity> entity;
        platform::Ref<GameChainLine> chain;
        bool IsValid() const;
    };

    TriggerUse use;
    float delay = 0.0f;
    TeamType targetTeam = TeamType::Monster;
    MasterAttackType attType = MasterAttackType::None;
    WeaponType weaponType = WeaponType::Single;
    bool exceptMagicTarget = false;
    bool isLimitCountByAtOnce = false;
    Parameter maxCount, duration, dmg;
    platform::Ref<platform::Collider2D> selector;
    // Hundredths of a world unit.
    Parameter range;
    bool offColliderAfterUse = false;
    platform::Ref<ToggleComponent> togglePowerOn;

    TRIGGER_MAGIC_TYPE_ANSWERS
    void Activate() override;
    void OnSignal() override;

    const std::list<TargetInfo>& TargetInfos() const { return targetInfos; }
    int ChainsInUse() const { return pool ? pool->UsingCount() : 0; }

private:
    platform::Routine FireRoutine();
    // One half-second step: bind what may be bound, drop what left, damage the rest.
    void Bind(int maxChains, int& fireCount);
    void DamageBound();
    void ReleaseAll();
    std::unique_ptr<OrvAsset::Pool<GameChainLine>> pool;
    GameManager::EntityList targets;
    std::list<TargetInfo> targetInfos;
    std::set<int> targetSet;
};

// A signal trap that, after its delay, switches on its beams for its duration and damages what each beam
// reports.
class TriggerLaserMagic : public GameMagic {
public:
    TriggerUse use;
    float delay = 0.0f;
    std::vector<platform::Ref<GameHitLaser>> lasers;
    TeamType targetTeam = TeamType::Monster;
    MasterAttackType attType = MasterAttackType::None;
    Parameter att, pen, duration;

    TRIGGER_MAGIC_TYPE_ANSWERS
    void Activate() override;
    void OnSignal() override;
    virtual void OnHit(GameEntity* entity);

private:
    platform::Routine FireRoutine();
    std::vector<platform::Subscription> subscriptions;
};
