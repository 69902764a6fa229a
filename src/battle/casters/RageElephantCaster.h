#pragma once

#include <vector>

#include "battle/casters/GameSkillCaster.h"

struct RageElephantParams {
    int cannonAtt, cannonPen;
    float cannonEffect;
    int stompDmg;
    static constexpr auto JsonFields() {
        using P = RageElephantParams;
        return std::make_tuple(platform::JsonField("cannonAtt", &P::cannonAtt),
                               platform::JsonField("cannonPen", &P::cannonPen),
                               platform::JsonField("cannonEffect", &P::cannonEffect),
                               platform::JsonField("stompDmg", &P::stompDmg));
    }
};

// The Rage Elephant boss: a water cannon at a different player target each time within a cast that stops
// it recovering, a stomp that goes through any defence, and a vacuum that silences the player's buildings
// and pulls every monster that is not a boss leftwards ten times a second.
class Caster_RageElephant : public GameParamCaster<RageElephantParams> {
public:
    static constexpr float VACUUM_PERIOD = 0.1f;

    Caster_RageElephant();

    // Knock-back distance of each vacuum push.
    float vacuumPower = 1.0f;
    std::vector<int> targetSet;
    bool isVacuum = false;
    // Carries over to the next vacuum.
    float vacuumTime = 0.0f;

    void OnProcess(float deltaTime) override;
    void OnFinishCast() override;
    void FireWaterCannon();
    void FireStomp();
    void StartVacuum();
    void FinishVacuum();
    void OnWaterCannonHit(GameBullet& bullet, GameEntity& target);

protected:
    const char* ClassName() const override { return "Caster_RageElephant"; }
};
