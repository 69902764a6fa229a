#pragma once

#include "battle/entities/GameEntityTypes.h"
#include "platform/math/Vector2.h"

class GameBullet;
class GameEntity;
struct GameAttackInfo;

// What an entity tells the skills and status effects it hosts about its own events, in the order of
// one hit: the attacker's ReadyToHit, the target's BeHit, the shield pass, the hp pass, the attacker's
// feedback, and on death the target's Die before the attacker's kill feedback. Every hook is empty here.
class IGameSkillEvent {
public:
    using BehaviourType = GameEntityTypes::BehaviourType;
    using WeaponType = GameEntityTypes::WeaponType;

    virtual ~IGameSkillEvent() = default;

    virtual void OnEntityChangeBehaviour(BehaviourType prev, BehaviourType current) {
        (void)prev, (void)current;
    }
    // A set flag cancels the shot.
    virtual void OnEntityAttack(int index, GameEntity* target, platform::Vector2 position, bool& isFiringBlocked) {
        (void)index, (void)target, (void)position, (void)isFiringBlocked;
    }
    virtual void OnBulletFired(int index, GameEntity* target, platform::Vector2 position, GameBullet& bullet) {
        (void)index, (void)target, (void)position, (void)bullet;
    }
    virtual void OnEntityReadyToHit(GameAttackInfo& attackInfo, GameEntity& target) {
        (void)attackInfo, (void)target;
    }
    virtual void OnEntityFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) {
        (void)attackInfo, (void)target, (void)dmg;
    }
    virtual void OnEntityKillFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) {
        (void)attackInfo, (void)target, (void)dmg;
    }
    virtual void OnEntityBeHit(GameAttackInfo& attackInfo, bool& isAttackBlocked) {
        (void)attackInfo, (void)isAttackBlocked;
    }
    virtual void OnEntityBeforeShieldDmg(WeaponType weaponType, int& dmg, int extraDmg, bool& isAttackBlocked) {
        (void)weaponType, (void)dmg, (void)extraDmg, (void)isAttackBlocked;
    }
    virtual void OnEntityAfterShieldDmg(int dmg) { (void)dmg; }
    virtual void OnEntityShieldChanged() {}
    virtual void OnEntityBeforeHpDmg(WeaponType weaponType, int& dmg, int extraDmg, bool& isAttackBlocked) {
        (void)weaponType, (void)dmg, (void)extraDmg, (void)isAttackBlocked;
    }
    virtual void OnEntityAfterHpDmg(int dmg) { (void)dmg; }
    virtual void OnEntityHpChanged() {}
    virtual void OnEntityDie(bool isSuicide) { (void)isSuicide; }
};
