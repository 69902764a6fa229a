/*
 * Checks how a generated field becomes a playable stage: pasting it into a larger canvas, choosing
 * tiles for its objects, painting it onto tilemaps, and running the generator from start to
 * callback. The early tests call the StageAssembly steps directly on small hand-made fields, where
 * a cell can be followed by hand. The later ones work on bundled planets and canvases, and the
 * last two go through GameStageGenerator, whose result arrives in a callback while the test steps
 * frames. Master data is loaded once for the suite.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GenerationFixture.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "battle/stage/GameStage.h"
#include "battle/stage/GameStageLayouts.h"
#include "battle/stage/generation/GameStageGenerator.h"
#include "battle/stage/generation/StageAssembly.h"
#include "foundation/FakeShell.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/device/Log.h"
#include "platform/tilemap/ObjectTile.h"
#include "platform/tilemap/Tilemap.h"

using generationtest::Param;

namespace {

using Point = OrvAsset::Point;

// Builds a field of plain ground with a single Landing at (0, 0). That corner object is the
// landmark: after a paste or a paint, its new place shows how far the whole field was moved.
GameStageData FieldOf(int width, int height) {
    GameStageData data;
    data.planetId = "n01";
    data.landscapeTiles = LandscapeTileGrid(width, height);
    data.objectTiles = ObjectTileGrid(width, height);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) data.landscapeTiles[{x, y}] = GameLandscapeTileData({x, y}, GameLandscapeTileType::Ground);
    data.objectTiles[{0, 0}] = GameObjectTileData({0, 0}, GameObjectTileType::Landing);
    return data;
}

// Both grids get the same size and no tile is set in them, so whatever a test finds after Paste
// came from the field.
StageAssembly::Canvas CanvasOf(int width, int height) {
    StageAssembly::Canvas canvas;
    canvas.landscape = LandscapeTileGrid(width, height);
    canvas.objects = ObjectTileGrid(width, height);
    return canvas;
}

class StageAssemblyTest : public testsupport::ShellTest {
protected:
    static void SetUpTestSuite() { MasterData::LoadFile(MASTER_CONTENT_BUFFER); }

    // The planet's empty stage, built outside every scene.
    static std::unique_ptr<platform::GameObject> EmptyStage(GameStage*& stage) {
        auto layout = GameStageLayouts::Load(GameStageLayouts::EmptyStagePrefabPath("n01"));
        EXPECT_TRUE(layout);
        auto object = platform::GameObject::CreateDetached("stage");
        GameStageLayouts::Build(*layout, *object);
        stage = object->GetComponent<GameStage>();
        // Runs after Build has created the layout's nodes, so that the stage picks up the tilemaps
        // the tests then paint on and read.
        stage->RefreshTilemaps();
        return object;
    }
};

} // namespace

TEST_F(StageAssemblyTest, TheFieldIsPastedIntoTheMiddleOfTheCanvasRoundedDown) {
    struct Case {
        int canvasWidth, canvasHeight, fieldWidth, fieldHeight;
        bool fits;
        Point origin;
    };
    // The origin is half the spare room on each axis, rounded down: 30 - 24 leaves 6, so x is 3,
    // and 29 - 24 leaves 5, so x is 2. A canvas of exactly the field's size fits at (0, 0). Being
    // one cell short on a single axis, 23 for 24 or 11 for 12, is enough for a refusal.
    for (const Case& c : {Case{30, 20, 24, 12, true, {3, 4}}, Case{29, 20, 24, 12, true, {2, 4}},
                          Case{24, 12, 24, 12, true, {0, 0}}, Case{23, 20, 24, 12, false, {}},
                          Case{30, 11, 24, 12, false, {}}}) {
        StageAssembly::Canvas canvas = CanvasOf(c.canvasWidth, c.canvasHeight);
        GameStageData data = FieldOf(c.fieldWidth, c.fieldHeight);
        ASSERT_EQ(StageAssembly::Paste(canvas, data), c.fits) << c.canvasWidth;
        if (!c.fits) {
            // A refused paste leaves the field at its own width instead of growing it to the
            // canvas.
            EXPECT_EQ(data.Width(), c.fieldWidth);
            continue;
        }
        EXPECT_EQ(data.Width(), c.canvasWidth);
        EXPECT_EQ(data.Height(), c.canvasHeight);
        // The field's own tile keeps its position; the object lands with it.
        ASSERT_TRUE(data.objectTiles[c.origin]);
        EXPECT_EQ(data.objectTiles[c.origin]->type, GameObjectTileType::Landing);
        ASSERT_TRUE(data.landscapeTiles[c.origin]);
        // The grid index moves to the origin, but the position stored inside the tile stays in
        // field coordinates. Code that reads `position` after a paste must not take it for the
        // canvas cell.
        EXPECT_EQ(data.landscapeTiles[c.origin]->position, (Point{0, 0}));
    }
}

// The lookup key is the object's id plus a suffix for its facing: Left gives "mg_crate_l", Up
// gives "mg_crate_u" and None the bare id. No tile here has an id for Right, and the result is
// null; it does not fall back to the bare "mg_crate" tile.
TEST_F(StageAssemblyTest, AnObjectIsPaintedWithTheTileOfItsIdAndFacing) {
    GameStageResourceAsset resources;
    for (const char* id : {"mg_crate", "mg_crate_l", "mg_crate_u"}) {
        auto tile = std::make_shared<platform::ObjectTile>(std::string("tile_") + id);
        tile->m_Item.id = id;
        resources.objTiles.push_back(tile);
    }
    struct Case {
        DirectionType direction;
        const char* tileName;
    };
    for (const Case& c : {Case{DirectionType::Left, "tile_mg_crate_l"}, Case{DirectionType::None, "tile_mg_crate"},
                          Case{DirectionType::Up, "tile_mg_crate_u"}, Case{DirectionType::Right, nullptr}}) {
        GameObjectTileData object({0, 0}, GameObjectTileType::Object);
        object.id = "mg_crate";
        object.direction = c.direction;
        auto tile = StageAssembly::ObjectTileFor(resources, object);
        if (c.tileName == nullptr) {
            EXPECT_FALSE(tile);
        } else {
            ASSERT_TRUE(tile);
            EXPECT_EQ(tile->Name(), c.tileName);
        }
    }
}

// Paints a 4 x 4 field with its corner at (-5, -3) and follows three cells. Tiles go to corner +
// cell, while locations and wall extras are stored one further on both axes. The negative corner
// would expose a sum that leaves the corner out.
TEST_F(StageAssemblyTest, LocationsAndWallExtrasTakeTheCanvasCornerIntoAccount) {
    GameStage* stage = nullptr;
    auto object = EmptyStage(stage);
    auto resources = BundledGenerationResources().LoadResourceAsset(
        std::string(GenerationResources::kResourceAssetPath) + "n01");
    ASSERT_TRUE(resources);
    GameStageData data = FieldOf(4, 4);
    data.objectTiles[{1, 2}] = GameObjectTileData({1, 2}, GameObjectTileType::MonsterPortal);
    GameObjectTileData wall({3, 3}, GameObjectTileType::NeutralWall);
    wall.wallExtraType = MasterWallExtraType::Gold;
    data.objectTiles[{3, 3}] = wall;
    // The lists checked below are indexed from 0, so locations that came with the empty layout
    // must go before Paint adds its own.
    stage->locationInfos.clear();
    StageAssembly::Paint(*stage, data, -5, -3, *resources);

    ASSERT_EQ(stage->locationInfos.size(), 2u);
    EXPECT_EQ(stage->locationInfos[0]->type, GameStage::LocationType::Landing);
    // Corner (-5, -3) plus cell (0, 0) plus (1, 1) gives (-4, -2). The portal at cell (1, 2) comes
    // to (-3, 0) in the same way.
    EXPECT_EQ(stage->locationInfos[0]->point, (Point{-4, -2}));
    EXPECT_EQ(stage->locationInfos[1]->type, GameStage::LocationType::MonsterOut);
    EXPECT_EQ(stage->locationInfos[1]->point, (Point{-3, 0}));
    ASSERT_EQ(stage->tileExtraDataList.size(), 1u);
    // The wall at cell (3, 3) has its tile at (-2, 0), as read further down, but its extra data at
    // (-1, 1). Anything that matches the two has to allow for that step of one.
    EXPECT_EQ(stage->tileExtraDataList[0].point, (Point{-1, 1}));
    EXPECT_EQ(stage->tileExtraDataList[0].wallExtraType, MasterWallExtraType::Gold);
    // Ground cells get the land tile; the neutral wall its "normalwall" tile on the wall layer.
    ASSERT_TRUE(stage->GroundTilemap()->GetTile({-5, -3, 0}));
    EXPECT_EQ(stage->GroundTilemap()->GetTile({-5, -3, 0})->Name(), resources->landTiles.front()->Name());
    ASSERT_TRUE(stage->WallTilemap()->GetTile({-2, 0, 0}));
    EXPECT_NE(stage->WallTilemap()->GetTile({-2, 0, 0})->Name().find("normalwall"), std::string::npos);
}

// The path graphs span the built stage less its outer band, half of it on each side: every canvas holds the
// bundled fields, and pasted into its middle and painted into the planet's empty layout, a field lies inside
// the graphs, or its edge rows would hold landing points and portals no path reaches.
TEST_F(StageAssemblyTest, EveryCandidateCanvasHasALayoutThatHoldsTheBundledFieldsInsideThePathGraphs) {
    const std::vector<MasterStage> candidates = StageAssembly::CanvasCandidates();
    ASSERT_FALSE(candidates.empty());
    // Loads and builds one layout in a detached object and returns its bounds by value, since the
    // object and its stage are gone when the lambda returns. A layout that does not load gives
    // nullopt, which the callers assert on before they use the bounds.
    const auto cellsOf = [](const std::string& path) -> std::optional<platform::BoundsInt> {
        auto layout = GameStageLayouts::Load(path);
        if (!layout) return std::nullopt;
        auto object = platform::GameObject::CreateDetached("canvas");
        GameStageLayouts::Build(*layout, *object);
        auto* stage = object->GetComponent<GameStage>();
        stage->RefreshTilemaps();
        return stage->CellBounds();
    };
    const int bandX = static_cast<int>(GameManager::STAGE_OUTER_WIDTH_X) / 2;
    const int bandY = static_cast<int>(GameManager::STAGE_OUTER_WIDTH_Y) / 2;
    for (const char* planet : {"n01", "n02"}) {
        GenerationRun run(Param(planet, 1));
        // The run must have finished before its data is taken; the size of this real field is what
        // each candidate canvas is measured against.
        ASSERT_EQ(generationtest::RunToEnd(run), GenerationRun::Progress::Finished);
        const auto data = run.TakeData();
        const std::optional<platform::BoundsInt> empty =
            cellsOf(GameStageLayouts::EmptyStagePrefabPath(planet));
        ASSERT_TRUE(empty) << planet;
        for (const MasterStage& candidate : candidates) {
            const std::string path = BattleServices::StagePrefabPath(
                candidate.PlanetId().value_or(""), candidate.StageNumber(), candidate.IsSpecial());
            SCOPED_TRACE(std::string(planet) + " on " + path);
            const std::optional<platform::BoundsInt> cells = cellsOf(path);
            ASSERT_TRUE(cells);
            ASSERT_GE(cells->size.x, data->Width());
            ASSERT_GE(cells->size.y, data->Height());
            // The same rounding down as in Paste, moved to the canvas's own corner: a canvas 30
            // wide starting at -15 puts a field 24 wide at -15 + 3 = -12. The two size checks
            // above keep the difference from going negative.
            const int fieldX = cells->xMin() + ((cells->size.x - data->Width()) >> 1);
            const int fieldY = cells->yMin() + ((cells->size.y - data->Height()) >> 1);
            // The built stage spans the canvas joined with whatever the empty layout holds.
            const bool framed = empty->size.x > 0 && empty->size.y > 0;
            const int xMin = framed ? std::min(cells->xMin(), empty->xMin()) : cells->xMin();
            const int yMin = framed ? std::min(cells->yMin(), empty->yMin()) : cells->yMin();
            const int xMax = framed ? std::max(cells->xMax(), empty->xMax()) : cells->xMax();
            const int yMax = framed ? std::max(cells->yMax(), empty->yMax()) : cells->yMax();
            EXPECT_GE(fieldX, xMin + bandX);
            // `fieldX + Width()` is one past the field's last column, so it may equal the inner
            // edge but not pass it.
            EXPECT_LE(fieldX + data->Width(), xMax - bandX);
            EXPECT_GE(fieldY, yMin + bandY);
            EXPECT_LE(fieldY + data->Height(), yMax - bandY);
        }
    }
}

// Takes three ways to fail in turn: no data at all, a planet without a resource asset, and a field
// 400 cells wide. Each has to report through the callback with a null stage, because a caller
// waiting for its stage has no other signal here.
TEST_F(StageAssemblyTest, AStageCallsBackOnceWithNoneWhenItCannotBeBuilt) {
    platform::LogCapture log;
    auto* parent = platform::GameObject::Create("parent");
    int calls = 0;
    GameStageGenerator::GenerateStage(Param("n01", 1), nullptr, parent->GetTransform(), [&](GameStage* stage) {
        ++calls;
        EXPECT_EQ(stage, nullptr);
    });
    auto data = std::make_unique<GameStageData>(FieldOf(4, 4));
    data->planetId = "n09";  // no resource asset
    GameStageGenerator::GenerateStage(Param("n09", 1), std::move(data), parent->GetTransform(), [&](GameStage* stage) {
        ++calls;
        EXPECT_EQ(stage, nullptr);
    });
    auto wide = std::make_unique<GameStageData>(FieldOf(400, 4));
    GameStageGenerator::GenerateStage(Param("n01", 1), std::move(wide), parent->GetTransform(), [&](GameStage* stage) {
        ++calls;
        EXPECT_EQ(stage, nullptr);
    });
    // The count is read only after ten steps, so a late callback, or a second one for the same
    // request, within that span would show up in it.
    Step(10);
    EXPECT_EQ(calls, 3);
}

TEST_F(StageAssemblyTest, AGeneratedStageHasItsPortalsLandingsAndWavesAndRepeatsForItsSeed) {
    auto* parent = platform::GameObject::Create("parent");
    // Holds copies of what two runs are compared on, because each stage is destroyed inside its
    // own callback and cannot be read afterwards.
    struct Result {
        std::vector<std::pair<GameStage::LocationType, Point>> locations;
        std::vector<GameMonsterGenerationClip> clips;
        int timeLimit = 0;
    };
    const auto generate = [&](const char* planet, int seed) {
        Result result;
        int calls = 0;
        // The callback writes to `result` and `calls`, which are locals of this lambda, so it has
        // to run before the lambda returns. The 30 steps below give it that time.
        GameStageGenerator::Generate(Param(planet, seed), parent->GetTransform(), [&](GameStage* stage) {
            ++calls;
            // On a null stage this leaves only the callback; `result` then stays empty and the
            // checks on clips, portals and landings fail as well.
            ASSERT_NE(stage, nullptr);
            for (const auto& location : stage->locationInfos) result.locations.emplace_back(location->type, location->point);
            result.clips = stage->CurrentMonsterSequence()->Clips();
            result.timeLimit = stage->timeLimit;
            platform::Object::Destroy(&stage->GetGameObject());
        });
        Step(30);
        // Has to be an EXPECT: the lambda returns a value, and a fatal ASSERT compiles only in a
        // function returning void.
        EXPECT_EQ(calls, 1) << planet << " " << seed;
        return result;
    };
    for (const char* planet : {"n01", "n02"}) {
        for (int seed : {1, 17, 256}) {
            const Result first = generate(planet, seed);
            EXPECT_EQ(first.timeLimit, 300);
            EXPECT_FALSE(first.clips.empty());
            int portals = 0, landings = 0;
            for (const auto& [type, point] : first.locations) {
                portals += type == GameStage::LocationType::MonsterOut;
                landings += type == GameStage::LocationType::Landing;
            }
            EXPECT_GE(portals, 1) << planet << " " << seed;
            EXPECT_GE(landings, 1) << planet << " " << seed;
            // A second run with the same planet and seed must match in order as well as content,
            // since both comparisons are between vectors.
            const Result again = generate(planet, seed);
            EXPECT_EQ(first.locations, again.locations);
            EXPECT_EQ(first.clips, again.clips);
        }
    }
}
