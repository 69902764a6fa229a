/*
 * Frames a generated field with an authored stage and turns the result into tiles, locations and
 * props. ReadCanvas copies a built stage into grids, Paste lays the field over their middle and
 * hands the merged grids to the data, and Paint writes those grids to another stage, shifted by
 * the canvas's xMin and yMin. PlaceProp has to come last, since it reads the painted tiles and the
 * portal locations that Paint added. Grid indices start at 0, tilemap cells at the canvas minimum,
 * and stage points are one more than the cell on both axes.
 */
#include "battle/stage/generation/StageAssembly.h"

#include <map>
#include <memory>
#include <set>
#include <string>

#include "battle/manager/GridPointOrder.h"
#include "battle/stage/GameStage.h"
#include "battle/stage/StageTiles.h"
#include "battle/stage/generation/GameStageGenerator.h"
#include "battle/stage/generation/GenerationRandom.h"
#include "battle/stage/generation/StageProps.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "platform/tilemap/Tilemap.h"

namespace {

using Point = OrvAsset::Point;
using TilePtr = GameStageResourceAsset::TilePtr;

TilePtr First(const std::vector<TilePtr>& tiles) { return tiles.empty() ? nullptr : tiles.front(); }

// Accepts a null tilemap, so Paint and PlaceProp can work on a stage that lacks a layer. A null
// tile is passed on as it is; Paint uses it for a layer that should hold nothing in that cell.
void SetTile(platform::Tilemap* tilemap, platform::Vector3Int cell, TilePtr tile) {
    if (tilemap != nullptr) tilemap->SetTile(cell, std::move(tile));
}

// ObjectTileFor appends this to an object id, so the endings must match those in the ids of the
// resource tiles. A direction outside the four adds nothing and the id is looked up bare.
std::string_view FacingSuffix(DirectionType direction) {
    switch (direction) {
    case DirectionType::Up: return "_u";
    case DirectionType::Down: return "_d";
    case DirectionType::Left: return "_l";
    case DirectionType::Right: return "_r";
    default: return "";
    }
}

} // namespace

std::vector<MasterStage> StageAssembly::CanvasCandidates() {
    std::set<int> planetNumbers;
    // A failed query counts as no planets: the set stays empty, no stage passes the filter below,
    // and the caller gets an empty list instead of an error.
    for (const MasterPlanet& planet : MasterData::FindAllPlanet().value_or(std::vector<MasterPlanet>{})) {
        if (planet.IsOpen() && planet.ContentsType() == MasterPlayContentsType::Main)
            planetNumbers.insert(planet.Number());
    }
    return MasterData::FindAllStage([&](const MasterStage& stage) {
               return stage.ContentsType() == MasterPlayContentsType::Main &&
                      planetNumbers.contains(stage.PlanetNumber()) && !MasterData::IsBossStage(stage.StageType()) &&
                      !MasterData::IsHiddenStage(stage.StageType());
           })
        .value_or(std::vector<MasterStage>{});
}

// Later writes win: ground becomes rock, water overwrites it, and the wall tilemap overwrites
// both. No objects are read from the stage; the object grid is only given its size here and takes
// its tiles in Paste.
StageAssembly::Canvas StageAssembly::ReadCanvas(const GameStage& stage) {
    Canvas canvas;
    canvas.name = stage.GetGameObject().Name();
    const platform::BoundsInt bounds = stage.CellBounds();
    canvas.xMin = bounds.xMin();
    canvas.yMin = bounds.yMin();
    canvas.landscape = LandscapeTileGrid(bounds.size.x, bounds.size.y);
    canvas.objects = ObjectTileGrid(bounds.size.x, bounds.size.y);
    const auto put = [&](int x, int y, GameLandscapeTileType type) {
        // With xMin = -8, a local x of -3 lands in column 5. Cells outside the stage bounds have
        // no place in the grid and are dropped.
        const Point cell{x - canvas.xMin, y - canvas.yMin};
        if (canvas.landscape.Contains(cell)) canvas.landscape[cell] = GameLandscapeTileData(cell, type);
    };
    for (Point point : stage.GroundPointSet) {
        const platform::Vector3Int local = GameStage::PointToLocalPosition(point);
        put(local.x, local.y, GameLandscapeTileType::Wall);
    }
    for (Point point : stage.WaterPointSet) {
        const platform::Vector3Int local = GameStage::PointToLocalPosition(point);
        put(local.x, local.y, GameLandscapeTileType::Water);
    }
    if (const platform::Tilemap* wall = stage.WallTilemap()) {
        // The wall tilemap is walked over its own bounds, which need not equal the stage's; put
        // discards whatever lies beyond the grid.
        const platform::BoundsInt wallBounds = wall->CellBounds();
        for (int x = wallBounds.xMin(); x < wallBounds.xMax(); ++x) {
            for (int y = wallBounds.yMin(); y < wallBounds.yMax(); ++y) {
                if (wall->HasTile({x, y, 0})) put(x, y, GameLandscapeTileType::Wall);
            }
        }
    }
    return canvas;
}

