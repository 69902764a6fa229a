#pragma once

#include "battle/casters/GameSkillCaster.h"

struct AngryParrotParams {
    int laserAtt, laserPen;
    float quakeDuration;
    int waveAtt, wavePen;
    static constexpr auto JsonFields() {
        using P = AngryParrotParams;
        return std::make_tuple(platform::JsonField("laserAtt", &P::laserAtt), platform::JsonField("laserPen", &P::laserPen),
                               platform::JsonField("quakeDuration", &P::quakeDuration),
                               platform::JsonField("waveAtt", &P::waveAtt), platform::JsonField("wavePen", &P::wavePen));
    }
};

// The angry parrot boss: a laser and a shockwave at random player targets, and an earthquake that stops
// every player building from attacking for a while.
class Caster_AngryParrot : public GameParamCaster<AngryParrotParams> {
public:
    Caster_AngryParrot();

    void FireLaser();
    void Earthquake();
    void FireShockwave();

protected:
    const char* ClassName() const override { return "Caster_AngryParrot"; }

private:
    void FireAtRandomTarget(const char* bulletId, int firePosition, int att, int pen);
};
