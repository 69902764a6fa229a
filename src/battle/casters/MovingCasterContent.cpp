#include "battle/casters/MovingCasterContent.h"

#include "foundation/CurveRecord.h"
#include "foundation/GlobalLogger.h"
#include "platform/GameObject.h"
#include "platform/JsonRecord.h"

namespace MovingCasterContent {

namespace {

template <class V> void Read(const Json& params, const char* key, V& out, platform::GameObject& object) {
    const auto found = params.find(key);
    if (found == params.end() || found->is_null()) return;
    std::string error;
    V read{};
    if (platform::TryFromJsonText(found->dump(), read, &error)) {
        out = read;
    } else {
        GlobalLogger::LogError(LogCategory::Game, "[" + object.Name() + "] " + key + ": " + error);
    }
}

void ReadCurve(const Json& params, const char* key, OrvAsset::FromToCurve& out, platform::GameObject& object) {
    std::optional<OrvAsset::CurveRecord> record;
    Read(params, key, record, object);
    if (record) out = record->ToFromToCurve();
}

void ReadCurve(const Json& params, const char* key, OrvAsset::FromTo01Curve& out, platform::GameObject& object) {
    std::optional<OrvAsset::CurveRecord> record;
    Read(params, key, record, object);
    if (record) out = record->ToFromTo01Curve();
}

platform::Transform* Child(const Json& params, const char* key, platform::GameObject& object) {
    std::string name;
    Read(params, key, name, object);
    return name.empty() ? nullptr : object.GetTransform().Find(name);
}

template <class T> platform::Ref<T> ChildComponent(const Json& params, const char* key, platform::GameObject& object) {
    platform::Transform* child = Child(params, key, object);
    return child != nullptr ? child->GetGameObject().GetComponent<T>() : nullptr;
}

std::vector<platform::Ref<platform::GameObject>> Children(const Json& params, const char* key, platform::GameObject& object) {
    std::vector<std::string> names;
    Read(params, key, names, object);
    std::vector<platform::Ref<platform::GameObject>> found;
    for (const std::string& name : names) {
        if (platform::Transform* child = object.GetTransform().Find(name)) found.emplace_back(&child->GetGameObject());
    }
    return found;
}

template <class P> void ApplyCharge(ChargeCaster<P>& caster, const Json& params, platform::GameObject& object) {
    Read(params, "dashSpeed", caster.dashSpeed, object);
    Read(params, "dashDelay", caster.dashDelay, object);
}

template <class P> void ApplyJump(JumpCaster<P>& caster, const Json& params, platform::GameObject& object) {
    ReadCurve(params, "jumpCurve", caster.jumpCurve, object);
    ReadCurve(params, "yCurve", caster.yCurve, object);
}

void ApplyGlide(GlideCaster& caster, const Json& params, platform::GameObject& object) {
    ReadCurve(params, "moveCurve", caster.moveCurve, object);
    Read(params, "moveSpeed", caster.moveSpeed, object);
}

template <class T> void ApplyFlight(T& caster, const Json& params, platform::GameObject& object) {
    ReadCurve(params, "pCurve", caster.pCurve, object);
    ReadCurve(params, "yCurve", caster.yCurve, object);
    ReadCurve(params, "rCurve", caster.rCurve, object);
    Read(params, "flyTime", caster.flyTime, object);
}

void ApplyMinMax(const Json& params, const char* key, OrvAsset::MinMaxFloat& out, platform::GameObject& object) {
    std::optional<OrvAsset::MinMaxFloat> read;
    Read(params, key, read, object);
    if (read) out = *read;
}

Caster_Spaghetti::SplineInfo ReadSpline(const Json& params, platform::GameObject& object) {
    Caster_Spaghetti::SplineInfo info;
    info.line = ChildComponent<platform::LineRenderer>(params, "line", object);
    Read(params, "lineSplit", info.lineSplit, object);
    info.lineStart = Child(params, "lineStart", object);
    info.lineEnd = Child(params, "lineEnd", object);
    info.splineStart = Child(params, "splineStart", object);
    info.splineControl1 = Child(params, "splineControl1", object);
    info.splineControl2 = Child(params, "splineControl2", object);
    info.splineEnd = Child(params, "splineEnd", object);
    ReadCurve(params, "catchCurve", info.catchCurve, object);
    ApplyMinMax(params, "catchControl1Distance", info.catchControl1Distance, object);
    ApplyMinMax(params, "catchControl2Distance", info.catchControl2Distance, object);
    Read(params, "catchControlRotation", info.catchControlRotation, object);
    Read(params, "catchDelay", info.catchDelay, object);
    info.throwTarget = Child(params, "throwTarget", object);
    Read(params, "throwTargetNoise", info.throwTargetNoise, object);
    Read(params, "throwTiming", info.throwTiming, object);
    ReadCurve(params, "throwCurve", info.throwCurve, object);
    ApplyMinMax(params, "throwControl1Distance", info.throwControl1Distance, object);
    ApplyMinMax(params, "throwControl2Distance", info.throwControl2Distance, object);
    Read(params, "throwControlRotation", info.throwControlRotation, object);
    Read(params, "rewindDuration", info.rewindDuration, object);
    return info;
}

} // namespace

void ApplyOwn(Caster_Beetle& caster, const Json& params, platform::GameObject& object) { ApplyCharge(caster, params, object); }
void ApplyOwn(Caster_Gazelle& caster, const Json& params, platform::GameObject& object) { ApplyCharge(caster, params, object); }
void ApplyOwn(Caster_Goat& caster, const Json& params, platform::GameObject& object) {
    ApplyCharge(caster, params, object);
    ApplyFlight(caster, params, object);
}
void ApplyOwn(Caster_PolarHare& caster, const Json& params, platform::GameObject& object) { ApplyJump(caster, params, object); }
void ApplyOwn(Caster_Shackles& caster, const Json& params, platform::GameObject& object) { ApplyJump(caster, params, object); }
void ApplyOwn(Caster_P_Ladybug& caster, const Json& params, platform::GameObject& object) { ApplyGlide(caster, params, object); }
void ApplyOwn(Caster_Umbrella& caster, const Json& params, platform::GameObject& object) { ApplyGlide(caster, params, object); }
void ApplyOwn(Caster_ElfFire& caster, const Json& params, platform::GameObject& object) { ApplyGlide(caster, params, object); }
void ApplyOwn(Caster_LiquidCat& caster, const Json& params, platform::GameObject& object) {
    Read(params, "moveSpeed", caster.moveSpeed, object);
}
void ApplyOwn(Caster_Salamander& caster, const Json& params, platform::GameObject& object) {
    Read(params, "moveSpeed", caster.moveSpeed, object);
    caster.fxStart = ChildComponent<OrvAsset::PoolableParticle>(params, "fxStart", object);
    caster.fxEnd = ChildComponent<OrvAsset::PoolableParticle>(params, "fxEnd", object);
    caster.objectStart = Children(params, "objectStart", object);
    caster.objectEnd = Children(params, "objectEnd", object);
}
void ApplyOwn(Caster_Spaghetti& caster, const Json& params, platform::GameObject& object) {
    ApplyFlight(caster, params, object);
    Read(params, "sfx", caster.sfx, object);
    if (const auto found = params.find("splineInfos"); found != params.end() && found->is_array()) {
        caster.splineInfos.clear();
        for (const Json& spline : *found) caster.splineInfos.push_back(ReadSpline(spline, object));
    }
}
void ApplyOwn(Caster_AlphaGod& caster, const Json& params, platform::GameObject& object) {
    Read(params, "laserTop", caster.laserTop, object);
    Read(params, "laserBottom", caster.laserBottom, object);
    caster.fxBoom = ChildComponent<platform::ParticleSystem>(params, "fxBoom", object);
    Read(params, "fxForce", caster.fxForce, object);
    ReadCurve(params, "forceCurve", caster.forceCurve, object);
    ReadCurve(params, "forceYCurve", caster.forceYCurve, object);
    Read(params, "meteorX", caster.meteorX, object);
    Read(params, "meteorY", caster.meteorY, object);
}

void ApplyOwn(Caster_MecaIgloo& caster, const Json& params, platform::GameObject& object) {
    Read(params, "snowballXOffset", caster.snowballXOffset, object);
}

void ApplyOwn(Caster_PondOfRest& caster, const Json& params, platform::GameObject& object) {
    if (platform::Transform* rain = Child(params, "fxRain", object)) caster.fxRain = &rain->GetGameObject();
}

void ApplyOwn(Caster_RageElephant& caster, const Json& params, platform::GameObject& object) {
    Read(params, "vacuumPower", caster.vacuumPower, object);
}

void ApplyOwn(Caster_Surtr& caster, const Json& params, platform::GameObject& object) {
    Read(params, "fieldRightCut", caster.fieldRightCut, object);
    Read(params, "chainPeriod", caster.chainPeriod, object);
    Read(params, "chainBulletPeriod", caster.chainBulletPeriod, object);
}

} // namespace MovingCasterContent
