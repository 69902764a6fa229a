/*
 * Checks how stage layouts written as JSON become game objects with a grid, tilemaps, tiles and a
 * timeline. The tests go in through two doors: a bundled file loaded by key, and text handed
 * straight to StageLayout::Parse. Parsing yields a layout or an error naming the spot, and Build
 * then applies the layout to a root object, which is where layer names and timeline keys are
 * resolved. The template source, data path, layer names and tile classes are set through static
 * calls, so a test sets them before the load or build that reads them.
 */
#include "platform/tilemap/StageLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/device/Log.h"
#include "platform/device/Storage.h"
#include "support/TempFolder.h"
#include "platform/scene/Templates.h"
#include "platform/physics/LayerMask.h"
#include "platform/tilemap/Grid.h"
#include "platform/tilemap/ObjectTile.h"
#include "platform/tilemap/StairsTile.h"
#include "platform/tilemap/Tile.h"
#include "platform/tilemap/TileClasses.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/timeline/TimelinePlayer.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

class StageLayoutTest : public testsupport::EngineTest {
protected:
    // Gives null both when the path leads nowhere and when the object there has no Tilemap, so a
    // caller asserts the result before using it.
    static Tilemap* At(GameObject& root, const char* path) {
        Transform* found = root.GetTransform().Find(path);
        return found ? found->GetGameObject().GetComponent<Tilemap>() : nullptr;
    }
};

