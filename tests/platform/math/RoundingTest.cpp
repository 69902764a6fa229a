/*
 * Feeds tables of floats and doubles to the int conversions and compares each result with the
 * expected int. Ties go to the even neighbour, values beyond the int range saturate at INT_MAX or
 * INT_MIN, and NaN becomes 0. The last test covers the variant that gives INT32_MIN for whatever
 * has no int value, so it differs for NaN and for overflow upwards.
 */
#include "platform/math/Rounding.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

using namespace platform;

namespace {
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
} // namespace

TEST(RoundingTest, RoundHalfToEvenFloat) {
    struct Case {
        float value;
        int expected;
    };
    // 0.49999997f and 2.5000002f are the floats right beside a tie. Adding 0.5 and flooring would
    // give 1 for the first, since the float sum rounds up to 1.0.
    const Case cases[] = {
        {0.5f, 0},
        {1.5f, 2},
        {2.5f, 2},
        {3.5f, 4},
        {-0.5f, 0},
        {-1.5f, -2},
        {-2.5f, -2},
        {0.49999997f, 0},
        {2.5000002f, 3},
        {-2.5000002f, -3},
        {7.0f, 7},
        {-0.0f, 0},
        {16777216.0f, 16777216}, // from 2^24 on every float is an integer
        {3e9f, INT_MAX},
        {-3e9f, INT_MIN},
        {kInf, INT_MAX},
        {-kInf, INT_MIN},
        {kNaN, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundHalfToEven(c.value), c.expected) << c.value;
}

TEST(RoundingTest, RoundHalfToEvenDoubleAtTheIntLimits) {
    struct Case {
        double value;
        int expected;
    };
    // 2147483647.4 rounds to 2147483647 and fits without clamping. The tie -2147483648.5 goes to
    // the even -2147483648, which is INT_MIN itself, while -2147483649.0 has to be clamped.
    const Case cases[] = {
        {2.5, 2},
        {-3.5, -4},
        {2147483646.5, 2147483646},
        {2147483647.4, INT_MAX},
        {2147483647.5, INT_MAX}, // the even neighbour 2^31 is out of range
        {-2147483648.5, INT_MIN},
        {-2147483649.0, INT_MIN},
        {1e300, INT_MAX},
        {std::nan(""), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundHalfToEven(c.value), c.expected) << c.value;
}

TEST(RoundingTest, CeilFloorAndTruncate) {
    struct Case {
        float value;
        int ceil;
        int floor;
        int truncated;
    };
    // Negative fractions tell the three apart: -1.2 has ceiling -1 and floor -2, and truncation
    // goes towards zero, to -1.
    const Case cases[] = {
        {1.2f, 2, 1, 1},
        {-1.2f, -1, -2, -1},
        {1.9f, 2, 1, 1},
        {-1.9f, -1, -2, -1},
        {-0.5f, 0, -1, 0},
        {3.0f, 3, 3, 3},
        {kNaN, 0, 0, 0},
        {3e9f, INT_MAX, INT_MAX, INT_MAX},
        {-3e9f, INT_MIN, INT_MIN, INT_MIN},
        {kInf, INT_MAX, INT_MAX, INT_MAX},
        {-kInf, INT_MIN, INT_MIN, INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CeilToInt(c.value), c.ceil) << c.value;
        EXPECT_EQ(FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(TruncateToInt(c.value), c.truncated) << c.value;
    }
}

TEST(RoundingTest, RoundHalfToEvenOrMinGivesTheSmallestIntForWhatHasNoIntValue) {
    EXPECT_EQ(platform::RoundHalfToEvenOrMin(2.5), 2);
    EXPECT_EQ(platform::RoundHalfToEvenOrMin(3.5), 4);
    EXPECT_EQ(platform::RoundHalfToEvenOrMin(-2.5), -2);
    EXPECT_EQ(platform::RoundHalfToEvenOrMin(2147483647.0), INT32_MAX);
    // 2147483647.5 ties to 2^31, which no int holds, so it gives INT32_MIN although it is
    // positive; RoundHalfToEven gives INT_MAX for it.
    for (const double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(), 2147483647.5, 3e9, -2147483649.0}) {
        EXPECT_EQ(platform::RoundHalfToEvenOrMin(value), INT32_MIN) << value;
    }
}
