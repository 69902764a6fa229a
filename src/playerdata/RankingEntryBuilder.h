#pragma once

#include "masterdata/RankingData.h"

#include <cstdint>
#include <string>
#include <vector>

class IGameStatusProvider;

// Builds the leaderboard entries a player submits, from what their status provider says of the decks
// to play and of their progress. Without a provider an entry carries only who and the score.
class RankingEntryBuilder {
public:
    RankingEntryBuilder() = delete;

    // modes: the run's challenge modes in their order, or none.
    static StageRankingData Stage(std::string userId, std::string userName, UserRelationshipType relationship,
                                  std::int32_t score, std::int32_t rank, const std::vector<MasterChallengeType>* modes,
                                  const IGameStatusProvider* provider);
    static TotalRankingData Total(std::string userId, std::string userName, UserRelationshipType relationship,
                                  std::int32_t score, std::int32_t rank, const IGameStatusProvider* provider);
};
