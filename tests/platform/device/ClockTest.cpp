/*
 * Tests the conversion between epoch milliseconds and calendar fields, then the clock that reports
 * the current time through a replaceable source. The conversion tests use fixed rows, a walk over
 * 2800 years of days, the ends of the 64-bit range and fields outside their normal range. The
 * later tests install a fake source with a chosen time and offset, or ask the system source
 * directly while the TZ variable is changed. The source and TZ both belong to the whole process,
 * so the fixture and a scoped helper put them back.
 */
#include "platform/device/Clock.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using namespace platform;

namespace {

constexpr int64_t kHour = 3'600'000;
constexpr int64_t kDay = 24 * kHour;

// Writes all eight fields into one string, so comparing two strings compares whole times and a
// failure prints readable dates.
std::string Show(const CivilTime& t) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d dow %d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second, t.millisecond, t.dayOfWeek);
    return text;
}

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::ResetSource(); }
};

// Sets TZ for one test and restores it afterwards.
class TimeZone {
public:
    // The old value is copied before setenv, which may invalidate the pointer getenv returned.
    // tzset makes the C library read the new zone.
    explicit TimeZone(const char* zone) {
        if (const char* value = std::getenv("TZ")) saved_ = value;
        setenv("TZ", zone, 1);
        tzset();
    }
    // A variable that was not set is removed again rather than set to empty, since the two can
    // mean different zones.
    ~TimeZone() {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

} // namespace

TEST_F(ClockTest, CivilConversionTable) {
    struct Case {
        int64_t ms;
        CivilTime civil;
    };
    // Weekdays count from Sunday as 0, so 1970-01-01, a Thursday, has 4. Negative times must round
    // down: -1 is the last millisecond of 1969-12-31, not a time on January 1.
    const Case cases[] = {
        {0, {1970, 1, 1, 0, 0, 0, 0, 4}},
        {-1, {1969, 12, 31, 23, 59, 59, 999, 3}},
        {951782400000, {2000, 2, 29, 0, 0, 0, 0, 2}},        // divisible by 400: leap
        {-2203891200001, {1900, 2, 28, 23, 59, 59, 999, 3}}, // divisible by 100: not leap
        {-2203891200000, {1900, 3, 1, 0, 0, 0, 0, 4}},
        {4107542400000, {2100, 3, 1, 0, 0, 0, 0, 1}},
        {1709210096789, {2024, 2, 29, 12, 34, 56, 789, 4}},
        {-11670976800000, {1600, 2, 29, 6, 0, 0, 0, 2}},
        {2147483648000, {2038, 1, 19, 3, 14, 8, 0, 2}}, // past 32-bit seconds
        {-62135596800000, {1, 1, 1, 0, 0, 0, 0, 1}},
        {-62162121600000, {0, 2, 29, 0, 0, 0, 0, 2}},
        {253402300799999, {9999, 12, 31, 23, 59, 59, 999, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Show(c.civil));
        EXPECT_EQ(Show(Clock::FromEpochMs(c.ms)), Show(c.civil));
        EXPECT_EQ(Clock::ToEpochMs(c.civil), c.ms);
    }
}

TEST_F(ClockTest, EveryDayOfTwoEightHundredYearsFollowsTheLast) {
    // From 0400-01-01 to 3200-01-01, across negative and positive epochs.
    const int64_t first = Clock::ToEpochMs({400, 1, 1});
    const int64_t last = Clock::ToEpochMs({3200, 1, 1});
    // The last millisecond of the day before gives the first round a date to follow.
    CivilTime previous = Clock::FromEpochMs(first - 1);
    static const int kDaysIn[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int64_t ms = first; ms <= last; ms += kDay) {
        const CivilTime t = Clock::FromEpochMs(ms);
        const bool leap = (t.year % 4 == 0 && t.year % 100 != 0) || t.year % 400 == 0;
        const int monthLength = t.month == 2 && leap ? 29 : kDaysIn[t.month - 1];
        // A date may advance in three ways: the next day of the month, the first of the next
        // month, or January 1 of the next year. The length check below stops a month from running
        // on, for example to February 29 in 2023.
        const bool nextDay =
            t.year == previous.year && t.month == previous.month && t.day == previous.day + 1;
        const bool nextMonth = t.year == previous.year && t.month == previous.month + 1 && t.day == 1;
        const bool nextYear = t.year == previous.year + 1 && t.month == 1 && t.day == 1;
        ASSERT_TRUE(nextDay || nextMonth || nextYear) << Show(previous) << " then " << Show(t);
        ASSERT_LE(t.day, monthLength) << Show(t);
        ASSERT_EQ(t.dayOfWeek, (previous.dayOfWeek + 1) % 7) << Show(t);
        ASSERT_EQ(t.hour + t.minute + t.second + t.millisecond, 0) << Show(t);
        ASSERT_EQ(Clock::ToEpochMs(t), ms) << Show(t);
        // The day's last millisecond must still fall on the same date, which would catch a
        // boundary that is off by one.
        const CivilTime end = Clock::FromEpochMs(ms + kDay - 1);
        ASSERT_TRUE(end.year == t.year && end.month == t.month && end.day == t.day && end.hour == 23 &&
                    end.minute == 59 && end.second == 59 && end.millisecond == 999)
            << Show(end);
        previous = t;
    }
}

// Timestamps read from stored data may hold any value; the ends of the range must not overflow.
TEST_F(ClockTest, TheEndsOfTheMillisecondRangeConvert) {
    const CivilTime low = Clock::FromEpochMs(INT64_MIN);
    // INT64_MAX lies 25,975,807 ms after a midnight, which is 07:12:55.807. INT64_MIN lies
    // 25,975,808 ms before one, so counting from the start of its day gives 86,400,000 -
    // 25,975,808 = 60,424,192 ms, or 16:47:04.192.
    EXPECT_EQ((std::array{low.hour, low.minute, low.second, low.millisecond, low.dayOfWeek}),
              (std::array{16, 47, 4, 192, 0}));
    EXPECT_LT(low.year, -290'000'000);
    const CivilTime high = Clock::FromEpochMs(INT64_MAX);
    EXPECT_EQ((std::array{high.hour, high.minute, high.second, high.millisecond, high.dayOfWeek}),
              (std::array{7, 12, 55, 807, 0}));
    EXPECT_GT(high.year, 290'000'000);
}

TEST_F(ClockTest, ToEpochCarriesOutOfRangeFields) {
    // Month 13 carries into January of the next year and month 0 goes back to December. In the
    // same way day 0 is the last day of the month before, here February 29.
    EXPECT_EQ(Clock::ToEpochMs({2023, 13, 1}), Clock::ToEpochMs({2024, 1, 1}));
    EXPECT_EQ(Clock::ToEpochMs({2024, 0, 1}), Clock::ToEpochMs({2023, 12, 1}));
    EXPECT_EQ(Clock::ToEpochMs({2024, 3, 0}), Clock::ToEpochMs({2024, 2, 29}));
    EXPECT_EQ(Clock::ToEpochMs({2024, 1, 1, 24, 0, 0, 0}), Clock::ToEpochMs({2024, 1, 2}));
    EXPECT_EQ(Clock::ToEpochMs({1970, 1, 1, 0, 0, 0, -1}), -1);
}

TEST_F(ClockTest, LocalTimeAndMidnightFollowTheOffset) {
    struct Case {
        const char* name;
        int64_t utc;
        int64_t offset;
        CivilTime localMidnight;
    };
    // The expected midnight is on the local scale, with the offset already added, and is not the
    // UTC moment of that midnight. In the first row 23:30 plus nine hours is 08:30 on March 11, so
    // the answer is March 11 at 00:00. In the last row 02:00 minus three hours is 23:00 on
    // 1969-12-31, a negative time that must round down to its own day.
    const Case cases[] = {
        {"east of UTC, already tomorrow", Clock::ToEpochMs({2024, 3, 10, 23, 30}), 9 * kHour, {2024, 3, 11}},
        {"west of UTC, still yesterday", Clock::ToEpochMs({2024, 3, 11, 2, 0}), -5 * kHour, {2024, 3, 10}},
        {"half-hour zone", Clock::ToEpochMs({2024, 12, 31, 18, 29}), 5 * kHour + 30 * 60'000, {2024, 12, 31}},
        {"exactly midnight", Clock::ToEpochMs({2024, 6, 1, 15, 0}), 9 * kHour, {2024, 6, 2}},
        {"before 1970", -1, 0, {1969, 12, 31}},
        {"before 1970, west", 2 * kHour, -3 * kHour, {1969, 12, 31}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clock::SetSource(std::make_shared<FakeClock>(c.utc, c.offset));
        EXPECT_EQ(Clock::UtcNowMs(), c.utc);
        EXPECT_EQ(Clock::LocalOffsetMs(), c.offset);
        EXPECT_EQ(Clock::LocalNowMs(), c.utc + c.offset);
        EXPECT_EQ(Clock::LocalMidnightMs(), Clock::ToEpochMs(c.localMidnight));
    }
}

TEST_F(ClockTest, FakeClockAdvancesAndResetRestoresSystemTime) {
    // The test keeps its own pointer to the installed source, so later changes to the fake show
    // through Clock.
    auto fake = std::make_shared<FakeClock>(1000, kHour);
    Clock::SetSource(fake);
    fake->Advance(kDay);
    EXPECT_EQ(Clock::UtcNowMs(), 1000 + kDay);
    fake->SetLocalOffsetMs(-kHour);
    EXPECT_EQ(Clock::LocalNowMs(), 1000 + kDay - kHour);

    Clock::ResetSource();
    const int64_t system = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
    // The two clocks are read at different moments, so the test allows five seconds between them.
    EXPECT_NEAR(static_cast<double>(Clock::UtcNowMs()), static_cast<double>(system), 5000.0);
}

TEST_F(ClockTest, SystemOffsetComesFromTheTimeZone) {
    // Asked directly, not through Clock. The offset belongs to the moment passed in, not to the
    // present, so results do not depend on the date of the run.
    const SystemClockSource system;
    const int64_t winter = Clock::ToEpochMs({2024, 1, 15, 12, 0});
    const int64_t summer = Clock::ToEpochMs({2024, 7, 15, 12, 0});
    {
        // The braces end each zone's life before the next one is set.
        TimeZone zone("UTC0");
        EXPECT_EQ(system.LocalOffsetMs(winter), 0);
    }
    {
        TimeZone zone("XST-9"); // POSIX signs run west-positive: nine hours east
        EXPECT_EQ(system.LocalOffsetMs(winter), 9 * kHour);
        EXPECT_EQ(system.LocalOffsetMs(-1), 9 * kHour);
    }
    {
        // Daylight time runs from the second Sunday of March to the first Sunday of November, so
        // January is five hours behind UTC and July four.
        TimeZone zone("EST5EDT,M3.2.0,M11.1.0");
        EXPECT_EQ(system.LocalOffsetMs(winter), -5 * kHour);
        EXPECT_EQ(system.LocalOffsetMs(summer), -4 * kHour);
    }
}
