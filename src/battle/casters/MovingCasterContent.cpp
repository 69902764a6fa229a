/*
 * Fills casters from authored JSON, with one ApplyOwn overload for each caster class that has keys
 * of its own. The overloads share small readers: plain values and curves keep what the caster
 * already holds when a key is missing or malformed, while child names are looked up under the
 * caster's object. Where the named children may not exist yet, the lookup is queued on a helper
 * component and runs when the object wakes. A name needed that late is copied into the queued
 * link, so the JSON need not outlive the call.
 */
#include "battle/casters/MovingCasterContent.h"

#include "foundation/CurveRecord.h"
#include "foundation/GlobalLogger.h"
#include <functional>
#include <utility>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/records/JsonRecord.h"
#include "platform/animation/Animator.h"

namespace MovingCasterContent {

namespace {

// Leaves out untouched when the key is absent or null, and also when params is not an object,
// because find then returns end(). With "dashSpeed" set to null the caster keeps its current
// speed; with 2.5 it takes 2.5.
template <class V> void Read(const Json& params, const char* key, V& out, platform::GameObject& object) {
    const auto found = params.find(key);
    if (found == params.end() || found->is_null()) return;
    std::string error;
    // Parsing fills a fresh V, so a value that fails halfway never reaches out. It also means a
    // successful read replaces out as a whole instead of merging into what it held.
    V read{};
    if (platform::TryFromJsonText(found->dump(), read, &error)) {
        out = read;
    } else {
        // A malformed value is logged with the object's name and the key, and loading goes on with
        // the next key.
        GlobalLogger::LogError(LogCategory::Game, "[" + object.Name() + "] " + key + ": " + error);
    }
}

// The optional stays empty on absent, null or malformed input, so the existing curve is
// overwritten only when a record was really read.
void ReadCurve(const Json& params, const char* key, OrvAsset::FromToCurve& out, platform::GameObject& object) {
    std::optional<OrvAsset::CurveRecord> record;
    Read(params, key, record, object);
    if (record) out = record->ToFromToCurve();
}

// Differs from the overload above only in the conversion; the type of out chooses between them, so
// call sites look the same for both kinds of curve.
void ReadCurve(const Json& params, const char* key, OrvAsset::FromTo01Curve& out, platform::GameObject& object) {
    std::optional<OrvAsset::CurveRecord> record;
    Read(params, key, record, object);
    if (record) out = record->ToFromTo01Curve();
}

// Gives null both when no name is authored and when Find has no match, so callers cannot tell the
// two apart and must accept null.
platform::Transform* Child(const Json& params, const char* key, platform::GameObject& object) {
    std::string name;
    Read(params, key, name, object);
    return name.empty() ? nullptr : object.GetTransform().Find(name);
}

// Callers assign the result directly, so a missing key or child sets their reference to null. This
// differs from Read, which would leave the old value in place.
template <class T> platform::Ref<T> ChildComponent(const Json& params, const char* key, platform::GameObject& object) {
    platform::Transform* child = Child(params, key, object);
    return child != nullptr ? child->GetGameObject().GetComponent<T>() : nullptr;
}

// Names without a match are skipped, so the result can be shorter than the authored list and
// positions need not line up: for names a, b, c with b missing, c ends up at index 1. A name given
// twice is added twice.
std::vector<platform::Ref<platform::GameObject>> Children(const Json& params, const char* key, platform::GameObject& object) {
    std::vector<std::string> names;
    Read(params, key, names, object);
    std::vector<platform::Ref<platform::GameObject>> found;
    for (const std::string& name : names) {
        if (platform::Transform* child = object.GetTransform().Find(name)) found.emplace_back(&child->GetGameObject());
    }
    return found;
}

// P is deduced from the caster's ChargeCaster base, so one helper serves casters with different
// parameter types.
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

// Takes any caster type that has these four members, with no common base required; Goat and
// Spaghetti both come through here.
template <class T> void ApplyFlight(T& caster, const Json& params, platform::GameObject& object) {
    ReadCurve(params, "pCurve", caster.pCurve, object);
    ReadCurve(params, "yCurve", caster.yCurve, object);
    ReadCurve(params, "rCurve", caster.rCurve, object);
    Read(params, "flyTime", caster.flyTime, object);
}

// Goes through an optional so that a range is replaced as a pair; a failed read never leaves a new
// minimum beside an old maximum.
void ApplyMinMax(const Json& params, const char* key, OrvAsset::MinMaxFloat& out, platform::GameObject& object) {
    std::optional<OrvAsset::MinMaxFloat> read;
    Read(params, key, read, object);
    if (read) out = *read;
}

// Builds one entry from its own JSON object, starting from SplineInfo's defaults. Child names are
// still resolved under the caster's object, not under anything specific to the spline, so several
// entries may name the same child.
Caster_Spaghetti::SplineInfo ReadSpline(const Json& params, platform::GameObject& object) {
    Caster_Spaghetti::SplineInfo info;
    info.line = ChildComponent<platform::LineRenderer>(params, "line", object);
    // Read keeps the default of the fresh info here, so an entry needs to author only the values
    // that differ from it.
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

// A template makes an object's components before its children: the named children of these casters are
// bound when the built tree wakes (at once on an object already awake).
class AuthoredLinks final : public platform::Component {
public:
    // Before Awake the link waits in the list; afterwards it runs inside this call, so callers
    // need not know which state the object is in.
    void Add(std::function<void()> link) {
        if (awake) {
            link();
        } else {
            links.push_back(std::move(link));
        }
    }

protected:
    void Awake() override {
        // Set before the loop so that a link which itself calls Add has the new one run at once,
        // instead of landing in a list that is not walked again.
        awake = true;
        // The list is moved out first, so the loop walks a private copy and the stored closures
        // are released when it ends. Links run in the order they were added.
        for (const std::function<void()>& link : std::exchange(links, {})) link();
    }

private:
    // Turns true once and is not reset; from then on links stays empty.
    bool awake = false;
    std::vector<std::function<void()>> links;
};

template <class T>
void LinkChild(const Json& params, const char* key, platform::GameObject& object, platform::Component& holder,
               platform::Ref<T>& out) {
    // The name is read now, while params is valid, and copied into the link. A malformed name is
    // therefore reported at load time and not at wake.
    std::string name;
    Read(params, key, name, object);
    // No name means no link, and out keeps its value, unlike ChildComponent, which would return
    // null for the caller to assign.
    if (name.empty()) return;
    // One AuthoredLinks serves the whole object: the first link adds it and later ones find it and
    // join its queue.
    AuthoredLinks* links = object.GetComponent<AuthoredLinks>();
    if (links == nullptr) links = object.AddComponent<AuthoredLinks>();
    if (links == nullptr) return;
    // The link holds out as a bare reference, so out must be a member of holder. Checking owner
    // first is what keeps the link from writing into a component that is gone.
    const platform::Ref<platform::Component> owner(&holder);
    links->Add([owner, name, &out] {
        const platform::Component* self = owner.Get();
        // The search starts from the holder's own object at the moment the link runs, which is
        // when the children can be expected to be there.
        platform::Transform* child = self != nullptr ? self->GetGameObject().GetTransform().Find(name) : nullptr;
        // With no such child at wake time, out keeps its earlier value and nothing is logged.
        if (child == nullptr) return;
        // Find already yields a Transform, so that type is stored directly; other types are
        // fetched from the child's object. The test is made at compile time, because each
        // assignment compiles only for its own kind of T.
        if constexpr (std::is_same_v<T, platform::Transform>) {
            out = child;
        } else {
            out = child->GetGameObject().GetComponent<T>();
        }
    });
}

} // namespace

void ApplyOwn(Caster_Beetle& caster, const Json& params, platform::GameObject& object) { ApplyCharge(caster, params, object); }
void ApplyOwn(Caster_Gazelle& caster, const Json& params, platform::GameObject& object) { ApplyCharge(caster, params, object); }
// Uses both helpers, since this caster has the charge keys as well as the flight curves.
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
    // These four are assigned whether or not the keys exist, so leaving out "fxStart" gives a null
    // reference and leaving out "objectStart" gives an empty list.
    caster.fxStart = ChildComponent<OrvAsset::PoolableParticle>(params, "fxStart", object);
    caster.fxEnd = ChildComponent<OrvAsset::PoolableParticle>(params, "fxEnd", object);
    caster.objectStart = Children(params, "objectStart", object);
    caster.objectEnd = Children(params, "objectEnd", object);
}
void ApplyOwn(Caster_Spaghetti& caster, const Json& params, platform::GameObject& object) {
    ApplyFlight(caster, params, object);
    Read(params, "sfx", caster.sfx, object);
    // Only an array replaces the splines; with the key missing or of another type, the existing
    // ones stay. An empty array removes them all.
    if (const auto found = params.find("splineInfos"); found != params.end() && found->is_array()) {
        // Cleared first so that applying twice does not pile up entries: an array of two leaves
        // two splines, not four.
        caster.splineInfos.clear();
        for (const Json& spline : *found) caster.splineInfos.push_back(ReadSpline(spline, object));
    }
}
void ApplyOwn(Caster_AlphaGod& caster, const Json& params, platform::GameObject& object) {
    Read(params, "laserTop", caster.laserTop, object);
    Read(params, "laserBottom", caster.laserBottom, object);
    // Looked up immediately, so the child has to exist when this runs; without it the reference is
    // null.
    caster.fxBoom = ChildComponent<platform::ParticleSystem>(params, "fxBoom", object);
    Read(params, "fxForce", caster.fxForce, object);
    ReadCurve(params, "forceCurve", caster.forceCurve, object);
    ReadCurve(params, "forceYCurve", caster.forceYCurve, object);
    Read(params, "meteorX", caster.meteorX, object);
    Read(params, "meteorY", caster.meteorY, object);
}
void ApplyOwn(Caster_B2Stingray& caster, const Json& params, platform::GameObject& object) {
    // All five go through LinkChild because the children may be made after this caster. Until the
    // object wakes these references hold their earlier values, so code that runs before then must
    // not count on them.
    LinkChild(params, "bombardStart", object, caster, caster.bombardStart);
    LinkChild(params, "bombardEnd", object, caster, caster.bombardEnd);
    LinkChild(params, "bombardTop", object, caster, caster.bombardTop);
    LinkChild(params, "bombardBottom", object, caster, caster.bombardBottom);
    LinkChild(params, "aimFx", object, caster, caster.aimFx);
}
void ApplyOwn(Caster_ChilliBrothers& caster, const Json& params, platform::GameObject& object) {
    Read(params, "isUnit", caster.isUnit, object);
    Read(params, "sprayDuration", caster.sprayDuration, object);
    Read(params, "chilliDuration", caster.chilliDuration, object);
}
void ApplyOwn(Caster_CrystalDragon& caster, const Json& params, platform::GameObject& object) {
    Read(params, "crystalOffset", caster.crystalOffset, object);
    // Bound at wake, whereas the offset above is set during this call.
    LinkChild(params, "fxLaser", object, caster, caster.fxLaser);
}

void ApplyOwn(Caster_Defender& caster, const Json& params, platform::GameObject& object) {
    Read(params, "multiLaserMinX", caster.multiLaserMinX, object);
    caster.enhanceLine = ChildComponent<GameChainLine>(params, "enhanceLine", object);
}
void ApplyOwn(Caster_DevilPiano& caster, const Json& params, platform::GameObject& object) {
    Read(params, "candleFirePeriod", caster.candleFirePeriod, object);
}
void ApplyOwn(Caster_EternityCube& caster, const Json& params, platform::GameObject& object) {
    Read(params, "installGap", caster.installGap, object);
    // Turns a child name into a reference to its object. The null check comes first because the
    // object is reached through the transform.
    const auto marker = [&params, &object](const char* key) {
        platform::Transform* child = Child(params, key, object);
        return platform::Ref<platform::GameObject>(child != nullptr ? &child->GetGameObject() : nullptr);
    };
    caster.zoneLeftTop = marker("zoneLeftTop");
    caster.zoneRightTop = marker("zoneRightTop");
    caster.zoneLeftBottom = marker("zoneLeftBottom");
    caster.zoneRightBottom = marker("zoneRightBottom");
    caster.zoneLine = ChildComponent<platform::LineRenderer>(params, "zoneLine", object);
}

void ApplyOwn(Caster_Guardian& caster, const Json& params, platform::GameObject& object) {
    Read(params, "swordX", caster.swordX, object);
    Read(params, "swordY", caster.swordY, object);
    Read(params, "swordBoomDelay", caster.swordBoomDelay, object);
    // The filter's keys sit in a nested object and are read from there, so a log entry for one of
    // them shows just the inner key, such as "type". Anything but an object leaves the whole
    // filter as it is.
    if (const auto filter = params.find("colorFilter"); filter != params.end() && filter->is_object()) {
        Read(*filter, "type", caster.colorFilter.type, object);
        Read(*filter, "data", caster.colorFilter.data, object);
        ReadCurve(*filter, "curve", caster.colorFilter.curve, object);
    }
}

void ApplyOwn(Caster_KingIbex& caster, const Json& params, platform::GameObject& object) {
    Read(params, "fusionTimeOffset", caster.fusionTimeOffset, object);
}

void ApplyOwn(Caster_LordOfTerror2& caster, const Json& params, platform::GameObject& object) {
    Read(params, "giantTentacleSummonHp", caster.giantTentacleSummonHp, object);
    // Assigned only when the child is found, so a missing key keeps the present reference.
    if (platform::Transform* fx = Child(params, "fxImmortal", object)) caster.fxImmortal = &fx->GetGameObject();
    ReadCurve(params, "venomCurve", caster.venomCurve, object);
    Read(params, "giantTentacleSummon", caster.giantTentacleSummon, object);
    Read(params, "giantTentacleSummonRange", caster.giantTentacleSummonRange, object);
}

void ApplyOwn(Caster_MasterChef& caster, const Json& params, platform::GameObject& object) {
    // ApplyMinMax handles float ranges only, so the integer range repeats its optional step here.
    std::optional<OrvAsset::MinMaxInt> flameRange;
    Read(params, "flameRange", flameRange, object);
    if (flameRange) caster.flameRange = *flameRange;
    Read(params, "flameForwardPeriod", caster.flameForwardPeriod, object);
    Read(params, "wrapBezierControl", caster.wrapBezierControl, object);
    Read(params, "pickDelay", caster.pickDelay, object);
    Read(params, "dropDelay", caster.dropDelay, object);
    ReadCurve(params, "pickCurve", caster.pickCurve, object);
    ReadCurve(params, "dropCurve", caster.dropCurve, object);
    // Unlike the two effects below, these targets become null when their child is missing.
    caster.wrapPickTarget = Child(params, "wrapPickTarget", object);
    caster.wrapDropTarget = Child(params, "wrapDropTarget", object);
    // The effects' clip events come back to the chef through the relay on each effect.
    for (const auto& [key, effect] : {std::pair{"wrapPick", &caster.wrapPick}, std::pair{"wrapDrop", &caster.wrapDrop}}) {
        // Each key is paired with the address of the member it fills, so both effects get the same
        // treatment; a missing child skips its pair and leaves that member alone.
        platform::Transform* child = Child(params, key, object);
        if (child == nullptr) continue;
        *effect = child->GetGameObject().GetComponent<platform::Animator>();
        // The relay keeps a plain pointer to this caster, so the caster has to live as long as the
        // relay may use it. An effect without a relay still gets its animator.
        if (auto* relay = child->GetGameObject().GetComponent<MasterChefEffectRelay>()) relay->caster = &caster;
    }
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
