#pragma once

#include "battle/casters/GameSkillCaster.h"

struct ChilliBrothersParams {
    int hatSelfDmg, sprayDmg, sprayCount;
    float sprayFireDuration;
    int chilliCount;
    static constexpr auto JsonFields() {
        using P = ChilliBrothersParams;
        return std::make_tuple(platform::JsonField("hatSelfDmg", &P::hatSelfDmg), platform::JsonField("sprayDmg", &P::sprayDmg),
                               platform::JsonField("sprayCount", &P::sprayCount),
                               platform::JsonField("sprayFireDuration", &P::sprayFireDuration),
                               platform::JsonField("chilliCount", &P::chilliCount));
    }
};

// The chilli brothers: a pepper spray that leaves burning areas, thrown hats that land as seals burning
// themselves down, and a chilli rain of chilli objects. `isUnit` aims the spray and the rain around the
// brother itself instead of at the player's buildings and the free cells away from it.
class Caster_ChilliBrothers : public GameParamCaster<ChilliBrothersParams> {
public:
    Caster_ChilliBrothers();

    bool isUnit = false;
    float sprayDuration = 0.0f;
    float chilliDuration = 0.0f;

    // Shared by the three attacks and never emptied by a cast's end.
    PointList targetPoints;
    int fireIndex = 0;

    void OnFinishCast() override;
    void Spray();
    void FireHat(int number);
    void FireChilli();
    void OnDestroySpray(GameBullet& bullet);
    void OnDestroyChilli(GameBullet& bullet);

    // The self-burn skill text of a hat seal.
    static std::string SelfBurnText(int dmg);

protected:
    const char* ClassName() const override { return "Caster_ChilliBrothers"; }

private:
    platform::Routine SprayRoutine();
    platform::Routine FireChilliRoutine();
    void OnHatEnd(GameBullet& bullet, int number);
    // Fires count shots at cells of targetPoints, one a period; a cell is taken out only while more than
    // count remain.
    platform::Routine Volley(const char* bulletId, int firePosition, int count, float duration, bool spray);
};
