/*
 * Works out which operation belongs to the local date and how many runs count for it. Now gathers
 * the clock, the per-day limit and the service type, and At does the arithmetic. Days are whole
 * local days counted from 1970.
 */
#include "lobby/pages/expedition/OperationDay.h"

#include "masterdata/MasterStageRules.h"
#include "masterdata/ServiceTypeCheck.h"
#include "platform/device/Clock.h"

namespace {

constexpr std::int64_t kDayMs = 86'400'000;
// File times count 100 ns steps from 1601-01-01; this many milliseconds lie before 1970.
constexpr std::int64_t kFileTimeEpochMs = 11'644'473'600'000;

// Rounds down where plain division rounds toward zero: -1 ms falls in day -1, not day 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

} // namespace

OperationDay OperationDay::Now(std::int64_t operationClearDay, std::int32_t operationClearCountToday) {
    return At(platform::Clock::LocalNowMs(), operationClearDay, operationClearCountToday,
              MasterStageRules::GetOperationPlayCountPerDay(), ServiceTypeCheck::Check(ServiceType::Monetization));
}

OperationDay OperationDay::At(std::int64_t localNowMs, std::int64_t operationClearDay,
                              std::int32_t operationClearCountToday, std::int32_t perDay, bool monetization) {
    OperationDay day;
    const std::int64_t todayNumber = FloorDiv(localNowMs, kDayMs);
    // Day 20000 leaves 2, giving operation 3; adding 3 keeps earlier, negative days in range.
    day.today = static_cast<MasterOperationContentsType>(((todayNumber % 3) + 3) % 3 + 1);
    // The stored day is the local midnight taken to UTC; the current offset brings it back.
    const std::int64_t offset = platform::Clock::LocalOffsetMs();
    const std::int64_t clearLocalMs = operationClearDay / 10'000 - kFileTimeEpochMs + offset;
    // Zero means no run is recorded; a record from another day counts as no runs.
    day.sameDay = operationClearDay != 0 && FloorDiv(clearLocalMs, kDayMs) == todayNumber;
    day.count = day.sameDay ? operationClearCountToday : 0;
    day.perDay = perDay;
    day.monetization = monetization;
    const std::int64_t toMidnightMs = (todayNumber + 1) * kDayMs - localNowMs;
    day.secondsToMidnight = (toMidnightMs + 999) / 1000;
    return day;
}

std::int64_t OperationDay::SecondsUntilOpen(MasterOperationContentsType type) const {
    // With today 3, operation 1 is one step away and opens at midnight.
    const int steps = ((static_cast<int>(type) - static_cast<int>(today)) % 3 + 3) % 3;
    if (steps == 0) return 0;
    return secondsToMidnight + 86'400 * (steps - 1);
}
