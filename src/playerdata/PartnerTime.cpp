/*
 * Passes server time and day start through from the installed partner clock, and converts between
 * Unix time and file times by shifting the epoch and scaling the unit.
 */
#include "playerdata/PartnerTime.h"

#include "playerdata/PlayerDataServices.h"

#include "platform/device/Clock.h"

namespace {

constexpr std::int64_t kFileTimeUnixEpoch = 116'444'736'000'000'000;  // 1970-01-01 as a file time
constexpr std::int64_t kFileTimePerMs = 10'000;
constexpr std::int64_t kFileTimePerSecond = 10'000'000;

}  // namespace

std::int64_t PartnerTime::ServerSeconds() { return PlayerDataServices::PartnerClock().GetServerTime(); }

std::int64_t PartnerTime::DayStart() { return PlayerDataServices::PartnerClock().DayTask(); }

std::int64_t PartnerTime::FileTimeNow() { return FileTimeFromUtcMs(platform::Clock::UtcNowMs()); }

std::int64_t PartnerTime::FileTimeFromUtcMs(std::int64_t utcMs) {
    return utcMs * kFileTimePerMs + kFileTimeUnixEpoch;
}

std::int32_t PartnerTime::FileTimeToEpochSeconds(std::int64_t fileTime) {
    // The epoch is subtracted before scaling, and the division drops part seconds: 15,000,000
    // steps past 1970 give 1.
    return static_cast<std::int32_t>((fileTime - kFileTimeUnixEpoch) / kFileTimePerSecond);
}
