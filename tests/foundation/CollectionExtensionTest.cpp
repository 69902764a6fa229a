#include "foundation/CollectionExtension.h"
#include "foundation/EnumComparer.h"

#include "foundation/FakeDraws.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

using OrvAsset::CollectionExtension;

TEST(CollectionExtensionTest, IndexedLookups) {
    // Ints rather than strings: g++ 12 warns falsely about the unreachable copy of list[3] of a string list
    // whose size it can see.
    const std::vector<int> list{10, 20, 30};
    const std::vector<int>* none = nullptr;
    EXPECT_EQ(CollectionExtension::TryGet(list, 3), 0);
    EXPECT_EQ(CollectionExtension::TryGet(list, -1), 0);
    EXPECT_EQ(CollectionExtension::TryGet(list, 1), 20);
    EXPECT_EQ(CollectionExtension::TryGet(none, 0), 0);
    EXPECT_EQ(CollectionExtension::Clamped(list, 7), 30);
    EXPECT_EQ(CollectionExtension::Clamped(list, -2), 10);
    EXPECT_EQ(CollectionExtension::Clamped(std::vector<std::string>{}, 0), "");
    EXPECT_TRUE(CollectionExtension::IsNullOrEmpty(none));
    EXPECT_FALSE(CollectionExtension::IsNullOrEmpty(&list));
}

TEST(CollectionExtensionTest, MapInsertAndReplace) {
    std::map<int, std::string> map{{1, "old"}};
    EXPECT_FALSE(CollectionExtension::TryAdd(map, 1, std::string("new")));
    EXPECT_EQ(map[1], "old");
    EXPECT_TRUE(CollectionExtension::Overwrite(map, 1, std::string("new")));
    EXPECT_EQ(map[1], "new");
    EXPECT_FALSE(CollectionExtension::Overwrite(map, 2, std::string("two")));
    EXPECT_EQ(map[2], "two");
    // An int-keyed map is looked up by key, not by position.
    EXPECT_EQ(CollectionExtension::TryGet(map, 2), "two");
    EXPECT_EQ(CollectionExtension::TryGet(map, 0), "");

    std::map<std::shared_ptr<int>, int> byPointer;
    EXPECT_FALSE(CollectionExtension::TryAdd(byPointer, std::shared_ptr<int>(), 1));
    EXPECT_TRUE(byPointer.empty());
}

TEST(CollectionExtensionTest, NullElementsAreRefusedAndRangesAppended) {
    int value = 3;
    std::vector<int*> pointers;
    EXPECT_FALSE(CollectionExtension::TryAdd(pointers, static_cast<int*>(nullptr)));
    EXPECT_TRUE(CollectionExtension::TryAdd(pointers, &value));
    EXPECT_FALSE(CollectionExtension::TryRemove(pointers, static_cast<int*>(nullptr)));
    EXPECT_TRUE(CollectionExtension::TryRemove(pointers, &value));
    EXPECT_FALSE(CollectionExtension::TryRemove(pointers, &value));

    std::set<int> set{1};
    const std::vector<int> more{1, 2, 2, 3};
    const std::vector<int>* none = nullptr;
    EXPECT_FALSE(CollectionExtension::TryAddRange(set, none));
    EXPECT_TRUE(CollectionExtension::TryAddRange(set, more));
    EXPECT_EQ(set, (std::set<int>{1, 2, 3}));
    std::vector<int> list{0};
    EXPECT_TRUE(CollectionExtension::TryAddRange(list, &more));
    EXPECT_EQ(list, (std::vector<int>{0, 1, 2, 2, 3}));

    CollectionExtension::Fill(list, 7);
    EXPECT_EQ(list, (std::vector<int>(5, 7)));
    CollectionExtension::Limit(list, 2);
    EXPECT_EQ(list.size(), 2u);
    CollectionExtension::Limit(list, -1);
    EXPECT_EQ(list.size(), 2u);
}