TEST_F(StageLayoutTest, BundledLayoutBuildsItsGridTilemapsAndTimeline) {
    // The source has to be set before Instantiate, which gets "stages/example" through it. The
    // clone is named after the last part of that path.
    Templates::SetSource([](std::string_view path) { return StageLayout::Factory(path); });
    GameObject* stage = Templates::Instantiate("stages/example");
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->Name(), "example(Clone)");
    ASSERT_TRUE(stage->GetTransform().Find("Prop"));
    EXPECT_TRUE(stage->GetTransform().Find("Field")->GetGameObject().GetComponent<Grid>());

    Tilemap* ground = At(*stage, "Field/Ground");
    Tilemap* wall = At(*stage, "Field/Wall");
    Tilemap* background = At(*stage, "Field/Background");
    // The assertion ends the test here if a tilemap is missing, since the lines below dereference
    // these pointers unchecked.
    ASSERT_TRUE(ground && wall && background && At(*stage, "Field/Floor"));
    EXPECT_EQ(ground->LayoutGrid(),
              stage->GetTransform().Find("Field")->GetGameObject().GetComponent<Grid>());

    // The picture's first row is the top one.
    EXPECT_EQ(ground->GetTile({0, 0, 0})->Name(), "ground_rock");
    EXPECT_TRUE(ground->GetTile<StairsTile>({0, 0, 0})->m_NotBuildable);
    EXPECT_EQ(ground->GetTile({4, 4, 0})->Name(), "water_down");
    EXPECT_EQ(ground->GetColliderType({4, 4, 0}), TileColliderType::Grid);
    EXPECT_EQ(ground->GetTile<StairsTile>({2, 2, 0})->m_Tag, "led");
    // One tilemap holds several z levels: the flowers lie at z -1, apart from the ground tiles at
    // z 0.
    EXPECT_EQ(ground->GetTile({1, 1, -1})->Name(), "flowers");
    EXPECT_FALSE(ground->HasTile({2, 1, -1}));  // '.' leaves the cell empty
    EXPECT_FLOAT_EQ(ground->GetTransformMatrix({6, 1, 0}).RotationZDegrees(), 90.0f);
    EXPECT_FLOAT_EQ(ground->GetTransformMatrix({7, 1, 0}).RotationZDegrees(), 270.0f);
    // Position is the lowest cell and size counts cells on each axis: x 0 to 9, y 0 to 5 and z -1
    // to 0 give 10, 6 and 2.
    EXPECT_EQ(ground->CellBounds().position, (Vector3Int{0, 0, -1}));
    EXPECT_EQ(ground->CellBounds().size, (Vector3Int{10, 6, 2}));
    EXPECT_EQ(background->CellBounds().position, (Vector3Int{-1, -1, 0}));
    EXPECT_EQ(background->GetColliderType({-1, 3, 0}), TileColliderType::Grid);

    const ObjectTile* turret = wall->GetTile<ObjectTile>({1, 1, 0});
    ASSERT_TRUE(turret);
    EXPECT_EQ(turret->m_Item.id, "mg_defense_turret");
    EXPECT_EQ(turret->m_Item.objectType, ObjectType::Device);
    EXPECT_EQ(wall->GetTile<ObjectTile>({9, 3, 0})->m_Item.id, "ne_normalwall");
    // The sprite depends on the neighbours: nothing of the column stands above y 5, so that cell
    // shows the top sprite, while y 4 has a wall cell above it and shows a main one.
    EXPECT_EQ(wall->GetSprite({0, 5, 0}), "wall_top");  // the wall column's top
    EXPECT_EQ(wall->GetSprite({0, 4, 0}), "wall_0");

    const TimelinePlayer* player = stage->GetComponent<TimelinePlayer>();
    ASSERT_TRUE(player && player->Asset());
    EXPECT_EQ(player->Asset()->name, "example");

    // A path without a layout file is left to other sources, quietly.
    LogCapture log;
    EXPECT_FALSE(StageLayout::Factory("stages/none"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StageLayoutTest, ATimelineKeyLeadingOutOfTheContentFolderIsRefused) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "content/stages");
    std::filesystem::create_directories(folder / "outside");
    // The target file exists and is valid JSON, so only the check on the key can keep it from
    // loading. With no file there, the test would pass for the wrong reason.
    WriteRawFile(folder / "outside/evil.json", R"({"name":"evil","tracks":[]})");
    WriteRawFile(folder / "content/stages/evil.json", R"({"timeline":"../outside/evil"})");
    Storage::SetApplicationDataPath(folder / "content");

    LogCapture log;
    EXPECT_FALSE(StageLayout::Factory("../outside/evil")) << "nor is a layout read from there";
    GameObject* root = GameObject::Create("stage");
    const auto layout = StageLayout::Load("stages/evil");
    // The layout itself still loads: a bad timeline key is no parse error and shows up only in
    // Build.
    ASSERT_TRUE(layout);
    layout->Build(*root);
    const TimelinePlayer* player = root->GetComponent<TimelinePlayer>();
    ASSERT_TRUE(player);
    // The player component is added even though its asset is refused, and it keeps the key it was
    // given.
    EXPECT_EQ(player->Asset(), nullptr);
    EXPECT_EQ(player->Key(), "../outside/evil") << "the stage can tell a timeline it lacks from none";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "content: the key '../outside/evil' is refused"));
    // A "not found" line would mean that the key had got as far as a file look-up before being
    // turned down.
    EXPECT_FALSE(log.Contains("not found"));
    // The data path is static state that outlives the temporary folder, so it is put back for the
    // tests that follow.
    Storage::ResetForTests();
}

