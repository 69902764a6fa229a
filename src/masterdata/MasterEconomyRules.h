#pragma once

#include "masterdata/MasterEntityTables.h"
#include "masterdata/MasterEnums.h"
#include "masterdata/MasterSequence.h"
#include "masterdata/MasterUpgradeTables.h"

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// The numbers of the game's economy derived from the entity and upgrade tables: rocket upgrade and
// skin totals, building levels and prices, enhancement texts and prices, fusion partners,
// renovation slots, costs and candidates, sale prices and the prices of the extra deck slots.
// MasterData answers them; they keep no state.
//
// Operations that serve several kinds know Building, Module, Skill and Weapon and give 0 or an
// empty sequence for any other kind. Sums and products saturate at the int range instead of
// wrapping.
class MasterEconomyRules {
public:
    MasterEconomyRules() = delete;

    using RenovationCategories =
        MasterSequence<MasterRenovationCategory, std::pair<MasterRenovationCategory, float>>;
    using RenovationStats =
        MasterSequence<MasterRenovationStat, std::tuple<MasterRenovationStat, int, float>>;

    // The sum of Value over the rocket rows of that type up to the player's level of it, or up to
    // the given level.
    static int GetTotalRocketUpgradeValue(MasterRocketUpgradeType type);
    static int GetTotalRocketUpgradeValue(MasterRocketUpgradeType type, int level);
    // The sum of Value over the player's owned skins of that type, an id listed twice counting
    // twice; 0 without a skin list.
    static int GetTotalPlayerUpgradeValue(MasterPlayerUpgradeType type);

    static std::optional<MasterBuildingStatus> FindBuildingStatus(const std::optional<std::string>& id,
                                                                  int level);
    static std::optional<MasterBuildingStatus> FindBuildingStatus(const std::string& id, int level);
    static std::optional<MasterBuildingStatus> FindBuildingStatus(const char* id, int level);
    static int GetBuildingUnlockLevel(const std::optional<std::string>& id);
    // The table price of that building level; 0 when there is no such level.
    static int GetBuildingResource(const std::optional<std::string>& id, int level);

    // The bonus text of enhancement level 1 to 5 (Up1 to Up5); the empty text for other levels.
    static std::optional<std::string> GetEnhanceData(const MasterBuilding& building, int enhance);
    static std::optional<std::string> GetEnhanceData(const MasterSkill& skill, int enhance);
    static std::optional<std::string> GetEnhanceData(const MasterWeapon& weapon, int enhance);
    // The price of buying enhancement level `enhance`: Base + Up per level above 1, and the last
    // level (the kind's maximum or above) twice the level before it.
    static int GetEnhanceGold(const MasterBuilding& building, int enhance);
    static int GetEnhanceParts(const MasterBuilding& building, int enhance);
    static int GetEnhanceGold(const MasterSkill& skill, int enhance);
    static int GetEnhanceCore(const MasterSkill& skill, int enhance);
    static int GetEnhanceParts(const MasterWeapon& weapon, int enhance);
    static int GetEnhanceDStone(const MasterWeapon& weapon, int enhance);
    static int GetEnhanceMaxLevel(MasterElementType type);

    // The buildings this one fuses with, once per fusion row naming it; empty for the empty view.
    static std::vector<std::string> GetFusionList(const MasterBuilding& building);
    // Level 1 of the fusion building made of the two, in either order.
    static std::optional<MasterBuildingStatus> GetFusionBuilding(const std::optional<std::string>& id1,
                                                                 const std::optional<std::string>& id2);

    // The lowest price a building level may cost with a price bonus, and the price it costs; 0 for
    // the empty view.
    static int GetMinPrice(const MasterBuildingStatus& status, int bonus);
    static int GetFinalPrice(const MasterBuildingStatus& status, int bonus);

    static int GetRenovationSlotCount(MasterElementType type);
    // The price of opening renovation slot `slotIndex` (from 1); 0 outside the price list.
    static int GetRenovationSlotPrice(MasterElementType type, int slotIndex);
    static int GetRenovationMaxLevel(MasterElementType type);
    static int GetRenovationResetPrice(MasterElementType type);
    static int GetRenovationParts(const MasterRenovationLevel& level, MasterElementType type);
    static int GetRenovationCore(const MasterRenovationLevel& level, MasterElementType type);
    static int GetRenovationDStone(const MasterRenovationLevel& level, MasterElementType type);
    // The categories a kind can roll, each with its weight for the kind, read when walked.
    static RenovationCategories ForEachRenovationCategory(MasterElementType type);
    // The stats a kind can roll (value for the kind above 0), each with that value and its weight
    // for the kind, read when walked.
    static RenovationStats ForEachRenovationStat(MasterElementType type);

    // Sale prices by grade 1 to 5; 0 for other grades.
    static int GetSalePrice(const MasterModule& module);
    static int GetSalePrice(const MasterItem& item);
    // The price of deck slot 10, 11 or 12; -1 for other slots.
    static int GetBuildingSlotUnlockPrice(int number);
};
