/*
 * Keeps wait instructions in a map keyed by their duration, making each on first request and
 * returning a reference to the stored one afterwards.
 */
#include "foundation/YieldInstructionCache.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <unordered_map>

namespace {

// Works on the bit pattern, where 0 and -0 differ although FloatKeyEqual treats them as equal.
struct FloatKeyHash {
    size_t operator()(float value) const {
        // Equal keys must hash alike: fold -0 into 0.
        return std::hash<uint32_t>{}(std::bit_cast<uint32_t>(value == 0.0f ? 0.0f : value));
    }
};

struct FloatKeyEqual {
    bool operator()(float a, float b) const { return a == b; }
};

} // namespace

const platform::WaitForEndOfFrame YieldInstructionCache::WaitForEndOfFrame{};
const platform::WaitForFixedUpdate YieldInstructionCache::WaitForFixedUpdate{};

const platform::WaitForSeconds& YieldInstructionCache::WaitForSeconds(float seconds) {
    // References to unordered_map elements survive rehashing, so instructions handed out earlier
    // stay valid as the map grows. Erasing entries would break that.
    static std::unordered_map<float, platform::WaitForSeconds, FloatKeyHash, FloatKeyEqual> cache;
    auto it = cache.find(seconds);
    if (it == cache.end()) it = cache.emplace(seconds, platform::WaitForSeconds{seconds}).first;
    return it->second;
}