TEST_F(StageLayoutTest, CellEntriesSetTheirValuesAfterEveryTileIsPlaced) {
    std::string error;
    // Cell [1, 1, 0] is listed twice, first with its values and then with its tile. Empty cells
    // ignore values set on them, so applying the entries strictly in order would lose the green
    // colour and the None collider. The empty flags list clears the tile's colour lock, which the
    // cell at [2, 1, 0] keeps.
    auto layout = StageLayout::Parse(R"({
      "tiles": {"g": {"class": "Tile", "colliderType": "Grid", "color": [0.5, 0.5, 0.5, 1]}},
      "tilemaps": [{"path": "", "position": [0, 0, 2], "tileAnchor": [0, 0, 0], "tint": [1, 0, 0, 1],
                    "cells": [{"cell": [1, 1, 0], "flags": [], "color": [0, 1, 0, 1], "colliderType": "None"},
                              {"cell": [1, 1, 0], "tile": "g"},
                              {"cell": [2, 1, 0], "tile": "g", "color": [0, 0, 1, 1]}]}],
      "stage": {"timeLimit": 90}
    })",
                                     &error);
    ASSERT_TRUE(layout) << error;
    // The "stage" section describes no tile, grid or tilemap, yet it stays readable through
    // Document.
    EXPECT_EQ(layout->Document().at("stage").at("timeLimit"), 90);

    GameObject* root = GameObject::Create("outline");
    layout->Build(*root);
    Tilemap* tilemap = root->GetComponent<Tilemap>();  // path "": on the root, as tilemap templates are
    ASSERT_TRUE(tilemap);
    EXPECT_EQ(tilemap->GetTransform().LocalPosition(), (Vector3{0, 0, 2}));
    EXPECT_EQ(tilemap->TintColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(tilemap->GetColor({1, 1, 0}), Color(0, 1, 0, 1));  // unlocked first, then coloured
    EXPECT_EQ(tilemap->GetColliderType({1, 1, 0}), TileColliderType::None);
    EXPECT_EQ(tilemap->GetColor({2, 1, 0}), Color(0.5f, 0.5f, 0.5f, 1));  // still locked by the tile
    // The text has no "grid" entry, so Build adds no grid and the tilemap has none to follow.
    EXPECT_EQ(tilemap->LayoutGrid(), nullptr);
}

