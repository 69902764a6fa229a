#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "DesktopContent.h"
#include "DesktopRunner.h"
#include "support/EngineTest.h"

namespace {

class DesktopRunnerTest : public testsupport::EngineTest {};

// A content that counts what the loop asks of it.
class CountingContent : public DesktopContent {
public:
    void Start() override { ++starts; }
    void RequestClose() override {}
    bool Finished() const override { return false; }
    int Finish() override { return 0; }
    int starts = 0;
};

TEST_F(DesktopRunnerTest, WithoutADisplayTheRunSaysWhyAndLeavesTheRestToHeadless) {
    const char* display = std::getenv("DISPLAY");
    const std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    CountingContent content;
    std::string reason;
    EXPECT_FALSE(RunDesktop(DesktopOptions{}, 10, content, reason));
    EXPECT_FALSE(reason.empty());
    // Not started, so the headless run can still start it.
    EXPECT_EQ(content.starts, 0);
    if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
}

}  // namespace
