/*
 * Prints the loaded master data as a catalogue of option values, from the stages of each planet
 * down to the boosters. Each section turns its rows into short texts, and PrintList wraps them
 * under a heading that names the options to type. A null master list gives no items, so its
 * section still appears with "(none)"; without a stage list there are no planets and so no planet
 * sections.
 */
#include "BundledList.h"

#include <map>
#include <utility>
#include <string>
#include <vector>

#include "masterdata/MasterData.h"

namespace {

// The rows' texts on one wrapped line each, after a heading.
void PrintList(std::FILE* out, const char* heading, const std::vector<std::string>& items) {
    std::fprintf(out, "%s\n", heading);
    std::string line = "   ";
    for (const std::string& item : items) {
        // The 2 counts the joining space and one spare column, so a line ends at 99 characters at
        // most: at 90, an item of 8 still fits and one of 9 wraps. The second test keeps an item
        // too long for any line from flushing an empty line first; it is printed uncut.
        if (line.size() + item.size() + 2 > 100 && line.size() > 3) {
            std::fprintf(out, "%s\n", line.c_str());
            line = "   ";
        }
        line += " " + item;
    }
    // Each item adds at least its space, so a size of 3 here means the list was empty.
    std::fprintf(out, "%s\n", line.size() > 3 ? line.c_str() : "    (none)");
}

// Works for any row type with a numeric Level(); a null list gives an empty result.
template <class Row> std::vector<std::string> Levels(const MasterData::ListPtr<Row>& rows) {
    std::vector<std::string> levels;
    if (rows) {
        for (const Row& row : *rows) levels.push_back(std::to_string(row.Level()));
    }
    return levels;
}

} // namespace

void PrintBundledContent(std::FILE* out) {
    // Main and sub stages by planet (in the master data's order), main stages before special ones, by number.
    std::map<std::string, std::map<std::pair<bool, int>, std::string>> stages;
    // The map sorts planets by name, so this keeps the order in which they first appear.
    std::vector<std::string> planets;
    if (const auto& list = MasterData::StageList()) {
        for (const MasterStage& stage : *list) {
            if (!MasterData::IsMainOrSub(stage.ContentsType())) continue;
            const std::string planet = stage.PlanetId().value_or("?");
            // Has to come before the indexing below, which creates the planet's entry and would
            // hide that it is new.
            if (!stages.contains(planet)) planets.push_back(planet);
            // False sorts before true in the key, so stage 12 precedes special stage 1. A second
            // row with the same planet, kind and number replaces the first one's text.
            stages[planet][{stage.IsSpecial(), stage.StageNumber()}] =
                (stage.IsSpecial() ? "special " : "") + std::to_string(stage.StageNumber()) + " (" +
                MasterSchema::EnumNameMasterStageType(stage.StageType()) + ")";
        }
    }
    std::fprintf(out, "bundled battles (the options that pick them):\n");
    for (const std::string& planet : planets) {
        std::vector<std::string> items;
        for (const auto& [key, text] : stages[planet]) items.push_back(text);
        PrintList(out, ("planet " + planet + " (--planet " + planet + " --stage N, --special for a special stage):").c_str(),
                  items);
    }
    std::vector<std::string> expeditions;
    if (const auto& list = MasterData::ExpeditionList()) {
        for (const MasterExpedition& row : *list) expeditions.push_back(std::to_string(row.Area()) + ":" + std::to_string(row.Level()));
    }
    PrintList(out, "expeditions (--contents expedition --expedition AREA:LEVEL):", expeditions);
    PrintList(out, "deep expeditions (--contents operation --mode deepexpedition --operation LEVEL):",
              Levels(MasterData::DeepExpeditionList()));
    PrintList(out, "stronghold defences (--contents operation --mode strongholddefense --operation LEVEL):",
              Levels(MasterData::StrongholdDefenseList()));
    PrintList(out, "trojan horses (--contents operation --mode trojanhorse --operation LEVEL):",
              Levels(MasterData::TrojanHorseList()));
    // Every building with a level 1 record, as a deck takes them.
    std::vector<std::string> buildings;
    if (const auto& list = MasterData::BuildingStatusList()) {
        for (const MasterBuildingStatus& row : *list) {
            // Rows of higher levels are skipped, so a building with levels 1 to 3 is listed once.
            if (row.Level() == 1) buildings.push_back(row.Id().value_or("?"));
        }
    }
    PrintList(out, "buildings for a deck (--deck ID,...):", buildings);
    std::vector<std::string> weapons;
    if (const auto& list = MasterData::WeaponList()) {
        for (const MasterWeapon& row : *list) {
            weapons.push_back(row.Id().value_or("?") + " (" + std::to_string(row.PriceGold()) + " gold)");
        }
    }
    PrintList(out, "weapons (--weapon ID, bought at its price):", weapons);
    std::vector<std::string> challenges;
    if (const auto& list = MasterData::ChallengeModeList()) {
        for (const MasterChallengeMode& row : *list) challenges.push_back(MasterSchema::EnumNameMasterChallengeType(row.Type()));
    }
    PrintList(out, "challenge modes (--mode challenge --challenge NAME,...):", challenges);
    std::vector<std::string> boosters;
    if (const auto& list = MasterData::BoosterList()) {
        for (const MasterBooster& row : *list) boosters.push_back(MasterSchema::EnumNameMasterBoosterType(row.Type()));
    }
    PrintList(out, "boosters (--booster NAME,...):", boosters);
}
