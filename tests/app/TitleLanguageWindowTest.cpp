// A fresh install's title page in a private X server: it starts in Chinese, in a font with its glyphs.
#include <gtest/gtest.h>

#ifdef GAME_DESKTOP_BACKEND
#include <string>

#include "GameProgram.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace {

TEST(TitleLanguageWindowTest, AFreshInstallsTitleReadsInChineseWithoutMissingGlyphs) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    TempFolder data;
    const gameprogram::WindowRun window = gameprogram::RunWindow(
        "--data-dir " + gameprogram::Quoted(data.Path()) + " --fixed-step --frames 30 --window 1280x720",
        data.Path() + "/title.png");
    const std::string said = window.run.out + window.run.err;
    EXPECT_EQ(window.run.code, 0) << said;
    EXPECT_FALSE(gameprogram::Has(said, "lacks the glyph")) << said;
    EXPECT_FALSE(gameprogram::Has(said, "cannot be opened")) << said;
    ASSERT_TRUE(window.saved) << said << window.loadError;
    // The game's name is drawn in light strokes below the title picture, centred.
    const uint32_t background = window.At(5, 10);
    int lit = 0;
    for (int y = 400; y < 470; ++y) {
        for (int x = 500; x < 780; ++x) {
            const uint32_t p = window.At(x, y);
            if (p != background && (p >> 16 & 0xFF) > 160) ++lit;
        }
    }
    EXPECT_GT(lit, 400);
}

}  // namespace
#endif
