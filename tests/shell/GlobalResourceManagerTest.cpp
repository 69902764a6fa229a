/*
 * Exercises the resource manager's direct, cached and asynchronous loads against a fake sprite
 * source and templates registered by the tests. The fixture's source answers from a set of paths
 * and counts its calls, which is how the tests tell a cached answer from a new load. Captured log
 * lines show which misses count as errors and how often they are reported. Two table-driven tests
 * cover the sprite families, one for those with a folder path and one for those that go through a
 * master resource id.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "masterdata/MasterData.h"
#include "platform/device/Log.h"
#include "platform/scene/Templates.h"
#include "shell/GlobalResourceManager.h"
#include "support/EngineTest.h"

namespace {

using Template = GlobalResourceManager::Template;

// Sprites exist at the paths of a fixed set; templates are the registered ones.
class GlobalResourceManagerTest : public testsupport::EngineTest {
protected:
    static void SetUpTestSuite() { MasterData::LoadFile(MASTER_CONTENT_BUFFER); }
    static void TearDownTestSuite() { MasterData::ResetForTests(); }
    void SetUp() override {
        EngineTest::SetUp();
        // Templates registered by earlier tests would turn the expected misses into hits, so each
        // test starts with none.
        platform::Templates::Clear();
        GlobalResourceManager::ResetForTests();
        // The source reads the set at the time of the call, so a test can fill sprites after
        // SetUp. It holds a pointer to the fixture, which is why TearDown resets the manager
        // before the fixture is gone.
        GlobalResourceManager::SetSpriteSource([this](const std::string& path) -> platform::SpritePtr {
            ++spriteLoads;
            return sprites.contains(path) ? platform::MakeSprite(path) : nullptr;
        });
        resources = GlobalResourceManager::Instance();
    }
    void TearDown() override {
        GlobalResourceManager::ResetForTests();
        platform::Templates::Clear();
        EngineTest::TearDown();
    }
    // Counts the Error lines that contain the text; each comparison adds 0 or 1. Lines of other
    // levels are left out even when their message matches.
    static int Errors(const platform::LogCapture& log, const std::string& text) {
        int count = 0;
        for (const auto& line : log.Lines()) count += line.level == platform::LogLevel::Error && line.message.find(text) != std::string::npos;
        return count;
    }
    std::set<std::string> sprites;
    int spriteLoads = 0;
    GlobalResourceManager* resources = nullptr;
};

TEST_F(GlobalResourceManagerTest, DirectLoadsAnswerWhatIsThereAndLogEachFailure) {
    // The stage number is padded to two digits in the template's path, so stage 3 of n01 is
    // n01_stage_s03.
    platform::Templates::Register("Ingame/Stage/Prefab/n01/n01_stage_s03", [](platform::GameObject&) {});
    sprites = {"Loading/loading_4_01"};
    platform::LogCapture log;
    EXPECT_TRUE(resources->LoadStagePrefab("n01", 3, true));
    // A stage without a beginner guide and a planet without a stage decoration are there by design: told,
    // but not as errors; a missing system object that should be there is one.
    EXPECT_FALSE(resources->LoadBeginnerGuidePrefab("n01", 3, false));
    EXPECT_FALSE(resources->LoadGameSystemPrefab("ingame_stage_fx_n01"));
    EXPECT_EQ(Errors(log, "ingame_guide_n01_03"), 0);
    EXPECT_EQ(Errors(log, "ingame_stage_fx_n01"), 0);
    int told = 0;
    for (const auto& line : log.Lines())
        told += line.level == platform::LogLevel::Info && line.message.find("No optional resource(") != std::string::npos;
    // One line for the guide and one for the stage decoration, both at Info level.
    EXPECT_EQ(told, 2);
    EXPECT_FALSE(resources->LoadGameSystemPrefab("ingame_debris"));
    // The same method that let the missing stage decoration pass as optional reports this name as
    // an error, so the outcome depends on the name asked for.
    EXPECT_EQ(Errors(log, "Failed to load resource(Ingame/System/Prefab/ingame_debris)."), 1);
    // Half a picture set: the second is none.
    const auto loading = resources->LoadScreenLoadingSprites(4);
    // Set 4 has only its _01 picture in the source, so the first slot is filled and the second is
    // null.
    EXPECT_TRUE(loading[0] != nullptr && loading[1] == nullptr);
    EXPECT_FALSE(resources->Load<Template>(""));
    EXPECT_EQ(Errors(log, "Invalid path(null or empty)."), 1);
    // Without the log flag a miss is quiet.
    log.Clear();
    EXPECT_EQ(resources->Load<platform::SpritePtr>("Sprite/none", false), nullptr);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

// Covers three caches in turn: planets by id, unit pictures by id with a second folder to try, and
// unit templates whose miss lasts until the cache is cleared.
TEST_F(GlobalResourceManagerTest, CachedFamiliesRememberHitsAndMissesUntilCleared) {
    // The crawler exists only under Monster2, which forces the lookup past the team's first
    // folder.
    sprites = {"Sprite/Planet/n01", "Sprite/Unit/Monster2/ui_mo_crawler"};
    platform::LogCapture log;
    // The planet's picture comes by its master resource row's path.
    ASSERT_NE(resources->LoadPlanetSprite("n01"), nullptr);
    EXPECT_EQ(resources->LoadPlanetSprite("n01")->Name(), "Sprite/Planet/n01");
    // Two loads reached the source once, so the second came from the cache.
    EXPECT_EQ(spriteLoads, 1);
    // An id without a row has no path; sought once, logged once.
    EXPECT_EQ(resources->LoadPlanetSprite("zz"), nullptr);
    EXPECT_EQ(resources->LoadPlanetSprite("zz"), nullptr);
    EXPECT_EQ(Errors(log, "Invalid path(null or empty for resource<Sprite>(planet_zz)."), 1);
    // The missing row leaves an empty path, which is reported as a second error of its own. The
    // second request for zz adds neither line again.
    EXPECT_EQ(Errors(log, "Failed to load resource()."), 1);
    // The team's folder first, then the same name followed by 2.
    const platform::SpritePtr crawler = resources->LoadUnitUISprite(2, "mo_crawler");
    ASSERT_NE(crawler, nullptr);
    EXPECT_EQ(crawler->Name(), "Sprite/Unit/Monster2/ui_mo_crawler");
    // The id is the key: another team answers the cached one.
    EXPECT_EQ(resources->LoadUnitUISprite(1, "mo_crawler"), crawler);

    // Nothing is registered yet, so this stores a miss under the id.
    EXPECT_FALSE(resources->LoadUnitPrefab(2, "mo_crawler"));
    platform::Templates::Register("Ingame/Unit/Monster/Prefab/mo_crawler", [](platform::GameObject&) {});
    EXPECT_FALSE(resources->LoadUnitPrefab(2, "mo_crawler"));  // the miss is remembered
    resources->ClearUnitPrefabCache();
    // After the clear the id is looked up again and finds the template registered above.
    EXPECT_TRUE(resources->LoadUnitPrefab(2, "mo_crawler"));
    // The template was registered under the Monster folder only, so team 1 is again answered by
    // id.
    EXPECT_TRUE(resources->LoadUnitPrefab(1, "mo_crawler"));
    // Of the two failed loads only the first logged; the second was answered from the stored miss.
    EXPECT_EQ(Errors(log, "Failed to load resource(Ingame/Unit/Monster/Prefab/mo_crawler)."), 1);
}

// A load with a path calls back after the next step, whether it succeeds or fails. One without a
// path calls back before LoadAsync returns, so callers must be ready for either order.
TEST_F(GlobalResourceManagerTest, AnAsynchronousLoadAnswersInALaterFrame) {
    sprites = {"Sprite/Art/a"};
    std::vector<float> progress;
    int loads = 0;
    platform::SpritePtr loaded;
    resources->LoadAsync<platform::SpritePtr>(
        "Sprite/Art/a", [&](float value) { progress.push_back(value); },
        [&](platform::SpritePtr sprite) { ++loads, loaded = std::move(sprite); });
    // Starts as a filled template so that finding it empty later proves the callback ran and
    // replaced it.
    Template missing{[](platform::Transform*) { return nullptr; }};
    resources->LoadAsync<Template>("Ingame/none", [&](Template found) { missing = std::move(found); });
    EXPECT_EQ(loads, 0);
    // Progress reports 0 during the call itself, while the result waits for the step.
    EXPECT_EQ(progress, std::vector<float>{0.0f});
    // The capture starts after the request, so the error counted below must have been written
    // during the step.
    platform::LogCapture log;
    Step();
    EXPECT_EQ(loads, 1);
    EXPECT_NE(loaded, nullptr);
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 1.0f}));
    EXPECT_FALSE(missing);
    EXPECT_EQ(Errors(log, "Failed to load resource(Ingame/none)."), 1);
    // No path: none at once.
    bool answered = false;
    // The flag becomes true only if the callback ran and received an empty template.
    resources->LoadAsync<Template>("", [&](Template found) { answered = !found; });
    EXPECT_TRUE(answered);
}

// Each cached sprite family reads its own folder and keeps what it found by its key.
TEST_F(GlobalResourceManagerTest, SpriteFamiliesReadTheirFoldersAndKeepWhatTheyFound) {
    using Load = std::function<platform::SpritePtr(GlobalResourceManager&)>;
    // Team 1 reads the Player folder and team 2 the Monster one. An optional number becomes a
    // two-digit suffix, 3 giving _03 and 12 giving _12, and no number gives no suffix. The ids
    // differ within a family, so no case is answered by another's cached picture.
    const std::pair<Load, const char*> cases[] = {
        {[](auto& r) { return r.LoadUnitSprite(2, "mo_a"); }, "Ingame/Unit/Monster/Sprite/mo_a"},
        {[](auto& r) { return r.LoadBuildingSprite(1, "bd_a"); }, "Ingame/Building/Player/Sprite/bd_a"},
        {[](auto& r) { return r.LoadBuildingSprite(1, "bd_b", 3); }, "Ingame/Building/Player/Sprite/bd_b_03"},
        {[](auto& r) { return r.LoadBuildingUISprite(1, "bd_a"); }, "Sprite/Building/Player/ui_bd_a"},
        {[](auto& r) { return r.LoadBuildingUISprite(1, "bd_c", 12); }, "Sprite/Building/Player/ui_bd_c_12"},
        {[](auto& r) { return r.LoadFieldObjectUISprite("mg_a"); }, "Sprite/Magic/ui_mg_a"},
        {[](auto& r) { return r.LoadSpecialProductSprite("sp"); }, "Sprite/SpecialProduct/sp"},
        {[](auto& r) { return r.LoadModuleSprite("md"); }, "Sprite/Module/md"},
        {[](auto& r) { return r.LoadSkillSprite("sk"); }, "Sprite/Skill/sk"},
        {[](auto& r) { return r.LoadItemSprite("it"); }, "Sprite/Item/it"},
        {[](auto& r) { return r.LoadTechSprite("te"); }, "Sprite/Tech/te"},
        {[](auto& r) { return r.LoadWeaponSprite("wp"); }, "Sprite/Weapon/wp"},
        {[](auto& r) { return r.LoadWeaponUISprite("wp"); }, "Sprite/Weapon/ui_wp"},
    };
    // All paths are present before the first load, so a family that read a wrong folder from this
    // table would still get a sprite and fail on its name.
    for (const auto& [load, path] : cases) sprites.insert(path);
    for (const auto& [load, path] : cases) {
        SCOPED_TRACE(path);
        const int before = spriteLoads;
        const platform::SpritePtr sprite = load(*resources);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->Name(), path);
        // The second load must return the same sprite object, not just one with an equal name.
        EXPECT_EQ(load(*resources), sprite);
        EXPECT_EQ(spriteLoads, before + 1) << "kept after the first load";
    }
    // The launch's clear empties every sprite cache.
    resources->ClearSpriteCaches();
    const int before = spriteLoads;
    for (const auto& [load, path] : cases) load(*resources);
    // Each of the 13 cases goes back to the source once after the clear; a cache left out of it
    // would make the count fall short.
    EXPECT_EQ(spriteLoads, before + static_cast<int>(std::size(cases)));
}

// Families by master resource id ask for the id shown; an id without a row is logged with it.
TEST_F(GlobalResourceManagerTest, SpriteFamiliesByResourceIdAskForTheirIds) {
    using Load = std::function<platform::SpritePtr(GlobalResourceManager&)>;
    // Pairs each loader with the id it should ask for. The id comes from the enum value, with a
    // suffix for the variant: Standard asks for gamemode_standard_big in its big form. The in-game
    // variants use the mode_ prefix, and difficulty None maps to the tutorial ids.
    const std::pair<Load, const char*> cases[] = {
        {[](auto& r) { return r.LoadGameModeSprite(MasterGameModeType::DeepExpedition); }, "gamemode_deepexpedition"},
        {[](auto& r) { return r.LoadGameModeBigSprite(MasterGameModeType::Standard); }, "gamemode_standard_big"},
        {[](auto& r) { return r.LoadGameModeTitleSprite(MasterGameModeType::Endless); }, "gamemode_endless_title"},
        {[](auto& r) { return r.LoadGameModeIngameSprite(MasterGameModeType::TrojanHorse); }, "mode_trojanhorse"},
        {[](auto& r) { return r.LoadGameModeIngameBigSprite(MasterGameModeType::Challenge); }, "mode_challenge_big"},
        {[](auto& r) { return r.LoadDifficultySprite(MasterDifficultyType::None); }, "difficulty_tutorial"},
        {[](auto& r) { return r.LoadDifficultyBigSprite(MasterDifficultyType::None); }, "difficulty_tutorial_big"},
        {[](auto& r) { return r.LoadDifficultyTitleSprite(MasterDifficultyType::Hard); }, "difficulty_hard_title"},
        {[](auto& r) { return r.LoadDifficultyCircleSprite(MasterDifficultyType::Hard); }, "difficulty_hard_circle"},
        {[](auto& r) { return r.LoadDifficultyIngameSprite(MasterDifficultyType::Normal); }, "mode_normal"},
        {[](auto& r) { return r.LoadDifficultyIngameBigSprite(MasterDifficultyType::Normal); }, "mode_normal_big"},
        {[](auto& r) { return r.LoadOperationTypeSprite(MasterGameModeType::StrongholdDefense); }, "stage_strongholddefense"},
        {[](auto& r) { return r.LoadStagePropertySprite("night"); }, "stage_night"},
        {[](auto& r) { return r.LoadAttTypeSprite(MasterAttackType::Energy); }, "stat_att_energy"},
        {[](auto& r) { return r.LoadUnitTypeSprite(MasterUnitType::Boss); }, "mo_boss"},
        {[](auto& r) { return r.LoadUnitTypeBigSprite(MasterUnitType::Herd); }, "mo_herd_big"},
    };
    // An id with a row answers the picture at its path; one without is logged with the id.
    const auto& rows = *MasterData::ResourceMap();
    // Every path in the table gets a sprite, so a null answer below can only be expected for an id
    // without a row. A row without a path adds just an empty string.
    for (const auto& [id, row] : rows) sprites.insert(row.Path().value_or(""));
    for (const auto& [load, id] : cases) {
        SCOPED_TRACE(id);
        // A capture per case keeps one case's error from being counted in another.
        platform::LogCapture log;
        const platform::SpritePtr sprite = load(*resources);
        // Which branch a case takes depends on the loaded master data, so adding a row for an id
        // moves it to the stricter check without a change here.
        if (const auto row = rows.find(id); row != rows.end()) {
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->Name(), row->second.Path());
        } else {
            EXPECT_EQ(sprite, nullptr);
            // The closing parenthesis is part of the text sought, so mode_challenge would not
            // match an error about mode_challenge_big.
            EXPECT_EQ(Errors(log, std::string("resource<Sprite>(") + id + ")."), 1);
        }
    }
    // Grades have rows: their sprites come by the rows' paths.
    ASSERT_NE(resources->LoadGradeIconSprite(4), nullptr);
    // A plain number is enough for the icon, 4 giving the row grade_4, while the frame below is
    // asked for by grade type.
    EXPECT_EQ(resources->LoadGradeIconSprite(4)->Name(), rows.at("grade_4").Path());
    ASSERT_NE(resources->LoadGradeFrameSprite(MasterGradeType::Mystic), nullptr);
    EXPECT_EQ(resources->LoadGradeFrameSprite(MasterGradeType::Mystic)->Name(), rows.at("frame_mystic").Path());
    // None has no circle and no attack type: nothing is sought.
    platform::LogCapture log;
    // Unlike the plain, big and tutorial pictures of the same value, the circle has no id for
    // None, so no error is logged either.
    EXPECT_EQ(resources->LoadDifficultyCircleSprite(MasterDifficultyType::None), nullptr);
    EXPECT_EQ(resources->LoadAttTypeSprite(MasterAttackType::None), nullptr);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

}  // namespace
