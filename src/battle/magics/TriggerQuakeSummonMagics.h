#pragma once

#include <string>
#include <vector>

#include "battle/magics/GameMagic.h"
#include "battle/magics/MagicRef.h"
#include "battle/magics/TriggerBulletHooks.h"
#include "battle/magics/TriggerUse.h"
#include "foundation/Point.h"
#include "platform/scene/Routine.h"

class GameBullet;

// A signal trap whose wave runs from it along the four grid directions, one cell per period: a bullet on
// every ground cell it reaches, a magic on every free one, until every front has left the play range.
class TriggerQuakeMagic : public GameMagic {
public:
    TriggerUse use;
    TeamType targetTeam = TeamType::Monster;
    std::string bulletId;
    MasterAttackType attType = MasterAttackType::None;
    Parameter att, pen, stun;
    float period = 0.0f;
    std::string magicId;
    platform::Ref<ToggleComponent> togglePower;
    OrvAsset::Point up, down, left, right;

    TRIGGER_MAGIC_TYPE_ANSWERS
    void Activate() override;
    void OnSignal() override;
    void Boom(OrvAsset::Point point);
    virtual void OnBulletHit(GameBullet& bullet, GameEntity& target);

private:
    platform::Routine Routine();
    TriggerBulletHooks hooks;
};

// A signal trap that creates a number of magics of one id at its position for a duration and ends them
// afterwards (drones spread evenly around their centre).
class TriggerSummonMagic : public GameMagic {
public:
    TriggerUse use;
    bool useDieAnimation = false;
    std::string magicId;
    TeamType team = TeamType::None;
    Parameter count, duration;
    platform::Ref<ToggleComponent> toggleSummon;

    bool isSummon = false;
    float summonTime = 0.0f;

    MasterNeutralBuildingType NeutralBuildingType() const override { return MasterNeutralBuildingType::None; }
    bool IsAir() const override { return false; }
    bool UseCreationAnimation() const override { return false; }
    bool UseDieAnimation() const override { return useDieAnimation; }
    bool IsPermanent() const override { return use.IsPermanent(*this); }
    void Activate() override;
    void OnSignal() override;
    void Process(float deltaTime) override;
    // Ends the summon early too (the organ boss): only the magics still in the use they were summoned for.
    void FinishSummon();
    const std::vector<MagicRef<GameMagic>>& SummonMagics() const { return summonMagics; }

protected:
    void OnInvalidate() override;

private:
    std::vector<MagicRef<GameMagic>> summonMagics;
};
