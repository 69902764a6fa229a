/*
 * Tests the data side of stage generation without running a generator: weighted extra values,
 * asset defaults and limits, and the loading of bundled assets. Random behaviour is checked
 * through a trace that GenerationRandom fills, so the tests fix the order and kind of draws as
 * well as the values. The loading test points the application data path at a temporary folder and
 * resets it at its end, because that path is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/stage/generation/GameStageData.h"
#include "battle/stage/generation/GameStageGenerationExtra.h"
#include "battle/stage/generation/GenerationRandom.h"
#include "battle/stage/generation/GenerationResources.h"
#include "platform/records/JsonRecord.h"
#include "platform/device/Log.h"
#include "platform/device/Storage.h"
#include "support/TempFolder.h"

using Draw = GenerationRandom::Draw;

namespace {
// The trace entry of one double draw, which has no bounds and so records zeros.
const Draw kDouble{Draw::Kind::Double, 0, 0};
}

TEST(GenerationDataTest, ExtraValuesDrawTheCountThenOneWeightedPickEach) {
    GameStageGenerationExtra<MasterWallExtraType> extra;
    extra.count = {2, 2};
    extra.values = {{{MasterWallExtraType::Gold, 1.0f}, {MasterWallExtraType::Parts, 1.0f}}};
    GenerationRandom rand(7);
    std::vector<Draw> trace;
    // From here on the generator writes its draws into the local vector, which must therefore live
    // as long as the generator is used.
    rand.SetTrace(&trace);

    const auto values = extra.GetValues(rand);
    ASSERT_EQ(values.size(), 2u);
    for (MasterWallExtraType value : values)
        EXPECT_TRUE(value == MasterWallExtraType::Gold || value == MasterWallExtraType::Parts);
    // The upper bound of a Range draw is exclusive, so a count of {2, 2} is drawn as Range 2 to 3.
    // One double then follows for each of the two values. Another order would shift all later
    // draws of a seed.
    EXPECT_EQ(trace, (std::vector<Draw>{{Draw::Kind::Range, 2, 3}, kDouble, kDouble}));

    // A value without weight is never drawn, however often the count asks.
    extra.count = {6, 6};
    extra.values = {{{MasterWallExtraType::Gold, 0.0f}, {MasterWallExtraType::Core, 2.0f}}};
    EXPECT_EQ(extra.GetValues(rand), std::vector<MasterWallExtraType>(6, MasterWallExtraType::Core));
}

TEST(GenerationDataTest, ExtraWithoutValuesGivesNothingAndDrawsNothing) {
    GameStageGenerationExtra<MasterWallExtraType> extra;
    // The count asks for three values, yet even the count draw is skipped when there are none to
    // pick from. An asset without extras thus leaves the random sequence untouched.
    extra.count = {3, 3};
    GenerationRandom rand(7);
    std::vector<Draw> trace;
    rand.SetTrace(&trace);
    EXPECT_TRUE(extra.GetValues(rand).empty());
    EXPECT_TRUE(trace.empty());
}

TEST(GenerationDataTest, StageDataReportsTheSizeOfItsGrids) {
    GameStageData data;
    data.landscapeTiles = LandscapeTileGrid(24, 12);
    EXPECT_EQ(data.Width(), 24);
    EXPECT_EQ(data.Height(), 12);
    EXPECT_EQ(data.stageType, MasterStageType::Protection);
}

TEST(GenerationDataTest, AnAssetReadsItsKeysOverTheDefaults) {
    // Keys missing from the text keep their defaults, inside nested values too: chunkCount names
    // only x, so it becomes 6 while y stays 3.
    GameStageGenerationAsset asset;
    platform::FromJsonText(R"({"chunkSize": 5, "chunkCount": {"x": 6},
                               "pathExpand": {"min": 0.5, "max": 0.25},
                               "objectSetList": [{"infos": [{"id": "mg_a"}]}]})",
                           asset);
    EXPECT_EQ(asset.chunkSize, 5);
    EXPECT_EQ(asset.chunkCount, OrvAsset::Point(6, 3));
    EXPECT_EQ(asset.roomCount, OrvAsset::MinMaxInt(4, 6));
    // Authored ranges stand as written.
    EXPECT_EQ(asset.pathExpand.min, 0.5f);
    EXPECT_EQ(asset.pathExpand.max, 0.25f);
    EXPECT_EQ(asset.landscapeWater, 0.65f);
    ASSERT_TRUE(asset.objectSetList);
    // List entries start from defaults as well. This set gives no count and its info only an id,
    // so the remaining values checked below come from the defaults.
    const auto& set = asset.objectSetList->at(0);
    EXPECT_EQ(set.count, OrvAsset::MinMaxInt(4, 6));
    const auto& info = set.infos->at(0);
    EXPECT_EQ(info.type, GameStageGenerationAsset::ObjectGenerationType::OnCorner);
    EXPECT_EQ(info.countMultiply, 1.0f);
    EXPECT_FALSE(info.createTogether);
}

TEST(GenerationDataTest, AnAssetOutsideTheLimitsNamesItsField) {
    // Each case changes one field of a default asset. A null field name means that the asset is
    // within its limits.
    struct Case {
        void (*change)(GameStageGenerationAsset&);
        const char* field;
    };
    const Case cases[] = {
        {[](GameStageGenerationAsset&) {}, nullptr},
        {[](GameStageGenerationAsset& a) { a.chunkSize = 100000; }, "chunkCount"},
        {[](GameStageGenerationAsset& a) {
             // One oversized axis is enough to be refused, even with the other at 2.
             a.chunkCount = {2000, 2};
         },
         "chunkCount"},
        {[](GameStageGenerationAsset& a) {
             // Low counts are accepted here, even negative ones. A run raises small counts itself,
             // as the driver tests show for a 1 x 1 grid.
             a.chunkCount = {-5, -5};
         },
         nullptr},
        {[](GameStageGenerationAsset& a) {
             // A noise range is drawn with max + 1 as its exclusive end, and adding one to
             // 2147483647 would overflow an int.
             a.chunkNoiseEach = {0, 2147483647};
         },
         "chunkNoiseEach"},
        {[](GameStageGenerationAsset& a) {
             a.roomSizeNoise = {-5000, 0};
         },
         "roomSizeNoise"},
        {[](GameStageGenerationAsset& a) {
             // The braces build one object set with a count of 0 to 1048576 and no infos, so the
             // count alone is what gets refused.
             a.objectSetList = {{{{0, 1 << 20}, {}}}};
         },
         "objectSetList.count"},
    };
    for (const Case& c : cases) {
        GameStageGenerationAsset asset;
        c.change(asset);
        const char* field = asset.FirstFieldOutOfRange();
        // Null is turned into "none" first, because a std::string must not be built from a null
        // pointer. Using strings also compares the text and not the addresses.
        EXPECT_EQ(field == nullptr ? std::string("none") : std::string(field),
                  c.field == nullptr ? std::string("none") : std::string(c.field));
    }
}

TEST(GenerationDataTest, BundledAssetPathsAreRefusedOutsideTheirFoldersAndAlphabet) {
    // A null file means that the path must be refused. The refused ones cover an empty name,
    // climbing out with "..", a subfolder, an upper-case letter, a dot, a space, a folder outside
    // the three, and a name without a folder.
    const std::pair<const char*, const char*> cases[] = {
        {"Ingame/Stage/Data/Generation/stage_generation_n01", "/stage/generation/stage_generation_n01.json"},
        {"Ingame/Stage/Data/Resource/stage_resource_n01", "/stage/resource/stage_resource_n01.json"},
        {"Ingame/Stage/Data/Prop/stage_prop_n01_floor", "/stage/prop/stage_prop_n01_floor.json"},
        {"Ingame/Stage/Data/Generation/", nullptr},
        {"Ingame/Stage/Data/Generation/../../master/planets", nullptr},
        {"Ingame/Stage/Data/Generation/stage/generation", nullptr},
        {"Ingame/Stage/Data/Generation/N01", nullptr},
        {"Ingame/Stage/Data/Generation/n01.json", nullptr},
        {"Ingame/Stage/Data/Generation/n 01", nullptr},
        {"Ingame/Stage/Prefab/n01/n01_stage_01", nullptr},
        {"stage_generation_n01", nullptr},
    };
    for (const auto& [path, file] : cases) {
        const auto found = BundledGenerationResources::FileFor(path);
        ASSERT_EQ(found.has_value(), file != nullptr) << path;
        if (found) {
            // The expected files begin with a slash, so they are appended directly to the data
            // path.
            EXPECT_EQ(*found, platform::Storage::ApplicationDataPath() + file);
        }
    }
}

TEST(GenerationDataTest, BundledAssetsAreReadOnceAndBadFilesAreRefusedWithTheReason) {
    TempFolder content;
    std::filesystem::create_directories(content / "stage/generation");
    WriteRawFile(content / "stage/generation/stage_generation_t1.json",
                 R"({"planetId": "t1", "chunkSize": 6})");
    WriteRawFile(content / "stage/generation/stage_generation_t2.json", R"({"chunkSize": "six"})");
    // Set before the first load, since the files are looked up under this path.
    platform::Storage::SetApplicationDataPath(content.Path());
    platform::LogCapture log;
    BundledGenerationResources resources;
    const std::string folder = "Ingame/Stage/Data/Generation/";

    auto first = resources.LoadGenerationAsset(folder + "stage_generation_t1");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->chunkSize, 6);
    std::filesystem::remove(content / "stage/generation/stage_generation_t1.json");
    // The file is gone by now, so an equal pointer shows that the second load came from memory and
    // handed out the same shared asset.
    EXPECT_EQ(resources.LoadGenerationAsset(folder + "stage_generation_t1"), first);

    // The file exists and is valid JSON, but holds text where a number belongs. The load gives
    // null and the log names the key.
    EXPECT_FALSE(resources.LoadGenerationAsset(folder + "stage_generation_t2"));
    EXPECT_TRUE(log.Contains("chunkSize"));
    EXPECT_FALSE(resources.LoadGenerationAsset(folder + "stage_generation_zz"));
    EXPECT_TRUE(log.Contains(
        "[Resource] Failed to load resource(Ingame/Stage/Data/Generation/stage_generation_zz)."));
    // The path starts with the right folder and still climbs out of it, so checking the prefix
    // alone would not refuse it.
    EXPECT_FALSE(resources.LoadGenerationAsset(folder + "stage_generation_../../master/planets"));
    EXPECT_TRUE(log.Contains("Not a bundled stage asset path."));
    // The temporary folder holds no contents setting, and the result is then null.
    EXPECT_FALSE(resources.ContentsSetting());
    platform::Storage::ResetForTests();
}
