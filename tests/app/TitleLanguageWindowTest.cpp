// A fresh install's title page in a private X server: it starts in Chinese, in a font with its glyphs.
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
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace {

TEST(TitleLanguageWindowTest, AFreshInstallsTitleReadsInChineseWithoutMissingGlyphs) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    gameprogram::UseSoftwareWindow();
    TempFolder data;
    const std::string shot = data.Path() + "/title.png";
    const std::string command = std::string("'") + GAME_EXECUTABLE + "' --content-dir '" + GAME_CONTENT_DIR +
                                "' --data-dir '" + data.Path() +
                                "' --fixed-step --frames 30 --window 1280x720 --screenshot '" + shot + "' 2>&1";
    std::string out;
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    while (const size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, read);
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;
    EXPECT_FALSE(gameprogram::Has(out, "lacks the glyph")) << out;
    EXPECT_FALSE(gameprogram::Has(out, "cannot be opened")) << out;

    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    const auto* pixels = static_cast<const uint32_t*>(picture->pixels);
    // The game's name is drawn in light strokes below the title picture, centred.
    const uint32_t background = pixels[10 * picture->w + 5];
    int lit = 0;
    for (int y = 400; y < 470; ++y) {
        for (int x = 500; x < 780; ++x) {
            const uint32_t p = pixels[y * picture->w + x];
            if (p != background && (p >> 16 & 0xFF) > 160) ++lit;
        }
    }
    SDL_FreeSurface(picture);
    EXPECT_GT(lit, 400);
}

}  // namespace
#endif