TEST_F(StageLayoutTest, TheGridMayStandOffTheRootAndTilemapsNameTheirPhysicsLayer) {
    // Build turns the layer name into a number, so the name must be known before it runs.
    LayerMask::SetLayerName(8, "Ground");
    std::string error;
    auto layout = StageLayout::Parse(R"({
      "tiles": {"g": {"class": "Tile"}},
      "grid": {"path": "Field", "position": [0.5, 0.5, 0]},
      "tilemaps": [{"path": "Field/Ground", "layer": "Ground", "cells": [{"cell": [0, 0, 0], "tile": "g"}]},
                   {"path": "Field/Wall", "layer": "NoSuchLayer"}]
    })",
                                     &error);
    ASSERT_TRUE(layout) << error;
    GameObject* root = GameObject::Create("stage");
    LogCapture log;
    layout->Build(*root);
    EXPECT_EQ(root->GetTransform().Find("Field")->LocalPosition(), (Vector3{0.5f, 0.5f, 0}));
    Tilemap* ground = At(*root, "Field/Ground");
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->GetGameObject().Layer(), 8);
    // Field's offset of 0.5 plus the default tile anchor of 0.5 puts the centre of cell 0 at 1 on
    // x and y.
    EXPECT_EQ(ground->GetCellCenterWorld({0, 0, 0}), (Vector3{1, 1, 0}));
    // An unknown layer name costs a warning, not the tilemap: it is still built and stays on layer
    // 0.
    EXPECT_EQ(At(*root, "Field/Wall")->GetGameObject().Layer(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no physics layer 'NoSuchLayer'"));
}

TEST_F(StageLayoutTest, GameTileClassesComeFromTheirRegistration) {
    // Adds one field to Tile, to show that a class from outside the platform can carry its own
    // data through the layout.
    class GrassTile : public Tile {
    public:
        using Tile::Tile;
        std::string_view ClassName() const override { return "GrassTile"; }
        float wave = 0.0f;
    };
    // Registration must come before Parse, which refuses class names it doesn't know. The function
    // receives the tile's key as its name and the tile's JSON object as its fields.
    TileClasses::Register("GrassTile", [](const std::string& name, const nlohmann::ordered_json& fields) {
        auto tile = std::make_shared<GrassTile>(name);
        // Fills in the fields shared with Tile, such as sprite, leaving only the added ones to be
        // read by hand.
        TileClasses::ReadTileFields(fields, *tile);
        tile->wave = fields.value("wave", 0.0f);
        return tile;
    });
    auto layout =
        StageLayout::Parse(R"({"tiles": {"grass": {"class": "GrassTile", "wave": 0.25, "sprite": "g"}}})");
    ASSERT_TRUE(layout);
    // The cast succeeds only if the registered function made the tile; a plain Tile would give
    // null.
    auto grass = std::dynamic_pointer_cast<const GrassTile>(layout->FindTile("grass"));
    ASSERT_TRUE(grass);
    EXPECT_FLOAT_EQ(grass->wave, 0.25f);
    EXPECT_EQ(grass->sprite, "g");
}

TEST_F(StageLayoutTest, RefusesBrokenLayoutsSayingWhere) {
    // Wraps one member of a tilemap object in an otherwise valid layout with a single tile "g", so
    // the fragment is the only thing that can be wrong.
    const auto withGround = [](const std::string& map) {
        return R"({"tiles": {"g": {"class": "Tile"}}, "tilemaps": [{"path": "Ground", )" + map + "}]}";
    };
    // Each text is paired with a piece of the message it must give, most of them with the path to
    // the faulty value. The cases with 2147483647, the largest int, cover a row, a column and a
    // bare z level. The z case has no rows at all, so the level is checked even when no cell would
    // use it.
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {R"({"tiles": {"g": {"sprite": "x"}}})", "tiles.g.class: a tile needs a class"},
        {R"({"tiles": {"g": {"class": "Hexagon"}}})", "tiles.g.class: unknown tile class 'Hexagon'"},
        {R"({"tiles": {"g": {"class": "Tile", "colliderType": "Circle"}}})",
         "tiles.g.colliderType: unknown collider"},
        {R"({"tiles": {"g": {"class": "Tile", "color": [1, 1]}}})", "tiles.g.color: expected [r, g, b, a]"},
        {R"({"tiles": {"g": {"class": "ObjectTile", "m_Item": {"objectType": "Tree"}}}})",
         "unknown object type 'Tree'"},
        {R"({"tiles": {"g": {"class": "StairsTile", "m_NotBuildable": "yes"}}})",
         "tiles.g.m_NotBuildable: expected boolean"},
        {withGround(R"("blocks": [{"origin": [0], "rows": []}])"),
         "tilemaps[0].blocks[0].origin: expected [x, y]"},
        {withGround(R"("blocks": [{"origin": [0, 0], "legend": {"g": "g"}, "rows": ["gx"]}])"),
         "tilemaps[0].blocks[0].rows[0]: 'x' is not in the legend"},
        {withGround(R"("blocks": [{"origin": [0, 0], "legend": {"gg": "g"}, "rows": []}])"),
         "a legend key is one character"},
        {withGround(R"("blocks": [{"origin": [0, 0], "legend": {"w": "wall"}, "rows": []}])"),
         "no tile 'wall'"},
        {withGround(R"("blocks": [{"origin": [2147483647, 0], "legend": {"g": "g"}, "rows": ["gg"]}])"),
         "outside the cell range"},
        {withGround(R"("blocks": [{"origin": [0, 2147483647], "legend": {"g": "g"}, "rows": ["g"]}])"),
         "tilemaps[0].blocks[0].rows[0]: outside the cell range"},
        {withGround(R"("blocks": [{"z": 2147483647, "origin": [0, 0], "rows": []}])"),
         "tilemaps[0].blocks[0].z: outside the cell range"},
        {withGround(R"("cells": [{"cell": [0, -2147483648, 0], "tile": "g"}])"),
         "tilemaps[0].cells[0].cell: outside the cell range"},
        {withGround(R"("cells": [{"cell": [0, 0], "tile": "g"}])"),
         "tilemaps[0].cells[0].cell: expected [x, y, z]"},
        {withGround(R"("cells": [{"cell": [0, 0, 0], "flags": ["Frozen"]}])"),
         "cells[0].flags: unknown flag 'Frozen'"},
        {R"({"tilemaps": [{"path": "A"}, {"path": "A"}]})", "tilemaps[1].path: two tilemaps at 'A'"},
        {R"({"tilemaps": [{"path": "Field//Ground"}]})", "has an empty name in it"},
        {R"({"grid": {"cellSize": [1, 1]}})", "grid.cellSize: expected [x, y, z]"},
        {"[]", "expected object"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that a message left by one case can't satisfy the next.
        std::string error;
        EXPECT_EQ(StageLayout::Parse(c.text, &error), nullptr) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n  gave: " << error;
    }
}

}  // namespace
