// The development widget gallery in a private X server: the window shows the page, and the page
// answers a script of mouse, key, text and wheel input that goes through the window's own input.
#include <gtest/gtest.h>

#if defined(GAME_DESKTOP_BACKEND) && defined(GAME_DEV_BUILD)
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameProgram.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace {

int Red(uint32_t p) { return int(p >> 16 & 0xFF); }
int Green(uint32_t p) { return int(p >> 8 & 0xFF); }
int Blue(uint32_t p) { return int(p & 0xFF); }
bool Near(uint32_t p, int r, int g, int b) {
    return std::abs(Red(p) - r) < 24 && std::abs(Green(p) - g) < 24 && std::abs(Blue(p) - b) < 24;
}

// Pixels that differ between two pictures in a window rectangle (top left, size).
int Differing(const gameprogram::WindowRun& a, const gameprogram::WindowRun& b, int x0, int y0, int w, int h) {
    int count = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) count += a.At(x, y) != b.At(x, y);
    return count;
}

class GalleryWindowTest : public ::testing::Test {
protected:
    // The gallery for 150 frames, with the script when one is given; the picture is kept in the build tree
    // (<build>/screenshots/<name>.png) for a person to look at.
    gameprogram::WindowRun Gallery(const std::string& name, const std::string& script = {}) {
        auto& display = testsupport::VirtualDisplay::Shared();
        EXPECT_TRUE(display.Ready()) << display.Error();
        std::filesystem::create_directories(GAME_SCREENSHOT_DIR);
        std::string arguments = "--gallery --fixed-step --frames 150 --window 1280x720";
        if (!script.empty()) {
            std::ofstream(folder / (name + ".txt")) << script;
            arguments += " --input-script " + gameprogram::Quoted(folder / (name + ".txt"));
        }
        return gameprogram::RunWindow(arguments, std::string(GAME_SCREENSHOT_DIR) + "/" + name + ".png");
    }
    TempFolder folder;
};

TEST_F(GalleryWindowTest, TheWindowShowsTheGallery) {
    const gameprogram::WindowRun window = Gallery("gallery");
    EXPECT_EQ(window.run.code, 0) << window.run.out << window.run.err;
    ASSERT_TRUE(window.saved) << window.run.out << window.loadError;
    ASSERT_EQ(window.width, 1280);
    ASSERT_EQ(window.height, 720);
    // The dark page fills the corners; the blue button stands at the top left (y from the top).
    const uint32_t background = window.At(1270, 700);
    EXPECT_LT(Red(background) + Green(background) + Blue(background), 3 * 64);
    const uint32_t button = window.At(640 - 470 - 90, 360 - 215);
    EXPECT_GT(Blue(button), Red(button) + 40) << std::hex << button;
    // Nothing was pressed: the toggle is off, and the status line says what to do.
    EXPECT_FALSE(Near(window.At(85, 345), 102, 230, 128));
    EXPECT_FALSE(gameprogram::Has(window.run.err, "Widget gallery: ")) << window.run.err;
}

// Window pixels (origin top left) of the page at 1280x720: the canvas's centre is (640, 360).
TEST_F(GalleryWindowTest, TheGalleryAnswersTheMouseAndKeysOfAScript) {
    const std::string script =
        "# Click the toggle on.\n"
        "100 move 85 345\n"
        "101 down left\n"
        "102 up left\n"
        "# Click the input field and type into it, then let it go.\n"
        "104 move 830 345\n"
        "105 down left\n"
        "106 up left\n"
        "108 text abc\n"
        "110 key Return\n"
        "# Drag the slider's handle (at 3 of 10) past the end of its track.\n"
        "112 move 752 240\n"
        "113 down left\n"
        "114 move 790 240\n"
        "115 move 840 240\n"
        "116 move 900 240\n"
        "117 up left\n"
        "# Two wheel steps up over the wheel box.\n"
        "120 move 810 445\n"
        "121 wheel 0 1\n"
        "123 wheel 0 1\n"
        "# The shortcut key, then the pointer rests on the shortcut button.\n"
        "126 key Alpha1\n"
        "130 move 790 150\n";
    const gameprogram::WindowRun still = Gallery("gallery_still");
    const gameprogram::WindowRun played = Gallery("gallery_played", script);
    ASSERT_TRUE(still.saved) << still.run.out << still.loadError;
    ASSERT_TRUE(played.saved) << played.run.out << played.run.err << played.loadError;
    EXPECT_EQ(played.run.code, 0) << played.run.err;
    EXPECT_FALSE(gameprogram::Has(played.run.err, "before the input script's line")) << played.run.err;

    // What the widgets heard, in the order the script said it.
    const std::vector<std::string> heard = {"toggle on",     "typed abc",   "slider 10",
                                            "wheel up",      "wheel up",    "shortcut button clicked"};
    size_t at = 0;
    for (const std::string& what : heard) {
        at = played.run.err.find("Widget gallery: " + what, at);
        EXPECT_NE(at, std::string::npos) << what << "\n" << played.run.err;
        if (at == std::string::npos) break;
    }
    // The pixels show the answers. The toggle's check is green.
    EXPECT_TRUE(Near(played.At(85, 345), 102, 230, 128)) << std::hex << played.At(85, 345);
    EXPECT_FALSE(Near(still.At(85, 345), 102, 230, 128)) << std::hex << still.At(85, 345);
    // The slider's orange fill reaches the end of its track.
    EXPECT_TRUE(Near(played.At(830, 240), 242, 178, 51)) << std::hex << played.At(830, 240);
    EXPECT_FALSE(Near(still.At(830, 240), 242, 178, 51)) << std::hex << still.At(830, 240);
    // The yellow key hint stands at the hovered shortcut button's corner.
    EXPECT_TRUE(Near(played.At(878, 130), 242, 217, 102)) << std::hex << played.At(878, 130);
    EXPECT_FALSE(Near(still.At(878, 130), 242, 217, 102)) << std::hex << still.At(878, 130);
    // The field shows the typed text instead of its placeholder, the wheel box its count and the status
    // line the last answer.
    EXPECT_GT(Differing(played, still, 700, 330, 250, 30), 20);
    EXPECT_GT(Differing(played, still, 700, 430, 220, 30), 10);
    EXPECT_GT(Differing(played, still, 40, 668, 1200, 36), 50);
}

// A script line that is no input stops the run before the window opens, naming the line.
TEST_F(GalleryWindowTest, ABadScriptLineIsRefusedByNumber) {
    std::ofstream(folder / "bad.txt") << "# fine\n10 move 5 5\n12 jump left\n";
    const gameprogram::Run run = gameprogram::RunHeadless({"--gallery", "--input-script", folder / "bad.txt"});
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(gameprogram::Has(run.err, "line 3: the input is move, down, up, key, text or wheel: '12 jump left'"))
        << run.err;
}

// A run that ends before its script does says from which line the script went unplayed.
TEST_F(GalleryWindowTest, ARunThatEndsBeforeItsScriptSaysWhere) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    std::ofstream(folder / "long.txt") << "5 move 10 10\n# later\n500 key Alpha1\n";
    const gameprogram::WindowRun window = gameprogram::RunWindow(
        "--gallery --fixed-step --frames 20 --input-script " + gameprogram::Quoted(folder / "long.txt"),
        folder / "long.png");
    EXPECT_EQ(window.run.code, 0) << window.run.err;
    EXPECT_TRUE(gameprogram::Has(window.run.err, "the run ended at frame 20, before the input script's line 3"))
        << window.run.err;
}

}  // namespace
#endif
