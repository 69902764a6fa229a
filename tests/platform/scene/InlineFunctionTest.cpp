/*
 * Checks a fixed-room callable wrapper through copying, moving, emptying and calling. A shared_ptr
 * captured by the callable acts as a counter, so its use count shows how many live copies of the
 * capture exist at each point. The second test covers sources that hold nothing to call.
 */
#include "platform/scene/InlineFunction.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <utility>

using platform::InlineFunction;

namespace {

using Callback = InlineFunction<int(int), 64>;

}  // namespace

TEST(InlineFunctionTest, KeepsItsCallableThroughCopiesAndMovesAndDropsItOnce) {
    // A capture that fits the room and one that does not (kept on the heap): both behave alike.
    auto life = std::make_shared<int>(5);
    std::array<int, 64> large{};
    large[63] = 100;
    for (const bool fits : {true, false}) {
        Callback first = fits ? Callback([life](int x) { return x + *life; })
                              : Callback([life, large](int x) { return x + *life + large[63]; });
        const int extra = fits ? 0 : 100;
        // One count is the local pointer, the other the capture; the temporary lambda has already
        // gone.
        EXPECT_EQ(life.use_count(), 2);
        Callback copy = first;
        EXPECT_EQ(life.use_count(), 3);
        EXPECT_EQ(copy(1), 6 + extra);
        Callback moved = std::move(first);
        EXPECT_FALSE(first) << "a moved-from callback is empty";
        EXPECT_EQ(moved(2), 7 + extra);
        // Still 3: the move handed the capture over instead of adding one.
        EXPECT_EQ(life.use_count(), 3);
        moved = nullptr;
        copy = Callback();
        EXPECT_EQ(life.use_count(), 1) << "every copy let its capture go";
    }
}

TEST(InlineFunctionTest, AnEmptyFunctionOrNullStaysEmpty) {
    EXPECT_FALSE(Callback(std::function<int(int)>()));
    EXPECT_FALSE(Callback(static_cast<int (*)(int)>(nullptr)));
    EXPECT_FALSE(Callback(nullptr));
    EXPECT_TRUE(Callback(std::function<int(int)>([](int x) { return x; })));
    EXPECT_EQ(Callback(+[](int x) { return x * 3; })(2), 6);
}
