#pragma once

#include "battle/manager/TypedRecords.h"
#include "masterdata/MasterEnums.h"
#include "masterdata/MasterStageTables.h"

#include <optional>
#include <vector>

struct GameSetting;

// The challenge modes in force in one battle, by type: only on Normal difficulty, and never a type the
// stage bans. No map without a challenge list on Normal.
class GameChallengeData {
public:
    std::optional<TypedRecords<MasterChallengeType, MasterChallengeMode>> modes;

    GameChallengeData() = default;
    explicit GameChallengeData(const GameSetting& setting);

    // At least one mode.
    bool IsActive() const { return Count() > 0; }
    int Count() const { return modes ? modes->Count() : 0; }
    bool IsExist(MasterChallengeType type, MasterChallengeMode& master) const {
        return FindTypedRecord(modes, type, master);
    }
    std::optional<std::vector<MasterChallengeType>> CopyTypes() const {
        return modes ? std::optional(modes->Types()) : std::nullopt;
    }
    std::optional<std::vector<MasterChallengeMode>> CopyMasters() const {
        return modes ? std::optional(modes->Records()) : std::nullopt;
    }
};
