/*
 * Checks weighted selection with scripted draws, so that the choice for a given number from 0 to 1
 * is known in advance. A draw is scaled by the sum of the weights, and the first element whose
 * running sum reaches that threshold is chosen; both the element and its index come back. The
 * tests cover ties, zero weights, null and empty input, float rounding and repeatability with
 * seeded generators.
 */
#include "foundation/WeightUtility.h"

#include "foundation/FakeDraws.h"
#include "foundation/Point.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

namespace {

std::vector<WeightValue<int>> Weighted(std::initializer_list<float> weights) {
    std::vector<WeightValue<int>> values;
    int id = 100;
    for (float w : weights)
        values.push_back({id++, w});
    return values;
}

} // namespace

TEST(WeightUtilityTest, DrawsFallOnTheFirstRunningSumAtOrAboveTheThreshold) {
    struct Case {
        std::initializer_list<float> weights;
        double draw;
        int index;
    };
    // For weights 1, 1, 2 the sums are 1, 2, 4. A draw of 0.25 gives a threshold of 1, which the
    // first sum meets, so index 0; 0.49 gives 1.96 and index 1. A threshold of 0 is met by the
    // first element even if its weight is 0.
    const Case cases[] = {
        {{1, 1, 2}, 0.0, 0}, {{1, 1, 2}, 0.24, 0}, {{1, 1, 2}, 0.25, 0},  {{1, 1, 2}, 0.49, 1},
        {{1, 1, 2}, 0.5, 1}, {{1, 1, 2}, 0.99, 2}, {{0, 5}, 0.0, 0},      {{0, 5}, 0.01, 1},
        {{0, 0, 0}, 0.7, 0}, {{3, -1, 2}, 0.9, 2}, {{2, 0, 0}, 0.999, 0},
    };
    for (const auto& c : cases) {
        const auto values = Weighted(c.weights);
        FakeDraws draws{{c.draw}};
        const auto [value, index] = WeightUtility::Select(values, draws);
        EXPECT_EQ(index, c.index) << "draw " << c.draw;
        EXPECT_EQ(value.value, 100 + c.index);
        EXPECT_EQ(draws.doublesTaken, 1u);
    }
}

TEST(WeightUtilityTest, NullSequenceDrawsNothingAndAnEmptyOneDrawsOnce) {
    const std::vector<WeightValue<OrvAsset::Point>>* none = nullptr;
    platform::SeededRandom untouched(1);
    platform::SeededRandom reference(1);
    EXPECT_EQ(WeightUtility::SelectValue(none, &untouched), WeightValue<OrvAsset::Point>{});
    EXPECT_EQ(WeightUtility::SelectIndex(none, &untouched), 0);
    // Equal next draws from two generators with the same seed show that the null calls took
    // nothing from untouched.
    EXPECT_EQ(untouched.NextDouble(), reference.NextDouble());

    const std::vector<WeightValue<OrvAsset::Point>> empty;
    FakeDraws draws{{0.5}};
    const auto [value, index] = WeightUtility::Select(empty, draws);
    EXPECT_EQ(value, WeightValue<OrvAsset::Point>{});
    EXPECT_EQ(index, 0);
    EXPECT_EQ(draws.doublesTaken, 1u);
}

TEST(WeightUtilityTest, ADrawPastTheLastFloatSumTakesTheLastPositiveElement) {
    // Six weights of 0.005 sum to 0.03 in double but only to 0.029999997 in float, so the largest draw
    // below 1 lands past the running sum; the trailing weight 0 cannot take it.
    const auto values = Weighted({0.005f, 0.005f, 0.005f, 0.005f, 0.005f, 0.005f, 0.0f});
    FakeDraws draws{{0x1.fffffffffffffp-1}};
    const auto [value, index] = WeightUtility::Select(values, draws);
    EXPECT_EQ(index, 5);
    EXPECT_EQ(value.value, 105);
}

TEST(WeightUtilityTest, EqualSeedsGiveEqualChoicesOnAnyForwardSequence) {
    const std::list<WeightValue<int>> values{{1, 0.5f}, {2, 3.0f}, {3, 1.25f}, {4, 0.0f}, {5, 2.0f}};
    platform::SeededRandom a(42);
    platform::SeededRandom b(42);
    std::vector<int> first;
    std::vector<int> second;
    for (int i = 0; i < 50; ++i) {
        first.push_back(WeightUtility::SelectIndex(values, &a));
        // The values are index + 1, so both lists hold indices; they match only while the two
        // calls use up their draws alike.
        second.push_back(WeightUtility::SelectValue(values, &b).value - 1);
    }
    EXPECT_EQ(first, second);
    EXPECT_EQ(std::count(first.begin(), first.end(), 3), 0);

    // Elements may also be held by pointer.
    const std::vector<const WeightValue<int>*> pointers{&values.front(), &values.back()};
    FakeDraws draws{{0.9}};
    // The weights are 0.5 and 2, so the threshold is 0.9 * 2.5 = 2.25, past the first sum; the
    // stored pointer itself comes back.
    EXPECT_EQ(WeightUtility::SelectValue(pointers, draws), &values.back());
}
