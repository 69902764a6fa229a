#pragma once

#include "battle/casters/GameSkillCaster.h"
#include "platform/scene/Routine.h"

struct KingIbexParams {
    int booAtt, booPen;
    float quakeDuration;
    int missileCount, missileAtt, missilePen;
    float missilePeriod;
    int rockAtt, rockPen, rockSubCount;
    static constexpr auto JsonFields() {
        using P = KingIbexParams;
        return std::make_tuple(
            platform::JsonField("booAtt", &P::booAtt), platform::JsonField("booPen", &P::booPen),
            platform::JsonField("quakeDuration", &P::quakeDuration),
            platform::JsonField("missileCount", &P::missileCount),
            platform::JsonField("missileAtt", &P::missileAtt),
            platform::JsonField("missilePen", &P::missilePen),
            platform::JsonField("missilePeriod", &P::missilePeriod),
            platform::JsonField("rockAtt", &P::rockAtt), platform::JsonField("rockPen", &P::rockPen),
            platform::JsonField("rockSubCount", &P::rockSubCount));
    }
};

// The king ibex boss's attacks: a boomerang at a random player target, an earthquake that stops the
// buildings' attacks, signals the stumps and rains missiles on the buildings, a rock that raises rock
// walls around its impact, and the fusion of the densest group of ordinary monsters.
class Caster_KingIbex : public GameParamCaster<KingIbexParams> {
public:
    Caster_KingIbex();

    float fusionTimeOffset = 0.0f;

    GameManager::RefList<IGameMagic> stumps;
    PointList targetPoints;

    void Configure(const std::string& skillParams) override;
    void OnFinishCast() override;

    void FireBoomerang();
    void Earthquake();
    void FireRock();
    void FusionMonster();
    void OnDestroyRock(GameBullet& bullet);

protected:
    const char* ClassName() const override { return "Caster_KingIbex"; }

private:
    platform::Routine MissileRoutine();
    void FireAtRandomTarget(const char* bulletId, int att, int pen, int firePosition,
                            GamePlayerCastListeners::EndAction onEnd);
};
