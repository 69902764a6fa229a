#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/MasterEnums.h"

class IGameStatusProvider;

// Leaderboard entries (the battle's finish submits them, the ranking popups read them) and their keys.
enum class RankingRelationship : std::int32_t { None = 0, Me = 1 };

// One leaderboard entry: who, how they relate to the player, the score and the rank (-1 before ranking).
struct RankingData {
    std::string userId;
    std::string userName;
    RankingRelationship relationship = RankingRelationship::None;
    std::int32_t score = 0;
    std::int32_t rank = -1;
    const IGameStatusProvider* statusProvider = nullptr;
};

// The key of a stage's leaderboard and its entry, which names the challenge modes played.
struct StageRankingSearchData {
    MasterGameModeType gameMode = MasterGameModeType::None;
    MasterDifficultyType difficulty = MasterDifficultyType::None;
    std::string planetId;
    bool isSpecial = false;
    std::int32_t stageNumber = 0;
};

struct StageRankingData : RankingData {
    std::vector<MasterChallengeType> challengeTypes;
};

// The key of a mode's total leaderboard and its entry.
struct TotalRankingSearchData {
    MasterGameModeType gameMode = MasterGameModeType::None;
    MasterDifficultyType difficulty = MasterDifficultyType::None;
};

struct TotalRankingData : RankingData {};

// What a submission changed on its board, when the service says.
struct RankingUpdateData {
    std::int32_t score = 0;
    bool isChanged = false;
    std::int32_t oldRanking = 0;
    std::int32_t newRanking = 0;
};
