// The development widget gallery in a private X server: the window shows the page.
#include <gtest/gtest.h>

#if defined(GAME_DESKTOP_BACKEND) && defined(GAME_DEV_BUILD)
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "GameProgram.h"
#include "support/VirtualDisplay.h"

namespace {

TEST(GalleryWindowTest, TheWindowShowsTheGallery) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    gameprogram::UseSoftwareWindow();
    const std::string shot =
        (std::filesystem::temp_directory_path() / ("gallery-" + std::to_string(getpid()) + ".png")).string();
    const std::string command = std::string("'") + GAME_EXECUTABLE + "' --content-dir '" + GAME_CONTENT_DIR +
                                "' --gallery --fixed-step --frames 90 --window 1280x720 --screenshot '" + shot +
                                "' 2>&1";
    std::string out;
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    while (const size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, read);
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;
    ASSERT_NE(out.find("desktop: saved"), std::string::npos) << out;

    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(shot);
    ASSERT_EQ(picture->w, 1280);
    ASSERT_EQ(picture->h, 720);
    const auto* pixels = static_cast<const uint32_t*>(picture->pixels);
    const auto at = [&](int x, int y) { return pixels[y * picture->w + x]; };
    // The dark page fills the corners; the blue button stands left of the top row (y from the top).
    const uint32_t background = at(1270, 700);
    EXPECT_LT((background >> 16 & 0xFF) + (background >> 8 & 0xFF) + (background & 0xFF), 3u * 64u);
    const uint32_t button = at(640 - 420 - 90, 360 - 200);
    EXPECT_GT(button & 0xFF, (button >> 16 & 0xFF) + 40) << std::hex << button;
    SDL_FreeSurface(picture);
}

}  // namespace
#endif
