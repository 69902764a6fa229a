#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>

#include "battle/manager/FlatIdMap.h"

// Against a std::map under a long random mix of adds, replacements and removals over a small id range,
// so probe runs collide, wrap past the table's end and get holes shifted back into them.
TEST(FlatIdMapTest, AgreesWithAnOrderedMapThroughAddsAndRemovals) {
    FlatIdMap<std::int64_t, int> map;
    std::map<std::int64_t, int> expected;
    std::mt19937 random(7);
    for (int step = 0; step < 20000; ++step) {
        const std::int64_t key = static_cast<std::int64_t>(random() % 300) - 20;
        switch (random() % 3) {
        case 0: {
            const auto [value, added] = map.TryEmplace(key, step);
            const bool expectedAdded = expected.emplace(key, step).second;
            EXPECT_EQ(added, expectedAdded);
            EXPECT_EQ(*value, expected[key]);
            break;
        }
        case 1: EXPECT_EQ(map.Erase(key), expected.erase(key) == 1); break;
        default: map[key] = step; expected[key] = step; break;
        }
        ASSERT_EQ(map.size(), expected.size());
    }
    for (std::int64_t key = -20; key < 280; ++key) {
        const auto found = expected.find(key);
        const int* value = map.Find(key);
        ASSERT_EQ(value != nullptr, found != expected.end()) << key;
        if (value != nullptr) {
            EXPECT_EQ(*value, found->second);
        }
    }
}

TEST(FlatIdMapTest, EraseIfDropsEveryAcceptedValueAndKeepsTheRestFindable) {
    FlatIdMap<int, int> map;
    for (int id = 0; id < 1000; ++id) map.TryEmplace(id * 7, id);
    map.EraseIf([](int value) { return value % 3 != 0; });
    EXPECT_EQ(map.size(), 334u);
    for (int id = 0; id < 1000; ++id) {
        EXPECT_EQ(map.Contains(id * 7), id % 3 == 0) << id;
    }
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.Find(0), nullptr);
}
