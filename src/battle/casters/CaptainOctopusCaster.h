#pragma once

#include <vector>

#include "battle/casters/GameSkillCaster.h"

class SummonMonsterMagic;

struct CaptainOctopusParams {
    int inkAtt, inkPen, inkDelayEffect, inkRangeEffect;
    // The authored key is "intDuration".
    float intDuration;
    int cannonAtt, cannonPen, tentacle;
    static constexpr auto JsonFields() {
        using P = CaptainOctopusParams;
        return std::make_tuple(platform::JsonField("inkAtt", &P::inkAtt), platform::JsonField("inkPen", &P::inkPen),
                               platform::JsonField("inkDelayEffect", &P::inkDelayEffect),
                               platform::JsonField("inkRangeEffect", &P::inkRangeEffect),
                               platform::JsonField("intDuration", &P::intDuration),
                               platform::JsonField("cannonAtt", &P::cannonAtt), platform::JsonField("cannonPen", &P::cannonPen),
                               platform::JsonField("tentacle", &P::tentacle));
    }
};

// The captain octopus boss: ink that slows and shortens the range of what it hits and cannon balls, both
// near player buildings and apart within a cast, and tentacle summoners raised on free and built cells
// that a later call tells to summon.
class Caster_CaptainOctopus : public GameParamCaster<CaptainOctopusParams> {
public:
    Caster_CaptainOctopus();

    PointList targetPoints;
    // Raised and not yet signalled, with the entity id each had when raised.
    struct RaisedSummoner {
        platform::Ref<SummonMonsterMagic> magic;
        int entityId = -1;
    };
    std::vector<RaisedSummoner> magics;
    int fireIndex = 0;

    void OnFinishCast() override;
    void FireInk();
    void FireCannon();
    void SummonTentacle();
    void CreateTentacle();
    void OnInkHit(GameBullet& bullet, GameEntity& target);

protected:
    const char* ClassName() const override { return "Caster_CaptainOctopus"; }

private:
    platform::Vector2 NextShotPosition();
};
