/*
 * Checks the small value types: grid points, ordered int and float ranges, and pairs whose order
 * does not matter. Integer results are pinned where plain C++ arithmetic would overflow or be
 * undefined: sums wrap, division by zero gives zero, and shift counts are taken modulo 32. The
 * range types order their two numbers in the constructor and again after arithmetic, but not when
 * a field is assigned directly. Seeded draws are compared with a second generator of the same
 * seed, which fixes how a raw number becomes a result.
 */
#include "foundation/Point.h"
#include "foundation/MinMaxFloat.h"
#include "foundation/MinMaxInt.h"
#include "foundation/UnorderedPair.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <unordered_set>

using namespace OrvAsset;

TEST(PointTest, NeighboursAndArithmeticWrapAtTheExtremes) {
    EXPECT_EQ(Point::max.Right(), Point(INT32_MIN, INT32_MAX));
    EXPECT_EQ(Point::min.LeftDown(), Point(INT32_MAX, INT32_MAX));
    EXPECT_EQ(Point::max + Point::one, Point::min);
    // The positive counterpart of INT32_MIN does not fit in 32 bits, so Abs leaves it negative.
    // Callers cannot rely on a non-negative result.
    EXPECT_EQ(Point::min.Abs(), Point::min);
    EXPECT_EQ(Point(3, -4).Abs(), Point(3, 4));
    EXPECT_EQ(Point(2, 5).LeftUp(), Point(1, 6));
    EXPECT_EQ(Point(2, 5).RightDown(), Point(3, 4));
    EXPECT_EQ(-2 * Point(3, -4), Point(-6, 8));
    EXPECT_EQ(Point(platform::Vector2Int(-3, 9)), Point(-3, 9));
    EXPECT_EQ(Point(-3, 9).ToVectorInt(), platform::Vector2Int(-3, 9));
}

TEST(PointTest, DivisionTruncatesAndAZeroDivisorGivesZero) {
    EXPECT_EQ(Point(7, -7) / 2, Point(3, -3));
    EXPECT_EQ(Point(7, -7) / 0, Point::zero);
    // The true quotient, 2147483648, is one above INT32_MAX and wraps back to INT32_MIN. A bare
    // C++ division would be undefined here.
    EXPECT_EQ(Point::min / -1, Point::min);
}

TEST(PointTest, ShiftsAreArithmeticWithTheCountModulo32) {
    EXPECT_EQ(Point(-8, 8) >> 1, Point(-4, 4));
    EXPECT_EQ(Point(1, -1) << 33, Point(2, -2));
    EXPECT_EQ(Point(5, 5) >> 32, Point(5, 5));
}

TEST(PointTest, HashEqualityAndText) {
    // Both values fit x ^ (y << 2): 1 ^ 8 is 9 and 2 ^ 4 is 6, so swapping the coordinates changes
    // the hash.
    EXPECT_EQ(Point(1, 2).GetHashCode(), 9);
    EXPECT_EQ(Point(2, 1).GetHashCode(), 6);
    EXPECT_NE(Point(1, 2), Point(2, 1));
    EXPECT_TRUE(Point(1, 2).Equals(Point(1, 2)));
    EXPECT_FALSE(Point(1, 2).Equals(MinMaxInt(1, 2)));
    EXPECT_FALSE(Point(1, 2).Equals(UnorderedPair(1, 2)));
    EXPECT_EQ(Point(-1, 20).ToString(), "Point (-1, 20)");

    std::unordered_set<Point> tiles{{1, 2}, {2, 1}, {1, 2}};
    EXPECT_EQ(tiles.size(), 2u);
}

TEST(MinMaxIntTest, ConstructionOrdersAndOperatorsReorder) {
    EXPECT_EQ(MinMaxInt(7, 3), MinMaxInt(3, 7));
    EXPECT_EQ(MinMaxInt(7, 3).min, 3);
    // The products are -3 and -7, which are swapped so that min stays the smaller one.
    EXPECT_EQ(MinMaxInt(3, 7) * -1, MinMaxInt(-7, -3));
    EXPECT_EQ(MinMaxInt(3, 7) / -2, MinMaxInt(-3, -1));
    EXPECT_EQ(MinMaxInt(3, 7) / 0, MinMaxInt::zero);
    // Subtraction goes field by field, 1 - 0 and 2 - 5, and only then are the results 1 and -3 put
    // in order.
    EXPECT_EQ(MinMaxInt(1, 2) - MinMaxInt(0, 5), MinMaxInt(-3, 1));

    MinMaxInt authored;
    authored.min = 9;
    authored.max = 2;
    EXPECT_EQ(authored.min, 9); // fields set directly stay as they are
    EXPECT_FALSE(authored.Contains(5));
}

TEST(MinMaxIntTest, CenterValueRatio) {
    // The midpoint is -1.5 and the lower integer is taken. Halving the sum with plain int
    // division, -3 / 2, would give -1.
    EXPECT_EQ(MinMaxInt(-3, 0).center(), -2);
    EXPECT_EQ(MinMaxInt(INT32_MAX - 1, INT32_MAX).range(), 1);
    // 9.9 is cut to 9. Below, -0.5 becomes 0, so the cut goes toward zero and not down to -1.
    EXPECT_EQ(MinMaxInt(0, 10).Value(0.99f), 9);
    EXPECT_EQ(MinMaxInt(0, 10).Value(-0.05f), 0);
    // A range of zero width has nothing to divide by, so its ratio is 1 whatever the value.
    EXPECT_FLOAT_EQ(MinMaxInt(5, 5).Ratio(12), 1.0f);
    EXPECT_FLOAT_EQ(MinMaxInt(0, 4).Ratio(1), 0.25f);
    EXPECT_EQ(MinMaxInt(2, 4).Clamp(9), 4);
    EXPECT_EQ(MinMaxInt(2, 4).GetHashCode(), 2 ^ (4 << 2));
    EXPECT_EQ(MinMaxInt(-2, 4).ToString(), "MinMaxInt (-2, 4)");
}