bool StageAssembly::Paste(Canvas& canvas, GameStageData& data) {
    const int w = canvas.landscape.Width();
    const int h = canvas.landscape.Height();
    const int fieldWidth = data.Width();
    const int fieldHeight = data.Height();
    // Tested before the first write, so a refusal leaves both arguments as they were. It also
    // keeps the differences below at zero or more, which puts every pasted cell inside the canvas.
    if (fieldWidth > w || fieldHeight > h) return false;
    // Halves rounded towards minus infinity.
    const Point offset{(w - fieldWidth) >> 1, (h - fieldHeight) >> 1};
    // A field 13 wide in a canvas 20 wide gets the offset 7 >> 1 = 3, leaving three canvas columns
    // on its left and four on its right.
    for (int i = 0; i < fieldWidth; ++i) {
        for (int j = 0; j < fieldHeight; ++j) {
            const Point cell{offset.x + i, offset.y + j};
            // A field cell without landscape lets the canvas show through. The object cell below
            // is overwritten in any case, even with nothing.
            if (const auto& tile = data.landscapeTiles[{i, j}]) canvas.landscape[cell] = tile;
            canvas.objects[cell] = data.objectTiles.Contains({i, j}) ? data.objectTiles[{i, j}] : std::nullopt;
        }
    }
    // Works on the whole canvas, border included, so it must wait until both grids are merged.
    GameStageGenerator::LandscapeAfterProcess(canvas.landscape, canvas.objects, w, h);
    // From here the data holds canvas-sized grids, whose cell (0, 0) belongs at the canvas's xMin
    // and yMin. Paint relies on that.
    data.landscapeTiles = canvas.landscape;
    data.objectTiles = canvas.objects;
    return true;
}

// An object "rock" facing left is searched as "rock_l", and the first tile with that id wins. Null
// entries and tiles of other types fail the cast and are passed over.
TilePtr StageAssembly::ObjectTileFor(const GameStageResourceAsset& resources, const GameObjectTileData& tile) {
    const std::string objectId = tile.id + std::string(FacingSuffix(tile.direction));
    for (const TilePtr& candidate : resources.objTiles) {
        const auto* objectTile = dynamic_cast<const ObjectTile*>(candidate.get());
        if (objectTile != nullptr && objectTile->m_Item.id == objectId) return candidate;
    }
    return nullptr;
}

