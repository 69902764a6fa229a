/*
 * Checks the static Display interface, first on its built-in null screen and then on a fake
 * backend passed to Install. The fake supplies raw modes and can refuse a change, while Display
 * sorts, removes repeats and remembers the current mode.
 */
#include <gtest/gtest.h>

#include "platform/ui/Display.h"

namespace {

using platform::Display;
using platform::DisplayMode;

class DisplayTest : public ::testing::Test {
protected:
    // Display keeps its state in statics, so without this reset an installed backend or a chosen
    // mode would carry over into the next test.
    void TearDown() override { Display::ResetForTests(); }
};

class TwoScreens : public Display::Backend {
public:
    std::vector<DisplayMode> Modes() const override { return {{2560, 1080, 60}, {800, 600, 60}, {1920, 1200, 144}, {800, 600, 60}}; }
    bool SetMode(const DisplayMode&, int) override { return !refuse; }
    bool SetClipboardText(const std::string&) override { return false; }
    std::string ClipboardText() const override { return {}; }
    bool refuse = false;
};

TEST_F(DisplayTest, TheNullScreenHasOneModeAndAClipboardInMemory) {
    ASSERT_EQ(Display::Modes(), (std::vector<DisplayMode>{{1920, 1080, 60}}));
    EXPECT_TRUE(Display::SetClipboardText("id 42"));
    EXPECT_EQ(Display::ClipboardText(), "id 42");
    EXPECT_TRUE(Display::SetResolution(1280, 720, Display::kWindowed, 60));
    EXPECT_EQ(Display::Current(), (DisplayMode{1280, 720, 60}));
    EXPECT_EQ(Display::CurrentFullScreenMode(), Display::kWindowed);
}

TEST_F(DisplayTest, ModesComeSmallestFirstWithoutRepeatsAndTheLargestTakesEachSideApart) {
    TwoScreens screens;
    Display::Install(&screens);
    EXPECT_EQ(Display::Modes(), (std::vector<DisplayMode>{{800, 600, 60}, {1920, 1200, 144}, {2560, 1080, 60}}));
    // Width comes from 2560x1080, height and rate from 1920x1200 at 144, so the result need not be
    // a mode in the list.
    EXPECT_EQ(Display::Largest(), (DisplayMode{2560, 1200, 144}));
}

TEST_F(DisplayTest, AnEmptyOrRefusedSizeChangesNothing) {
    TwoScreens screens;
    Display::Install(&screens);
    EXPECT_FALSE(Display::SetResolution(0, 700, Display::kWindowed, 60));
    EXPECT_FALSE(Display::SetResolution(700, -1, Display::kWindowed, 60));
    // 800x600 is a valid size, so here the failure can come from the backend alone.
    screens.refuse = true;
    EXPECT_FALSE(Display::SetResolution(800, 600, Display::kWindowed, 60));
    EXPECT_EQ(Display::Current(), DisplayMode{});
}

}  // namespace
