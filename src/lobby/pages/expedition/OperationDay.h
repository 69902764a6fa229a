#pragma once

#include <cstdint>

#include "masterdata/MasterEnums.h"

// The daily rule of the three operations: one of them is today's (the local date's day number modulo
// 3, plus 1); builds that sell (Monetization) open only today's; the runs of a day are shared.
struct OperationDay {
    MasterOperationContentsType today = MasterOperationContentsType::None;
    bool sameDay = false;          // the last successful run was on today's local date
    std::int32_t count = 0;        // today's successful runs
    std::int32_t perDay = 0;
    bool monetization = false;
    std::int64_t secondsToMidnight = 0;  // rounded up

    // The day as the clock and the record stand: the local now and the file time of the last clear.
    static OperationDay Now(std::int64_t operationClearDay, std::int32_t operationClearCountToday);
    static OperationDay At(std::int64_t localNowMs, std::int64_t operationClearDay,
                           std::int32_t operationClearCountToday, std::int32_t perDay, bool monetization);

    std::int32_t Remaining() const { return perDay - count > 0 ? perDay - count : 0; }
    bool IsLocked(MasterOperationContentsType type) const { return monetization && type != today; }
    bool IsUsedUp(MasterOperationContentsType type) const { return !IsLocked(type) && sameDay && count >= perDay; }
    // Seconds until the operation's day begins: to midnight, plus a day per step beyond tomorrow.
    std::int64_t SecondsUntilOpen(MasterOperationContentsType type) const;
};
