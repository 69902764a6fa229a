#include <gtest/gtest.h>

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
        platform::Templates::Clear();
        GlobalResourceManager::ResetForTests();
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
    platform::Templates::Register("Ingame/Stage/Prefab/n01/n01_stage_s03", [](platform::GameObject&) {});
    sprites = {"Loading/loading_4_01"};
    platform::LogCapture log;
    EXPECT_TRUE(resources->LoadStagePrefab("n01", 3, true));
    EXPECT_FALSE(resources->LoadBeginnerGuidePrefab("n01", 3, false));
    EXPECT_EQ(Errors(log, "Failed to load resource(Ingame/Guide/ingame_guide_n01_03)."), 1);
    // Half a picture set: the second is none.
    const auto loading = resources->LoadScreenLoadingSprites(4);
    EXPECT_TRUE(loading[0] != nullptr && loading[1] == nullptr);
    EXPECT_FALSE(resources->Load<Template>(""));
    EXPECT_EQ(Errors(log, "Invalid path(null or empty)."), 1);
    // Without the log flag a miss is quiet.
    log.Clear();
    EXPECT_EQ(resources->Load<platform::SpritePtr>("Sprite/none", false), nullptr);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

TEST_F(GlobalResourceManagerTest, CachedFamiliesRememberHitsAndMissesUntilCleared) {
    sprites = {"Sprite/Planet/n01", "Sprite/Unit/Monster2/ui_mo_crawler"};
    platform::LogCapture log;
    // The planet's picture comes by its master resource row's path.
    ASSERT_NE(resources->LoadPlanetSprite("n01"), nullptr);
    EXPECT_EQ(resources->LoadPlanetSprite("n01")->Name(), "Sprite/Planet/n01");
    EXPECT_EQ(spriteLoads, 1);
    // An id without a row has no path; sought once, logged once.
    EXPECT_EQ(resources->LoadPlanetSprite("zz"), nullptr);
    EXPECT_EQ(resources->LoadPlanetSprite("zz"), nullptr);
    EXPECT_EQ(Errors(log, "Invalid path(null or empty for resource<Sprite>(planet_zz)."), 1);
    EXPECT_EQ(Errors(log, "Failed to load resource()."), 1);
    // The team's folder first, then the same name followed by 2.
    const platform::SpritePtr crawler = resources->LoadUnitUISprite(2, "mo_crawler");
    ASSERT_NE(crawler, nullptr);
    EXPECT_EQ(crawler->Name(), "Sprite/Unit/Monster2/ui_mo_crawler");
    // The id is the key: another team answers the cached one.
    EXPECT_EQ(resources->LoadUnitUISprite(1, "mo_crawler"), crawler);

    EXPECT_FALSE(resources->LoadUnitPrefab(2, "mo_crawler"));
    platform::Templates::Register("Ingame/Unit/Monster/Prefab/mo_crawler", [](platform::GameObject&) {});
    EXPECT_FALSE(resources->LoadUnitPrefab(2, "mo_crawler"));  // the miss is remembered
    resources->ClearUnitPrefabCache();
    EXPECT_TRUE(resources->LoadUnitPrefab(2, "mo_crawler"));
    EXPECT_TRUE(resources->LoadUnitPrefab(1, "mo_crawler"));
    EXPECT_EQ(Errors(log, "Failed to load resource(Ingame/Unit/Monster/Prefab/mo_crawler)."), 1);
}

TEST_F(GlobalResourceManagerTest, AnAsynchronousLoadAnswersInALaterFrame) {
    sprites = {"Sprite/Art/a"};
    std::vector<float> progress;
    int loads = 0;
    platform::SpritePtr loaded;
    resources->LoadAsync<platform::SpritePtr>(
        "Sprite/Art/a", [&](float value) { progress.push_back(value); },
        [&](platform::SpritePtr sprite) { ++loads, loaded = std::move(sprite); });
    Template missing{[](platform::Transform*) { return nullptr; }};
    resources->LoadAsync<Template>("Ingame/none", [&](Template found) { missing = std::move(found); });
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(progress, std::vector<float>{0.0f});
    platform::LogCapture log;
    Step();
    EXPECT_EQ(loads, 1);
    EXPECT_NE(loaded, nullptr);
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 1.0f}));
    EXPECT_FALSE(missing);
    EXPECT_EQ(Errors(log, "Failed to load resource(Ingame/none)."), 1);
    // No path: none at once.
    bool answered = false;
    resources->LoadAsync<Template>("", [&](Template found) { answered = !found; });
    EXPECT_TRUE(answered);
}

}  // namespace
