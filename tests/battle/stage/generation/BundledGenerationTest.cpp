#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "GenerationFixture.h"
#include "battle/magics/GameMagic.h"
#include "battle/magics/MagicContent.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameTemplates.h"
#include "battle/stage/GameStage.h"
#include "battle/stage/GameStageLayouts.h"
#include "battle/stage/generation/GenerationRandom.h"
#include "battle/stage/generation/GenerationResources.h"
#include "battle/stage/generation/StageAssembly.h"
#include "battle/stage/generation/StageProps.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/device/Storage.h"
#include "platform/tilemap/ObjectTile.h"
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

class BundledGenerationTest : public testsupport::EngineTest {
protected:
    static void SetUpTestSuite() { MasterData::LoadFile(MASTER_CONTENT_BUFFER); }
};

}  // namespace

TEST_F(BundledGenerationTest, TheCanvasOfALayoutIsItsGroundAndBackgroundArea) {
    auto canvas = CanvasOf("stages/example");
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->width, 12);
    EXPECT_EQ(canvas->height, 8);
    EXPECT_FALSE(StageAssembly::CanvasCandidates().empty());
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

// What stage assembly paints a planet's fields with: a tile for every landscape kind, the neutral wall,
// and every field object of the planet's sets in each facing; props whose names their lookups find, by
// keys the resource asset keeps unique.
TEST_F(BundledGenerationTest, EveryPlanetsResourceAndPropAssetsCoverWhatItsFieldsHold) {
    BundledGenerationResources resources;
    for (const char* planet : kBundledPlanets) {
        SCOPED_TRACE(planet);
        auto asset =
            resources.LoadGenerationAsset(std::string(GenerationResources::kGenerationAssetPath) + planet);
        auto resource =
            resources.LoadResourceAsset(std::string(GenerationResources::kResourceAssetPath) + planet);
        ASSERT_TRUE(asset && resource);
        EXPECT_EQ(resource->planetId, planet);
        EXPECT_GE(resource->LandCount(), 1);
        EXPECT_GE(resource->PitCount(), 1);
        EXPECT_FALSE(resource->downTiles.empty());
        EXPECT_GE(resource->WallCount(), 1);
        EXPECT_TRUE(resource->emptyTile);

        std::set<std::string> objectIds;
        bool neutralWall = false;
        for (const auto& tile : resource->objTiles) {
            if (const auto* object = dynamic_cast<const platform::ObjectTile*>(tile.get()))
                objectIds.insert(object->m_Item.id);
            neutralWall = neutralWall || tile->Name().find("normalwall") != std::string::npos;
        }
        EXPECT_TRUE(neutralWall);
        for (const auto& set : *asset->objectSetList) {
            for (const auto& info : *set.infos) {
                for (const char* facing : {"", "_u", "_d", "_l", "_r"})
                    EXPECT_TRUE(objectIds.count(info.id + facing)) << info.id + facing;
            }
        }

        std::set<std::string> tiles, grass, props;
        for (const auto& tile : resource->decoTiles)
            EXPECT_TRUE(tiles.insert(tile->Name()).second) << tile->Name();
        for (const auto& path : resource->decoPrefabs)
            EXPECT_TRUE(grass.insert(std::string(StageProps::TemplateName(path))).second) << path;
        for (const auto& path : resource->propPrefabs)
            EXPECT_TRUE(props.insert(std::string(StageProps::PropKey(path))).second) << path;

        const auto assets = StageProps::Load(planet);
        ASSERT_TRUE(assets);
        for (const auto* propAsset : {assets->floor.get(), assets->ground.get()}) {
            for (const auto& prop : propAsset->props) {
                const auto& lookup = prop.type == GameStagePropAsset::PropType::Prop    ? props
                                     : prop.type == GameStagePropAsset::PropType::Grass ? grass
                                                                                        : tiles;
                EXPECT_TRUE(lookup.count(prop.name)) << prop.name;
                EXPECT_GE(prop.placeArea.x, 1);
                EXPECT_GE(prop.placeArea.y, 1);
                EXPECT_GE(prop.size.x, 1);
                EXPECT_GE(prop.size.y, 1);
                EXPECT_GE(prop.height, 1);
                EXPECT_TRUE(prop.probability >= 0.0f && prop.probability <= 1.0f) << prop.name;
            }
        }
        // Prop templates stand on rock only: the ground pass would only reserve their cells.
        for (const auto& prop : assets->ground->props)
            EXPECT_NE(prop.type, GameStagePropAsset::PropType::Prop);
    }
}

