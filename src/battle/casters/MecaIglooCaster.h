#pragma once

#include <vector>

#include "battle/casters/GameSkillCaster.h"
#include "masterdata/MasterData.h"

struct MecaIglooParams {
    int brickAtt, brickPen, brickSummonRange, brickSummonCount, snowballAtt, snowballPen;
    float snowballStun;
    int freezingCount;
    float freezingDuration;
    int freezingAtt, freezingPen, freezingDelay;
    float freezingDelayDuration;
    int freezingBuffMove;
    float freezingBuffDuration, freezingMagicDuration;
    static constexpr auto JsonFields() {
        using P = MecaIglooParams;
        return std::make_tuple(
            platform::JsonField("brickAtt", &P::brickAtt), platform::JsonField("brickPen", &P::brickPen),
            platform::JsonField("brickSummonRange", &P::brickSummonRange),
            platform::JsonField("brickSummonCount", &P::brickSummonCount),
            platform::JsonField("snowballAtt", &P::snowballAtt), platform::JsonField("snowballPen", &P::snowballPen),
            platform::JsonField("snowballStun", &P::snowballStun),
            platform::JsonField("freezingCount", &P::freezingCount),
            platform::JsonField("freezingDuration", &P::freezingDuration),
            platform::JsonField("freezingAtt", &P::freezingAtt), platform::JsonField("freezingPen", &P::freezingPen),
            platform::JsonField("freezingDelay", &P::freezingDelay),
            platform::JsonField("freezingDelayDuration", &P::freezingDelayDuration),
            platform::JsonField("freezingBuffMove", &P::freezingBuffMove),
            platform::JsonField("freezingBuffDuration", &P::freezingBuffDuration),
            platform::JsonField("freezingMagicDuration", &P::freezingMagicDuration));
    }
};

// The Meca Igloo boss: bricks at the player's buildings that raise snowball monsters, snowballs thrown to
// free rows that roll on and stun, and a freezing rain that slows the building hit and leaves an area that
// speeds monsters up.
class Caster_MecaIgloo : public GameParamCaster<MecaIglooParams> {
public:
    Caster_MecaIgloo();

    // Column offset from the boss of the snowball throws.
    int snowballXOffset = 0;

    PointList targetPoints;
    // Bricks and snowballs thrown in the current cast.
    int fireIndex = 0;
    MasterMonster masterSnowball;
    // Rows still free for snowball throws in this cast.
    std::vector<int> yRangeOnCast;

    void Configure(const std::string& skillParams) override;
    void OnFinishCast() override;
    void FireBrick();
    void FireSnowball();
    void FireFreezing();
    void OnDestroyBrick(GameBullet& bullet);
    void OnDestroySnowball(GameBullet& bullet);
    void OnHitSnowball(GameBullet& bullet, GameEntity& target);
    void OnDestroyFreezing(GameBullet& bullet);

protected:
    const char* ClassName() const override { return "Caster_MecaIgloo"; }

private:
    platform::Routine FireFreezingRoutine();
};
