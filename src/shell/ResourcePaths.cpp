/*
 * Composes resource paths and cache keys from fixed folder names and identifiers. The results
 * depend on the arguments alone: nothing is looked up, and an identifier goes in as given.
 * TeamName, Lower and TwoDigits are the shared building blocks, so changing one of them moves the
 * paths of every composer that uses it, and the content's file names must follow.
 */
#include "shell/ResourcePaths.h"

#include <cctype>

std::string ResourcePaths::TeamName(int team) {
    switch (team) {
        case 1: return "Player";
        case 2: return "Monster";
        default: return "None";
    }
}

std::string ResourcePaths::Lower(std::string_view name) {
    std::string lower(name);
    // The cast matters because std::tolower is undefined for negative values, which a plain char
    // can hold for bytes above 127.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string ResourcePaths::TwoDigits(int number) {
    // The sign is set aside so that the zeros go between it and the digits: 7 gives "07", -7 gives
    // "-07", and 123 stays "123".
    std::string digits = std::to_string(number < 0 ? -number : number);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return number < 0 ? "-" + digits : digits;
}

std::string ResourcePaths::UnitPrefab(int team, const std::string& id) {
    return "Ingame/Unit/" + TeamName(team) + "/Prefab/" + id;
}

std::string ResourcePaths::BuildingPrefab(int team, const std::string& id) {
    return "Ingame/Building/" + TeamName(team) + "/Prefab/" + id;
}

std::string ResourcePaths::BulletPrefab(const std::string& id) {
    return "Ingame/Bullet/Prefab/" + id;
}

std::string ResourcePaths::UnitUISprite(int team, const std::string& id, int index) {
    // Only index 1 selects the second folder: team 1, id "a" gives "Sprite/Unit/Player2/ui_a"
    // there and "Sprite/Unit/Player/ui_a" for other indices.
    return "Sprite/Unit/" + TeamName(team) + (index == 1 ? "2" : "") + "/ui_" + id;
}

std::string ResourcePaths::UpgradeKey(const std::string& id, int upgrade) {
    return id + "_" + TwoDigits(upgrade);
}

std::string ResourcePaths::BuildingUISpriteKey(const std::string& id, int upgrade, bool isFusion) {
    std::string key;
    WriteBuildingUISpriteKey(key, id, upgrade, isFusion);
    return key;
}

// Id "gun" with upgrade 3 gives "gun_03"; for a fusion building the upgrade is ignored and the key
// stays "gun". The former content of `key` is replaced in both cases.
void ResourcePaths::WriteBuildingUISpriteKey(std::string& key, std::string_view id, int upgrade, bool isFusion) {
    key.assign(id);
    if (isFusion) return;
    key += '_';
    key += TwoDigits(upgrade);  // a few digits: kept in the string's own room
}

// Planet "mars", stage 3, special gives "Ingame/Stage/Prefab/mars/mars_stage_s03"; without the
// flag the name ends in "_stage_03".
std::string ResourcePaths::StagePrefab(const std::string& planetId, int stageNumber, bool isSpecial) {
    return "Ingame/Stage/Prefab/" + planetId + "/" + planetId + "_stage_" + (isSpecial ? "s" : "") +
           TwoDigits(stageNumber);
}

std::string ResourcePaths::PirateShipStagePrefab(const std::string& planetId, int number) {
    return "Ingame/Stage/Prefab/" + planetId + "/" + planetId + "_pirate_" + TwoDigits(number);
}

std::string ResourcePaths::EmptyStagePrefab(const std::string& planetId) {
    return "Ingame/Stage/Prefab/" + planetId + "/" + planetId + "_stage_";
}

std::string ResourcePaths::WallExtraObjectPrefab(MasterWallExtraType type) {
    return std::string(kWallExtraFolder) + Lower(EnumNameMasterWallExtraType(type));
}

std::string ResourcePaths::BeginnerGuidePrefab(const std::string& planetId, int stageNumber, bool isSpecial) {
    return "Ingame/Guide/ingame_guide_" + planetId + "_" + (isSpecial ? "s" : "") + TwoDigits(stageNumber);
}

std::string ResourcePaths::ScreenLoadingSprite(int number, int frame) {
    return "Loading/loading_" + std::to_string(number) + "_" + TwoDigits(frame);
}

std::string ResourcePaths::DifficultySpriteId(MasterDifficultyType difficulty) {
    // None has its own sprite name, so it must be caught before the enum's name is used.
    if (difficulty == MasterDifficultyType::None) return "difficulty_tutorial";
    return "difficulty_" + Lower(EnumNameMasterDifficultyType(difficulty));
}

std::optional<std::string> ResourcePaths::DifficultyCircleSpriteId(MasterDifficultyType difficulty) {
    // Without this test None would go on to yield "difficulty_tutorial_circle".
    if (difficulty == MasterDifficultyType::None) return std::nullopt;
    return DifficultySpriteId(difficulty) + "_circle";
}

std::string ResourcePaths::ContentsImage(const std::string& contentsId) {
    return "Sprite/Contents/contents_" + contentsId;
}
