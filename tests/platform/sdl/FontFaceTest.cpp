#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include "platform/sdl/FontSet.h"

namespace {

constexpr const char* kCollection = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// "file#N" opens face N of a collection; a bad face falls through to the next path.
TEST(FontFaceTest, ACollectionsFaceIsNamedAfterAHash) {
    platform::sdl::FontSet korean({std::string(kCollection) + "#1"});
    ASSERT_EQ(korean.Path(), std::string(kCollection) + "#1");
    TTF_Font* font = korean.At(20);
    ASSERT_NE(font, nullptr);
    EXPECT_STREQ(TTF_FontFaceFamilyName(font), "Noto Sans CJK KR");
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, U'한'));

    platform::sdl::FontSet fallback({std::string(kCollection) + "#40", kCollection});
    EXPECT_EQ(fallback.Path(), kCollection);
}

}  // namespace
