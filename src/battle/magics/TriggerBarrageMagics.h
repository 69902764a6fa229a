#pragma once

#include <string>

#include "battle/magics/GameMagic.h"
#include "battle/magics/TriggerBulletHooks.h"
#include "battle/magics/TriggerUse.h"
#include "foundation/MinMaxFloat.h"
#include "platform/scene/Routine.h"

class GameBullet;
namespace platform {
class Animator;
} // namespace platform

// A signal trap that, after its delay, fires salvos at random points around it (a ring, or a band of four
// rectangles), optionally dropped from above the view; each hit may stun and set the target burning.
// With an animator the signal plays a state and the clip fires the salvos through OnBulletFire.
class TriggerBulletRangeMagic : public GameMagic {
public:
    TriggerUse use;
    TeamType targetTeam = TeamType::Monster;
    platform::Ref<platform::Animator> animator;
    std::string animationState;
    float delay = 0.0f;
    std::string bulletId;
    bool IsFireOnTop = false;
    MasterAttackType attType = MasterAttackType::None;
    Parameter att, pen, count, fireAtOnce, stun, period, burnDmg, burnDmgHpRatio, burnDuration;
    float rangeMin = 1.0f, rangeMax = 1.0f;
    // Band mode when range2Max is above 0: the vertical offsets.
    float range2Min = 0.0f, range2Max = 0.0f;
    platform::Ref<ToggleComponent> togglePowerOn;

    TRIGGER_MAGIC_TYPE_ANSWERS
    void Activate() override;
    void OnSignal() override;
    // Called by the animation.
    void OnBulletFire();
    virtual void OnBulletHit(GameBullet& bullet, GameEntity& target);

    static void RegisterAnimationEvents();

protected:
    void OnInvalidate() override;

private:
    platform::Routine FireRoutine();
    platform::Vector2 SalvoPoint() const;
    TriggerBulletHooks hooks;
};

// A signal trap that fires one bullet straight ahead from each fire position over a random distance and is
// then busy for its duration. With an animator the clip fires through FireBulletAll or FireBullet.
class TriggerFiringMagic : public GameMagic {
public:
    TriggerUse use;
    platform::Ref<platform::Animator> animator;
    std::string animationState;
    TeamType targetTeam = TeamType::Monster;
    std::string bulletId;
    MasterAttackType attType = MasterAttackType::None;
    Parameter att, pen, duration;
    OrvAsset::MinMaxFloat distance;

    TRIGGER_MAGIC_TYPE_ANSWERS
    void Activate() override;
    void Deactivate() override;
    void OnSignal() override;
    void FireBulletAll();
    // From the fire position of the index (the last one past the end).
    void FireBullet(int index);
    virtual void OnBulletHit(GameBullet& bullet, GameEntity& target) { (void)bullet, (void)target; }

    static void RegisterAnimationEvents();

private:
    platform::Routine Routine();
    TriggerBulletHooks hooks;
};
