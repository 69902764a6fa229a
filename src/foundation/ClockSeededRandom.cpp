/*
 * Folds the two halves of the clock together and XORs in the call count times an odd constant, so
 * calls sharing a timestamp get different seeds until the count wraps at 2^32.
 */
#include "foundation/ClockSeededRandom.h"

#include <cstdint>

#include "platform/device/Clock.h"

namespace OrvAsset {

platform::SeededRandom ClockSeededRandom() {
    static uint32_t made = 0;
    ++made;
    const auto now = static_cast<uint64_t>(platform::Clock::UtcNowMs());
    const auto mixed = static_cast<uint32_t>(now ^ (now >> 32)) ^ (made * 0x9E3779B9u);
    return platform::SeededRandom(static_cast<int32_t>(mixed));
}

} // namespace OrvAsset
