/*
 * Parses a bullet component's JSON parameters into plain records, then copies the result onto a
 * GameBullet. Read works in two stages: it first parses and converts whatever can fail (the JSON,
 * the type name, the min-max curves), and only then writes to the bullet, so a refusal leaves it
 * as it was. Optional fields carry the difference between an absent key and an authored zero or
 * false through to Take. FindParts is separate from Read and looks at the bullet's transform tree
 * instead of the JSON, filling only what is still empty.
 */
#include "battle/entities/GameBulletAuthoring.h"

#include <optional>

#include "battle/entities/GameBullet.h"
#include "foundation/CurveRecord.h"
#include "platform/scene/GameObject.h"
#include "platform/records/JsonRecord.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace {

using OrvAsset::CurveRecord;
using platform::JsonField;

// JSON form of a min-max curve. The mode stays text here and is checked later by ToCurve. A record
// left at its defaults converts to a constant curve with both bounds 0 and multiplier 1.
struct MinMaxCurveRecord {
    using R = MinMaxCurveRecord;
    std::string mode = "Constant";
    float constantMin = 0.0f;
    float constantMax = 0.0f;
    // An empty key list becomes a null curve in ToCurve, so constant modes need no keys.
    std::vector<CurveRecord::Key> curveMin;
    std::vector<CurveRecord::Key> curveMax;
    float curveMultiplier = 1.0f;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("mode", &R::mode), JsonField("constantMin", &R::constantMin),
                               JsonField("constantMax", &R::constantMax), JsonField("curveMin", &R::curveMin),
                               JsonField("curveMax", &R::curveMax), JsonField("curveMultiplier", &R::curveMultiplier));
    }
};

// JSON form of GameBulletData. Its fields are plain values rather than optionals, so a key missing
// inside "data" takes the default given here and not the value the bullet had before.
struct BulletDataRecord {
    using R = BulletDataRecord;
    bool isVertical = false;
    float verticalFactor = 0.4f;
    MinMaxCurveRecord xCurve;
    MinMaxCurveRecord yCurve;
    bool xSide = false, xSideByIndex = false, xOp = false, ySide = false, ySideByIndex = false;
    float absoluteFactor = 0.0f;
    float curveDistanceFactor = 1.0f;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("isVertical", &R::isVertical), JsonField("verticalFactor", &R::verticalFactor),
                               JsonField("xCurve", &R::xCurve), JsonField("yCurve", &R::yCurve),
                               JsonField("xSide", &R::xSide), JsonField("xSideByIndex", &R::xSideByIndex),
                               JsonField("xOp", &R::xOp), JsonField("ySide", &R::ySide),
                               JsonField("ySideByIndex", &R::ySideByIndex),
                               JsonField("absoluteFactor", &R::absoluteFactor),
                               JsonField("curveDistanceFactor", &R::curveDistanceFactor));
    }
};

// JSON form of the whole component. Fields that may override the bullet are optional: a speed
// authored as 0 replaces the bullet's speed, while a missing speed leaves it alone.
struct BulletRecord {
    using R = BulletRecord;
    std::optional<std::string> type;
    std::optional<float> minTime, boomTime, hitDelay, speed, range, range2, deadTime;
    std::optional<float> cameraShakeOnFire, cameraShakeOnHit, cameraShakeOnLive;
    std::optional<bool> isGeneralType, knockBackOnPoint, destroyOnHitTarget, targetGround, useFlip, fixedHitFX,
        fixedFlipHitFX, fixedLaserStart, fixedLaserEnd, fixedRotationCurve, useFiringPositionCurve,
        useFiringDirectionCurve, nonLinearFiringDirectionCurve;
    std::optional<int> maxFiringIndex;
    // The sounds use the empty string as their absent mark, so authoring "" cannot clear a sound
    // the bullet already has.
    std::string sfxFire, sfxHit;
    std::optional<CurveRecord> moveCurve, rotationCurve, firingPositionCurve, firingDirectionCurve;
    std::optional<MinMaxCurveRecord> laserLineWidthCurve;
    std::optional<BulletDataRecord> data;
    // The component's own class name, read past.
    std::string className;

