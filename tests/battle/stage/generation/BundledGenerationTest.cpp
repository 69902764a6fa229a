#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "GenerationFixture.h"
#include "battle/stage/generation/GenerationResources.h"
#include "masterdata/MasterData.h"
#include "platform/GameObject.h"
#include "platform/Storage.h"
#include "platform/tilemap/StageLayout.h"
#include "platform/tilemap/Tilemap.h"
#include "support/EngineTest.h"

using namespace generationtest;

namespace {

const char* const kBundledPlanets[] = {"n01", "n02"};

struct Canvas {
    std::string key;
    int width = 0;
    int height = 0;
};

// The cell area a stage layout frames a generated field with: its ground tilemap's cells joined with its
// background tilemap's.
std::optional<Canvas> CanvasOf(const std::string& key) {
    auto layout = platform::StageLayout::Load(key);
    if (!layout) return std::nullopt;
    auto root = platform::GameObject::CreateDetached("canvas");
    layout->Build(*root);
    std::optional<platform::BoundsInt> area;
    for (platform::Tilemap* tilemap : root->GetComponentsInChildren<platform::Tilemap>(true)) {
        const std::string& name = tilemap->GetGameObject().Name();
        if (name != "Ground" && name != "Background") continue;
        const platform::BoundsInt bounds = tilemap->CellBounds();
        if (!area) {
            area = bounds;
            continue;
        }
        const int xMin = std::min(area->xMin(), bounds.xMin()), yMin = std::min(area->yMin(), bounds.yMin());
        const int xMax = std::max(area->xMax(), bounds.xMax()), yMax = std::max(area->yMax(), bounds.yMax());
        area = platform::BoundsInt{{xMin, yMin, 0}, {xMax - xMin, yMax - yMin, 1}};
    }
    if (!area) return std::nullopt;
    return Canvas{key, area->size.x, area->size.y};
}

// The main stages a generated field may be pasted into: those of every open main planet that are
// neither boss nor hidden stages.
std::vector<MasterStage> CandidateStages() {
    std::set<int> numbers;
    for (const MasterPlanet& planet : *MasterData::PlanetList()) {
        if (planet.IsOpen() && planet.ContentsType() == MasterPlayContentsType::Main)
            numbers.insert(planet.Number());
    }
    std::vector<MasterStage> candidates;
    const auto stages = MasterData::FindAllStage();
    for (const MasterStage& stage : stages.value_or(std::vector<MasterStage>{})) {
        if (stage.ContentsType() != MasterPlayContentsType::Main || !numbers.count(stage.PlanetNumber()))
            continue;
        if (MasterData::IsBossStage(stage.StageType()) || MasterData::IsHiddenStage(stage.StageType()))
            continue;
        candidates.push_back(stage);
    }
    return candidates;
}

std::string LayoutKey(const MasterStage& stage) {
    char number[8];
    std::snprintf(number, sizeof number, "%02d", stage.StageNumber());
    const std::string planet = stage.PlanetId().value_or("");
    return "stages/" + planet + (stage.IsSpecial() ? "_stage_s" : "_stage_") + number;
}

class BundledGenerationTest : public testsupport::EngineTest {
protected:
    static void SetUpTestSuite() { MasterData::LoadFile(MASTER_CONTENT_BUFFER); }

    // The candidate canvases that have a bundled layout, and the candidates still without one.
    static std::vector<Canvas> Canvases(std::vector<std::string>* missing = nullptr) {
        std::vector<Canvas> canvases;
        for (const MasterStage& stage : CandidateStages()) {
            const std::string key = LayoutKey(stage);
            if (!platform::Storage::FileExists(platform::Storage::ApplicationDataPath() + "/" + key +
                                               ".json")) {
                if (missing) missing->push_back(key);
                continue;
            }
            if (auto canvas = CanvasOf(key)) canvases.push_back(*canvas);
        }
        return canvases;
    }
};

}  // namespace

TEST_F(BundledGenerationTest, TheCanvasOfALayoutIsItsGroundAndBackgroundArea) {
    auto canvas = CanvasOf("stages/example");
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->width, 12);
    EXPECT_EQ(canvas->height, 8);
    EXPECT_FALSE(CandidateStages().empty());
}

