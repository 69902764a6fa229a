#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DemoScene.h"
#include "DesktopRunner.h"
#include "platform/Time.h"
#include "support/EngineTest.h"

#ifdef GAME_DESKTOP_BACKEND
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "support/VirtualDisplay.h"
#endif

namespace {

class DesktopRunnerTest : public testsupport::EngineTest {};

TEST_F(DesktopRunnerTest, WithoutADisplayTheRunSaysWhyAndLeavesTheRestToHeadless) {
    const char* display = std::getenv("DISPLAY");
    const std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    DemoScene demo;
    std::string reason;
    EXPECT_FALSE(RunDesktop(DesktopOptions{}, 10, demo, reason));
    EXPECT_FALSE(reason.empty());
    if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
}

#ifdef GAME_DESKTOP_BACKEND
TEST_F(DesktopRunnerTest, AScreenshotAfterTheLastFrameShowsTheDemo) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    // SDL's software renderer, presenting without a GL context: the same pixels on every machine.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string shot =
        (std::filesystem::temp_directory_path() / ("desktop-" + std::to_string(getpid()) + ".png")).string();
    DesktopOptions options;
    options.fixedStep = true;
    options.screenshot = shot;
    options.width = 640;
    options.height = 360;
    DemoScene demo;
    std::string reason;
    const auto code = RunDesktop(options, 30, demo, reason);
    ASSERT_TRUE(code) << reason;
    EXPECT_EQ(*code, 0);
    EXPECT_FLOAT_EQ(platform::Time::ScaledTime(), 30.0f / 60.0f);

    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(picture->w, 640);
    EXPECT_EQ(picture->h, 360);
    // Not one colour: the map, the actors and the label are there.
    const auto* pixels = static_cast<const uint32_t*>(picture->pixels);
    int differing = 0;
    for (int i = 0; i < picture->w * picture->h; ++i) differing += pixels[i] != pixels[0];
    EXPECT_GT(differing, picture->w * picture->h / 2);
    SDL_FreeSurface(picture);
    std::filesystem::remove(shot);
}
#endif

}  // namespace
