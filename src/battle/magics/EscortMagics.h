#pragma once

#include <string>

#include "battle/entities/IGameSkillMagics.h"
#include "battle/magics/GameMagic.h"
#include "masterdata/MasterEnums.h"

// Magics that attack on behalf of someone else: the core's artifact, a building's sub-attacker and a
// circling drone.

// Makes the player's core fire its own bullet at a fixed rate in random directions for a while.
class ArtifactMagic : public GameMagic {
public:
    std::string bulletId;
    Parameter att, pen;
    float fireSpeed = 0.0f; // shots per second
    Parameter duration;     // seconds

    // Run-time: the core that fires and the shots owed.
    platform::Ref<GameEntity> entity;
    float fire = 0.0f;

    void Activate() override;
    void Process(float deltaTime) override;

private:
    void Shoot(GameEntity& shooter, GameManager& manager);
};

// An extra attacker on a fire position of its owner, with the owner's stats, attacking through the
// entity behaviour only while its owner could attack.
class AttackMagic : public GameMagic {
public:
    MasterAttackType attType = MasterAttackType::None;
    std::string bulletId;

    bool IsPermanent() const override { return true; }
    void Configure(GameEntity& owner);
    using GameMagic::Configure;
    bool CanBehave() const override;
    bool CanAttack() const override;
    bool CanMove() const override;
    void Activate() override;
    void Deactivate() override;
    GameEntity* Owner() const { return entity.Get(); }

private:
    // The owner's rule, or true without an owner; false once the owner left the battle.
    bool OwnerAllows(bool (GameEntity::*rule)() const) const;

    MagicRef<GameEntity> entity;
    bool isBound = false;
};

// A small attacker circling its centre with stats from its parameters.
class DroneMagic : public GameMagic, public IDroneMagic {
public:
    bool useDieAnimation = false;
    MasterAttackType attType = MasterAttackType::None;
    std::string bulletId;
    Parameter att, pen, delay, range;
    Parameter duration; // seconds; about 0 lasts 9999 s
    float rotationDistance = 0.5f;
    float rotationSpeed = 0.33f; // turns per second
    float lerpSpeed = 1.0f;

    // Run-time.
    float RotationOffset = 0.0f; // fraction of a turn
    platform::Vector2 Center;
    float distance = 0.0f;

    static constexpr float ENDLESS_TIME = 9999.0f;

    bool UseDieAnimation() const override { return useDieAnimation; }
    void Initialize(GameManager& manager) override;
    void Activate() override;
    void Process(float deltaTime) override;

    int DelayParam() const override { return delay.IntValue(); }
    int RangeParam() const override { return range.IntValue(); }
    void ConfigureLaunch(const GameEntityProperty& launched, float remainTime, float rotationOffset) override;
    void SetRotationOffset(float rotationOffset) override { RotationOffset = rotationOffset; }
};
