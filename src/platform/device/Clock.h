#pragma once

#include <cstdint>
#include <memory>

namespace platform {

// A calendar date and time of day in the proleptic Gregorian calendar (year 0 is 1 BC, and leap).
struct CivilTime {
    int year = 1970;
    int month = 1; // 1-12
    int day = 1;   // 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int dayOfWeek = 4; // 0 = Sunday; output only

    bool operator==(const CivilTime&) const = default;
};

// Where the current time comes from: the machine, or a fake one in tests.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual int64_t UtcNowMs() const = 0;
    // Local time minus UTC at the given instant; varies with daylight saving time.
    virtual int64_t LocalOffsetMs(int64_t utcMs) const = 0;
};

// The machine's clock and time zone (TZ, else the system's zone).
class SystemClockSource : public ClockSource {
public:
    int64_t UtcNowMs() const override;
    int64_t LocalOffsetMs(int64_t utcMs) const override;
};

class FakeClock : public ClockSource {
public:
    explicit FakeClock(int64_t utcMs = 0, int64_t localOffsetMs = 0)
        : utcMs_(utcMs), offsetMs_(localOffsetMs) {}

    int64_t UtcNowMs() const override { return utcMs_; }
    int64_t LocalOffsetMs(int64_t) const override { return offsetMs_; }

    void SetUtcMs(int64_t utcMs) { utcMs_ = utcMs; }
    void SetLocalOffsetMs(int64_t offsetMs) { offsetMs_ = offsetMs; }
    void Advance(int64_t ms) { utcMs_ += ms; }

private:
    int64_t utcMs_;
    int64_t offsetMs_;
};

// Wall-clock time. "Local" milliseconds count from 1970-01-01 00:00 as though the local wall clock were
// UTC, which is how the game stores local timestamps; FromEpochMs of such a value gives the local date.
class Clock {
public:
    static int64_t UtcNowMs();
    static int64_t LocalNowMs();
    static int64_t LocalOffsetMs();
    // Start of the current local day, in local milliseconds.
    static int64_t LocalMidnightMs();

    // Pure calendar arithmetic, valid before 1970 too. ToEpochMs ignores dayOfWeek and carries fields that
    // are out of range (month 13 is January of the next year, day 0 the last day of the month before).
    static CivilTime FromEpochMs(int64_t ms);
    static int64_t ToEpochMs(const CivilTime& time);

    static void SetSource(std::shared_ptr<ClockSource> source);
    static void ResetSource();
};

} // namespace platform