    // Ties each JSON key to its member. A new field needs an entry here and a matching copy at the
    // end of Read, or its authored value never reaches the bullet.
    static constexpr auto JsonFields() {
        return std::make_tuple(
            JsonField("class", &R::className), JsonField("type", &R::type), JsonField("minTime", &R::minTime),
            JsonField("boomTime", &R::boomTime), JsonField("hitDelay", &R::hitDelay), JsonField("speed", &R::speed),
            JsonField("range", &R::range), JsonField("range2", &R::range2), JsonField("deadTime", &R::deadTime),
            JsonField("cameraShakeOnFire", &R::cameraShakeOnFire), JsonField("cameraShakeOnHit", &R::cameraShakeOnHit),
            JsonField("cameraShakeOnLive", &R::cameraShakeOnLive), JsonField("isGeneralType", &R::isGeneralType),
            JsonField("knockBackOnPoint", &R::knockBackOnPoint),
            JsonField("destroyOnHitTarget", &R::destroyOnHitTarget), JsonField("targetGround", &R::targetGround),
            JsonField("useFlip", &R::useFlip), JsonField("fixedHitFX", &R::fixedHitFX),
            JsonField("fixedFlipHitFX", &R::fixedFlipHitFX), JsonField("fixedLaserStart", &R::fixedLaserStart),
            JsonField("fixedLaserEnd", &R::fixedLaserEnd), JsonField("fixedRotationCurve", &R::fixedRotationCurve),
            JsonField("useFiringPositionCurve", &R::useFiringPositionCurve),
            JsonField("useFiringDirectionCurve", &R::useFiringDirectionCurve),
            JsonField("nonLinearFiringDirectionCurve", &R::nonLinearFiringDirectionCurve),
            JsonField("maxFiringIndex", &R::maxFiringIndex), JsonField("sfxFire", &R::sfxFire),
            JsonField("sfxHit", &R::sfxHit), JsonField("moveCurve", &R::moveCurve),
            JsonField("rotationCurve", &R::rotationCurve), JsonField("firingPositionCurve", &R::firingPositionCurve),
            JsonField("firingDirectionCurve", &R::firingDirectionCurve),
            JsonField("laserLineWidthCurve", &R::laserLineWidthCurve), JsonField("data", &R::data));
    }
};

// Borrows CurveRecord's own conversion by placing the keys in a temporary record; that record's
// other fields keep their defaults. No keys gives null instead of a curve without points.
std::shared_ptr<const platform::Curve> KeysCurve(const std::vector<CurveRecord::Key>& keys) {
    if (keys.empty()) return nullptr;
    CurveRecord record;
    record.keys = keys;
    return record.Curve();
}

// Matches the mode name exactly, including case, and builds the curve from both constants and both
// key lists whatever the mode is. An unknown name returns nullopt and, when error is given, fills
// it with the accepted names.
std::optional<platform::MinMaxCurve> ToCurve(const MinMaxCurveRecord& record, std::string* error) {
    static const std::pair<const char*, platform::MinMaxCurve::Mode> modes[] = {
        {"Constant", platform::MinMaxCurve::Mode::Constant},
        {"Curve", platform::MinMaxCurve::Mode::Curve},
        {"TwoCurves", platform::MinMaxCurve::Mode::TwoCurves},
        {"TwoConstants", platform::MinMaxCurve::Mode::TwoConstants}};
    for (const auto& [name, mode] : modes) {
        if (record.mode == name) {
            return platform::MinMaxCurve{mode, record.constantMin, record.constantMax, KeysCurve(record.curveMin),
                                         KeysCurve(record.curveMax), record.curveMultiplier};
        }
    }
    if (error != nullptr) *error = "mode: expected Constant, Curve, TwoCurves or TwoConstants";
    return std::nullopt;
}

// Walks the enum's numeric range from MIN to MAX, both included, and compares each value's schema
// name with the text. The null check skips values without a name. The match is case-sensitive, and
// no match gives nullopt.
std::optional<MasterBulletType> TypeNamed(const std::string& name) {
    for (int value = static_cast<int>(MasterBulletType::MIN); value <= static_cast<int>(MasterBulletType::MAX); ++value) {
        const auto type = static_cast<MasterBulletType>(value);
        const char* text = MasterSchema::EnumNameMasterBulletType(type);
        if (text != nullptr && name == text) return type;
    }
    return std::nullopt;
}

// Overwrites the field only when a value is present; this is how absent keys keep what the bullet
// already holds.
template <class T> void Take(const std::optional<T>& value, T& field) {
    if (value) field = *value;
}

} // namespace

