/*
 * Loads the shared entity looks and timings from JSON and lays them over values already present.
 * The text is first parsed into a record that can tell an absent value from an authored one. The
 * Take helpers then copy what is there onto a working copy, which replaces the target only at the
 * end. A failed parse therefore changes nothing, and loading the bundled asset falls back to the
 * defaults.
 */
#include "battle/entities/GameEntityCommonData.h"

#include <optional>

#include "battle/manager/ContentFile.h"
#include "foundation/CurveRecord.h"
#include "foundation/GlobalLogger.h"
#include "platform/records/JsonRecord.h"

namespace {

using OrvAsset::CurveRecord;
using platform::JsonField;

// Friction and bounciness are taken over as a pair when the asset has a physicsMaterial object, so
// these initial values can also replace what was set before.
struct PhysicsMaterialRecord {
    float friction = 0.4f;
    float bounciness = 0.0f;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("friction", &PhysicsMaterialRecord::friction),
                               JsonField("bounciness", &PhysicsMaterialRecord::bounciness));
    }
};

// The asset as authored: absent curves and empty material names keep the defaults.
struct CommonDataRecord {
    using R = CommonDataRecord;
    // Being optional keeps an authored zero apart from an absent value: a hitLight of 0 is
    // applied, a missing one leaves the 0.7 default.
    std::optional<CurveRecord> hitCurve, hitCurveLarge, hitCurveBoss;
    std::optional<float> hitLight, deadCurveTime;
    std::optional<CurveRecord> deadScaleCurve, deadAlphaCurve;
    std::optional<float> bossAfterDuration, fusionDirectingDuration, buildingFusionRemoveDuration,
        buildingFusionCreationDuration;
    std::optional<PhysicsMaterialRecord> physicsMaterial;
    std::optional<CurveRecord> flyingCurve;
    std::optional<float> attackDelayChance;
    std::string defaultMaterial, defaultEntityMaterial, bluePrintMaterial, buildingMaterial, interactionMaterial,
        missionMaterial, stencilMask, stencilDrawer;

    static constexpr auto JsonFields() {
        // A new value needs a member above, its key here and a Take call in FromJsonText; without
        // the last it would be parsed and then dropped.
        return std::make_tuple(
            JsonField("hitCurve", &R::hitCurve), JsonField("hitCurveLarge", &R::hitCurveLarge),
            JsonField("hitCurveBoss", &R::hitCurveBoss), JsonField("hitLight", &R::hitLight),
            JsonField("deadCurveTime", &R::deadCurveTime), JsonField("deadScaleCurve", &R::deadScaleCurve),
            JsonField("deadAlphaCurve", &R::deadAlphaCurve), JsonField("bossAfterDuration", &R::bossAfterDuration),
            JsonField("fusionDirectingDuration", &R::fusionDirectingDuration),
            JsonField("buildingFusionRemoveDuration", &R::buildingFusionRemoveDuration),
            JsonField("buildingFusionCreationDuration", &R::buildingFusionCreationDuration),
            JsonField("physicsMaterial", &R::physicsMaterial), JsonField("flyingCurve", &R::flyingCurve),
            JsonField("attackDelayChance", &R::attackDelayChance), JsonField("defaultMaterial", &R::defaultMaterial),
            JsonField("defaultEntityMaterial", &R::defaultEntityMaterial),
            JsonField("bluePrintMaterial", &R::bluePrintMaterial), JsonField("buildingMaterial", &R::buildingMaterial),
            JsonField("interactionMaterial", &R::interactionMaterial),
            JsonField("missionMaterial", &R::missionMaterial), JsonField("stencilMask", &R::stencilMask),
            JsonField("stencilDrawer", &R::stencilDrawer));
    }
};

// The type of the destination picks the overload, and with it the conversion: the same record can
// become a FromToCurve or a FromTo01Curve.
void Take(const std::optional<CurveRecord>& record, OrvAsset::FromToCurve& curve) {
    if (record) curve = record->ToFromToCurve();
}
void Take(const std::optional<CurveRecord>& record, OrvAsset::FromTo01Curve& curve) {
    if (record) curve = record->ToFromTo01Curve();
}
void Take(const std::optional<float>& value, float& field) {
    if (value) field = *value;
}
void Take(const std::string& name, platform::MaterialPtr& material) {
    // Creates a separate material object per field, so two fields with the same name do not share
    // one.
    if (!name.empty()) material = std::make_shared<platform::Material>(name);
}

} // namespace

bool GameEntityCommonData::FromJsonText(std::string_view text, GameEntityCommonData& out, std::string* error) {
    CommonDataRecord record;
    if (!platform::TryFromJsonText(text, record, error)) return false;
    // Starts from the caller's values, not from fresh defaults, so reading a second text on top of
    // a first changes only what the second one names. Text with just an attackDelayChance of 0.5
    // raises that from 0.3 and leaves the rest alone.
    GameEntityCommonData data = out;
    Take(record.hitCurve, data.hitCurve);
    Take(record.hitCurveLarge, data.hitCurveLarge);
    Take(record.hitCurveBoss, data.hitCurveBoss);
    Take(record.hitLight, data.hitLight);
    Take(record.deadCurveTime, data.deadCurveTime);
    Take(record.deadScaleCurve, data.deadScaleCurve);
    Take(record.deadAlphaCurve, data.deadAlphaCurve);
    Take(record.bossAfterDuration, data.bossAfterDuration);
    Take(record.fusionDirectingDuration, data.fusionDirectingDuration);
    Take(record.buildingFusionRemoveDuration, data.buildingFusionRemoveDuration);
    Take(record.buildingFusionCreationDuration, data.buildingFusionCreationDuration);
    if (record.physicsMaterial) {
        data.physicsMaterial = {record.physicsMaterial->friction, record.physicsMaterial->bounciness};
    }
    Take(record.flyingCurve, data.flyingCurve);
    Take(record.attackDelayChance, data.attackDelayChance);
    Take(record.defaultMaterial, data.defaultMaterial);
    Take(record.defaultEntityMaterial, data.defaultEntityMaterial);
    Take(record.bluePrintMaterial, data.bluePrintMaterial);
    Take(record.buildingMaterial, data.buildingMaterial);
    Take(record.interactionMaterial, data.interactionMaterial);
    Take(record.missionMaterial, data.missionMaterial);
    Take(record.stencilMask, data.stencilMask);
    Take(record.stencilDrawer, data.stencilDrawer);
    // The only write to out, made after everything has been taken over.
    out = std::move(data);
    return true;
}

GameEntityCommonData GameEntityCommonData::LoadBundled() {
    GameEntityCommonData data;
    std::string error;
    // The reader fills data in place and passes its reason for a failure back through error.
    const bool read = RegisterContentFile(
        "battle/entity_common_data.json",
        [&data](std::string_view text, std::string* reason) { return FromJsonText(text, data, reason); }, &error);
    // A failure is logged but not passed on: the caller gets usable defaults and cannot tell them
    // from loaded values.
    if (!read) GlobalLogger::LogError(LogCategory::Game, "[Resource] Failed to load resource(" + error + ").");
    return data;
}
