#pragma once

#include "battle/casters/GameSkillCaster.h"

struct DictyophoraParams {
    float blockRatio, blockDuration;
    int shieldCount, shield;
    float shieldDuration;
    int missileAtt, missilePen;
    static constexpr auto JsonFields() {
        using P = DictyophoraParams;
        return std::make_tuple(
            platform::JsonField("blockRatio", &P::blockRatio), platform::JsonField("blockDuration", &P::blockDuration),
            platform::JsonField("shieldCount", &P::shieldCount), platform::JsonField("shield", &P::shield),
            platform::JsonField("shieldDuration", &P::shieldDuration), platform::JsonField("missileAtt", &P::missileAtt),
            platform::JsonField("missilePen", &P::missilePen));
    }
};

// The dictyophora boss: block nets on a share of the player's entities (no attack, no repair for a
// while), shield nets on several monsters and missiles near player buildings, elsewhere each time.
class Caster_Dictyophora : public GameParamCaster<DictyophoraParams> {
public:
    Caster_Dictyophora();

    PointList targetPoints;
    int fireIndex = 0;

    void OnFinishCast() override;

    void FireBlockNet();
    void FireShieldNet();
    void FireMissile();
    void OnHitBlockNet(GameBullet& bullet, GameEntity& target);
    void OnHitShieldNet(GameBullet& bullet, GameEntity& target);

protected:
    const char* ClassName() const override { return "Caster_Dictyophora"; }
};