// Nothing may be written to the bullet before the last return of false below, since callers rely
// on a failed read changing nothing. A new check that can fail belongs above the first Take.
bool GameBulletAuthoring::Read(const nlohmann::ordered_json& params, GameBullet& bullet, std::string* error) {
    BulletRecord record;
    // The record reader takes text, so the parsed JSON is serialised again first.
    if (!platform::TryFromJsonText(params.dump(), record, error)) return false;
    // Stays empty when no type was authored, which the later Take treats as keeping the bullet's
    // type. A name that is given but unknown fails the whole read.
    std::optional<MasterBulletType> type;
    if (record.type) {
        type = TypeNamed(*record.type);
        if (!type) {
            if (error != nullptr) *error = "type: unknown bullet type " + *record.type;
            return false;
        }
    }
    std::optional<platform::MinMaxCurve> width;
    // The assignment inside the condition runs only if a width curve was authored, so an absent
    // one passes with width empty, while one with a bad mode stops here with ToCurve's message in
    // error.
    if (record.laserLineWidthCurve && !(width = ToCurve(*record.laserLineWidthCurve, error))) return false;
    std::shared_ptr<GameBulletData> data;
    if (record.data) {
        // The data is built as a new object and handed over at the end, so an existing data object
        // is replaced as a whole and not merged. The brace list that fills it is positional: it
        // must follow the declaration order of GameBulletData's fields, and swapping two of the
        // bools there would still compile.
        data = std::make_shared<GameBulletData>();
        const BulletDataRecord& d = *record.data;
        std::optional<platform::MinMaxCurve> x = ToCurve(d.xCurve, error);
        // The y curve is converted only after x succeeded, so the error text belongs to the first
        // curve that failed.
        std::optional<platform::MinMaxCurve> y = x ? ToCurve(d.yCurve, error) : std::nullopt;
        if (!x || !y) return false;
        *data = {d.isVertical, d.verticalFactor, *x, *y, d.xSide, d.xSideByIndex, d.xOp, d.ySide, d.ySideByIndex,
                 d.absoluteFactor, d.curveDistanceFactor};
    }
    // From here on nothing returns false; each value that was authored replaces the bullet's.
    Take(type, bullet.type);
    Take(record.minTime, bullet.minTime);
    Take(record.boomTime, bullet.boomTime);
    Take(record.hitDelay, bullet.hitDelay);
    Take(record.speed, bullet.speed);
    Take(record.range, bullet.range);
    Take(record.range2, bullet.range2);
    Take(record.deadTime, bullet.deadTime);
    Take(record.cameraShakeOnFire, bullet.cameraShakeOnFire);
    Take(record.cameraShakeOnHit, bullet.cameraShakeOnHit);
    Take(record.cameraShakeOnLive, bullet.cameraShakeOnLive);
    Take(record.isGeneralType, bullet.isGeneralType);
    Take(record.knockBackOnPoint, bullet.knockBackOnPoint);
    Take(record.destroyOnHitTarget, bullet.destroyOnHitTarget);
    Take(record.targetGround, bullet.targetGround);
    Take(record.useFlip, bullet.useFlip);
    Take(record.fixedHitFX, bullet.fixedHitFX);
    Take(record.fixedFlipHitFX, bullet.fixedFlipHitFX);
    Take(record.fixedLaserStart, bullet.fixedLaserStart);
    Take(record.fixedLaserEnd, bullet.fixedLaserEnd);
    Take(record.fixedRotationCurve, bullet.fixedRotationCurve);
    Take(record.useFiringPositionCurve, bullet.useFiringPositionCurve);
    Take(record.useFiringDirectionCurve, bullet.useFiringDirectionCurve);
    Take(record.nonLinearFiringDirectionCurve, bullet.nonLinearFiringDirectionCurve);
    Take(record.maxFiringIndex, bullet.maxFiringIndex);
    if (!record.sfxFire.empty()) bullet.sfxFire = record.sfxFire;
    if (!record.sfxHit.empty()) bullet.sfxHit = record.sfxHit;
    // The four motion curves are converted with their from and to values, unlike the laser width,
    // which is a min-max curve already converted above.
    if (record.moveCurve) bullet.moveCurve = record.moveCurve->ToFromTo01Curve();
    if (record.rotationCurve) bullet.rotationCurve = record.rotationCurve->ToFromTo01Curve();
    if (record.firingPositionCurve) bullet.firingPositionCurve = record.firingPositionCurve->ToFromTo01Curve();
    if (record.firingDirectionCurve) bullet.firingDirectionCurve = record.firingDirectionCurve->ToFromTo01Curve();
    Take(width, bullet.laserLineWidthCurve);
    // Without a "data" block the bullet keeps the data it had, possibly none.
    if (data) bullet.data = std::move(data);
    return true;
}

// Each part is looked up only while it is unset, so references set earlier win and a second call
// neither replaces parts nor adds the same bodies or lines again.
void GameBulletAuthoring::FindParts(GameBullet& bullet) {
    platform::Transform& root = bullet.GetTransform();
    const auto child = [&root](std::string_view name) { return root.Find(name); };
    if (!bullet.displayRoot) bullet.displayRoot = child("Display");
    // Relies on displayRoot having been resolved just above: a bullet without listed bodies uses
    // its display object as the single body. With no display either, bodies stays empty.
    if (bullet.bodies.empty() && bullet.displayRoot) bullet.bodies.emplace_back(&bullet.displayRoot->GetGameObject());
    if (!bullet.selector) {
        // The collider is taken from the child's own object; without such a child the selector
        // stays unset. The two effects below follow the same pattern.
        if (platform::Transform* found = child("Selector")) bullet.selector = found->GetGameObject().GetComponent<platform::Collider2D>();
    }
    if (!bullet.fxFire) {
        if (platform::Transform* found = child("FxFire")) bullet.fxFire = found->GetGameObject().GetComponent<platform::ParticleSystem>();
    }
    if (!bullet.fxHit) {
        if (platform::Transform* found = child("FxHit")) bullet.fxHit = found->GetGameObject().GetComponent<platform::ParticleSystem>();
    }
    if (!bullet.laserStart) bullet.laserStart = child("LaserStart");
    if (!bullet.laserEnd) bullet.laserEnd = child("LaserEnd");
    // Lines are gathered from the whole hierarchy under the root, not by name, and only if none
    // were listed.
    if (bullet.laserLines.empty()) {
        for (platform::LineRenderer* line : root.GetGameObject().GetComponentsInChildren<platform::LineRenderer>(true)) {
            bullet.laserLines.emplace_back(line);
        }
    }
}
