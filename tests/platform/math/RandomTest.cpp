/*
 * Pins down the random number classes: the raw Xoshiro128 generator, the shared static Random and
 * the independent SeededRandom. Some tests compare against exact sequences, others force extreme
 * raw outputs to probe the ends of a range, and the rest check bounds and spread over many draws.
 * Seeds and states are fixed, so the results repeat from run to run. Random holds one state for
 * the whole process, which is why tests seed it before drawing and the fixture reseeds it
 * afterwards.
 */
#include "platform/math/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

using namespace platform;

namespace {

// Finds the multiplicative inverse modulo 2^32 by Newton's method; n must be odd, or no inverse
// exists. Starting from x = n gives three correct low bits, and each pass doubles them, so five
// passes cover all 32. Unsigned wrap-around does the reduction.
uint32_t Inverse(uint32_t n) {
    uint32_t x = n;
    for (int i = 0; i < 5; ++i)
        x *= 2 - n * x;
    return x;
}

// A state whose next two outputs are both `output`: the output depends on s1 alone, and s1 keeps its value
// across one step when s0 == s2.
RandomState StateGiving(uint32_t output) {
    // Undoes the output step, rotl(s1 * 5, 7) * 9, from the outside in: divide by 9, rotate right
    // by 7, then divide by 5, with the divisions done through Inverse.
    const uint32_t y = output * Inverse(9);
    const uint32_t x = (y >> 7) | (y << 25);
    return {{0x1234u, x * Inverse(5), 0x1234u, 7u}};
}

class RandomTest : public ::testing::Test {
protected:
    // Leaves the shared generator at a known seed, so a forced state such as StateGiving's can't
    // leak into a later test.
    void TearDown() override { Random::InitState(0); }
};

} // namespace

// From state 1, 2, 3, 4 the first output is rotl(2 * 5, 7) * 9 = 1280 * 9 = 11520. The step then
// turns s1 into 0, hence the second output of 0. In the seeding check, each 64-bit splitmix64
// output fills two state words, low half first.
TEST_F(RandomTest, GeneratorMatchesPublishedReferenceValues) {
    Xoshiro128 generator;
    generator.SetState({{1, 2, 3, 4}});
    for (uint32_t value : {11520u, 0u, 5927040u, 70819200u, 2031721883u, 1637235492u}) {
        EXPECT_EQ(generator.NextUInt32(), value);
    }
    // Seed 0 starts from splitmix64's first outputs for 0, the first being 0xE220A8397B1DCDAF.
    EXPECT_EQ(Xoshiro128(0).State(), (RandomState{{0x7B1DCDAF, 0xE220A839, 0xA1B965F4, 0x6E789E6A}}));

    // Confirms that the helper really gives its output twice, since the tests of range ends rely
    // on both draws.
    generator.SetState(StateGiving(0xDEADBEEF));
    EXPECT_EQ(generator.NextUInt32(), 0xDEADBEEF);
    EXPECT_EQ(generator.NextUInt32(), 0xDEADBEEF);
}

