#pragma once

#include <string>

#include "battle/magics/GameMagic.h"
#include "battle/magics/TriggerBulletHooks.h"
#include "battle/magics/TriggerUse.h"
#include "battle/manager/GameManager.h"
#include "platform/scene/Routine.h"

class GameBullet;

// A signal trap that, after its delay, fires one blast bullet at its own position and may leave an area
// damage magic there.
class TriggerBoomMagic : public GameMagic {
public:
    TriggerUse use;
    float delay = 0.0f;
    TeamType targetTeam = TeamType::Monster;
    std::string bulletId;
    MasterAttackType attType = MasterAttackType::None;
    Parameter att, pen;
    std::string createMagicId;
    Parameter magicDmg, magicDuration;

    TRIGGER_MAGIC_TYPE_ANSWERS
    void Activate() override;
    void OnSignal() override;
    // Called for every entity a blast bullet hits; nothing here.
    virtual void OnBulletHit(GameBullet& bullet, GameEntity& target) { (void)bullet, (void)target; }

private:
    platform::Routine FireRoutine();
    TriggerBulletHooks hooks;
};

// A signal trap that, after its delay, fires a volley at random entities of the target team, optionally
// with attackers entered twice, and optionally sharing one hit record with every trap of its id so that
// one signal hits an entity at most once between them.
class TriggerBulletMagic : public GameMagic {
public:
    TriggerUse use;
    TeamType targetTeam = TeamType::Monster;
    float delay = 0.0f;
    std::string bulletId;
    bool useSharedHitSet = false;
    bool attackableTargetMore = false;
    MasterAttackType attType = MasterAttackType::None;
    Parameter att, pen, count, period;

    TRIGGER_MAGIC_TYPE_ANSWERS
    void Activate() override;
    void OnSignal() override;
    // Every trap of the id starts the next signal with an empty shared record.
    void OnAfterSignal() override;
    // Called for every entity a volley bullet hits; nothing here, the debuff traps add their effects.
    virtual void OnBulletHit(GameBullet& bullet, GameEntity& target) { (void)bullet, (void)target; }

    // Fills the candidates: every valid, targetable entity of the team, attackers once more at the end.
    void GatherTargets(GameManager& manager);
    // Candidates of the volley being drawn; empty between volleys.
    const GameManager::EntityList& Targets() const { return targets; }

private:
    platform::Routine FireRoutine();
    // The entity of one shot, or none once the shared record refuses every candidate left.
    GameEntity* Draw(GameManager& manager);
    GameManager::EntityList targets;
    TriggerBulletHooks hooks;
};

// A bullet trap whose bullets slow the attacks and moves of what they hit.
class TriggerSlowBulletMagic : public TriggerBulletMagic {
public:
    // Percent; the move one is given negated.
    Parameter debuffDelay, debuffMove;
    Parameter effectDuration;

    void OnBulletHit(GameBullet& bullet, GameEntity& target) override;
};

// A bullet trap whose bullets stop the attacks of what they hit.
class TriggerStopBulletMagic : public TriggerBulletMagic {
public:
    // Whole seconds: a fraction reads as its integer part.
    Parameter effectDuration;

    void OnBulletHit(GameBullet& bullet, GameEntity& target) override;
};