// Set-up makes every field object a magic of the template of its tile's id; the generator's route checks
// take HaveCollider for what the battle's magic does: a tile magic holds its cell, the others do not.
TEST_F(BundledGenerationTest, EveryFieldObjectInEachFacingIsAMagicThatBlocksAsItsRecordSays) {
    std::string error;
    ASSERT_TRUE(MagicContent::RegisterBundledTemplates(&error)) << error;
    BundledGenerationResources resources;
    for (const char* planet : kBundledPlanets) {
        SCOPED_TRACE(planet);
        auto asset =
            resources.LoadGenerationAsset(std::string(GenerationResources::kGenerationAssetPath) + planet);
        auto resource =
            resources.LoadResourceAsset(std::string(GenerationResources::kResourceAssetPath) + planet);
        ASSERT_TRUE(asset && resource);
        std::map<std::string, const platform::ObjectTile*> tiles;
        for (const auto& tile : resource->objTiles) {
            if (const auto* object = dynamic_cast<const platform::ObjectTile*>(tile.get()))
                tiles[object->m_Item.id] = object;
        }
        for (const auto& set : *asset->objectSetList) {
            for (const auto& info : *set.infos) {
                const bool blocks = MasterData::GetFieldObject(info.id).HaveCollider();
                for (const char* facing : {"", "_u", "_d", "_l", "_r"}) {
                    const std::string id = info.id + facing;
                    EXPECT_TRUE(id.starts_with("mg")) << id << ": set-up makes magics of \"mg\" ids only";
                    const auto maker = GameTemplates::Find(GameTemplates::Kind::Magic, id);
                    ASSERT_TRUE(maker) << id;
                    platform::GameObject* copy = maker.Instantiate(nullptr);
                    const GameMagic* magic = copy != nullptr ? copy->GetComponent<GameMagic>() : nullptr;
                    ASSERT_NE(magic, nullptr) << id;
                    EXPECT_EQ(magic->itemId.empty() ? magic->idTag : magic->itemId, info.id) << id;
                    EXPECT_EQ(magic->isTileMagic, blocks) << id;
                    EXPECT_EQ(magic->ShouldOccupyGridPoint(), blocks) << id;
                    const auto tile = tiles.find(id);
                    if (tile != tiles.end()) {
                        EXPECT_EQ(tile->second->colliderType == platform::TileColliderType::Grid, blocks) << id;
                    }
                    platform::Object::DestroyImmediate(copy);
                }
            }
        }
    }
    GameTemplates::Clear();
}

namespace {

struct SweepFaults {
    int failures = 0;
    int wrongSize = 0;
    int disconnected = 0;
    int portalCutOff = 0;
    int walledIn = 0;
    int noLanding = 0;
    int portalCount = 0;
    int strayObject = 0;
    int partedGround = 0;
    int partedOnCanvas = 0;

