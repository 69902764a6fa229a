#pragma once

#include "battle/manager/TypedRecords.h"
#include "masterdata/MasterEnums.h"
#include "masterdata/MasterShopTables.h"

#include <optional>
#include <vector>

struct GameSetting;

// The boosters the player brought into one battle, by type; no map when the launch record has no list.
class GameBoosterData {
public:
    std::optional<TypedRecords<MasterBoosterType, MasterBooster>> map;

    GameBoosterData() = default;
    explicit GameBoosterData(const GameSetting& setting);

    // Whether a booster of that type was brought, with its record (an empty one when not).
    bool IsExist(MasterBoosterType type, MasterBooster& master) const { return FindTypedRecord(map, type, master); }
    std::optional<std::vector<MasterBoosterType>> CopyTypes() const {
        return map ? std::optional(map->Types()) : std::nullopt;
    }
    std::optional<std::vector<MasterBooster>> CopyMasters() const {
        return map ? std::optional(map->Records()) : std::nullopt;
    }
};
