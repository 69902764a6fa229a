/*
 * Computes the figures a finished battle is judged by from plain arguments, keeping nothing
 * between calls. Integer sums and products that could pass the 32-bit range are widened to 64 bits
 * before the arithmetic, so they cannot wrap.
 */
#include "battle/manager/GameFinishRules.h"

#include <algorithm>

#include "platform/math/Rounding.h"

namespace GameFinishRules {

std::int32_t ResourceScore(float resource, std::int32_t recycledResource) {
    // With a resource of 120.9 and 50 recycled this gives 120 - 50 = 70; with 30.5 and 50 it gives
    // -20, which the next line raises to 0.
    const std::int64_t score = static_cast<std::int64_t>(platform::TruncateToInt(resource)) - recycledResource;
    return platform::SaturateToInt(std::max<std::int64_t>(score, 0));
}

std::int32_t EndlessScore(float liveTime) {
    return platform::CeilToInt(liveTime * 1000.0f);
}

bool IsChallengeRecord(int challengeCount, std::int32_t score, const UserDataRecords::HighScoreInfo& previous) {
    const int previousCount = previous.ChallengeModeCount();
    if (challengeCount == previousCount) return score > previous.sc;
    return challengeCount > previousCount;
}

float FailureRatio(float stageTime, std::int32_t minTime, std::int32_t timeLimit) {
    const float span = std::max(static_cast<float>(timeLimit) - static_cast<float>(minTime), 0.0f);
    if (span <= 0.0f) return 1.0f;
    // Only the lower end is clamped: with a minimum of 30 and a limit of 150, a stage time of 90
    // gives 60 / 120 = 0.5, but 210 gives 1.5.
    return std::max(stageTime - static_cast<float>(minTime), 0.0f) / span;
}

float RewardFactor(float ratio, std::int32_t increasedReward) {
    if (increasedReward < 1) return ratio;
    // The percentage is added, not multiplied: a ratio of 0.5 with 20 becomes 0.7.
    return ratio + static_cast<float>(increasedReward) * 0.01f;
}

std::array<std::int32_t, 3> StarThresholds(std::int32_t starScore) {
    const std::int32_t one = starScore / 3;
    // The last star takes starScore itself, so the division's remainder is not lost: 100 gives 33,
    // 66 and 100.
    return {one, platform::SaturateToInt(static_cast<std::int64_t>(one) * 2), starScore};
}

bool IsRankingScoreAccepted(std::int32_t score, float startResource, float resourceIncrease, float stageTime,
                            std::int32_t droppedResource) {
    const std::int64_t bound = static_cast<std::int64_t>(platform::CeilToInt(startResource)) + 1000 +
                               platform::CeilToInt(resourceIncrease * stageTime) + droppedResource;
    return score < bound;
}

std::int32_t RankingScore(std::int32_t score, int challengeCount) {
    return platform::SaturateToInt(static_cast<std::int64_t>(score) + static_cast<std::int64_t>(challengeCount) * 1'000'000);
}

} // namespace GameFinishRules