// Pinned so that any change to the algorithm or a conversion shows up here.
TEST_F(RandomTest, GoldenSequences) {
    // The lists in a case are different views of one raw sequence. For seed 0 the first value
    // 0.87025 appears as 87 in range100. A double uses up two raw outputs, so the second double
    // matches the third float.
    struct Case {
        int32_t seed;
        std::vector<int> next;
        std::vector<double> nextDouble;
        std::vector<int> range100;
        std::vector<float> value;
        std::vector<int> fullRange;
    };
    const Case cases[] = {
        {0,
         {1868857901, 1292127929, 1438378416, 1643164161, 776655980},
         {0.8702547768134842, 0.6697971454740403, 0.3616586239958175},
         {87, 60, 66, 76, 36, 37, 75, 64},
         {0.8702548146247864f, 0.6016939878463745f, 0.6697971820831299f},
         {1590232156, 436772212, 729273185}},
        {1,
         {847552732, 711557504, 317290896, 534113876, 358379602},
         {0.3946724967871198, 0.14775008737312534, 0.16688350750476744},
         {39, 33, 14, 24, 16, 97, 87, 63},
         {0.3946724832057953f, 0.3313448131084442f, 0.1477500945329666f},
         {-452378183, -724368640, -1512901856}},
        {12345,
         {1157259133, 1249160507, 1027688925, 2021254779, 633901417},
         {0.5388907784553444, 0.4785549484522128, 0.2951833503594018},
         {53, 58, 47, 94, 29, 11, 33, 80},
         {0.5388907790184021f, 0.5816857218742371f, 0.47855493426322937f},
         {167034620, 350837367, -92105797}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        // One generator for each list, so that every list starts at the seed's first output. The
        // shared Random is reseeded below for the same reason.
        SeededRandom next(c.seed), doubles(c.seed), full(c.seed);
        for (int v : c.next)
            EXPECT_EQ(next.Next(), v);
        for (double v : c.nextDouble)
            EXPECT_EQ(doubles.NextDouble(), v);
        for (int v : c.fullRange)
            EXPECT_EQ(full.Next(INT_MIN, INT_MAX), v);

        Random::InitState(c.seed);
        for (int v : c.range100)
            EXPECT_EQ(Random::Range(0, 100), v);
        Random::InitState(c.seed);
        for (float v : c.value)
            EXPECT_EQ(Random::Value(), v);
    }

    // The first value for this seed, 0.53889, is scaled to the width of 5 and shifted: 0.53889 * 5
    // - 2 = 0.69445.
    Random::InitState(12345);
    for (float v : {0.6944538950920105f, 0.9084286093711853f, 0.39277467131614685f}) {
        EXPECT_EQ(Random::Range(-2.0f, 3.0f), v);
    }
    Random::InitState(0);
    // The point comes from the first two values for seed 0, stretched to -1..1: 2 * 0.87025 - 1 =
    // 0.7405 and 2 * 0.60169 - 1 = 0.2034.
    const Vector2 first = Random::InsideUnitCircle();
    EXPECT_EQ(first.x, 0.7405096292495728f);
    EXPECT_EQ(first.y, 0.20338797569274902f);
}

TEST_F(RandomTest, FloatEndsAreIncludedExactlyWhereDocumented) {
    // The highest raw output must land on the upper end exactly, so rounding while scaling may
    // neither miss nor pass 0.3f. A forced state is good for two draws, hence the repeated
    // SetState calls.
    Random::SetState(StateGiving(0xFFFFFFFF));
    EXPECT_EQ(Random::Value(), 1.0f);
    EXPECT_EQ(Random::Range(-0.1f, 0.3f), 0.3f);
    Random::SetState(StateGiving(0xFFFFFFFF));
    // Float ranges accept reversed bounds: the highest output gives the second argument, here the
    // smaller one.
    EXPECT_EQ(Random::Range(0.3f, -0.1f), -0.1f);
    EXPECT_EQ(Random::Range(1.0f, 1e9f), 1e9f);

    Random::SetState(StateGiving(0));
    EXPECT_EQ(Random::Value(), 0.0f);
    EXPECT_EQ(Random::Range(-0.1f, 0.3f), -0.1f);

    Random::SetState(StateGiving(0xFFFFFFFF));
    // Integer ranges leave out their maximum, unlike the float ones, so even the highest output
    // gives 9 from 0 to 10.
    EXPECT_EQ(Random::Range(0, 10), 9);
    EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), INT_MAX - 1);

    Xoshiro128 top;
    top.SetState(StateGiving(0xFFFFFFFF));
    // A plain conversion would fail here: 0xFFFFFFFF has more bits than a float can hold and
    // rounds up to 2^32, which would scale to exactly 1.
    EXPECT_LT(top.ValueExclusive(), 1.0f);
    top.SetState(StateGiving(0xFFFFFFFF));
    EXPECT_LT(top.NextDouble(), 1.0);
}

