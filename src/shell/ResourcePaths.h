#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "masterdata/Master.h"

// The resource paths and cache keys the resource manager builds from identifiers. A team is the
// battle's team number (0 None, 1 Player, 2 Monster), written by its name; enum values are written by
// their names in lower case; numbers with at least two digits.
class ResourcePaths {
public:
    static std::string TeamName(int team);
    static std::string Lower(std::string_view name);
    static std::string TwoDigits(int number);

    static std::string UnitPrefab(int team, const std::string& id);
    static std::string BuildingPrefab(int team, const std::string& id);
    static std::string BulletPrefab(const std::string& id);
    // Index 0: the team's folder; index 1: the same folder name followed by the digit 2.
    static std::string UnitUISprite(int team, const std::string& id, int index);
    // The key and file name of an upgrade's sprite: the id, "_" and the upgrade in two digits.
    static std::string UpgradeKey(const std::string& id, int upgrade);
    // The same for the interface sprite, except that a fusion building keeps its plain id.
    static std::string BuildingUISpriteKey(const std::string& id, int upgrade, bool isFusion);
    // The same key written over `key`, whose room is reused, so a caller that keeps it composes the key
    // of a cached picture without allocating.
    static void WriteBuildingUISpriteKey(std::string& key, std::string_view id, int upgrade, bool isFusion);
    static std::string SkillPrefab(const std::string& id) { return "Ingame/Skill/Prefab/" + id; }
    static std::string EffectPrefab(const std::string& id) { return "Ingame/Effect/Prefab/" + id; }
    static std::string MagicPrefab(const std::string& id) { return "Ingame/Magic/Prefab/" + id; }
    static std::string ItemDropPrefab(const std::string& id) { return "Ingame/Item/Prefab/" + id; }
    static std::string GameSystemPrefab(const std::string& id) { return "Ingame/System/Prefab/" + id; }
    // "Ingame/WallExtra/Prefab/ex_" + the type's name in lower case.
    static std::string WallExtraObjectPrefab(MasterWallExtraType type);
    static constexpr std::string_view kWallExtraFolder = "Ingame/WallExtra/Prefab/ex_";
    static std::string StagePrefab(const std::string& planetId, int stageNumber, bool isSpecial);
    // "<planet>_pirate_<nn>" in the planet's stage folder.
    static std::string PirateShipStagePrefab(const std::string& planetId, int number);
    // The planet's stage name with nothing after its last underscore.
    static std::string EmptyStagePrefab(const std::string& planetId);
    static std::string BeginnerGuidePrefab(const std::string& planetId, int stageNumber, bool isSpecial);
    // "Loading/loading_<n>_01" and "_02".
    static std::string ScreenLoadingSprite(int number, int frame);
    // "Sprite/Contents/contents_" + id.
    static std::string ContentsImage(const std::string& contentsId);
    // The resource ids of the difficulty sprites; the circle has none for None.
    static std::string DifficultySpriteId(MasterDifficultyType difficulty);
    static std::optional<std::string> DifficultyCircleSpriteId(MasterDifficultyType difficulty);
};
