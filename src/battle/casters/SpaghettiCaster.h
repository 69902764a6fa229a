#pragma once

#include <string>
#include <vector>

#include "battle/casters/CubicBezier.h"
#include "battle/casters/GameSkillCaster.h"
#include "battle/magics/MagicRef.h"
#include "foundation/FromToCurve.h"
#include "platform/scene/Routine.h"
#include "platform/render/LineRenderer.h"

struct SpaghettiParams {
    float range, periodMin, periodMax;
    int throwMin, throwMax;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("range", &SpaghettiParams::range),
                               platform::JsonField("periodMin", &SpaghettiParams::periodMin),
                               platform::JsonField("periodMax", &SpaghettiParams::periodMax),
                               platform::JsonField("throwMin", &SpaghettiParams::throwMin),
                               platform::JsonField("throwMax", &SpaghettiParams::throwMax));
    }
};

// At its own pace, a tentacle grabs a small monster of its side within reach, holds it, swings it towards
// a throw point and lets it fly to a free cell a few cells away; the tentacle then rewinds. It plays no
// animation state and never stops its unit; grabs may overlap, each with the next tentacle in turn.
class Caster_Spaghetti : public GameParamCaster<SpaghettiParams> {
public:
    static constexpr float NO_MOVE_TIME = 9.0f;
    static constexpr float RETRY_TIME = 0.5f;

    // One tentacle, all authored.
    class SplineInfo {
    public:
        platform::Ref<platform::LineRenderer> line;
        int lineSplit = 8;
        platform::Ref<platform::Transform> lineStart;
        platform::Ref<platform::Transform> lineEnd;
        platform::Ref<platform::Transform> splineStart;
        platform::Ref<platform::Transform> splineControl1;
        platform::Ref<platform::Transform> splineControl2;
        platform::Ref<platform::Transform> splineEnd;
        OrvAsset::FromToCurve catchCurve = OrvAsset::FromToCurve::DefaultLinear();
        OrvAsset::MinMaxFloat catchControl1Distance;
        OrvAsset::MinMaxFloat catchControl2Distance;
        float catchControlRotation = 0.0f;
        float catchDelay = 0.0f;
        platform::Ref<platform::Transform> throwTarget;
        float throwTargetNoise = 0.0f;
        float throwTiming = 0.5f;
        OrvAsset::FromToCurve throwCurve = OrvAsset::FromToCurve::DefaultLinear();
        OrvAsset::MinMaxFloat throwControl1Distance;
        OrvAsset::MinMaxFloat throwControl2Distance;
        float throwControlRotation = 0.0f;
        float rewindDuration = 0.5f;
    };

    std::vector<SplineInfo> splineInfos;
    OrvAsset::FromTo01Curve pCurve = OrvAsset::FromTo01Curve::DefaultLinear();
    OrvAsset::FromTo01Curve yCurve = OrvAsset::FromTo01Curve::None();
    OrvAsset::FromTo01Curve rCurve = OrvAsset::FromTo01Curve::None();
    float flyTime = 1.0f;
    std::string sfx;

    CubicBezier bezier;
    int splineIndex = 0;
    MagicRef<GameEntity> target;
    // The last grabbed monster has landed: it is no longer the spaghetti's to take along.
    bool targetLanded = false;
    float nextActivationTime = 0.0f;
    platform::RoutineHandle routine;
    PointList points;

    void Configure(const std::string& skillParams) override;
    void Invalidate() override;
    bool Process(float deltaTime) override;

    void SetLine(SplineInfo& info, bool on);
    void SetLine(SplineInfo& info, float ratio);
    platform::Routine SkillRoutine(MagicRef<GameEntity> grabbed);
    void Throw(GameEntity& thrown);

protected:
    const char* ClassName() const override { return "Caster_Spaghetti"; }

private:
    void Draw(SplineInfo& info, platform::Vector3 a, platform::Vector3 b, platform::Vector3 c, platform::Vector3 d,
              float ratio);
    bool Holds(const MagicRef<GameEntity>& grabbed) const;
    void Forget(const MagicRef<GameEntity>& grabbed);
};
