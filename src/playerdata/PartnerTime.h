#pragma once

#include <cstdint>

// The clocks of the shop, attendance and battle-cost records: the partner's server clock and day
// start (from PlayerDataServices' partner clock), and file times, the 100-nanosecond steps since
// 1601-01-01 00:00 UTC that older versions stored.
class PartnerTime {
public:
    PartnerTime() = delete;

    static constexpr std::int64_t DAY_SECONDS = 86'400;
    static constexpr std::int64_t DAY_MS = 86'400'000;

    static std::int64_t ServerSeconds();
    static std::int64_t ServerMs() { return ServerSeconds() * 1000; }
    // The second at which the partner's current day began.
    static std::int64_t DayStart();
    static std::int64_t DayStartMs() { return DayStart() * 1000; }

    // Now, from the device's UTC clock.
    static std::int64_t FileTimeNow();
    static std::int64_t FileTimeFromUtcMs(std::int64_t utcMs);
    // Seconds since 1970, cut to 32 bits as older versions did.
    static std::int32_t FileTimeToEpochSeconds(std::int64_t fileTime);
};
