// The program in a private X server with the bundled art: every entity on screen is drawn from a
// picture, none as the flat shape that stands in for a missing one.
#include <gtest/gtest.h>

#ifdef GAME_DESKTOP_BACKEND
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "GameProgram.h"
#include "support/VirtualDisplay.h"

namespace {

struct Shot {
    int code = -1;
    std::string out;
    int pictures = -1;
    int shapes = -1;
    std::string shapeIds;
    int coreBlue = 0;  // pixels in the blue of the lander's core
};

// Plays the battle in a window to its last frame and keeps the screenshot in the build tree
// (<build>/screenshots/<name>.png) for a person to look at.
Shot PlayAndShoot(const std::string& name, const std::string& battle, int frames = 600, bool covered = false) {
    auto& display = testsupport::VirtualDisplay::Shared();
    EXPECT_TRUE(display.Ready()) << display.Error();
    std::filesystem::create_directories(GAME_SCREENSHOT_DIR);
    const std::string shot = std::string(GAME_SCREENSHOT_DIR) + "/" + name + ".png";
    const gameprogram::WindowRun window = gameprogram::RunWindow(
        battle + " --fixed-step --frames " + std::to_string(frames) + " --window 1280x720", shot);
    Shot result;
    result.code = window.run.code;
    result.out = window.run.out;
    const size_t at = result.out.find("desktop: the last frame drew ");
    if (at != std::string::npos) {
        std::sscanf(result.out.c_str() + at, "desktop: the last frame drew %d pictures and %d flat shapes",
                    &result.pictures, &result.shapes);
        const size_t colon = result.out.find(": ", at + 30);
        const size_t end = result.out.find('\n', at);
        if (colon != std::string::npos && colon < end) result.shapeIds = result.out.substr(colon + 2, end - colon - 2);
    }
    EXPECT_TRUE(window.saved) << name << ": " << window.run.out << window.loadError;
    if (!window.saved) return result;
    // A picture with art is full of colours, not a few flat fills (the launch's cover is a few).
    const std::vector<uint32_t>& pixels = window.pixels;
    std::set<uint32_t> colours;
    for (size_t i = 0; i < pixels.size(); i += 7) colours.insert(pixels[i]);
    if (!covered) {
        EXPECT_GT(colours.size(), 500u) << name;
    }
    for (const uint32_t p : pixels) {
        const int r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
        result.coreBlue += std::abs(r - 0x3F) < 8 && std::abs(g - 0xA7) < 8 && std::abs(b - 0xF0) < 8;
    }
    return result;
}

TEST(BattleArtWindowTest, AMainStageShowsEveryEntityAsAPicture) {
    const Shot shot = PlayAndShoot("n01_stage_2", "--seed 5 --planet n01 --stage 2");
    ASSERT_NE(shot.out.find("desktop: 600 frames"), std::string::npos) << shot.out;
    // The stage's objects and the monsters on the road (in the window the player lands: the lander's flight
    // is BattlePageWindowTest's).
    EXPECT_GT(shot.pictures, 10) << shot.out;
    EXPECT_EQ(shot.shapes, 0) << shot.shapeIds;
}

TEST(BattleArtWindowTest, AnExpeditionShowsEveryEntityAsAPicture) {
    const Shot shot = PlayAndShoot("expedition", "--seed 77 --contents expedition --expedition 1:1");
    ASSERT_NE(shot.out.find("desktop: 600 frames"), std::string::npos) << shot.out;
    EXPECT_GT(shot.pictures, 5) << shot.out;
    EXPECT_EQ(shot.shapes, 0) << shot.shapeIds;
}

}  // namespace
#endif
