#include "battle/casters/SpreadVolley.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Shots taken at each elapsed time, the clock advanced after asking.
std::vector<int> ShotsPerFrame(int count, float duration, float delta, int frames) {
    SpreadVolley volley(count, duration);
    std::vector<int> shots;
    float elapsed = 0.0f;
    for (int frame = 0; frame < frames && elapsed < duration; ++frame) {
        int taken = 0;
        while (volley.TakeNext(elapsed)) {
            ++taken;
        }
        shots.push_back(taken);
        elapsed += delta;
    }
    return shots;
}

TEST(SpreadVolleyTest, ShotsFallDueOverTheDuration) {
    struct Case {
        int count;
        float duration;
        float delta;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {4, 1.0f, 0.25f, {1, 1, 1, 1}},     // one per frame, the first at once
        {4, 1.0f, 0.5f, {1, 2}},            // two fall due in one frame; the last never reaches its time
        {3, 1.0f, 2.0f, {1}},               // one long frame: only the first
        {0, 1.0f, 0.25f, {0, 0, 0, 0}},     // nothing to fire
        {-2, 1.0f, 0.5f, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShotsPerFrame(c.count, c.duration, c.delta, 100), c.expected) << c.count << " over " << c.delta;
    }
}

TEST(SpreadVolleyTest, NeverFiresMoreThanItsCount) {
    SpreadVolley volley(3, 1.0f);
    int taken = 0;
    while (volley.TakeNext(10.0f)) {
        EXPECT_EQ(volley.LastIndex(), taken);
        ++taken;
    }
    EXPECT_EQ(taken, 3);
    EXPECT_TRUE(volley.Complete());
}

TEST(SpreadVolleyTest, PeriodOnlyForSomethingToFire) {
    EXPECT_FLOAT_EQ(*SpreadVolley::Period(4, 2.0f), 0.5f);
    EXPECT_FALSE(SpreadVolley::Period(0, 2.0f).has_value());
    EXPECT_FALSE(SpreadVolley::Period(-1, 2.0f).has_value());
}

}  // namespace
