#pragma once

#include <string>

#include "battle/magics/GameMagic.h"
#include "battle/magics/TriggerBulletHooks.h"
#include "battle/manager/GameManager.h"
#include "masterdata/MasterEnums.h"

// What both mines share: four looks a second for an enemy within the radius, the use that kills a
// single-use mine or re-arms a reusable one in the blueprint look, the lifetime the mine counts itself,
// and one blast at every death. The blast and what its hits get are each mine's own.
class LookoutMineMagic : public GameMagic {
public:
    static constexpr float CHECK_PERIOD = 0.25f;

    std::string bulletId;
    bool canReuse = false;
    int knockBack = 0;
    // Life left (seconds); counts down to 0.
    float duration = 0.0f;
    // Re-arming time of a reusable mine (seconds).
    float reuseTime = 0.0f;

    // Run-time.
    float check = 0.0f;
    float reuseTimeCheck = 0.0f;
    GameManager::EntityList targets;

    bool IsPermanent() const override { return true; }
    bool UseDieAnimation() const override { return true; }
    void Activate() override;
    void Process(float deltaTime) override;
    void OnCheck();
    void OnUse();
    virtual void Boom() = 0;

protected:
    void OnDie(bool isSuicide) override;
    // The blast record of both mines: for the enemy team at the mine, the mine's actor, pushed from the point.
    GameAttackInfo BlastRecord(MasterAttackType attType, int att, int pen) const;

    TriggerBulletHooks hooks;
};

// A mine whose blast may forbid healing on what it hits for a while.
class MineMagic : public LookoutMineMagic {
public:
    MasterAttackType attType = MasterAttackType::None;
    int att = 0, pen = 0;
    // Seconds of "ef_no_recover" on each entity hit; 0 or less gives none.
    float noRecover = 0.0f;

    void Boom() override;
    void OnBulletHit(GameBullet& bullet, GameEntity& target);
};

// A mine whose blast damages shields, knocks back, stuns and lowers defence.
class StunMineMagic : public LookoutMineMagic {
public:
    int shieldDmg = 0;
    float stun = 0.0f; // seconds
    int defDown = 0;
    float defDownTime = 0.0f; // seconds

    void Boom() override;
    void OnHitBullet(GameBullet& bullet, GameEntity& target);
    void OnBulletHit(GameBullet& bullet, GameEntity& target) { OnHitBullet(bullet, target); }
};
