#pragma once

#include <array>
#include <string>

#include "battle/casters/GameSkillCaster.h"

struct CrystalDragonParams {
    int crystalAtt, crystalPen, crystalCount;
    float crystalDuration, crystalStun;
    int waveAtt, wavePen, waveAngle, waveIceDuration;
    float waveStun;
    int strikeAtt, strikePen, strikeCount;
    float strikeDuration;
    static constexpr auto JsonFields() {
        using P = CrystalDragonParams;
        return std::make_tuple(
            platform::JsonField("crystalAtt", &P::crystalAtt), platform::JsonField("crystalPen", &P::crystalPen),
            platform::JsonField("crystalCount", &P::crystalCount), platform::JsonField("crystalDuration", &P::crystalDuration),
            platform::JsonField("crystalStun", &P::crystalStun), platform::JsonField("waveAtt", &P::waveAtt),
            platform::JsonField("wavePen", &P::wavePen), platform::JsonField("waveAngle", &P::waveAngle),
            platform::JsonField("waveIceDuration", &P::waveIceDuration), platform::JsonField("waveStun", &P::waveStun),
            platform::JsonField("strikeAtt", &P::strikeAtt), platform::JsonField("strikePen", &P::strikePen),
            platform::JsonField("strikeCount", &P::strikeCount), platform::JsonField("strikeDuration", &P::strikeDuration));
    }
};

// The crystal dragon boss: a stunning crystal rain over the ground away from it, a fan of three stunning
// shockwaves that leave ice on the free ground they cross, and a burst of chilling strikes at one spot
// that stops what they hit from attacking and recovering.
class Caster_CrystalDragon : public GameParamCaster<CrystalDragonParams> {
public:
    Caster_CrystalDragon();

    platform::Vector2 crystalOffset;
    platform::Ref<platform::Transform> fxLaser;

    PointList targetPoints;
    const std::array<std::string, 3> iceList{"mg_bx_crystal_dragon_ice1", "mg_bx_crystal_dragon_ice2",
                                             "mg_bx_crystal_dragon_ice3"};

    void OnFinishCast() override;
    void FireCrystal();
    void FireShockwave();
    void FireChillingStrike();
    void OnHitCrystalRain(GameBullet& bullet, GameEntity& target);
    void OnHitShockwave(GameBullet& bullet, GameEntity& target);
    void OnRefreshShockwave(GameBullet& bullet);
    void OnHitChillingStrike(GameBullet& bullet, GameEntity& target);
    void OnRefreshChillingStrike(GameBullet& bullet);

protected:
    const char* ClassName() const override { return "Caster_CrystalDragon"; }

private:
    platform::Routine FireCrystalRoutine();
    platform::Routine FireChillingStrikeRoutine();
    void AddCrystalPoints();
};
