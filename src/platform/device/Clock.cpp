/*
 * Converts between epoch milliseconds and calendar fields, and reads the current time through a
 * replaceable source. The methods about the present all ask Source(), so a fake clock changes them
 * together, while FromEpochMs and ToEpochMs are pure arithmetic. The system source in turn uses
 * ToEpochMs to work out the zone's offset.
 */
#include "platform/device/Clock.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace platform {

namespace {

constexpr int64_t kMsPerDay = 86'400'000;

// Rounds down where C++ division rounds toward zero: -1 ms lies in day -1, not day 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int64_t FloorMod(int64_t a, int64_t b) {
    return a - FloorDiv(a, b) * b;
}

// Days since 1970-01-01 of a proleptic Gregorian date, counted in 400-year eras of 146097 days whose
// years start on 1 March, so the leap day falls at the end of the year.
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
    // January and February count as months 10 and 11 of the year before.
    year -= month <= 2 ? 1 : 0;
    const int64_t era = FloorDiv(year, 400);
    const int64_t yearOfEra = year - era * 400;
    const int64_t monthFromMarch = month > 2 ? month - 3 : month + 9;
    // The fraction gives the days before each month counted from March: 0 for March, 31 for April,
    // 61 for May.
    const int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the number of days from 0000-03-01 to 1970-01-01.
    return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(int64_t days, CivilTime& out) {
    days += 719468;
    const int64_t era = FloorDiv(days, 146097);
    const int64_t dayOfEra = days - era * 146097;
    // The corrections take out leap days before dividing by 365. For 1970-01-01, day 135080 of its
    // era gives (135080 - 92 + 3 - 0) / 365 = 369, and day 306 of that year is 1 January.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    out.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    out.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    out.year = static_cast<int>(yearOfEra + era * 400 + (out.month <= 2 ? 1 : 0));
}

std::shared_ptr<ClockSource>& Source() {
    static std::shared_ptr<ClockSource> source = std::make_shared<SystemClockSource>();
    return source;
}

} // namespace

int64_t SystemClockSource::UtcNowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemClockSource::LocalOffsetMs(int64_t utcMs) const {
    // The zone's offset is the local calendar reading taken back to epoch arithmetic, minus UTC.
    tzset();
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(utcMs, 1000));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return 0;
    CivilTime civil;
    civil.year = local.tm_year + 1900;
    civil.month = local.tm_mon + 1;
    civil.day = local.tm_mday;
    civil.hour = local.tm_hour;
    civil.minute = local.tm_min;
    civil.second = local.tm_sec;
    // Subtracts the whole seconds, not utcMs, because the calendar reading has no milliseconds.
    return Clock::ToEpochMs(civil) - static_cast<int64_t>(seconds) * 1000;
}

int64_t Clock::UtcNowMs() {
    return Source()->UtcNowMs();
}

int64_t Clock::LocalNowMs() {
    // Read once, so the offset belongs to the same instant even at a daylight saving change.
    const int64_t utc = Source()->UtcNowMs();
    return utc + Source()->LocalOffsetMs(utc);
}

int64_t Clock::LocalOffsetMs() {
    return Source()->LocalOffsetMs(Source()->UtcNowMs());
}

int64_t Clock::LocalMidnightMs() {
    // Works on local milliseconds, where days are always 86,400,000 long.
    return FloorDiv(LocalNowMs(), kMsPerDay) * kMsPerDay;
}

CivilTime Clock::FromEpochMs(int64_t ms) {
    const int64_t days = FloorDiv(ms, kMsPerDay);
    // Not ms - days * kMsPerDay: near the ends of the range that product leaves int64.
    int64_t msOfDay = ms % kMsPerDay;
    if (msOfDay < 0) msOfDay += kMsPerDay;
    CivilTime out;
    CivilFromDays(days, out);
    out.hour = static_cast<int>(msOfDay / 3'600'000);
    out.minute = static_cast<int>(msOfDay / 60'000 % 60);
    out.second = static_cast<int>(msOfDay / 1000 % 60);
    out.millisecond = static_cast<int>(msOfDay % 1000);
    // 1970-01-01 was a Thursday.
    out.dayOfWeek = static_cast<int>(FloorMod(days + 4, 7));
    return out;
}

int64_t Clock::ToEpochMs(const CivilTime& time) {
    // Zero-based so that division carries the year: month 13 becomes index 12, January of the next
    // year, and month 0 becomes December of the year before.
    const int64_t monthIndex = static_cast<int64_t>(time.month) - 1;
    const int64_t year = time.year + FloorDiv(monthIndex, 12);
    const int64_t month = FloorMod(monthIndex, 12) + 1;
    const int64_t days = DaysFromCivil(year, month, time.day);
    return days * kMsPerDay + static_cast<int64_t>(time.hour) * 3'600'000 +
           static_cast<int64_t>(time.minute) * 60'000 + static_cast<int64_t>(time.second) * 1000 +
           time.millisecond;
}

void Clock::SetSource(std::shared_ptr<ClockSource> source) {
    // A null source restores the system clock, so Source() never holds null.
    Source() = source ? std::move(source) : std::make_shared<SystemClockSource>();
}

void Clock::ResetSource() {
    Source() = std::make_shared<SystemClockSource>();
}

} // namespace platform
