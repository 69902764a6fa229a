/*
 * Nested captures: the inner one takes the lines while it lives, then the outer one collects
 * again, ending with two lines.
 */
#include "platform/device/Log.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(LogTest, CaptureCollectsLinesAndNests) {
    LogCapture outer;
    Log::Info("outer line");
    {
        LogCapture inner;
        Log::Warning("inner line");
        EXPECT_TRUE(inner.Contains(LogLevel::Warning, "inner"));
        EXPECT_FALSE(inner.Contains("outer"));
    }
    Log::Error("after");
    EXPECT_EQ(outer.Lines().size(), 2u);
    EXPECT_EQ(outer.Count(LogLevel::Error), 1);
    EXPECT_FALSE(outer.Contains("inner line"));
}