void StageAssembly::Paint(GameStage& stage, const GameStageData& data, int xMin, int yMin,
                          const GameStageResourceAsset& resources) {
    platform::Tilemap* ground = stage.GroundTilemap();
    platform::Tilemap* wall = stage.WallTilemap();
    platform::Tilemap* background = stage.BackgroundTilemap();
    // The first object tile with "normalwall" in its name serves all neutral walls. It stays null
    // when there is none, and the wall layer is then written with null at those cells.
    TilePtr neutralWall;
    for (const TilePtr& tile : resources.objTiles) {
        if (tile && tile->Name().find("normalwall") != std::string::npos) {
            neutralWall = tile;
            break;
        }
    }
    std::map<Point, GameStage::TileExtraData, GridPointOrder> extras;
    std::vector<Point> extraOrder;
    for (int i = 0; i < data.Width(); ++i) {
        for (int j = 0; j < data.Height(); ++j) {
            const platform::Vector3Int c{xMin + i, yMin + j, 0};
            // For xMin = -8 and i = 5 the cell has x = -3 and the point x = -2. Tiles are set by
            // cell, while locations and extras are stored by point.
            const Point p{xMin + i + 1, yMin + j + 1};
            const auto& landscape = data.landscapeTiles[{i, j}];
            // A cell without landscape counts as None and takes the default branch. Each branch
            // writes all three layers, so no tile of the empty stage survives in a painted cell.
            switch (landscape ? landscape->type : GameLandscapeTileType::None) {
            case GameLandscapeTileType::Ground:
            case GameLandscapeTileType::GroundDown:
                SetTile(ground, c, First(resources.landTiles));
                SetTile(wall, c, nullptr);
                SetTile(background, c, nullptr);
                break;
            case GameLandscapeTileType::Pit:
                SetTile(ground, c, First(resources.pitTiles));
                SetTile(wall, c, nullptr);
                SetTile(background, c, nullptr);
                break;
            case GameLandscapeTileType::Wall:
                SetTile(ground, c, First(resources.pitTiles));
                SetTile(wall, c, First(resources.wallTiles));
                SetTile(background, c, nullptr);
                break;
            case GameLandscapeTileType::Water:
                SetTile(ground, c, First(resources.downTiles));
                SetTile(wall, c, nullptr);
                SetTile(background, c, nullptr);
                break;
            default:
                SetTile(ground, c, nullptr);
                SetTile(wall, c, nullptr);
                SetTile(background, c, resources.emptyTile);
                break;
            }
            const auto& object = data.objectTiles.Contains({i, j}) ? data.objectTiles[{i, j}] : std::nullopt;
            if (!object) continue;
            const auto addLocation = [&](GameStage::LocationType type) {
                auto location = std::make_shared<GameStage::LocationInfo>();
                location->type = type;
                location->point = p;
                stage.locationInfos.push_back(std::move(location));
            };
            // Follows the landscape because walls and objects share the wall layer and must
            // replace what was just set there. Locations are appended, so the caller clears the
            // stage's list beforehand.
            switch (object->type) {
            case GameObjectTileType::MonsterPortal: addLocation(GameStage::LocationType::MonsterOut); break;
            case GameObjectTileType::Landing: addLocation(GameStage::LocationType::Landing); break;
            case GameObjectTileType::NeutralWall: SetTile(wall, c, neutralWall); break;
            case GameObjectTileType::Object: SetTile(wall, c, ObjectTileFor(resources, *object)); break;
            default: break;
            }
            if (object->wallExtraType != MasterWallExtraType::None) {
                if (!extras.contains(p)) extraOrder.push_back(p);
                extras[p] = GameStage::TileExtraData{p, object->wallExtraType};
            }
        }
    }
    // The extras go out in the order the cells were visited, column by column with y rising, and
    // not in the map's own sorting.
    for (Point p : extraOrder) stage.tileExtraDataList.push_back(extras[p]);
}

void StageAssembly::PlaceProp(GameStage& stage, const GameStageResourceAsset& resources, GenerationRandom& rand) {
    const std::optional<StageProps::Assets> assets = StageProps::Load(resources.planetId);
    if (!assets) return;
    platform::Tilemap* ground = stage.GroundTilemap();
    platform::Tilemap* floor = stage.FloorTilemap();
    platform::Transform* propParent = stage.GetTransform().Find("Prop");
    PropStageView view;
    view.ground = ground;
    view.wall = stage.WallTilemap();
    view.cellBounds = stage.CellBounds();
    view.stagePosition = stage.GetTransform().Position();
    // Without a floor tilemap or a "Prop" node the matching coordinate falls back to 0, and props
    // are still picked.
    view.floorLocalY = floor != nullptr ? floor->GetTransform().LocalPosition().y : 0.0f;
    view.propParentZ = propParent != nullptr ? propParent->Position().z : 0.0f;
    for (const auto& location : stage.locationInfos) {
        if (location && location->type == GameStage::LocationType::MonsterOut) view.monsterOutPoints.push_back(location->point);
    }
    // Pick only reads the tilemaps and returns a complete list, so the tiles set in this loop
    // cannot influence the choices. It draws from the caller's generator and moves it forward.
    for (const PropPlacement& placement : StageProps::Pick(view, true, resources, *assets, &rand)) {
        platform::Transform* parent = nullptr;
        switch (placement.target) {
        // Tiles end here: the continue belongs to the loop, so only template placements reach the
        // code below the switch.
        case PropPlacement::Target::FloorTilemap: SetTile(floor, placement.cell, placement.tile); continue;
        case PropPlacement::Target::GroundTilemap: SetTile(ground, placement.cell, placement.tile); continue;
        case PropPlacement::Target::PropParent: parent = propParent; break;
        case PropPlacement::Target::FloorNode: parent = floor != nullptr ? &floor->GetTransform() : nullptr; break;
        case PropPlacement::Target::GroundNode: parent = ground != nullptr ? &ground->GetTransform() : nullptr; break;
        }
        if (parent == nullptr) parent = &stage.GetTransform();
        // A template the content does not provide (yet) leaves its spot bare.
        if (!platform::Templates::Exists(placement.templatePath)) continue;
        // The position was worked out from the stage's own position, so it is set once the copy
        // hangs under its parent.
        if (platform::GameObject* copy = platform::Templates::Instantiate(placement.templatePath, parent))
            copy->GetTransform().SetPosition(placement.position);
    }
}
