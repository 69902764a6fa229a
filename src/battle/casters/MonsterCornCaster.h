#pragma once

#include <vector>

#include "battle/casters/GameSkillCaster.h"
#include "masterdata/MasterData.h"

struct MonsterCornParams {
    int bulletAtt, bulletPen, summonCount;
    float summonDuration;
    int missileCount;
    float missileDuration;
    int missileAtt, missilePen;
    static constexpr auto JsonFields() {
        using P = MonsterCornParams;
        return std::make_tuple(
            platform::JsonField("bulletAtt", &P::bulletAtt), platform::JsonField("bulletPen", &P::bulletPen),
            platform::JsonField("summonCount", &P::summonCount),
            platform::JsonField("summonDuration", &P::summonDuration),
            platform::JsonField("missileCount", &P::missileCount),
            platform::JsonField("missileDuration", &P::missileDuration),
            platform::JsonField("missileAtt", &P::missileAtt), platform::JsonField("missilePen", &P::missilePen));
    }
};

// The Monster Corn boss: corn bullets seeking a different player target each time within a cast, a drop
// of burning-popcorn monsters and a missile rain around the player's buildings.
class Caster_MonsterCorn : public GameParamCaster<MonsterCornParams> {
public:
    Caster_MonsterCorn();

    // Shared by the drop and the rain: the first to end empties it for both.
    PointList targetPoints;
    MasterMonster masterPopcorn;
    // Entity ids aimed at in the current cast.
    std::vector<int> targetSet;

    void Configure(const std::string& skillParams) override;
    void OnFinishCast() override;
    void FireBullet();
    void Summon();
    void FireMissile();
    void OnBulletDestroy(GameBullet& bullet);

protected:
    const char* ClassName() const override { return "Caster_MonsterCorn"; }

private:
    platform::Routine SummonRoutine();
    platform::Routine FireMissileRoutine();
};
