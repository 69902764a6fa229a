/*
 * Checks how a stage's resource and prop assets are read from JSON: first from text in memory,
 * then from files in a content folder. A resource asset defines its tiles once in a palette, and
 * its lists refer to them by key, so the tests follow those keys into shared tiles or into an
 * error that names the place. The last test goes through BundledGenerationResources, which turns
 * an asset path into a file and logs why a load failed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/stage/generation/GameStagePropAsset.h"
#include "battle/stage/generation/GameStageResourceAsset.h"
#include "battle/stage/generation/GenerationResources.h"
#include "platform/records/JsonRecord.h"
#include "platform/device/Log.h"
#include "platform/device/Storage.h"
#include "support/TempFolder.h"
#include "platform/tilemap/ObjectTile.h"

// One palette entry may be used several times: "land" stands twice in landTiles and once more in
// pitTiles. An empty list such as wallTiles is accepted and counts 0.
TEST(StageAssetTest, AResourceAssetNamesItsTilesFromItsPalette) {
    std::string error;
    auto asset = GameStageResourceAsset::Parse(R"({
        "planetId": "n01",
        "tiles": {"land": {"class": "StairsTile", "m_SpriteMain": ["g0"]},
                  "empty": {"class": "Tile", "sprite": "void"},
                  "wall": {"class": "ObjectTile", "m_Item": {"id": "ne_normalwall"}}},
        "landTiles": ["land", "land"], "pitTiles": ["land"], "wallTiles": [], "emptyTile": "empty",
        "objTiles": ["wall"], "decoPrefabs": ["Ingame/Stage/Deco/grass_a"], "propPrefabs": ["p/a_01", "p/b_02"]})",
                                               &error);
    ASSERT_TRUE(asset) << error;
    EXPECT_EQ(asset->planetId, "n01");
    EXPECT_EQ(asset->LandCount(), 2);
    // Compares the tile pointers, not their contents: both list entries share the one tile made
    // for the palette key.
    EXPECT_EQ(asset->landTiles[0], asset->landTiles[1]);
    EXPECT_EQ(asset->landTiles[0]->Name(), "land");
    EXPECT_EQ(asset->PitCount(), 1);
    EXPECT_EQ(asset->WallCount(), 0);
    ASSERT_TRUE(asset->emptyTile);
    EXPECT_EQ(asset->emptyTile->Name(), "empty");
    ASSERT_EQ(asset->ObjCount(), 1);
    // The cast to a reference throws if the palette's "class" did not produce an ObjectTile, so
    // this line checks the type along with the id.
    EXPECT_EQ(dynamic_cast<const platform::ObjectTile&>(*asset->objTiles[0]).m_Item.id, "ne_normalwall");
    EXPECT_EQ(asset->DecoCount(), 1);
    EXPECT_EQ(asset->PropCount(), 2);
    asset->Clear();
    EXPECT_EQ(asset->LandCount() + asset->ObjCount() + asset->PropCount() + asset->DecoCount(), 0);
    EXPECT_FALSE(asset->emptyTile);
}

// Each text breaks one rule, and the error must contain the path of the offending key. For a list
// that includes the index, as in wallTiles[0]; for a palette entry it is the entry's key, down to
// "tiles.a.class" when the class is absent. The last text is valid JSON but has an array at the
// top level.
TEST(StageAssetTest, AResourceAssetWithAnUnknownTileIsRefusedWithTheKey) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"tiles": {}, "wallTiles": ["rock"]})", R"(wallTiles[0]: no tile named "rock")"},
        {R"({"emptyTile": "void"})", R"(emptyTile: no tile named "void")"},
        {R"({"tiles": {"a": {"class": "Castle"}}})", "tiles.a"},
        {R"({"tiles": {"a": {}}})", "tiles.a.class"},
        {R"({"landTiles": "land"})", "landTiles"},
        {R"([1])", "object"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(GameStageResourceAsset::Parse(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// The first entry gives only a name, so its checked fields show the defaults, among them a 3 x 3
// area and probability 1. The second sets its own values, and its type is stored as a number: 3
// reads as Grass.
TEST(StageAssetTest, PropsReadOverTheirDefaults) {
    GameStagePropAsset asset;
    platform::FromJsonText(R"({"props": [{"name": "rock_a"}, {"type": 3, "placeArea": {"x": 4, "y": 2},
                               "offset": {"x": 0.5, "y": -0.25}, "probability": 0.3}]})",
                           asset);
    ASSERT_EQ(asset.props.size(), 2u);
    const auto& first = asset.props[0];
    EXPECT_EQ(first.type, GameStagePropAsset::PropType::Prop);
    EXPECT_EQ(first.placeArea, platform::Vector2Int(3, 3));
    EXPECT_EQ(first.placeAreaGap, platform::Vector2Int(0, 0));
    EXPECT_EQ(first.size, platform::Vector2Int(1, 1));
    EXPECT_EQ(first.height, 1);
    EXPECT_EQ(first.probability, 1.0f);
    const auto& second = asset.props[1];
    EXPECT_EQ(second.type, GameStagePropAsset::PropType::Grass);
    EXPECT_EQ(second.placeArea, platform::Vector2Int(4, 2));
    // Both offsets are sums of powers of two, so the floats hold them exactly and can be compared
    // with ==.
    EXPECT_EQ(second.offset, platform::Vector2(0.5f, -0.25f));
}

// Builds a small content folder with one good resource file, one that names a tile it never
// defines, and one prop file, then loads by asset path. The id at the end of the path selects the
// file: "t1" reads stage_resource_t1.json.
TEST(StageAssetTest, BundledResourceAndPropAssetsAreReadFromTheirFolders) {
    TempFolder content;
    std::filesystem::create_directories(content / "stage/resource");
    std::filesystem::create_directories(content / "stage/prop");
    WriteRawFile(content / "stage/resource/stage_resource_t1.json", R"({"planetId": "t1"})");
    WriteRawFile(content / "stage/resource/stage_resource_t2.json", R"({"wallTiles": ["rock"]})");
    WriteRawFile(content / "stage/prop/stage_prop_t1_floor.json", R"({"props": [{"name": "a"}]})");
    // Must come before the loads below, which look for their files under this folder.
    platform::Storage::SetApplicationDataPath(content.Path());
    platform::LogCapture log;
    BundledGenerationResources resources;

    auto resource = resources.LoadResourceAsset(std::string(GenerationResources::kResourceAssetPath) + "t1");
    ASSERT_TRUE(resource);
    EXPECT_EQ(resource->planetId, "t1");
    EXPECT_FALSE(resources.LoadResourceAsset(std::string(GenerationResources::kResourceAssetPath) + "t2"));
    // The message joins the asset path without a file extension and the parser's own error, so the
    // log tells both which file failed and which key in it.
    EXPECT_TRUE(log.Contains(
        R"(Failed to load resource(Ingame/Stage/Data/Resource/stage_resource_t2). wallTiles[0])"));
    auto props = resources.LoadPropAsset(std::string(GenerationResources::kPropAssetPath) + "t1_floor");
    ASSERT_TRUE(props);
    EXPECT_EQ(props->props.size(), 1u);
    // No file was written for "t1_ground", and a missing prop file gives null just as a broken
    // resource does.
    EXPECT_FALSE(resources.LoadPropAsset(std::string(GenerationResources::kPropAssetPath) + "t1_ground"));
    // The data path is held by Storage, not by this test, and would otherwise go on pointing at
    // the temporary folder after it is removed.
    platform::Storage::ResetForTests();
}
