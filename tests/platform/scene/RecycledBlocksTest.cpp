/*
 * Takes and gives back blocks of nearby sizes to check that a freed block is reused within its
 * size class and never handed to two holders.
 */
#include "platform/scene/RecycledBlocks.h"

#include <gtest/gtest.h>

TEST(RecycledBlocksTest, AFreedBlockIsHandedOutAgainForItsSize) {
    if (!platform::recycledblocks::kRecycles) GTEST_SKIP() << "under AddressSanitizer every block is the heap's";
    void* first = platform::recycledblocks::Take(200);
    platform::recycledblocks::Give(first, 200);
    void* again = platform::recycledblocks::Take(196);
    EXPECT_EQ(again, first) << "sizes rounded to the same class share the block";
    // The first block is still held through again, so this request needs another one.
    void* other = platform::recycledblocks::Take(200);
    EXPECT_NE(other, first);
    platform::recycledblocks::Give(again, 196);
    platform::recycledblocks::Give(other, 200);
    // Beyond the largest kept size the heap serves as usual.
    void* big = platform::recycledblocks::Take(1 << 20);
    platform::recycledblocks::Give(big, 1 << 20);
}
