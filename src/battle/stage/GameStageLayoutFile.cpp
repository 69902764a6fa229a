/*
 * Reads a stage layout from JSON and copies it into a GameStage. Read checks names, pairs and the
 * time limit up front and throws a JsonError that gives the place in the file. ApplyTo then
 * converts the same names and pairs again, this time for their values. A layout should therefore
 * pass through Read before ApplyTo, which would otherwise fail with the stage half changed.
 */
#include "battle/stage/GameStageLayoutFile.h"

#include <optional>
#include <string_view>

#include "battle/stage/GameStage.h"
#include "masterdata/MasterEnums.h"

namespace {

// Marked noreturn so that the lookups below can end in it without returning a value.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw platform::JsonError(where + ": " + what);
}

// A kind of the master data by its name.
template <class E, size_t N>
E MasterKindNamed(const std::string& name, const E (&values)[N], const char* (*nameOf)(E), const std::string& where) {
    // Compares exact names, case included, in the order of the enum's values; an unknown name
    // throws instead of falling back to a default.
    for (const E value : values) {
        if (name == nameOf(value)) return value;
    }
    Fail(where, "no kind named '" + name + "'");
}

MasterStageType StageTypeNamed(const std::string& name, const std::string& where) {
    return MasterKindNamed(name, MasterSchema::EnumValuesMasterStageType(), &MasterSchema::EnumNameMasterStageType, where);
}

MasterWallExtraType WallExtraNamed(const std::string& name, const std::string& where) {
    return MasterKindNamed(name, MasterSchema::EnumValuesMasterWallExtraType(), &MasterSchema::EnumNameMasterWallExtraType,
                           where);
}

GameStage::LocationType LocationTypeNamed(const std::string& name, const std::string& where) {
    // The qualified call reaches the stage's own lookup, which gives an empty optional for an
    // unknown name; this wrapper turns that into an error.
    const std::optional<GameStage::LocationType> type = GameStage::LocationTypeNamed(name);
    if (!type) Fail(where, "no location type named '" + name + "'");
    return *type;
}

// Exactly two numbers are accepted: [3, 4] becomes the point (3, 4), while [3] and [3, 4, 5]
// throw.
OrvAsset::Point PointOf(const std::vector<int>& values, const std::string& where) {
    if (values.size() != 2) Fail(where, "expected [x, y]");
    return {values[0], values[1]};
}

// Builds the place for error texts. The third location with a bad point is reported as
// "locationInfos[2].point: expected [x, y]".
std::string Indexed(const char* list, size_t index) { return std::string(list) + "[" + std::to_string(index) + "]"; }

} // namespace

GameStageLayoutFile GameStageLayoutFile::Read(const nlohmann::ordered_json& stage) {
    GameStageLayoutFile file;
    platform::FromJson(stage, file);
    // Called for its check alone; the result is dropped because the file keeps the name as text.
    // The same goes for the lookups in both loops.
    StageTypeNamed(file.type, "type");
    // ApplyTo takes elements 0 and 1 of this list without a check of its own, so the size has to
    // be settled here.
    if (file.cameraSetting.position.size() != 2) Fail("cameraSetting.position", "expected [x, y]");
    if (file.timeLimit < 0) Fail("timeLimit", "must be 0 or more");
    for (size_t i = 0; i < file.locationInfos.size(); ++i) {
        const std::string at = Indexed("locationInfos", i);
        LocationTypeNamed(file.locationInfos[i].type, at + ".type");
        PointOf(file.locationInfos[i].point, at + ".point");
    }
    for (size_t i = 0; i < file.tileExtraDataList.size(); ++i) {
        const std::string at = Indexed("tileExtraDataList", i);
        WallExtraNamed(file.tileExtraDataList[i].wallExtraType, at + ".wallExtraType");
        PointOf(file.tileExtraDataList[i].point, at + ".point");
    }
    return file;
}

void GameStageLayoutFile::ApplyTo(GameStage& stage) const {
    stage.type = StageTypeNamed(type, "type");
    stage.property = property;
    stage.planetId = planetId;
    stage.planetNumber = planetNumber;
    stage.stageNumber = stageNumber;
    stage.isSpecial = isSpecial;
    stage.timeLimit = timeLimit;
    stage.disableMonsterSequence = disableMonsterSequence;
    // Relies on the position having two elements, as Read ensures.
    stage.cameraSetting = {cameraSetting.useCustomPosition, {cameraSetting.position[0], cameraSetting.position[1]}};
    stage.difficultySetting = {difficultySetting.overallFactor, difficultySetting.startRatio, difficultySetting.timePow};
    stage.bossMonsterId = bossMonsterId;
    stage.finalMonsters = finalMonsters;
    stage.customBossFieldSize = customBossFieldSize;
    stage.fieldMagicId = fieldMagicId;
    stage.customBgm = customBgm;
    stage.disableStageFx = disableStageFx;
    // An empty name means no material, so the stage's pointer is null then and users of it have to
    // expect that.
    stage.waterMaterial = waterMaterial.empty() ? nullptr : std::make_shared<platform::Material>(waterMaterial);
    stage.groundDecoRatio = groundDecoRatio;
    stage.floorDecoRatio = floorDecoRatio;
    // Both lists are emptied first, so that applying a layout again replaces the old entries and
    // doesn't add to them.
    stage.locationInfos.clear();
    for (const Location& location : locationInfos) {
        // Each location gets an object of its own, held by shared pointer, because units and
        // routines keep pointing to it after creation.
        auto info = std::make_shared<GameStage::LocationInfo>();
        info->type = LocationTypeNamed(location.type, "type");
        info->point = PointOf(location.point, "point");
        info->tag = location.tag;
        stage.locationInfos.push_back(std::move(info));
    }
    stage.tileExtraDataList.clear();
    for (const TileExtra& extra : tileExtraDataList) {
        // Tile entries are stored by value, unlike the locations, with the point first and the
        // wall kind second.
        stage.tileExtraDataList.push_back({PointOf(extra.point, "point"), WallExtraNamed(extra.wallExtraType, "wallExtraType")});
    }
}
