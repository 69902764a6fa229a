#pragma once

#include "battle/casters/GameSkillCaster.h"
#include "masterdata/MasterEntityTables.h"
#include "platform/render/ParticleSystem.h"

struct B2StingrayParams {
    int summonCount;
    float summonPeriod;
    int bombardCount;
    float bombardPeriod, bombardNoise;
    int bombardAtt, bombardPen, aimAtt, aimPen;
    static constexpr auto JsonFields() {
        using P = B2StingrayParams;
        return std::make_tuple(platform::JsonField("summonCount", &P::summonCount),
                               platform::JsonField("summonPeriod", &P::summonPeriod),
                               platform::JsonField("bombardCount", &P::bombardCount),
                               platform::JsonField("bombardPeriod", &P::bombardPeriod),
                               platform::JsonField("bombardNoise", &P::bombardNoise),
                               platform::JsonField("bombardAtt", &P::bombardAtt), platform::JsonField("bombardPen", &P::bombardPen),
                               platform::JsonField("aimAtt", &P::aimAtt), platform::JsonField("aimPen", &P::aimPen));
    }
};

// The B2 stingray boss, a flying bomber: stingrays dropped from a ring of launch cells onto free cells near
// it, a carpet bombing along an authored line, and a strike from above the screen on the spot it marked on
// the sturdiest player entity.
class Caster_B2Stingray : public GameParamCaster<B2StingrayParams> {
public:
    Caster_B2Stingray();

    platform::Ref<platform::Transform> bombardStart;
    platform::Ref<platform::Transform> bombardEnd;
    platform::Ref<platform::Transform> bombardTop;
    platform::Ref<platform::Transform> bombardBottom;
    platform::Ref<platform::ParticleSystem> aimFx;

    OrvAsset::Point gridPoint;
    PointList points;
    PointList targetPoints;
    PointList targetPointsInner;
    MasterMonster masterStingray;

    void Configure(const std::string& skillParams) override;
    void OnReady() override;
    void Summon();
    void Bombard();
    void Aim();
    void AimFire();
    void OnSummonBulletDestroy(GameBullet& bullet);

    // The fraction of the line where bomb i of count falls; a single bomb falls at the start.
    static float BombardFraction(int index, int count);

protected:
    const char* ClassName() const override { return "Caster_B2Stingray"; }

private:
    platform::Routine SummonRoutine();
    platform::Routine BombardRoutine();
    platform::Vector2 TopAdjust(platform::Vector2 point) const;
};
