#pragma once

#include <array>
#include <cstdint>

#include "playerdata/UserDataRecords.h"

// The arithmetic of a battle's finish: scores, records, reward ratios, star thresholds and the leaderboard's
// bound. Pure functions, so each rule can be checked alone.
namespace GameFinishRules {

// Standard and challenge: the resource left, truncated, less what destroyed buildings paid back; at least 0.
std::int32_t ResourceScore(float resource, std::int32_t recycledResource);
// Endless: the whole milliseconds survived, rounded up.
std::int32_t EndlessScore(float liveTime);
// A challenge result beats the stored record: more modes always, as many modes with a greater score.
bool IsChallengeRecord(int challengeCount, std::int32_t score, const UserDataRecords::HighScoreInfo& previous);
// The share of a failed battle's reward: the time played past the minimum over the time limit past it.
// A time limit that does not exceed the minimum gives the whole share (1), never a division by zero.
float FailureRatio(float stageTime, std::int32_t minTime, std::int32_t timeLimit);
// The ratio with the player's increased-reward percentage added (only when it is at least 1).
float RewardFactor(float ratio, std::int32_t increasedReward);
// The scores of stars 1, 2 and 3: a third of the star score (integer division), twice that, and all of it.
std::array<std::int32_t, 3> StarThresholds(std::int32_t starScore);
// A leaderboard score is accepted only below what the battle could have earned: the start resource, 1000,
// the income over the stage time and the resource monsters dropped.
bool IsRankingScoreAccepted(std::int32_t score, float startResource, float resourceIncrease, float stageTime,
                            std::int32_t droppedResource);
// Challenge submissions rank by the number of modes first: a million per mode, saturated at the int range.
std::int32_t RankingScore(std::int32_t score, int challengeCount);

} // namespace GameFinishRules
