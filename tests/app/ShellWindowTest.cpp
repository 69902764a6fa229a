// The program in a private X server without battle options: the application's title page.
#include <gtest/gtest.h>

#ifdef GAME_DESKTOP_BACKEND
#include <unistd.h>

#include <filesystem>
#include <string>

#include "GameProgram.h"
#include "support/VirtualDisplay.h"

namespace {

TEST(ShellWindowTest, TheWindowOpensOnTheTitlePage) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    const std::string shot =
        (std::filesystem::temp_directory_path() / ("shell-title-" + std::to_string(getpid()) + ".png")).string();
    const gameprogram::WindowRun window = gameprogram::RunWindow("--fixed-step --frames 30 --window 1280x720", shot);
    std::filesystem::remove(shot);
    EXPECT_EQ(window.run.code, 0) << window.run.out << window.run.err;
    EXPECT_TRUE(gameprogram::Has(window.run.out + window.run.err, "System Initialized. v. ")) << window.run.out;
    ASSERT_TRUE(window.saved) << window.run.out << window.loadError;
    ASSERT_EQ(window.width, 1280);
    ASSERT_EQ(window.height, 720);
    // The page's dark background fills the corners; the title picture's place is lit above the centre.
    const uint32_t background = window.At(1270, 10);
    EXPECT_EQ(window.At(5, 10), background);
    EXPECT_LT((background >> 16 & 0xFF) + (background >> 8 & 0xFF) + (background & 0xFF), 3u * 64u);
    EXPECT_NE(window.At(640, 240), background);
}

}  // namespace
#endif