TEST(MinMaxIntTest, RandomCoversBothEndsAndNothingOutside) {
    platform::Random::InitState(11);
    platform::SeededRandom seeded(11);
    const MinMaxInt range(7, 3);
    std::set<int> shared;
    std::set<int> fromSeed;
    for (int i = 0; i < 500; ++i) {
        shared.insert(range.random());
        fromSeed.insert(range.Random(&seeded));
    }
    EXPECT_EQ(shared, (std::set<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(fromSeed, (std::set<int>{3, 4, 5, 6, 7}));

    // The seeded draw is the generator's next integer in [min, max + 1).
    platform::SeededRandom a(5);
    platform::SeededRandom b(5);
    EXPECT_EQ(range.Random(&a), b.Next(3, 8));
}

TEST(MinMaxFloatTest, RatioValueAndSeededDraw) {
    EXPECT_FLOAT_EQ(MinMaxFloat(2, 2).Ratio(-100.0f), 1.0f);
    // (5 - 2) / (4 - 2) is 1.5: neither Ratio nor Value clamps to the range.
    EXPECT_FLOAT_EQ(MinMaxFloat(2, 4).Ratio(5.0f), 1.5f);
    EXPECT_FLOAT_EQ(MinMaxFloat(2, 4).Value(-0.5f), 1.0f);
    EXPECT_FLOAT_EQ(MinMaxFloat(2, 4).center(), 3.0f);
    EXPECT_EQ(MinMaxFloat(1, 3) * -1.0f, MinMaxFloat(-3, -1));
    EXPECT_EQ(MinMaxFloat(1, 3) / 0.0f, MinMaxFloat::zero);

    platform::SeededRandom a(3);
    platform::SeededRandom b(3);
    const float t = static_cast<float>(b.NextDouble());
    EXPECT_EQ(MinMaxFloat(10, 20).Random(&a), 10.0f + 10.0f * t);

    platform::Random::InitState(4);
    for (int i = 0; i < 200; ++i)
        EXPECT_TRUE(MinMaxFloat(-1, 1).Contains(MinMaxFloat(-1, 1).random()));
}

TEST(MinMaxFloatTest, EqualsTreatsNaNAsEqualWhileOperatorDoesNot) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    MinMaxFloat withNaN;
    withNaN.min = nan;
    withNaN.max = 1.0f;
    EXPECT_FALSE(withNaN == withNaN);
    EXPECT_TRUE(withNaN.Equals(withNaN));
    EXPECT_FALSE(MinMaxFloat(1, 2).Equals(MinMaxInt(1, 2)));
    // The two zeros compare equal, so they must hash alike although their bits differ. The zero
    // adds nothing to the hash below, which leaves the bits of 1.0f shifted by two.
    EXPECT_EQ(MinMaxFloat(0.0f, 1.0f).GetHashCode(), MinMaxFloat(-0.0f, 1.0f).GetHashCode());
    EXPECT_EQ(MinMaxFloat(0.0f, 1.0f).GetHashCode(), 0x3F800000 << 2);
}

TEST(MinMaxFloatTest, TextUsesTheShortestRoundTripDigits) {
    struct Case {
        float min, max;
        const char* text;
    };
    // Plain digits and exponent form meet between these values: 0.0001 and 12345678 are written
    // out, while -1e-5 and 1e10 take a signed exponent of at least two digits. Negative zero keeps
    // its sign.
    const Case cases[] = {
        {0.1f, 2.5f, "MinMaxFloat (0.1, 2.5)"},
        {-1e-5f, 1e10f, "MinMaxFloat (-1E-05, 1E+10)"},
        {0.0001f, 1234567.0f, "MinMaxFloat (0.0001, 1234567)"},
        {12345678.0f, 3.4028235e38f, "MinMaxFloat (12345678, 3.4028235E+38)"},
        {-0.0f, 1.0f / 3.0f, "MinMaxFloat (-0, 0.33333334)"},
    };
    for (const auto& c : cases) {
        MinMaxFloat range;
        range.min = c.min;
        range.max = c.max;
        EXPECT_EQ(range.ToString(), c.text);
    }
}

TEST(UnorderedPairTest, EqualInEitherOrderWithTheSameHash) {
    EXPECT_EQ(UnorderedPair(1, 2), UnorderedPair(2, 1));
    EXPECT_EQ(UnorderedPair(1, 2).GetHashCode(), UnorderedPair(2, 1).GetHashCode());
    EXPECT_NE(UnorderedPair(1, 2), UnorderedPair(1, 3));
    EXPECT_FALSE(UnorderedPair(1, 2).Equals(Point(1, 2)));
    // Arithmetic keeps the order given.
    const UnorderedPair p = UnorderedPair(5, 1) - UnorderedPair(1, 0);
    // A reordering type would have stored 1 first; the pair keeps 5 - 1 in a and 1 - 0 in b.
    EXPECT_EQ(p.a, 4);
    EXPECT_EQ(p.b, 1);
    EXPECT_EQ(UnorderedPair(2, 1).ToString(), "UnorderedPair (2, 1)");
}
