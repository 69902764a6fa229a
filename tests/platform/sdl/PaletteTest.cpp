/*
 * Parses small JSON palettes and checks the lookups a renderer makes with them: a tile's kind and
 * colour, an entity's shape and size, and the colour derived from an id. Lookups go from the
 * specific to the general, so the order of entries and of fallbacks decides the result. Broken
 * palettes must fail to parse and name the offending entry.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/Painter.h"
#include "platform/sdl/Palette.h"

using namespace platform;
using platform::sdl::Palette;

namespace {

TEST(PaletteTest, TileKindsComeFromSpritePrefixesThenColliders) {
    std::string error;
    const auto palette = Palette::Parse(R"({
        "tiles": {"colors": {"water": "#0000FF"},
                  "kinds": [{"kind": "water", "sprites": ["water", "sea"]}],
                  "byCollider": {"Grid": "pit"}}})",
                                        &error);
    ASSERT_TRUE(palette) << error;
    // The collider alone would say "pit"; the sprite prefix "sea" is tried first and wins.
    EXPECT_EQ(palette->TileKind("sea_2", TileColliderType::Grid), "water");
    EXPECT_EQ(palette->TileKind("lava", TileColliderType::Grid), "pit");
    // Neither a prefix nor a collider entry fits, so a tile that has a sprite falls back to
    // "ground".
    EXPECT_EQ(palette->TileKind("lava", TileColliderType::None), "ground");
    EXPECT_EQ(palette->TileKind("", TileColliderType::None), "empty");
    // A planet's sprites and the tile's own name count too.
    EXPECT_EQ(palette->TileKind("n01_sea_top", TileColliderType::Grid), "water");
    // The prefix may start after a later underscore too: "sea" is found behind "n01_lava_".
    EXPECT_EQ(palette->TileKind("n01_lava_sea", TileColliderType::Grid), "water");
    // It is a prefix and not a whole word, so "seawall" counts as "sea".
    EXPECT_EQ(palette->TileKind("n01_seawall", TileColliderType::Grid), "water");
    EXPECT_EQ(palette->TileKind("", TileColliderType::None, "standin_water"), "water");
    // The tile's own name matches no kind, and without a sprite the result stays "empty" instead
    // of "ground".
    EXPECT_EQ(palette->TileKind("", TileColliderType::None, "n01_lava"), "empty");
    EXPECT_EQ(palette->TileColor("water"), Color(0, 0, 1, 1));
    EXPECT_EQ(palette->TileColor("nothing"), Color::Clear());
}

TEST(PaletteTest, EntitiesTakeTheFirstMatchingPrefixOrTheDefault) {
    const auto palette = Palette::Parse(R"({
        "entities": [{"prefix": "bx_", "shape": "disc", "size": 2}, {"prefix": "b", "shape": "quad"}],
        "defaultEntity": {"shape": "disc", "size": 0.5}})");
    ASSERT_TRUE(palette);
    // Both "bx_" and "b" fit this id; the earlier entry wins, so swapping them in the palette
    // would give a quad.
    EXPECT_EQ(palette->EntityOf("bx_surtr").shape, sdl::Shape::Disc);
    EXPECT_FLOAT_EQ(palette->EntityOf("bx_surtr").size, 2.0f);
    EXPECT_EQ(palette->EntityOf("bd_cannon").shape, sdl::Shape::Quad);
    EXPECT_FLOAT_EQ(palette->EntityOf("zz").size, 0.5f);
    // Match returns null where EntityOf hands out the default, which lets a caller tell the two
    // apart.
    EXPECT_EQ(palette->Match("zz"), nullptr);
    EXPECT_EQ(Palette::EntityId("mo_slime(Clone)"), "mo_slime");
}

TEST(PaletteTest, BadPalettesAreRefusedWithTheirPlace) {
    // Each pair holds a palette and the path of its bad entry, which the error text must contain;
    // list entries are counted from 0.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"background": "blue-ish"})", "background"},
        {R"({"entities": [{"shape": "star"}]})", "entities[0].shape"},
        {R"({"entities": [{"size": 0}]})", "entities[0].size"},
        {R"({"tiles": {"byCollider": {"Wall": "wall"}}})", "tiles.byCollider.Wall"},
        {R"({"marks": {"label": 3}})", "marks.label"},
    };
    for (const auto& [text, where] : cases) {
        std::string error;
        EXPECT_FALSE(Palette::Parse(text, &error)) << text;
        EXPECT_NE(error.find(where), std::string::npos) << error;
    }
}

TEST(PaletteTest, IdColoursAreFixedAndDiffer) {
    const Color slime = Palette::IdColor("mo_slime");
    EXPECT_EQ(slime, Palette::IdColor("mo_slime"));
    EXPECT_NE(slime, Palette::IdColor("mo_brute"));
    // Pinned, so a picture of one build matches another's.
    const SDL_Color pinned = sdl::ToSdl(slime);
    // The channels are packed as 0xRRGGBB, so the pinned colour is red 221, green 250, blue 77. A
    // change to how ids are turned into colours fails here.
    EXPECT_EQ(int(pinned.r) << 16 | int(pinned.g) << 8 | int(pinned.b), 0xDDFA4D);
}

}  // namespace