TEST_F(RandomTest, IntRangesStayInBoundsAndReachEveryValue) {
    struct Case {
        int min;
        int max;
    };
    // Covers widths of one, ranges touching either limit of int, and the widest one, whose width
    // of 2^32 - 1 does not fit in an int.
    const Case cases[] = {{0, 1},  {-5, 5},           {INT_MIN, INT_MIN + 3}, {INT_MAX - 3, INT_MAX},
                          {-1, 0}, {INT_MIN, INT_MAX}};
    Random::InitState(7);
    SeededRandom seeded(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        std::set<int> shared, own;
        for (int i = 0; i < 2000; ++i) {
            shared.insert(Random::Range(c.min, c.max));
            own.insert(seeded.Next(c.min, c.max));
        }
        for (const auto* seen : {&shared, &own}) {
            EXPECT_GE(*seen->begin(), c.min);
            EXPECT_LT(*seen->rbegin(), c.max);
            // The subtraction is done in 64 bits because INT_MAX - INT_MIN overflows int. For
            // widths up to 10, 2000 draws are ample to meet every value.
            if (static_cast<int64_t>(c.max) - c.min <= 10) {
                EXPECT_EQ(static_cast<int64_t>(seen->size()), static_cast<int64_t>(c.max) - c.min);
            }
        }
        if (c.min == INT_MIN && c.max == INT_MAX) {
            // Bounds alone would not show a full-range draw stuck in one part of the range, so
            // results must also appear far out on both sides.
            EXPECT_LT(*own.begin(), -1'000'000'000);
            EXPECT_GT(*own.rbegin(), 1'000'000'000);
        }
    }
}

TEST_F(RandomTest, EmptyOrReversedIntRangeGivesMinAndDrawsNothing) {
    Random::InitState(3);
    const RandomState before = Random::GetState();
    // An empty or reversed range returns its first argument and leaves the state alone, so such a
    // call does not shift later draws.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, -5), 5);
    EXPECT_EQ(Random::GetState(), before);

    SeededRandom seeded(3);
    EXPECT_EQ(seeded.Next(0), 0);
    EXPECT_EQ(seeded.Next(-4), 0);
    EXPECT_EQ(seeded.Next(INT_MAX, INT_MIN), INT_MAX);
}

TEST_F(RandomTest, DrawsAreEvenlySpread) {
    Random::InitState(99);
    int buckets[10] = {};
    for (int i = 0; i < 100000; ++i)
        ++buckets[Random::Range(0, 10)];
    // About 10000 draws are expected in a bucket, with a standard deviation near 95, so a margin
    // of 500 lets ordinary scatter through but catches a real bias.
    for (int count : buckets)
        EXPECT_NEAR(count, 10000, 500);

    SeededRandom seeded(99);
    int halves[2] = {};
    for (int i = 0; i < 100000; ++i)
        ++halves[seeded.NextDouble() < 0.5 ? 0 : 1];
    EXPECT_NEAR(halves[0], 50000, 1000);
}

TEST_F(RandomTest, FloatsStayInTheirIntervals) {
    Random::InitState(5);
    SeededRandom seeded(5);
    for (int i = 0; i < 5000; ++i) {
        const float value = Random::Value();
        EXPECT_TRUE(value >= 0.0f && value <= 1.0f);
        // Bounds are reversed on purpose; the result must still lie between them.
        const float ranged = Random::Range(2.5f, -1.5f);
        EXPECT_TRUE(ranged >= -1.5f && ranged <= 2.5f);
        const Vector2 p = Random::InsideUnitCircle();
        EXPECT_LE(std::sqrt(p.x * p.x + p.y * p.y), 1.0f);

        const double d = seeded.NextDouble();
        EXPECT_TRUE(d >= 0.0 && d < 1.0);
        const float f = seeded.NextFloat();
        EXPECT_TRUE(f >= 0.0f && f < 1.0f);
        // Next() without arguments stays below INT_MAX, not merely within int.
        const int n = seeded.Next();
        EXPECT_TRUE(n >= 0 && n < INT_MAX);
    }
}

TEST_F(RandomTest, SavedStateReplaysAndEqualSeedsAgree) {
    Random::InitState(42);
    // One draw before saving makes the saved state differ from a freshly seeded one.
    Random::Value();
    const RandomState saved = Random::GetState();
    std::vector<float> first;
    for (int i = 0; i < 5; ++i)
        first.push_back(Random::Range(0.0f, 10.0f));
    // Moves the generator elsewhere first, so the replay can succeed only through SetState.
    Random::InitState(1);
    Random::SetState(saved);
    for (float v : first)
        EXPECT_EQ(Random::Range(0.0f, 10.0f), v);

    // Negative seeds are valid, and the sign matters: -7 and 7 must give different sequences.
    SeededRandom a(-7), b(-7), other(7);
    bool differs = false;
    for (int i = 0; i < 20; ++i) {
        const int va = a.Next(1000);
        EXPECT_EQ(va, b.Next(1000));
        EXPECT_EQ(a.NextFloat(), b.NextFloat());
        // Differences are gathered over 20 draws, since two unrelated sequences may agree on a
        // single number below 1000.
        differs |= va != other.Next(1000);
    }
    EXPECT_TRUE(differs);
}
