#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "masterdata/ElementInfo.h"
#include "playerdata/UserDataRecords.h"

// What a finished battle hands its result popup: the rewards it credited, the high score and star records
// before and after, the star counts of the three difficulties and the medals earned. Filled by the finish
// and kept until the result popups are closed.
struct GameResultData {
    using HighScoreInfo = UserDataRecords::HighScoreInfo;
    using StageRewardInfo = UserDataRecords::StageRewardInfo;

    std::vector<ElementInfo> rewards;
    HighScoreInfo prevScore;
    HighScoreInfo curScore;
    StageRewardInfo prevRewardInfo;
    StageRewardInfo curRewardInfo;
    // Lower difficulties this battle completed; made on first use.
    std::optional<std::vector<StageRewardInfo>> lowerRewardInfos;
    // Easy, Normal, Hard.
    std::array<std::int32_t, 3> starCounts{};
    std::array<std::int32_t, 3> prevStarCounts{};
    bool wildMedal = false;
    bool prevWildMedal = false;
    // 0 when unchanged.
    std::int32_t challengeMedal = 0;
    std::int32_t prevChallengeMedal = 0;
};