TEST_F(BundledGenerationTest, EveryBundledAssetIsUsableContent) {
    BundledGenerationResources resources;
    ASSERT_TRUE(resources.ContentsSetting());
    for (const char* planet : kBundledPlanets) {
        SCOPED_TRACE(planet);
        auto asset =
            resources.LoadGenerationAsset(std::string(GenerationResources::kGenerationAssetPath) + planet);
        ASSERT_TRUE(asset);
        EXPECT_EQ(asset->planetId, planet);
        EXPECT_EQ(asset->FirstFieldOutOfRange(), nullptr);
        for (auto range : {asset->chunkNoiseWhole, asset->chunkNoiseEach, asset->chunkPathLength,
                           asset->roomSize, asset->roomSizeNoise, asset->roomCount, asset->pathBezierPoint,
                           asset->pathBezierPointNoise, asset->monsterPortalCount})
            EXPECT_LE(range.min, range.max);
        for (auto range :
             {asset->pathBezierShift, asset->pathBezierShiftNoise, asset->pathExpand, asset->pathExpandNoise,
              asset->spaceExpand, asset->largeSpaceRemoval, asset->neutralWallPath, asset->neutralWallAdd,
              asset->pitOnSpace, asset->pitOnCorner, asset->landscapePaint})
            EXPECT_LE(range.min, range.max);
        EXPECT_LE(asset->pitOnCorner.max, 1.0f);
        EXPECT_LE(asset->monsterPortalCount.max, 2);

        // Object sets name the planet's own field objects; a replacement names another entry.
        ASSERT_TRUE(asset->objectSetList);
        std::set<std::string> ids;
        for (const auto& set : *asset->objectSetList) {
            EXPECT_LE(set.count.min, set.count.max);
            for (const auto& info :
                 set.infos.value_or(std::vector<GameStageGenerationAsset::ObjectGenerationInfo>{})) {
                const MasterFieldObject object = MasterData::GetFieldObject(info.id);
                EXPECT_TRUE(object.ByteBuffer()) << info.id;
                EXPECT_EQ(object.PlanetId().value_or(""), planet) << info.id;
                ids.insert(info.id);
            }
        }
        for (const auto& set : *asset->objectSetList) {
            for (const auto& info : *set.infos) {
                if (!info.replaceId.empty()) {
                    EXPECT_TRUE(ids.count(info.replaceId)) << info.replaceId;
                }
            }
        }
    }
}

// Every field an asset can generate is its chunk grid's size, whatever the seed: it must fit every
// canvas the stage assembly may draw.
TEST_F(BundledGenerationTest, EveryFieldFitsTheSmallestCandidateCanvas) {
    std::vector<std::string> missing;
    const std::vector<Canvas> canvases = Canvases(&missing);
    if (canvases.empty())
        GTEST_SKIP() << "no candidate canvas layout is bundled yet (first: " << missing.front() << ")";
    for (const char* planet : kBundledPlanets) {
        auto data = std::unique_ptr<GameStageData>();
        GenerationRun run(Param(planet, 1));
        ASSERT_EQ(RunToEnd(run), GenerationRun::Progress::Finished);
        data = run.TakeData();
        for (const Canvas& canvas : canvases) {
            EXPECT_LE(data->Width(), canvas.width) << planet << " in " << canvas.key;
            EXPECT_LE(data->Height(), canvas.height) << planet << " in " << canvas.key;
        }
    }
}

// A thousand seeds per bundled asset: each run calls back with data, every ground cell is reachable from
// the portal, and the field keeps its asset's size.
TEST_F(BundledGenerationTest, AThousandSeedsEachGiveAConnectedFieldOfTheAssetsSize) {
    for (const char* planet : kBundledPlanets) {
        int failures = 0;
        int disconnected = 0;
        int wrongSize = 0;
        for (int seed = 0; seed < 1000; ++seed) {
            GenerationRun run(Param(planet, seed * 7919 - 3000000));
            if (RunToEnd(run) != GenerationRun::Progress::Finished) {
                ++failures;
                continue;
            }
            auto data = run.TakeData();
            if (!data) {
                ++failures;
                continue;
            }
            if (UnreachableGround(*data) > 0) ++disconnected;
            if (data->Width() != run.cx * run.chunkSize || data->Height() != run.cy * run.chunkSize)
                ++wrongSize;
        }
        EXPECT_EQ(failures, 0) << planet;
        EXPECT_EQ(disconnected, 0) << planet;
        EXPECT_EQ(wrongSize, 0) << planet;
    }
}
