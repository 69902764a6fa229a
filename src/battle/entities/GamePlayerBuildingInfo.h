#pragma once

#include <string>
#include <vector>

#include "battle/entities/GameEntityTypes.h"
#include "masterdata/MasterEntityTables.h"
#include "playerdata/StatusBonusData.h"
#include "playerdata/UserDataRecords.h"

// The in-battle record of one building of the player at one level: what the deck (or the player's build
// outside the deck) says it is, with every bonus summed. A value record: a building carries its own copy.
struct GamePlayerBuildingInfo {
    // Deck slot; 0 for records from outside the deck.
    int slotIndex = 0;
    // Building id; empty means there is no record.
    std::string id;
    int level = 0;
    // Guids of the two fitted modules; empty outside the deck.
    std::string module1;
    std::string module2;
    int enhance = 0;
    // The rolled stats of the active renovation slot.
    std::vector<UserDataRecords::RenovationInfo> renovationInfos;
    StatusBonusData bonus;
    MasterBuildingStatus master;
    // Partner ids this building fuses with; only on the record of the highest level.
    std::vector<std::string> fusionList;
    TargetModeType targetMode = TargetModeType::None;
    bool targetRageMonsterFirst = false;

    bool IsEmpty() const { return id.empty(); }
    // The master price with the bonus resource.
    int Price() const;
};
