#pragma once

#include <string>
#include <vector>

#include "battle/casters/GameSkillCaster.h"
#include "foundation/FromToCurve.h"
#include "platform/scene/GameObject.h"
#include "platform/render/ParticleSystem.h"

struct AlphaGodParams {
    int laserAtt, laserPen, boomAtt, boomPen, forceCount, forceX, forceYRange, meteorAtt, meteorPen;
    std::string fireMagicId;
    int fireCount, fireDmg;
    float fireDuration;
    static constexpr auto JsonFields() {
        using P = AlphaGodParams;
        return std::make_tuple(
            platform::JsonField("laserAtt", &P::laserAtt), platform::JsonField("laserPen", &P::laserPen),
            platform::JsonField("boomAtt", &P::boomAtt), platform::JsonField("boomPen", &P::boomPen),
            platform::JsonField("forceCount", &P::forceCount), platform::JsonField("forceX", &P::forceX),
            platform::JsonField("forceYRange", &P::forceYRange), platform::JsonField("meteorAtt", &P::meteorAtt),
            platform::JsonField("meteorPen", &P::meteorPen), platform::JsonField("fireMagicId", &P::fireMagicId),
            platform::JsonField("fireCount", &P::fireCount), platform::JsonField("fireDmg", &P::fireDmg),
            platform::JsonField("fireDuration", &P::fireDuration));
    }
};

// The alpha god boss's attacks: a laser column at a player entity's column and its blast, a force push that
// lifts the player buildings far to its right and drops them on free cells closer to it, and meteors that
// leave fires.
class Caster_AlphaGod : public GameParamCaster<AlphaGodParams> {
public:
    // One lifted building.
    struct ForceInfo {
        int targetId = -1;
        platform::Ref<GameEntity> target;
        platform::Vector2 start;
        platform::Vector2 end;
        OrvAsset::Point endPoint;
        bool IsValid() const {
            const GameEntity* lifted = target.Get();
            return lifted != nullptr && lifted->IsValid && lifted->EntityId == targetId;
        }
    };

    Caster_AlphaGod();

    int laserTop = 7;
    int laserBottom = -7;
    platform::Ref<platform::ParticleSystem> fxBoom;
    // The battle system template of the effect shown on every lifted building.
    std::string fxForce;
    OrvAsset::FromToCurve forceCurve = OrvAsset::FromToCurve::DefaultLinear();
    OrvAsset::FromTo01Curve forceYCurve = OrvAsset::FromTo01Curve::None();
    float meteorX = -5.0f;
    float meteorY = -10.0f;

    PointList targetPoints;
    PointList firePoints;
    // The push being prepared; the running push keeps its own.
    std::vector<ForceInfo> forceInfos;
    std::vector<platform::Ref<platform::GameObject>> forceFxList;
    int laserX = 0;
    int fireIndex = 0;

    void OnFinishCast() override;
    void FireLaser();
    void BoomLaser();
    void Force();
    void FireMeteor();
    void Boom(float x, float y);
    void OnMeteorHit(GameBullet& bullet);

protected:
    const char* ClassName() const override { return "Caster_AlphaGod"; }

private:
    platform::Routine PushRoutine(platform::Ref<GameManager> battle, std::vector<ForceInfo> infos,
                                  std::vector<platform::Ref<platform::GameObject>> fx);
    OrvAsset::Point BossCell() const;
};
