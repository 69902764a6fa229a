#include <gtest/gtest.h>

#include <random>
#include <set>

#include "battle/manager/GridPointOrder.h"
#include "battle/manager/GridPointSet.h"

// Against an ordered set under a random mix of adds and clears, with points inside the box, on its edge and
// well outside it, so both halves of the set are asked and a clear must forget both.
TEST(GridPointSetTest, AgreesWithAnOrderedSetInsideAndOutsideItsBoxThroughClears) {
    GridPointSet set;
    set.Cover({-3, -2}, {4, 5});
    std::set<OrvAsset::Point, GridPointOrder> expected;
    std::mt19937 random(11);
    for (int step = 0; step < 5000; ++step) {
        if (random() % 200 == 0) {
            set.clear();
            expected.clear();
        }
        const OrvAsset::Point point(static_cast<int>(random() % 16) - 8, static_cast<int>(random() % 16) - 6);
        EXPECT_EQ(set.insert(point), expected.insert(point).second) << point.x << "," << point.y;
        ASSERT_EQ(set.size(), expected.size());
        ASSERT_EQ(set.empty(), expected.empty());
    }
    for (int x = -10; x < 10; ++x) {
        for (int y = -8; y < 12; ++y) EXPECT_EQ(set.contains({x, y}), expected.count({x, y}) == 1) << x << "," << y;
    }
}

TEST(GridPointSetTest, ANewBoxWaitsUntilTheSetIsEmpty) {
    GridPointSet set;
    EXPECT_TRUE(set.insert({5, 5})) << "a set with no box keeps every point aside";
    set.Cover({0, 0}, {2, 2});
    EXPECT_FALSE(set.insert({5, 5})) << "still there: a flood under way keeps its points";
    EXPECT_TRUE(set.insert({1, 1}));
    EXPECT_FALSE(set.insert({1, 1}));
    set.clear();
    set.Cover({0, 0}, {2, 2});
    EXPECT_TRUE(set.empty());
    EXPECT_FALSE(set.contains({5, 5}));
    EXPECT_TRUE(set.insert({5, 5}));
    EXPECT_TRUE(set.insert({2, 2}));
    EXPECT_EQ(set.size(), 2u);
}
