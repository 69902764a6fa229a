#pragma once

#include <vector>

#include "battle/casters/GameSkillCaster.h"

class TurretMagic;

struct CactusCamelParams {
    int thornAtt, thornPen, thornCount;
    float thornDuration;
    int sandAtt, sandPen, sandDuration, cannonAtt, cannonPen;
    static constexpr auto JsonFields() {
        using P = CactusCamelParams;
        return std::make_tuple(platform::JsonField("thornAtt", &P::thornAtt), platform::JsonField("thornPen", &P::thornPen),
                               platform::JsonField("thornCount", &P::thornCount),
                               platform::JsonField("thornDuration", &P::thornDuration),
                               platform::JsonField("sandAtt", &P::sandAtt), platform::JsonField("sandPen", &P::sandPen),
                               platform::JsonField("sandDuration", &P::sandDuration),
                               platform::JsonField("cannonAtt", &P::cannonAtt), platform::JsonField("cannonPen", &P::cannonPen));
    }
};

// The cactus camel boss: a thorn rain on a 3 x 3 block by a player building, a sandstorm shot that stops a
// building from attacking and recovering, cannon shots near buildings from two alternating muzzles, and a
// summon that lights the stage's giant cacti and powers them on at full health.
class Caster_CactusCamel : public GameParamCaster<CactusCamelParams> {
public:
    Caster_CactusCamel();

    PointList targetPoints;
    int cannonIndex = 0;
    std::vector<platform::Ref<TurretMagic>> giantCactusList;

    void OnReady() override;
    void OnFinishCast() override;
    void FireThorn();
    void FireSandStorm();
    void FireCannon(int index);
    void BeforeSummon();
    void Summon();
    void OnHitSandStorm(GameBullet& bullet, GameEntity& target);

protected:
    const char* ClassName() const override { return "Caster_CactusCamel"; }

private:
    platform::Routine FireThornRoutine();
};
