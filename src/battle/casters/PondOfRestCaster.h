#pragma once

#include <string>

#include "battle/casters/GameSkillCaster.h"
#include "platform/scene/GameObject.h"

struct PondOfRestParams {
    int cloudCount;
    std::string cloudMagicId;
    int rainRecover;
    float rainDuration;
    int ballAtt, ballPen;
    static constexpr auto JsonFields() {
        using P = PondOfRestParams;
        return std::make_tuple(
            platform::JsonField("cloudCount", &P::cloudCount), platform::JsonField("cloudMagicId", &P::cloudMagicId),
            platform::JsonField("rainRecover", &P::rainRecover), platform::JsonField("rainDuration", &P::rainDuration),
            platform::JsonField("ballAtt", &P::ballAtt), platform::JsonField("ballPen", &P::ballPen));
    }
};

// The Pond of Rest boss: clouds (magics named by its parameters) switched on near the player's buildings,
// a rain that heals the other monsters and stops the player's side from recovering, and an energy ball.
class Caster_PondOfRest : public GameParamCaster<PondOfRestParams> {
public:
    Caster_PondOfRest();

    // The rain's visual effect, hidden at Configure.
    platform::Ref<platform::GameObject> fxRain;
    PointList targetPoints;

    void Configure(const std::string& skillParams) override;
    void OnFinishCast() override;
    void CreateCloud();
    void Rain();
    void FireEnergyBall();

protected:
    const char* ClassName() const override { return "Caster_PondOfRest"; }

private:
    platform::Routine RainFxRoutine(float duration);
};
