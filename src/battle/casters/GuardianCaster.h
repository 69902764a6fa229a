#pragma once

#include "battle/casters/GameSkillCaster.h"
#include "battle/casters/SpreadVolley.h"
#include "battle/magics/GameFieldMagic.h"
#include "platform/scene/Routine.h"

struct GuardianParams {
    int swordAtt, swordPen;
    float swordStun;
    int swordBoomAtt, swordBoomPen, strikeAtt, strikePen, strikeCount;
    float strikeDuration;
    static constexpr auto JsonFields() {
        using P = GuardianParams;
        return std::make_tuple(
            platform::JsonField("swordAtt", &P::swordAtt), platform::JsonField("swordPen", &P::swordPen),
            platform::JsonField("swordStun", &P::swordStun),
            platform::JsonField("swordBoomAtt", &P::swordBoomAtt),
            platform::JsonField("swordBoomPen", &P::swordBoomPen),
            platform::JsonField("strikeAtt", &P::strikeAtt), platform::JsonField("strikePen", &P::strikePen),
            platform::JsonField("strikeCount", &P::strikeCount),
            platform::JsonField("strikeDuration", &P::strikeDuration));
    }
};

// The guardian boss's attacks: falling swords that stun and leave a delayed cross blast, a rain of strikes
// over the ground, and a statue phase in which every monster unit stays invincible while a statue it
// linked keeps its signal.
class Caster_Guardian : public GameParamCaster<GuardianParams> {
public:
    Caster_Guardian();

    float swordX = -5.0f;
    float swordY = -10.0f;
    float swordBoomDelay = 2.0f;
    GameFieldMagic::FilterData colorFilter;

    PointList targetPoints;
    GameManager::RefList<IGameMagic> statues;
    bool isStatueOn = false;
    int fireIndex = 0;

    void OnReady() override;
    bool Process(float deltaTime) override;
    void OnFinishCast() override;
    // The phase ends with the boss, so neither the invincibility nor the filter outlives it.
    void Invalidate() override;

    void FireSword();
    void FireStrike();
    void Statue();
    void OnSwordHit(GameBullet& bullet, GameEntity& target);
    void OnSwordDestroy(GameBullet& bullet);
    bool OnStatueTick();

    // Whether the boss has its colour filter on the battle camera.
    bool IsColorFilterOn() const { return colorFilterOn; }

protected:
    const char* ClassName() const override { return "Caster_Guardian"; }

private:
    platform::Routine SwordBoomRoutine(platform::Vector2 position);
    platform::Routine FireStrikeRoutine();
    void EndStatuePhase();
    void SetColorFilter(bool on);
    bool colorFilterOn = false;
};
