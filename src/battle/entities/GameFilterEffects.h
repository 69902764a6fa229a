#pragma once

#include <vector>

#include "battle/entities/GameEffect.h"
#include "foundation/SpriteAnimation.h"

// The effects that act on the entity's hits: given, taken, or its own shots.

// Adds a share of the entity's attack to each hit it makes.
class BonusDmgEffect final : public GameTimedEffect {
public:
    int attRatio = 0;
    void Deactivate() override;
    void OnEntityReadyToHit(GameAttackInfo& attackInfo, GameEntity& target) override;

protected:
    const char* ClassName() const override { return "BonusDmgEffect"; }
};

// Blocks every hit whose hp damage is below dmg.
class DmgBlockEffect final : public GameTimedEffect {
public:
    int dmg = 0;
    void OnEntityBeforeHpDmg(WeaponType weaponType, int& damage, int extraDmg, bool& isAttackBlocked) override;

protected:
    const char* ClassName() const override { return "DmgBlockEffect"; }
};

// Evades one hit of a unit or building every period seconds.
class EvasionEffect final : public GameTimedEffect {
public:
    float period = 0.0f;
    float time = 0.0f;
    void Deactivate() override;
    bool Process(float deltaTime) override;
    void OnEntityBeHit(GameAttackInfo& attackInfo, bool& isAttackBlocked) override;

protected:
    const char* ClassName() const override { return "EvasionEffect"; }
};

// Cuts the hp damage of one weapon type by a percentage, down to the hit's fixed part and at least 1.
class GameTargetRegistEffect : public GameEffect {
public:
    int regist = 0;
    float remainTime = 0.0f;
    void OnEntityBeforeHpDmg(WeaponType weaponType, int& damage, int extraDmg, bool& isAttackBlocked) override;

protected:
    virtual WeaponType Filtered() const = 0;
};

class RangeTargetRegistEffect final : public GameTargetRegistEffect {
protected:
    WeaponType Filtered() const override { return WeaponType::Range; }
    const char* ClassName() const override { return "RangeTargetRegistEffect"; }
};

class SingleTargetRegistEffect final : public GameTargetRegistEffect {
protected:
    WeaponType Filtered() const override { return WeaponType::Single; }
    const char* ClassName() const override { return "SingleTargetRegistEffect"; }
};

// Its entity's shots go astray: one bullet at a random point within errorRange of the target.
class InexactEffect final : public GameTimedEffect {
public:
    float errorRange = 0.0f;
    void Deactivate() override;
    void OnEntityAttack(int index, GameEntity* target, platform::Vector2 position, bool& isFiringBlocked) override;

protected:
    const char* ClassName() const override { return "InexactEffect"; }
};

// Always attacking, even without a target.
class AlwaysAttackEffect final : public GameTimedEffect {
public:
    void OnRecalculateProperty(const GameEntityProperty& base, GameEntityProperty& property) override;

protected:
    const char* ClassName() const override { return "AlwaysAttackEffect"; }
};

// Raises the entity's lowest delay.
class DelayLimitEffect final : public GameTimedEffect {
public:
    int limit = 0;
    void OnRecalculateProperty(const GameEntityProperty& base, GameEntityProperty& property) override;

protected:
    const char* ClassName() const override { return "DelayLimitEffect"; }
};

// Its entity dies, as a suicide, when the effect ends.
class LifeTimeLimitEffect final : public GameTimedEffect {
public:
    void Deactivate() override;

protected:
    const char* ClassName() const override { return "LifeTimeLimitEffect"; }
};

// Att and def grow by one per period of the entity's life, up to maxStack.
class StabilityEffect final : public GameTimedEffect {
public:
    float period = 0.0f;
    int maxStack = 0;
    void OnRecalculateProperty(const GameEntityProperty& base, GameEntityProperty& property) override;

protected:
    const char* ClassName() const override { return "StabilityEffect"; }
};

// Another look and no targeting while it lasts.
class PhantomEffect final : public GameTimedEffect {
public:
    std::vector<platform::SpritePtr> moveSprites;
    std::vector<platform::SpritePtr> attackSprites;
    void Activate(GameEntity& entity) override;
    void Deactivate() override;

protected:
    const char* ClassName() const override { return "PhantomEffect"; }

private:
    std::vector<platform::SpritePtr> ownMoveSprites;
    std::vector<platform::SpritePtr> ownAttackSprites;
};
