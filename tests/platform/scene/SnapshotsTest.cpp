/*
 * Walks copies of a list while the list itself is changed, with further copies taken inside the
 * walk, and checks that each copy stays intact and releases its items at scope end.
 */
#include "platform/scene/Snapshots.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using platform::Snapshots;

TEST(SnapshotsTest, NestedWalksKeepTheirOwnCopyAndNothingOutlivesAWalk) {
    Snapshots<std::shared_ptr<int>> snapshots;
    std::vector<std::shared_ptr<int>> list{std::make_shared<int>(1), std::make_shared<int>(2)};
    const std::weak_ptr<int> first = list[0];
    std::vector<int> seen;
    {
        const auto outer = snapshots.Take(list);
        // From here only the outer copy owns the two items.
        list.clear();
        for (const auto& item : outer.Items()) {
            seen.push_back(*item);
            // Deeper levels, each growing the level list, while the outer copy is read.
            for (int depth = 0; depth < 8; ++depth) list.push_back(std::make_shared<int>(10 + depth));
            const auto inner = snapshots.Take(list);
            const auto deeper = snapshots.Take(inner.Items());
            seen.push_back(static_cast<int>(deeper.Items().size()));
            // Emptied so that the next round again copies 8 items and not 16; seen therefore reads
            // 1, 8, 2, 8.
            list.clear();
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 8, 2, 8}));
    EXPECT_TRUE(first.expired()) << "the copy lets go of its items when its walk ends";
    const auto again = snapshots.Take(list);
    EXPECT_TRUE(again.Items().empty());
}