    bool operator==(const SweepFaults&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SweepFaults& f) {
    return out << "failures " << f.failures << ", wrong size " << f.wrongSize << ", disconnected "
               << f.disconnected << ", portal cut off " << f.portalCutOff << ", walled in " << f.walledIn
               << ", no landing " << f.noLanding << ", portal count " << f.portalCount << ", stray object "
               << f.strayObject << ", parted ground " << f.partedGround << ", parted on the canvas "
               << f.partedOnCanvas;
}

// A cell that holds no neutral wall and no field object with a collider.
bool OpenToMonsters(const GameStageData& data, OrvAsset::Point cell) {
    const auto& object = data.objectTiles[cell];
    if (!object) return true;
    if (object->type == GameObjectTileType::NeutralWall) return false;
    return object->type != GameObjectTileType::Object ||
           !MasterData::GetFieldObject(object->id).HaveCollider();
}

// The cells a monster walks to from one: ground and the faces below it, painted alike, past nothing
// that blocks.
Grid2D<char> WalkableFrom(const GameStageData& data, OrvAsset::Point from) {
    Grid2D<char> reached(data.Width(), data.Height(), 0);
    std::vector<OrvAsset::Point> stack{from};
    while (!stack.empty()) {
        const OrvAsset::Point p = stack.back();
        stack.pop_back();
        if (!reached.Contains(p) || reached[p]) continue;
        const bool walkable = IsGround(data.landscapeTiles, p) ||
                              IsLandscape(data.landscapeTiles, p, GameLandscapeTileType::GroundDown);
        if (p != from && !(walkable && OpenToMonsters(data, p))) continue;
        reached[p] = 1;
        for (OrvAsset::Point next : {p.Up(), p.Down(), p.Left(), p.Right()}) stack.push_back(next);
    }
    return reached;
}

// Whether some open ground cell is not walked to from the first portal.
bool PartedGround(const GameStageData& data) {
    const auto portalCells = CellsWith(data.objectTiles, GameObjectTileType::MonsterPortal);
    if (portalCells.empty()) return false;
    const auto overGround = WalkableFrom(data, portalCells.front());
    for (int x = 0; x < data.Width(); ++x) {
        for (int y = 0; y < data.Height(); ++y) {
            const OrvAsset::Point cell{x, y};
            if (IsGround(data.landscapeTiles, cell) && !overGround[cell] && OpenToMonsters(data, cell))
                return true;
        }
    }
    return false;
}

// The canvases the stage assembly frames fields with, in candidate order.
const std::vector<StageAssembly::Canvas>& Canvases() {
    static const std::vector<StageAssembly::Canvas> canvases = [] {
        std::vector<StageAssembly::Canvas> read;
        for (const MasterStage& candidate : StageAssembly::CanvasCandidates()) {
            auto layout = GameStageLayouts::Load(BattleServices::StagePrefabPath(
                candidate.PlanetId().value_or(""), candidate.StageNumber(), candidate.IsSpecial()));
            // A missing layout stays in its place as a canvas nothing fits into.
            if (!layout) {
                read.emplace_back();
                continue;
            }
            auto object = platform::GameObject::CreateDetached("canvas");
            GameStageLayouts::Build(*layout, *object);
            auto* stage = object->GetComponent<GameStage>();
            stage->RefreshTilemaps();
            read.push_back(StageAssembly::ReadCanvas(*stage));
        }
        return read;
    }();
    return canvases;
}

// The field pasted into the canvas the assembly picks for the seed (its generator's first draw), as the
// stage is built from it.
bool PartedOnCanvas(GameStageData& data, int32_t seed) {
    const auto& canvases = Canvases();
    if (canvases.empty()) return true;
    GenerationRandom rand(seed);
    StageAssembly::Canvas canvas =
        canvases[static_cast<std::size_t>(rand.Next(static_cast<int>(canvases.size())))];
    return !StageAssembly::Paste(canvas, data) || PartedGround(data);
}

// What a generated field promises, counted over seeds: the run ends with data of its asset's size; all
// ground and pits hang together, and no pit parts the walkable ground, in the field or pasted into its
// canvas; no neutral wall or blocking object cuts it: every portal reaches every landing point over ground
// and pits, and some landing point over ground alone; the portals number within the asset's range; every
// object is one of the asset's, facing a line only when it is a toward object.
SweepFaults Sweep(GameStageGenerationParam param, int seeds, const OrvAsset::MinMaxInt& portals) {
    SweepFaults faults;
    for (int seed = 0; seed < seeds; ++seed) {
        param.seed = seed * 7919 - 3000000;
        GenerationRun run(param);
        auto data = RunToEnd(run) == GenerationRun::Progress::Finished ? run.TakeData() : nullptr;
        if (!data) {
            ++faults.failures;
            continue;
        }
        if (data->Width() != run.cx * run.chunkSize || data->Height() != run.cy * run.chunkSize)
            ++faults.wrongSize;
        if (UnreachableGround(*data) > 0) ++faults.disconnected;
        const auto portalCells = CellsWith(data->objectTiles, GameObjectTileType::MonsterPortal);
        const auto landings = CellsWith(data->objectTiles, GameObjectTileType::Landing);
        if (landings.empty()) ++faults.noLanding;
        // Extra portals may run out of chunks, never beyond the drawn count.
        if (portalCells.empty() || static_cast<int>(portalCells.size()) > portals.max) ++faults.portalCount;
        if (PartedGround(*data)) ++faults.partedGround;
        for (OrvAsset::Point portal : portalCells) {
            const auto overPits = Reachable(*data, portal, true);
            const auto overGround = Reachable(*data, portal, false);
            bool all = true, any = false;
            for (OrvAsset::Point landing : landings) {
                all = all && overPits[landing];
                any = any || overGround[landing];
            }
            if (!all) ++faults.portalCutOff;
            if (!any) ++faults.walledIn;
        }
        std::map<std::string, GameStageGenerationAsset::ObjectGenerationType> types;
        for (const auto& set : *run.asset.objectSetList) {
            for (const auto& info : *set.infos) types[info.id] = info.type;
        }
        for (OrvAsset::Point cell : CellsWith(data->objectTiles, GameObjectTileType::Object)) {
            const GameObjectTileData& object = *data->objectTiles[cell];
            const auto type = types.find(object.id);
            const bool facing = type != types.end() &&
                                type->second == GameStageGenerationAsset::ObjectGenerationType::TowardPath;
            if (type == types.end() || facing != (object.direction != DirectionType::None))
                ++faults.strayObject;
        }
        // Last, as it hands the canvas grids to the data.
        if (PartedOnCanvas(*data, param.seed)) ++faults.partedOnCanvas;
    }
    return faults;
}

OrvAsset::MinMaxInt PortalRange(const char* planet, int add) {
    BundledGenerationResources resources;
    auto asset =
        resources.LoadGenerationAsset(std::string(GenerationResources::kGenerationAssetPath) + planet);
    return {asset->monsterPortalCount.min, asset->monsterPortalCount.max + add};
}

}  // namespace

TEST_F(BundledGenerationTest, AThousandSeedsEachGiveAFieldThatKeepsItsPromises) {
    for (const char* planet : kBundledPlanets) {
        EXPECT_EQ(Sweep(Param(planet, 0), 1000, PortalRange(planet, 0)), SweepFaults{}) << planet;
    }
}

// The run's options move and open the portals, add more of them and give walls extra kinds.
TEST_F(BundledGenerationTest, TheRunsOptionsKeepThePromisesToo) {
    GameStageGenerationParam param;
    param.randomPortal = true;
    param.makePortalNearSpace = true;
    param.gameMode = MasterGameModeType::TrojanHorse;
    GameStageGenerationExtra<MasterWallExtraType> extra;
    extra.count = {1, 3};
    extra.values = std::vector<WeightValue<MasterWallExtraType>>{{MasterWallExtraType::Gold, 1.0f},
                                                                 {MasterWallExtraType::Power, 2.0f}};
    param.extraWall = extra;
    for (const char* planet : kBundledPlanets) {
        param.planetId = planet;
        EXPECT_EQ(Sweep(param, 200, PortalRange(planet, 2)), SweepFaults{}) << planet;
    }
}
