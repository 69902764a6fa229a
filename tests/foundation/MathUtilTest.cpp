/*
 * Checks the integer, float, geometry and clock helpers of MathUtil with fixed inputs, mostly at
 * the edges: zero and negative values, overflow, exact halves, touching segments and day
 * boundaries. The clock test swaps the global time source for a fake and restores it at the end.
 */
#include "foundation/MathUtil.h"

#include "platform/device/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using OrvAsset::MathUtil;
using OrvAsset::Point;
using platform::Vector2;

TEST(MathUtilTest, RepeatWrapsIndicesIntoTheCycle) {
    struct Case {
        int value, length, result;
    };
    // Results lie in 0 to length - 1 for a positive length: -5 in 4 leaves -1 after division, and
    // adding 4 gives 3. Length 0 returns the value unchanged. INT32_MIN with -1 needs care because
    // that remainder overflows in C++.
    const Case cases[] = {{-1, 4, 3}, {4, 4, 0},  {-4, 4, 0},        {-5, 4, 3},
                          {5, 0, 5},  {-3, 3, 0}, {3, 3, 0},         {7, 3, 1},
                          {-1, 2, 1}, {0, 1, 0},  {INT32_MIN, 3, 1}, {INT32_MIN, -1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(MathUtil::Repeat(c.value, c.length), c.result) << c.value << " in " << c.length;
}

// Positions count from 1, so 1024, which is 2 to the 10th, gives 11. Zero and negative values give
// 0.
TEST(MathUtilTest, MaxBitPosition) {
    EXPECT_EQ(MathUtil::MaxBitPosition(0), 0);
    EXPECT_EQ(MathUtil::MaxBitPosition(-5), 0);
    EXPECT_EQ(MathUtil::MaxBitPosition(1), 1);
    EXPECT_EQ(MathUtil::MaxBitPosition(3), 2);
    EXPECT_EQ(MathUtil::MaxBitPosition(1024), 11);
    EXPECT_EQ(MathUtil::MaxBitPosition(INT32_MAX), 31);
    EXPECT_EQ(MathUtil::MaxBitPosition(int64_t{1} << 40), 41);
    EXPECT_EQ(MathUtil::MaxBitPosition(int64_t{-1}), 0);
}

TEST(MathUtilTest, SnapRoundsHalvesToEven) {
    EXPECT_EQ(MathUtil::Snap(7.0f, 5.0f), 5.0f);
    EXPECT_EQ(MathUtil::Snap(7.5f, 5.0f), 10.0f);
    // 12.5 / 5 is 2.5, which rounds to the even 2 and gives 10, while 7.5 / 5 is 1.5 and rounds up
    // to 2, also giving 10.
    EXPECT_EQ(MathUtil::Snap(12.5f, 5.0f), 10.0f);
    EXPECT_EQ(MathUtil::Snap(-7.5f, 5.0f), -10.0f);
    EXPECT_EQ(MathUtil::Snap(3.3f, 0.0f), 3.3f);
    // Dividing by so small a step overflows float to infinity, so the value has to come back
    // unsnapped, as it does for step 0.
    EXPECT_EQ(MathUtil::Snap(3.3f, std::numeric_limits<float>::denorm_min()), 3.3f);
}

TEST(MathUtilTest, ClampRangeAndDistances) {
    EXPECT_EQ(MathUtil::Clamp(5, 0, 3), 3);
    EXPECT_TRUE(std::isnan(MathUtil::Clamp(std::nanf(""), 0.0f, 1.0f)));
    EXPECT_TRUE(MathUtil::IsInRange(3, 0, 3));
    EXPECT_FALSE(MathUtil::IsInRange(3.5f, 0.0f, 3.0f));
    EXPECT_EQ(MathUtil::ManhattanDistance(Point(1, 5), Point(-2, 1)), 7);
    EXPECT_FLOAT_EQ(MathUtil::ManhattanDistance(Vector2(0.5f, 0), Vector2(0, -1)), 1.5f);

    EXPECT_TRUE(MathUtil::CheckDistance(100.0f, 5, 25, 2, 4, 3, 9));
    // The limit is inclusive: 5, 2 and 3 are passed with their squares, and (5 + 2 + 3) squared is
    // 100.
    EXPECT_FALSE(MathUtil::CheckDistance(100.5f, 5, 25, 2, 4, 3, 9));
}

TEST(MathUtilTest, GaussianDensityAndSeededSample) {
    EXPECT_NEAR(MathUtil::GaussianPDF(0, 0, 1), 0.39894228f, 1e-7f);
    EXPECT_NEAR(MathUtil::GaussianPDF(2, 1, 2), 0.17603266f, 1e-7f);

    platform::SeededRandom a(9);
    platform::SeededRandom b(9);
    const double u1 = b.NextDouble();
    const double u2 = b.NextDouble();
    // The Box-Muller transform, scaled by 3 and shifted by 10. Taking 1 - u1 keeps the logarithm
    // finite for a draw of 0.
    const double expected =
        std::sqrt(-2.0 * std::log(1.0 - u1)) * std::cos((1.0 - u2) * 6.2831855) * 3.0 + 10.0;
    EXPECT_NEAR(MathUtil::SampleGaussian(&a, 10.0f, 3.0f), expected, 1e-4);
    EXPECT_EQ(a.NextDouble(), b.NextDouble()); // exactly two draws
}

TEST(MathUtilTest, SegmentsTouchAtEndpointsButNotWhenCollinear) {
    EXPECT_TRUE(MathUtil::LineIntersectsLine({0, 0}, {1, 1}, {1, 1}, {2, 0}));
    EXPECT_TRUE(MathUtil::LineIntersectsLine({0, 0}, {2, 2}, {0, 2}, {2, 0}));
    // These overlap between x = 1 and 2, yet segments on one line don't count as crossing.
    EXPECT_FALSE(MathUtil::LineIntersectsLine({0, 0}, {2, 0}, {1, 0}, {3, 0}));
    EXPECT_FALSE(MathUtil::LineIntersectsLine({0, 0}, {1, 0}, {0, 1}, {1, 1}));
    // The endless lines would meet at (1.5, 1.5), past the end of both segments.
    EXPECT_FALSE(MathUtil::LineIntersectsLine({0, 0}, {1, 1}, {3, 0}, {2, 1}));
}

TEST(MathUtilTest, SegmentsAgainstARectangle) {
    // Rectangle from (0, 0), 4 wide and 2 high.
    EXPECT_TRUE(MathUtil::LineIntersectsRect({1, 0.5f}, {2, 1.5f}, 0, 0, 4, 2)); // wholly inside
    EXPECT_TRUE(MathUtil::LineIntersectsRect({1, 1}, {4, 1}, 0, 0, 4, 2));       // ends on the right edge
    EXPECT_TRUE(MathUtil::LineIntersectsRect({-1, 1}, {5, 1}, 0, 0, 4, 2));      // straight through
    EXPECT_FALSE(MathUtil::LineIntersectsRect({5, 1}, {6, 3}, 0, 0, 4, 2));      // outside
    EXPECT_FALSE(MathUtil::LineIntersectsRect({-1, -1}, {-1, 3}, 0, 0, 4, 2));   // beside the left edge
}

TEST(MathUtilTest, EpochClocksFollowTheClockSource) {
    // 2024-03-10 23:30:00.250 UTC, at UTC+2 it is already the 11th locally.
    const int64_t utc = platform::Clock::ToEpochMs({2024, 3, 10, 23, 30, 0, 250});
    platform::Clock::SetSource(std::make_shared<platform::FakeClock>(utc, 2 * 3'600'000));

    EXPECT_EQ(MathUtil::EpochTimeSpanMillis(), utc);
    // The time span counts 10,000 ticks per millisecond, each 100 nanoseconds.
    EXPECT_EQ(MathUtil::EpochTimeSpan().count(), utc * 10'000);
    EXPECT_EQ(MathUtil::TodayEpochTimeSpanMillis(), platform::Clock::ToEpochMs({2024, 3, 10}));
    EXPECT_EQ(MathUtil::LocalEpochTimeSpanMillis(), utc + 2 * 3'600'000);
    EXPECT_EQ(MathUtil::LocalTodayEpochTimeSpanMillis(), platform::Clock::ToEpochMs({2024, 3, 11}));
    EXPECT_EQ(MathUtil::LocalTodayEpochTimeSpanMillis() % 86'400'000, 0);
    EXPECT_EQ(MathUtil::LocalTodayEpochTimeSpan().count(),
              MathUtil::LocalTodayEpochTimeSpanMillis() * 10'000);

    platform::Clock::SetSource(std::make_shared<platform::FakeClock>(-1, 0));
    // One millisecond before the epoch belongs to the previous day, so the day start rounds down,
    // not towards zero.
    EXPECT_EQ(MathUtil::TodayEpochTimeSpanMillis(), -86'400'000);
    platform::Clock::ResetSource();
}
