#pragma once

#include "masterdata/MasterEnums.h"

#include <cstdint>

// One rolled renovation stat of a leaderboard deck record: its type and value, as the player's
// renovation slots hold it.
struct RankingRenovationInfo {
    MasterRenovationType ty = MasterRenovationType::None;
    std::int32_t v = 0;

    bool operator==(const RankingRenovationInfo&) const = default;
};
