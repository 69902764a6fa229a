#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/stage/GameStageLayouts.h"
#include "battle/stage/StageContent.h"
#include "battle/stage/StageContentFixture.h"
#include "battle/stage/StageSetUpFixture.h"
#include "masterdata/MasterData.h"
#include "platform/device/Log.h"
#include "platform/tilemap/Tilemap.h"

// The bundled stage layouts set up cleanly with the bundled master data and templates, on every
// difficulty: their portals, walls and landing points come out as authored.

namespace {

class StageContentSetUpTest : public stagetest::StageSetUpTest {
protected:
    void SetUp() override {
        StageSetUpTest::SetUp();
        MasterData::LoadFile(MASTER_CONTENT_BUFFER);
        std::string error;
        ASSERT_TRUE(GameTemplates::RegisterBundled(&error)) << error;
        GameStageLayouts::ClearCache();
        // The pirate ships that a Spaceship stage schedules at set-up.
        StageContent::RegisterComponents();
        GameStageLayouts::RegisterTemplates();
    }
    void TearDown() override {
        GameStageLayouts::ClearCache();
        StageSetUpTest::TearDown();
    }
};

TEST_F(StageContentSetUpTest, EveryBundledLayoutSetsUpWithItsPortalsWallsAndLandingPoints) {
    std::vector<std::string> paths = stagetest::BundledLayoutPaths();
    // The planets' empty layouts hold no locations: the generator fills them.
    std::erase_if(paths, [](const std::string& path) {
        return path.ends_with("_stage_") || path.find("_pirate_") != std::string::npos;
    });
    ASSERT_GE(paths.size(), 6u);
    for (const std::string& path : paths) {
        for (const MasterDifficultyType difficulty : {MasterDifficultyType::Normal, MasterDifficultyType::Hard}) {
            SCOPED_TRACE(path + (difficulty == MasterDifficultyType::Hard ? " on Hard" : " on Normal"));
            TearDown();
            SetUp();
            manager->Difficulty = difficulty;
            const auto layout = GameStageLayouts::Load(path);
            ASSERT_NE(layout, nullptr);
            auto* root = platform::GameObject::Create(path.substr(path.rfind('/') + 1));
            GameStageLayouts::Build(*layout, *root);
            stage = root->GetComponent<GameStage>();
            manager->Stage = stage;
            // A station closes its space with the battle's path blockers.
            if (stage->type == MasterStageType::Spaceship) {
                ASSERT_NE(UsePathFinder(), nullptr);
            }
            int portals = 0;
            int walls = 0;
            for (const auto& location : stage->locationInfos) portals += location->type == GameStage::LocationType::MonsterOut ? 1 : 0;
            const platform::Tilemap* wall = stage->WallTilemap();
            ASSERT_NE(wall, nullptr);
            for (const platform::Vector3Int& cell : wall->UsedCells()) {
                const auto* tile = wall->GetTile<ObjectTile>(cell);
                walls += tile != nullptr && tile->m_Item.id == "ne_normalwall" ? 1 : 0;
            }
            platform::LogCapture log;
            stage->Initialize(*manager);
            EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
            // A Spaceship station has no portal for Hard to keep landing points by: it keeps them all, warned.
            const bool warned = difficulty == MasterDifficultyType::Hard && stage->type == MasterStageType::Spaceship;
            EXPECT_EQ(log.Count(platform::LogLevel::Warning), warned ? 1 : 0) << "Hard leaves landing points of its own";
            EXPECT_EQ(static_cast<int>(stage->MonsterOutLocations().size()), portals);
            EXPECT_EQ(static_cast<int>(stage->WallPointSet.size()), walls);
            EXPECT_FALSE(stage->LandingPointSet.empty());
            for (const OrvAsset::Point& point : stage->LandingPointSet) {
                EXPECT_TRUE(stage->IsBuildableTile(point)) << point.x << ", " << point.y;
            }
            for (const platform::Vector3Int& cell : wall->UsedCells()) {
                EXPECT_EQ(wall->GetTile<ObjectTile>(cell), nullptr) << "object tiles are used up";
            }
        }
    }
}

} // namespace