TEST(CollectionExtensionTest, SimpleShuffleDrawsFromSizeDownToTwo) {
    std::vector<char> list{'a', 'b', 'c'};
    FakeDraws draws{{}, {0, 1}};
    CollectionExtension::SimpleShuffle(list, draws);
    EXPECT_EQ(list, (std::vector<char>{'c', 'b', 'a'}));
    EXPECT_EQ(draws.bounds, (std::vector<int>{3, 2}));

    std::vector<char> one{'x'};
    FakeDraws none;
    CollectionExtension::SimpleShuffle(one, none);
    EXPECT_EQ(none.intsTaken, 0u);

    // Equal seeds give equal orders.
    std::vector<int> first(20);
    std::iota(first.begin(), first.end(), 0);
    std::vector<int> second = first;
    platform::SeededRandom a(77);
    platform::SeededRandom b(77);
    CollectionExtension::SimpleShuffle(first, &a);
    CollectionExtension::SimpleShuffle(second, &b);
    EXPECT_EQ(first, second);
}

TEST(CollectionExtensionTest, LimitAndShuffleOnlyDrawsWhenItCuts) {
    for (int count : {5, 6, -1}) {
        std::vector<int> list{1, 2, 3, 4, 5};
        FakeDraws none;
        CollectionExtension::LimitAndShuffle(list, count, none);
        EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(none.intsTaken, 0u);
    }
    std::vector<int> list{1, 2, 3, 4, 5};
    FakeDraws draws{{}, {0, 0, 0, 0}};
    CollectionExtension::LimitAndShuffle(list, 3, draws);
    // Swaps (0,4) (0,3) (0,2) (0,1) give 2 3 4 5 1, cut to three.
    EXPECT_EQ(list, (std::vector<int>{2, 3, 4}));
}

namespace {

// Cycles through the given bytes.
class ScriptedBytes : public OrvAsset::RandomByteSource {
public:
    explicit ScriptedBytes(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    void GetBytes(std::span<uint8_t> out) override {
        for (auto& b : out)
            b = bytes_[next_++ % bytes_.size()];
        taken += out.size();
    }
    size_t taken = 0;

private:
    std::vector<uint8_t> bytes_;
    size_t next_ = 0;
};

} // namespace

TEST(CollectionExtensionTest, ShuffleRejectsBiasedBytesAndEndsForLongLists) {
    // For n = 3 the accepted bytes are below 255: 255 is drawn again, then 4 gives 4 mod 3 = 1.
    std::vector<char> list{'a', 'b', 'c'};
    ScriptedBytes bytes({255, 4, 0});
    CollectionExtension::Shuffle(list, &bytes);
    EXPECT_EQ(list, (std::vector<char>{'c', 'a', 'b'})); // then n = 2 takes 0
    EXPECT_EQ(bytes.taken, 3u);

    std::vector<int> many(1000);
    std::iota(many.begin(), many.end(), 0);
    CollectionExtension::Shuffle(many);
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(sorted[i], i);
}

TEST(CollectionExtensionTest, RandomPicks) {
    const std::vector<int> empty;
    FakeDraws none;
    EXPECT_EQ(CollectionExtension::Random(empty), 0);
    EXPECT_EQ(CollectionExtension::Random(empty, none), 0);
    EXPECT_EQ(none.intsTaken, 0u);

    const std::vector<int> list{10, 20, 30};
    FakeDraws draws{{}, {2}};
    EXPECT_EQ(CollectionExtension::Random(list, draws), 30);
    EXPECT_EQ(draws.bounds, (std::vector<int>{3}));

    platform::Random::InitState(3);
    const int index = CollectionExtension::RandomIndex(list);
    platform::Random::InitState(3);
    EXPECT_EQ(CollectionExtension::Random(list), list[index]);
}

namespace {
enum class Colour { Red = 1, Blue = 7 };
}

TEST(CollectionExtensionTest, EnumComparerKeysByIntegerValue) {
    OrvAsset::EnumComparer<Colour> comparer;
    EXPECT_TRUE(comparer.Equals(Colour::Blue, Colour::Blue));
    EXPECT_FALSE(comparer.Equals(Colour::Red, Colour::Blue));
    EXPECT_EQ(comparer.GetHashCode(Colour::Blue), 7);

    std::unordered_map<Colour, int, OrvAsset::EnumComparer<Colour>, OrvAsset::EnumComparer<Colour>> map;
    map[Colour::Red] = 1;
    map[Colour::Red] += 1;
    EXPECT_EQ(map.at(Colour::Red), 2);
}
