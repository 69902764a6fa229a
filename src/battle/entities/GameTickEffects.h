#pragma once

#include <vector>

#include "battle/entities/GameEffect.h"
#include "masterdata/MasterEnums.h"

// The effects that act on the battle's 0.5 s tick.

// Damage over time: every tick a hit on its own entity, through its shields and hooks.
class DmgEffect final : public GameTimedEffect {
public:
    MasterAttackType attType = MasterAttackType::None;
    float dps = 0.0f;
    float dpsHpRatio = 0.0f;

    void Activate(GameEntity& entity) override;
    void Deactivate() override;
    // One tick's hit; false once the effect or its entity is gone.
    bool Tick();

protected:
    const char* ClassName() const override { return "DmgEffect"; }
};

// A taunt: every tick each monster with an attack within range makes this entity its main target.
class AggravationEffect final : public GameTimedEffect {
public:
    float range = 0.0f;

    void Activate(GameEntity& entity) override;
    void Deactivate() override;
    bool Tick();

protected:
    const char* ClassName() const override { return "AggravationEffect"; }

private:
    std::vector<platform::Ref<GameEntity>> targets;
};

// Faster movement the longer the entity keeps moving: a stack per `tick` ticks, lost when it stops.
class MoveAccelEffect final : public GameTimedEffect {
public:
    // Authored; the child named "MaxFx" when unset.
    platform::Ref<platform::GameObject> maxFx;
    int accel = 0, max = 0, tick = 0;
    int tickCount = 0, stack = 0;

    MoveAccelEffect() { zeroTimeOnDeactivate = false; }
    void Activate(GameEntity& entity) override;
    void Deactivate() override;
    bool Process(float deltaTime) override;
    void OnRecalculateProperty(const GameEntityProperty& base, GameEntityProperty& property) override;
    bool Tick();

protected:
    void Awake() override;
    const char* ClassName() const override { return "MoveAccelEffect"; }
};

// Faster attacks: a stack every `counter`-th attack, lost after resetTime without one.
class AttackAccelEffect final : public GameTimedEffect {
public:
    int accel = 0, max = 0, counter = 0;
    float resetTime = 0.0f;
    int stack = 0, attackCount = 0;
    float resetTimeCounter = 0.0f;

    AttackAccelEffect() { zeroTimeOnDeactivate = false; }
    void Deactivate() override;
    bool Process(float deltaTime) override;
    void OnRecalculateProperty(const GameEntityProperty& base, GameEntityProperty& property) override;
    void OnEntityAttack(int index, GameEntity* target, platform::Vector2 position, bool& isFiringBlocked) override;

protected:
    const char* ClassName() const override { return "AttackAccelEffect"; }
};
