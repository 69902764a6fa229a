/*
 * Checks that a set which keeps its slots across Clear still answers only for names inserted
 * since.
 */
#include "platform/scene/ReusedNameSet.h"

#include <gtest/gtest.h>

using platform::ReusedNameSet;

TEST(ReusedNameSetTest, EachNameEntersOnceUntilCleared) {
    ReusedNameSet set;
    EXPECT_TRUE(set.Insert("ef_a_rather_long_effect_id"));
    EXPECT_TRUE(set.Insert("ef_b"));
    EXPECT_FALSE(set.Insert("ef_a_rather_long_effect_id"));
    EXPECT_EQ(set.Size(), 2u);
    set.Clear();
    EXPECT_FALSE(set.Contains("ef_b")) << "a kept slot is not a member";
    EXPECT_TRUE(set.Insert("ef_b"));
    // Names return in another order than before, so a long name may meet a slot that held a short
    // one.
    EXPECT_TRUE(set.Insert("ef_a_rather_long_effect_id"));
    EXPECT_TRUE(set.Insert("ef_c"));
    EXPECT_FALSE(set.Insert("ef_c"));
    EXPECT_EQ(set.Size(), 3u);
}
