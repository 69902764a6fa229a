#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/MasterEnums.h"

class IGameStatusProvider;

// Leaderboard entries the finish submits, and their keys.
enum class RankingRelationship : std::int32_t { None = 0, Me = 1 };

// The key of a stage's leaderboard.
struct StageRankingSearchData {
    MasterGameModeType gameMode = MasterGameModeType::None;
    MasterDifficultyType difficulty = MasterDifficultyType::None;
    std::string planetId;
    bool isSpecial = false;
    std::int32_t stageNumber = 0;
};

struct StageRankingData {
    std::string userId;
    std::string userName;
    RankingRelationship relationship = RankingRelationship::None;
    std::int32_t score = 0;
    std::int32_t rank = -1;
    std::vector<MasterChallengeType> challengeTypes;
    const IGameStatusProvider* statusProvider = nullptr;
};

// The key of a mode's total leaderboard.
struct TotalRankingSearchData {
    MasterGameModeType gameMode = MasterGameModeType::None;
    MasterDifficultyType difficulty = MasterDifficultyType::None;
};

struct TotalRankingData {
    std::string userId;
    std::string userName;
    RankingRelationship relationship = RankingRelationship::None;
    std::int32_t score = 0;
    std::int32_t rank = -1;
    const IGameStatusProvider* statusProvider = nullptr;
};
