// The program in a private X server without battle options: the application's title page.
#include <gtest/gtest.h>

#ifdef GAME_DESKTOP_BACKEND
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

TEST(ShellWindowTest, TheWindowOpensOnTheTitlePage) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    gameprogram::UseSoftwareWindow();
    const std::string shot =
        (std::filesystem::temp_directory_path() / ("shell-title-" + std::to_string(getpid()) + ".png")).string();
    const std::string command = std::string("'") + GAME_EXECUTABLE + "' --content-dir '" + GAME_CONTENT_DIR +
                                "' --fixed-step --frames 30 --window 1280x720 --screenshot '" + shot + "' 2>&1";
    std::string out;
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    while (const size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, read);
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;
    EXPECT_NE(out.find("System Initialized. v. "), std::string::npos) << out;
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
    // The page's dark background fills the corners; the title picture's place is lit above the centre.
    const uint32_t background = at(1270, 10);
    EXPECT_EQ(at(5, 10), background);
    EXPECT_LT((background >> 16 & 0xFF) + (background >> 8 & 0xFF) + (background & 0xFF), 3u * 64u);
    EXPECT_NE(at(640, 240), background);
    SDL_FreeSurface(picture);
}

}  // namespace
#endif
