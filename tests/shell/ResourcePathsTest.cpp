/*
 * Checks the building of resource paths and the cache that loads through them. The path functions
 * are compared with literal results, one per rule of naming. The cache is given a loader that
 * records each path it is asked for, so the tests can tell an answer from the cache from a fresh
 * search.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/device/Log.h"
#include "shell/ManagedResourceCache.h"
#include "shell/ResourcePaths.h"

namespace {

TEST(ResourcePathsTest, PathsAndKeysFollowTheirTemplates) {
    // Team 2 maps to the Monster folders and team 1 to Player. Numbers in names are padded to two
    // digits, so level 3 gives "_03" and 12 stays "_12", but the screen loading sprite pads only
    // its second number. The sprite variant changes the folder instead: 0 is "Monster" and 1 is
    // "Monster2". The empty stage's name ends in its underscore with no number after it.
    const std::pair<std::string, std::string> cases[] = {
        {ResourcePaths::UnitPrefab(2, "mo_crawler"), "Ingame/Unit/Monster/Prefab/mo_crawler"},
        {ResourcePaths::BuildingPrefab(1, "bd_wall"), "Ingame/Building/Player/Prefab/bd_wall"},
        {ResourcePaths::UnitUISprite(2, "mo_crawler", 0), "Sprite/Unit/Monster/ui_mo_crawler"},
        {ResourcePaths::UnitUISprite(2, "mo_crawler", 1), "Sprite/Unit/Monster2/ui_mo_crawler"},
        {ResourcePaths::UpgradeKey("bd_cannon", 3), "bd_cannon_03"},
        {ResourcePaths::UpgradeKey("bd_cannon", 12), "bd_cannon_12"},
        {ResourcePaths::BuildingUISpriteKey("bd_cannon", 3, false), "bd_cannon_03"},
        {ResourcePaths::BuildingUISpriteKey("bd_fusion", 3, true), "bd_fusion"},
        {ResourcePaths::StagePrefab("n01", 2, false), "Ingame/Stage/Prefab/n01/n01_stage_02"},
        {ResourcePaths::StagePrefab("n01", 2, true), "Ingame/Stage/Prefab/n01/n01_stage_s02"},
        {ResourcePaths::BeginnerGuidePrefab("n02", 1, true), "Ingame/Guide/ingame_guide_n02_s01"},
        {ResourcePaths::ScreenLoadingSprite(4, 2), "Loading/loading_4_02"},
        {ResourcePaths::PirateShipStagePrefab("n01", 3), "Ingame/Stage/Prefab/n01/n01_pirate_03"},
        {ResourcePaths::EmptyStagePrefab("n02"), "Ingame/Stage/Prefab/n02/n02_stage_"},
        {ResourcePaths::WallExtraObjectPrefab(MasterWallExtraType::Gold), "Ingame/WallExtra/Prefab/ex_gold"},
        {ResourcePaths::ItemDropPrefab("it_box"), "Ingame/Item/Prefab/it_box"},
        {ResourcePaths::DifficultySpriteId(MasterDifficultyType::None), "difficulty_tutorial"},
        {ResourcePaths::DifficultySpriteId(MasterDifficultyType::Hard), "difficulty_hard"},
    };
    for (const auto& [built, expected] : cases) EXPECT_EQ(built, expected);
    // Difficulty None has a plain sprite, the tutorial's, but no circle sprite, so a caller must
    // handle the empty optional.
    EXPECT_EQ(ResourcePaths::DifficultyCircleSpriteId(MasterDifficultyType::None), std::nullopt);
    EXPECT_EQ(ResourcePaths::DifficultyCircleSpriteId(MasterDifficultyType::Easy), "difficulty_easy_circle");
}

TEST(ManagedResourceCacheTest, TheFirstVariantFoundIsKeptAndAMissIsSoughtAndLoggedOnce) {
    std::vector<std::string> asked;
    // Only the second variant of "mo_b" exists, which forces the search past its first path.
    const std::set<std::string> present{"Sprite/Unit/Monster2/ui_mo_b"};
    const auto load = [&](const std::string& path) {
        asked.push_back(path);
        return present.contains(path) ? std::make_shared<std::string>(path) : nullptr;
    };
    const auto pathOf = [](const std::string& id, int index) { return ResourcePaths::UnitUISprite(2, id, index); };
    ManagedResourceCache<std::shared_ptr<std::string>> cache;
    platform::LogCapture log;

    // The 1 is the last variant index to try, counted from 0 and inclusive, so up to two paths are
    // asked for.
    const auto found = cache.Load("mo_b", pathOf, 1, load, "Sprite");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, "Sprite/Unit/Monster2/ui_mo_b");
    // The same pointer comes back, and the count below stays at two, so the loader was not called
    // again.
    EXPECT_EQ(cache.Load("mo_b", pathOf, 1, load, "Sprite"), found);
    EXPECT_EQ(asked.size(), 2u);  // both variants once, then the cache

    EXPECT_EQ(cache.Load("mo_none", pathOf, 1, load, "Sprite"), nullptr);
    EXPECT_EQ(cache.Load("mo_none", pathOf, 1, load, "Sprite"), nullptr);
    // Two more paths for "mo_none", from the first call alone: the miss is stored like a hit, and
    // the repeat asks for nothing.
    EXPECT_EQ(asked.size(), 4u);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
    // The single error names the first variant's path, even though the second was tried as well.
    EXPECT_TRUE(log.Contains("Failed to load resource(Sprite/Unit/Monster/ui_mo_none)."));

    const auto noPath = [](const std::string&, int) { return std::string(); };
    // An empty path gets its own message, which names the resource type and the id because there
    // is no path to show.
    EXPECT_EQ(cache.Load("res_x", noPath, 0, load, "Sprite"), nullptr);
    EXPECT_TRUE(log.Contains("Invalid path(null or empty for resource<Sprite>(res_x)."));
    // One entry unloaded is sought again; the others stay.
    cache.Unload("mo_none");
    EXPECT_FALSE(cache.Contains("mo_none"));
    EXPECT_TRUE(cache.Contains("mo_b"));
    cache.Clear();
    EXPECT_FALSE(cache.Contains("mo_b"));
}

}  // namespace
