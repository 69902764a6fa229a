/*
 * Checks an authored asset's sizes, ranges and object multipliers against fixed limits and names
 * the first offending key.
 */
#include "battle/stage/generation/GameStageGenerationAsset.h"

#include <algorithm>
#include <cstdint>

namespace {

// Both ends are tested on both sides, since either may be negative. Their order is not checked.
bool Within(const OrvAsset::MinMaxInt& range) {
    const int32_t limit = GameStageGenerationAsset::kMaxRangeEnd;
    return range.min >= -limit && range.min <= limit && range.max >= -limit && range.max <= limit;
}

bool SideWithin(int32_t count, int32_t minimumCount, int32_t size, int32_t minimumSize) {
    // Small values are raised to the minimums first, and the product is 64-bit so that huge ones
    // cannot wrap below the limit. 256 chunks of 4 give 1024 and pass; 257 give 1028 and fail.
    const int64_t side = static_cast<int64_t>(std::max(count, minimumCount)) * std::max(size, minimumSize);
    return side <= GameStageGenerationAsset::kMaxFieldSide;
}

}  // namespace

// Checks run in a fixed order and stop at the first failure, so an asset with several faults
// reports one key at a time.
const char* GameStageGenerationAsset::FirstFieldOutOfRange() const {
    if (!SideWithin(chunkCount.x, 2, chunkSize, 3) || !SideWithin(chunkCount.y, 2, chunkSize, 3))
        return "chunkCount";
    const std::pair<const char*, const OrvAsset::MinMaxInt*> ranges[] = {
        {"chunkNoiseWhole", &chunkNoiseWhole},       {"chunkNoiseEach", &chunkNoiseEach},
        {"chunkPathLength", &chunkPathLength},       {"roomSize", &roomSize},
        {"roomSizeNoise", &roomSizeNoise},           {"roomCount", &roomCount},
        {"pathBezierPoint", &pathBezierPoint},       {"pathBezierPointNoise", &pathBezierPointNoise},
        {"monsterPortalCount", &monsterPortalCount},
    };
    for (const auto& [key, range] : ranges) {
        if (!Within(*range)) return key;
    }
    // An asset without the list passes, as does a set without infos.
    if (objectSetList) {
        for (const ObjectGenerationSet& set : *objectSetList) {
            if (!Within(set.count)) return "objectSetList.count";
            // Each share is multiplied by its factor: a huge one would list that many objects.
            for (const ObjectGenerationInfo& info : set.infos.value_or(std::vector<ObjectGenerationInfo>{})) {
                const float limit = static_cast<float>(GameStageGenerationAsset::kMaxRangeEnd);
                // Written as a negated "inside" test so that NaN, which fails every comparison, is
                // refused too.
                if (!(info.countMultiply >= -limit && info.countMultiply <= limit))
                    return "objectSetList.infos.countMultiply";
            }
        }
    }
    return nullptr;
}
