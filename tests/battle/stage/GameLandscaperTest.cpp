/*
 * Tests how a battle stage is dressed with a water shoreline mesh, wall outlines and fog of war,
 * and how the scene parameters and planet settings behind them are read. Stages are built from
 * rows of characters turned into layout JSON, and each tile field holds a tile named after the
 * field, so a drawn cell can be checked by name. The first group of tests calls the generating
 * steps one by one and then together through the Ready routine; the table tests go through the
 * lookup rows directly. The last group reads the bundled scene and deliberately bad parameters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/manager/GameManager.h"
#include "battle/stage/GameLandscaper.h"
#include "battle/stage/GameLandscaperSettings.h"
#include "battle/stage/GameLandscaperTables.h"
#include "battle/stage/GameStage.h"
#include "battle/stage/StageBattleFixture.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/device/Log.h"
#include "platform/device/Storage.h"
#include "platform/scene/Templates.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tilemap/Grid.h"
#include "platform/tilemap/Tile.h"
#include "platform/tilemap/Tilemap.h"

namespace {

using platform::Color;
using platform::Matrix4x4;
using platform::Tilemap;
using platform::Vector3Int;
using T = GameLandscaperTables;
using L = GameLandscaper;

// Ties a field's name to its member pointer, so one loop can fill or check the tiles with
// landscaper->*field.
struct NamedField {
    const char* name;
    L::TileField field;
};

// The fixture, the name lookup and the scene test all walk this table. A tile field left out of it
// would stay unset in the fixture and go unchecked in the scene, so a new field needs a row here.
const NamedField kFields[] = {
    {"tileOutline1DotB", &L::tileOutline1DotB},     {"tileOutline1DotT", &L::tileOutline1DotT},
    {"tileOutline2Dot", &L::tileOutline2Dot},       {"tileOutline2DotD", &L::tileOutline2DotD},
    {"tileOutline2DotB", &L::tileOutline2DotB},     {"tileOutline2DotT", &L::tileOutline2DotT},
    {"tileOutline3DotB", &L::tileOutline3DotB},     {"tileOutline3DotT", &L::tileOutline3DotT},
    {"tileOutline4Dot", &L::tileOutline4Dot},       {"tileOutline1Side", &L::tileOutline1Side},
    {"tileOutline1SideB", &L::tileOutline1SideB},   {"tileOutline1SideT", &L::tileOutline1SideT},
    {"tileOutline2SideB", &L::tileOutline2SideB},   {"tileOutline2SideT", &L::tileOutline2SideT},
    {"tileOutline3Side", &L::tileOutline3Side},     {"tileOutline3SideB", &L::tileOutline3SideB},
    {"tileOutline3SideT", &L::tileOutline3SideT},   {"tileOutlineBridgeH", &L::tileOutlineBridgeH},
    {"tileOutlineBridgeV", &L::tileOutlineBridgeV}, {"tileOutlineFull", &L::tileOutlineFull},
    {"tileFogFull", &L::tileFogFull},               {"tileFogSide", &L::tileFogSide},
    {"tileFogSideCorner", &L::tileFogSideCorner},   {"tileFogCornerIn", &L::tileFogCornerIn},
    {"tileFogCornerOut", &L::tileFogCornerOut},     {"tileFogCornerOut2", &L::tileFogCornerOut2},
};

// Finds the name by comparing member pointers. A null pointer matches no row and gives an empty
// name, which the table tests read as "no tile".
std::string FieldName(L::TileField field) {
    for (const NamedField& named : kFields) {
        if (named.field == field) return named.name;
    }
    return "";
}

// A missing tilemap and an empty cell give the same empty result, so the tests assert the tilemap
// itself first where the difference matters.
std::string TileAt(const Tilemap* tilemap, Vector3Int cell) {
    const platform::TileBase* tile = tilemap != nullptr ? tilemap->GetTile(cell) : nullptr;
    return tile != nullptr ? tile->Name() : "";
}

// The path is relative to the stage, such as "Field/Outline". Null stands for a missing child as
// well as for a child without a tilemap.
Tilemap* ChildTilemap(GameStage& stage, const std::string& path) {
    platform::Transform* child = stage.GetTransform().Find(path);
    return child != nullptr ? child->GetGameObject().GetComponent<Tilemap>() : nullptr;
}

// A stage of ground rows (g ground, ~ water) and wall rows (w wall, o an object tile), both with the
// bottom row at y = 0 and the first column at x = 0.
std::string Layout(const std::vector<std::string>& ground, const std::vector<std::string>& walls,
                   const std::string& planet = "n01") {
    // Quotes and joins the rows for a JSON array: ggg and g~g become "ggg", "g~g". The last row
    // given is the bottom one, so in a layout of three rows the first string is y = 2.
    const auto rows = [](const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += (text.empty() ? "\"" : ", \"") + line + "\"";
        return text;
    };
    // The raw string is cut wherever rows or the planet go in. The collider types matter: the
    // ground has None, while the water tile has Grid, without which its cells would not count as
    // water. The grid's offset of 0.5 shows up again in the expected vertex positions.
    std::string text = R"({
  "tiles": {
    "ground": {"class": "StairsTile", "colliderType": "None", "m_SpriteMain": ["g0"]},
    "water_down": {"class": "StairsTile", "colliderType": "Grid", "m_SpriteMain": ["w0"]},
    "wall": {"class": "StairsTile", "colliderType": "Grid", "m_SpriteMain": ["wall"]},
    "rock": {"class": "ObjectTile", "colliderType": "Grid", "m_Item": {"id": "ne_normalwall", "objectType": "Wall"}}
  },
  "grid": {"path": "Field", "position": [0.5, 0.5, 0]},
  "tilemaps": [
    {"path": "Field/Ground", "layer": "Ground",
     "blocks": [{"origin": [0, 0], "legend": {"g": "ground", "~": "water_down"}, "rows": [)" +
                       rows(ground) + R"(]}]})";
    // Without wall rows the stage has no wall tilemap at all, rather than an empty one; the test
    // of a stage without walls depends on that.
    if (!walls.empty()) {
        text += R"(,
    {"path": "Field/Wall", "layer": "Wall",
     "blocks": [{"origin": [0, 0], "legend": {"w": "wall", "o": "rock"}, "rows": [)" +
                rows(walls) + R"(]}]})";
    }
    text += R"(
  ],
  "stage": {"type": "Protection", "planetId": ")" +
            planet + R"(", "timeLimit": 120}
})";
    return text;
}

// Stands in for a template asset: each call builds a new object with an empty tilemap under the
// parent it is given.
OrvAsset::ObjectTemplate<Tilemap> TilemapMaker() {
    return OrvAsset::ObjectTemplate<Tilemap>([](platform::Transform* parent) -> Tilemap* {
        return platform::GameObject::Create("template(Clone)", parent)->AddComponent<Tilemap>();
    });
}

class GameLandscaperTest : public stagetest::StageManagerTest {
protected:
    void SetUp() override {
        StageManagerTest::SetUp();
        landscaper = platform::GameObject::Create("GameLandscaper")->AddComponent<GameLandscaper>();
        // Each tile is named after its field, so a tile read back from a cell tells which field it
        // came from.
        for (const NamedField& named : kFields) landscaper->*named.field = std::make_shared<platform::Tile>(named.name);
        landscaper->outlineTemplate = TilemapMaker();
        landscaper->fogTemplate = TilemapMaker();
        // The two fog colours differ in alpha, so a test can tell which of them is applied.
        landscaper->fogColorOnReady = {0.0f, 0.0f, 0.0f, 1.0f};
        landscaper->fogColorOnStart = {0.0f, 0.0f, 0.0f, 0.5f};
        // Settings exist for n01 alone; the tests use n09 as a planet that has none.
        ASSERT_TRUE(GameLandscaperSettings::ReadSettings(
            R"({"outlineSettings": [{"planetId": "n01", "color": [0.1, 0.2, 0.3, 0.9]}],
                "waterSettings": [{"planetId": "n01", "threshold": 0.5, "intensity": 2.0}]})"));
    }

    // Builds a stage and hands it to the landscaper once its tilemaps are refreshed. If the build
    // fails the landscaper keeps its former stage and null comes back, so callers assert the
    // result before going on. A test may call this repeatedly to swap stages.
    GameStage* Place(const std::vector<std::string>& ground, const std::vector<std::string>& walls = {},
                     const std::string& planet = "n01") {
        GameStage* built = stagetest::BuildStage(Layout(ground, walls, planet), "field");
        if (built != nullptr) {
            built->RefreshTilemaps();
            landscaper->stage = built;
        }
        return built;
    }

    GameLandscaper* landscaper = nullptr;
};

// Shoreline -------------------------------------------------------------------------------------------

TEST_F(GameLandscaperTest, ALoneWaterCellGetsSixteenVerticesAndABlackEndedReflectionStrip) {
    // Water at cell (1, 1) with land all round. As the grid sits at (0.5, 0.5), the cell spans 1.5
    // to 2.5 on both axes.
    ASSERT_NE(Place({"ggg", "g~g", "ggg"}), nullptr);
    const platform::MeshPtr mesh = landscaper->GenerateWaterShorelineMesh();
    // A grid of 4 x 4 vertices for the cell and two rows of 4 for the strip: 16 + 8.
    ASSERT_EQ(mesh->Vertices().size(), 24u);
    EXPECT_EQ(mesh->Name(), "fieldMesh");
    // The cell's 3 x 3 quads make 18 triangles and the strip's 3 quads make 6, with three indices
    // each.
    EXPECT_EQ(mesh->Triangles().size(), (18u + 6u) * 3u);
    ASSERT_EQ(mesh->Colors().size(), 24u);
    ASSERT_EQ(mesh->UV().size(), 24u);
    for (int i = 0; i < 16; ++i) {
        // Vertices run row by row from the bottom left, so these four are the middle of the 4 x 4
        // grid. The rim touches land and is white.
        const bool inner = i == 5 || i == 6 || i == 9 || i == 10;
        EXPECT_EQ(mesh->Colors()[i], inner ? Color::Black() : Color::White()) << "vertex " << i;
    }
    // Land above: the top rows are pulled down by upOffset, the second row no lower than the first.
    EXPECT_FLOAT_EQ(mesh->Vertices()[0].y, 1.5f);
    // 0.27 is the width of the shore and 0.2 the pull towards the viewer's side: the rows lie at
    // 1.5, 1.57, 2.03 and 2.3.
    EXPECT_FLOAT_EQ(mesh->Vertices()[4].y, 1.5f + 0.27f - 0.2f);
    EXPECT_FLOAT_EQ(mesh->Vertices()[8].y, 2.5f - 0.27f - 0.2f);
    EXPECT_FLOAT_EQ(mesh->Vertices()[12].y, 2.3f);
    EXPECT_FLOAT_EQ(mesh->Vertices()[3].x, 2.5f);
    // The strip: land on both sides, so its ends are black; the lower row at the reflection's alpha.
    const std::vector<Color> strip = {{0, 0, 0, 0.8f}, {1, 1, 1, 0.8f}, {1, 1, 1, 0.8f}, {0, 0, 0, 0.8f},
                                      {0, 0, 0, 0.0f}, {1, 1, 1, 0.0f}, {1, 1, 1, 0.0f}, {0, 0, 0, 0.0f}};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(mesh->Colors()[16 + i], strip[i]) << "strip vertex " << i;
    // The strip starts where the cell's lowered top edge ends and rises 0.15 from there, to 2.45.
    EXPECT_FLOAT_EQ(mesh->Vertices()[16].y, 2.3f);
    EXPECT_FLOAT_EQ(mesh->Vertices()[20].y, 2.3f + 0.15f);
    // The upper row samples 1.2 strip heights below its own position, at 2.27. That is under the
    // strip's base, so the picture runs downwards as the strip goes up.
    EXPECT_FLOAT_EQ(mesh->UV()[20].y, 2.3f + 0.15f - 0.15f * 1.2f);
    // The cell's 18 triangles take indices 0 to 53, so the strip's first quad is the six from 54.
    const std::vector<int> firstStripQuad(mesh->Triangles().begin() + 54, mesh->Triangles().begin() + 60);
    EXPECT_EQ(firstStripQuad, (std::vector<int>{16, 17, 20, 17, 21, 20}));
}

TEST_F(GameLandscaperTest, WaterCellsSeeTheirWaterNeighbours) {
    // Two cells one above the other in a pond's corner: the lower one keeps its full height, has no
    // strip, and its vertices towards water are black.
    ASSERT_NE(Place({"gggg", "g~gg", "g~~g", "gggg"}), nullptr);
    const platform::MeshPtr mesh = landscaper->GenerateWaterShorelineMesh();
    // Row y = 1: (1, 1) with water above and right, (2, 1) with land above; then (1, 2) with land above.
    ASSERT_EQ(mesh->Vertices().size(), 16u + 24u + 24u);
    // With water above, the top edge stays at the cell's full 2.5 instead of dropping to 2.3, and
    // the second row keeps its full shore width too.
    EXPECT_FLOAT_EQ(mesh->Vertices()[12].y, 2.5f);
    EXPECT_FLOAT_EQ(mesh->Vertices()[4].y, 1.5f + 0.27f);
    // Indices count within the first cell, whose vertices start the mesh.
    const auto black = [&mesh](int i) { return mesh->Colors()[i] == Color::Black(); };
    // Top inner (above is water), right inner (right is water), and the top-right corner is land.
    EXPECT_TRUE(black(13) && black(14));
    EXPECT_TRUE(black(7) && black(11));
    // The diagonal cell (2, 2) is land, so the corner stays white although the cells above and to
    // the right are both water.
    EXPECT_FALSE(black(15));
    // Land lies to the left of and below this cell, so those two edges stay white.
    EXPECT_FALSE(black(4) || black(8) || black(1) || black(2));
    // The right cell's strip: water to its left, so the strip's first vertex is white.
    EXPECT_EQ(mesh->Colors()[16 + 16], (Color{1, 1, 1, 0.8f}));
    // The first cell has no strip, so the second cell starts at vertex 16 and its strip at 32. The
    // strip's last vertex, 35, is black because (3, 1) is land.
    EXPECT_EQ(mesh->Colors()[16 + 19], (Color{0, 0, 0, 0.8f}));
}

TEST_F(GameLandscaperTest, OnlyBlockingDownTilesOnTheFirstLayerAreWater) {
    ASSERT_NE(Place({"g~"}), nullptr);
    const Tilemap& ground = *landscaper->stage->GroundTilemap();
    EXPECT_TRUE(GameLandscaper::IsWaterTile(ground, {1, 0, 0}));
    EXPECT_FALSE(GameLandscaper::IsWaterTile(ground, {0, 0, 0}));
    EXPECT_FALSE(GameLandscaper::IsWaterTile(ground, {1, 0, 1}));
    // The tile stays the same and only this cell's collider changes, which shows that the cell's
    // collider decides and not the tile's name alone.
    landscaper->stage->GroundTilemap()->SetColliderType({1, 0, 0}, platform::TileColliderType::None);
    EXPECT_FALSE(GameLandscaper::IsWaterTile(ground, {1, 0, 0}));
}

// Outline ---------------------------------------------------------------------------------------------

struct OutlineCase {
    const char* name;
    std::vector<std::string> walls;
    Vector3Int cell;
    // Left empty when the cell should get no tile; the mirrored flag beside it is then not
    // compared. The dot works the same way.
    std::string outline;
    bool outlineMirrored;
    std::string dot;
    bool dotMirrored;
};

// Draws each wall layout on a new stage and looks at one cell of the outline and of the dot
// tilemap, since one wall cell can need a tile in both.
TEST_F(GameLandscaperTest, WallCellsGetTheirOutlineAndDotTiles) {
    // A dot in a row is an empty cell. For "www" over ".ww" the cell (1, 1) has walls left, right
    // and below but none above, giving the one-sided top outline, and its empty down-left diagonal
    // adds the bottom dot. The "ow" case matches "ww": an object tile counts as a wall for its
    // neighbour.
    const std::vector<OutlineCase> cases = {
        {"lone wall", {"w"}, {0, 0, 0}, "tileOutlineFull", false, "", false},
        {"centre of 3 x 3", {"www", "www", "www"}, {1, 1, 0}, "", false, "", false},
        {"four sides, no diagonal", {".w.", "www", ".w."}, {1, 1, 0}, "", false, "tileOutline4Dot", false},
        {"wall to the left only", {"ww"}, {1, 0, 0}, "tileOutline3Side", true, "", false},
        {"corner open down-left", {"www", ".ww"}, {1, 1, 0}, "tileOutline1SideT", false, "tileOutline1DotB", false},
        {"object among walls", {"www", "wow", "www"}, {1, 1, 0}, "", false, "", false},
        {"beside an object", {"ow"}, {1, 0, 0}, "tileOutline3Side", true, "", false},
    };
    for (const OutlineCase& c : cases) {
        ASSERT_NE(Place({"g"}, c.walls), nullptr) << c.name;
        landscaper->GenerateWallOutline();
        const Tilemap* outline = ChildTilemap(*landscaper->stage, "Field/Outline");
        const Tilemap* dots = ChildTilemap(*landscaper->stage, "Field/OutlineDot");
        ASSERT_TRUE(outline != nullptr && dots != nullptr) << c.name;
        EXPECT_EQ(TileAt(outline, c.cell), c.outline) << c.name;
        EXPECT_EQ(TileAt(dots, c.cell), c.dot) << c.name;
        if (!c.outline.empty()) {
            EXPECT_EQ(outline->GetTransformMatrix(c.cell), c.outlineMirrored ? L::FlipXMatrix : Matrix4x4::Identity())
                << c.name;
        }
        if (!c.dot.empty()) {
            EXPECT_EQ(dots->GetTransformMatrix(c.cell), c.dotMirrored ? L::FlipXMatrix : Matrix4x4::Identity()) << c.name;
        }
    }
}

TEST_F(GameLandscaperTest, OutlinesTakeThePlanetsColourAndNoneIsTransparent) {
    for (const auto& [planet, color] : {std::pair{std::string("n01"), Color{0.1f, 0.2f, 0.3f, 0.9f}},
                                        std::pair{std::string("n09"), Color{0, 0, 0, 0}}}) {
        ASSERT_NE(Place({"g"}, {"w"}, planet), nullptr);
        // The depth is read while the outline is generated, so it has to be set first; both
        // tilemaps take it.
        landscaper->outlineTilemapZ = -0.25f;
        landscaper->GenerateWallOutline();
        for (const char* path : {"Field/Outline", "Field/OutlineDot"}) {
            const Tilemap* outline = ChildTilemap(*landscaper->stage, path);
            ASSERT_NE(outline, nullptr) << path;
            EXPECT_EQ(outline->TintColor(), color) << planet << " " << path;
            EXPECT_FLOAT_EQ(outline->GetTransform().LocalPosition().z, -0.25f);
        }
    }
    EXPECT_EQ(GameLandscaperSettings::FindWaterSetting("n01").intensity, 2.0f);
    // Looking up a planet without a setting does not fail: it yields a setting with zero values.
    EXPECT_EQ(GameLandscaperSettings::FindWaterSetting("n09").planetId, "");
    EXPECT_EQ(GameLandscaperSettings::FindWaterSetting("n09").threshold, 0.0f);
}

TEST_F(GameLandscaperTest, AStageWithoutWallsGetsNoOutline) {
    ASSERT_NE(Place({"g"}), nullptr);
    landscaper->GenerateWallOutline();
    EXPECT_EQ(landscaper->stage->GetTransform().Find("Field/Outline"), nullptr);
}

// Checks the lookup table itself, without a stage: the sides pick the outline, and the diagonals
// lacking a wall pick the dot.
TEST_F(GameLandscaperTest, EverySideCaseHasOneOutlineRowAndEveryDotIsReachable) {
    const std::vector<T::OutlineRow>& rows = T::OutlineRows();
    ASSERT_EQ(rows.size(), 16u);
    // Four sides, each with or without a wall, make 16 combinations. Exactly one row for each
    // means that no wall cell is left without an answer and that the order of the rows cannot
    // change the outline.
    for (uint8_t sides = 0; sides < 16; ++sides) {
        int matching = 0;
        for (const T::OutlineRow& row : rows) matching += row.sides == sides ? 1 : 0;
        EXPECT_EQ(matching, 1) << "sides " << int(sides);
    }
    // The Part's last row, by the diagonal cells without a wall.
    struct DotCase {
        uint8_t missing;
        const char* dot;
        bool mirrored;
    };
    // All 16 combinations of the four diagonals. A left and right pair shares one tile, with the
    // right one mirrored: UpLeft takes tileOutline1DotT as it is and UpRight takes it flipped.
    // Combinations that look the same when flipped, such as both upper diagonals, are not
    // mirrored.
    const std::vector<DotCase> dots = {
        {0, "", false},
        {T::UpLeft, "tileOutline1DotT", false},
        {T::UpRight, "tileOutline1DotT", true},
        {T::DownLeft, "tileOutline1DotB", false},
        {T::DownRight, "tileOutline1DotB", true},
        {T::UpLeft | T::DownLeft, "tileOutline2Dot", false},
        {T::UpRight | T::DownRight, "tileOutline2Dot", true},
        {T::UpLeft | T::UpRight, "tileOutline2DotT", false},
        {T::DownLeft | T::DownRight, "tileOutline2DotB", false},
        {T::UpLeft | T::DownRight, "tileOutline2DotD", false},
        {T::DownLeft | T::UpRight, "tileOutline2DotD", true},
        {T::UpLeft | T::DownLeft | T::DownRight, "tileOutline3DotB", false},
        {T::UpRight | T::DownLeft | T::DownRight, "tileOutline3DotB", true},
        {T::UpLeft | T::UpRight | T::DownLeft, "tileOutline3DotT", false},
        {T::UpLeft | T::UpRight | T::DownRight, "tileOutline3DotT", true},
        {T::UpLeft | T::UpRight | T::DownLeft | T::DownRight, "tileOutline4Dot", false},
    };
    for (const DotCase& c : dots) {
        // With walls on all four sides there is no outline to draw, so the result depends on the
        // diagonals alone.
        const T::OutlineChoice choice = T::FindOutline(T::Left | T::Up | T::Down | T::Right, c.missing);
        EXPECT_EQ(choice.outline.tile, nullptr);
        EXPECT_EQ(FieldName(choice.dot.tile), c.dot) << int(c.missing);
        EXPECT_EQ(choice.dot.mirrored, c.mirrored) << int(c.missing);
    }
    // A diagonal the row does not read changes nothing: down and right read only down-right.
    EXPECT_EQ(T::FindOutline(T::Down | T::Right, T::UpLeft | T::UpRight).dot.tile, nullptr);
    // The same two sides with the down-right diagonal missing do get a dot, so the null above
    // comes from the diagonals passed and not from the sides.
    EXPECT_EQ(FieldName(T::FindOutline(T::Down | T::Right, T::DownRight).dot.tile), "tileOutline1DotB");
}

// Fog -------------------------------------------------------------------------------------------------

TEST_F(GameLandscaperTest, EveryFogRowIsReachableInItsOrder) {
    // Unlike the outline rows, these are tried in order and the first match wins, so moving a row
    // can hide a later one.
    const std::vector<T::FogRow>& rows = T::FogRows();
    ASSERT_EQ(rows.size(), 23u);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Only what the row names visible: no earlier row may take that case.
        EXPECT_EQ(&T::FindFog(rows[i].visible), &rows[i]) << "row " << i + 1;
    }
    // A visible cell with fog above and below draws as fog above only.
    const T::FogRow& aboveAndBelow = T::FindFog(T::FogLeft | T::FogRight | T::FogDownLeft | T::FogDownRight);
    // The mask names the visible neighbours. Up and down are absent from it, so both are fog, and
    // the row for fog above wins.
    EXPECT_EQ(FieldName(aboveAndBelow.tile), "tileFogSide");
    EXPECT_EQ(aboveAndBelow.transform, nullptr);
}

struct FogCase {
    const char* name;
    std::vector<OrvAsset::Point> visible;
    OrvAsset::Point at;
    std::string tile;
    const Matrix4x4* transform;
};

// Follows one fog tilemap through a series of count updates. Each step starts from what the one
// before left drawn, so the order of the steps matters.
TEST_F(GameLandscaperTest, FogFollowsTheViewCounts) {
    ASSERT_NE(Place({"ggggg", "ggggg", "ggggg", "ggggg", "ggggg"}), nullptr);
    landscaper->GenerateFogOfWar();
    const Tilemap* fog = landscaper->fogOfWar.Get();
    ASSERT_NE(fog, nullptr);
    EXPECT_EQ(fog->GetGameObject().Name(), "Fog");
    EXPECT_EQ(fog->GetTransform().Parent(), &landscaper->stage->Grid()->GetTransform());
    // Before any count arrives, each of the 5 x 5 ground cells is covered with full fog.
    EXPECT_EQ(fog->CellCount(), 25u);
    EXPECT_EQ(TileAt(fog, {4, 4, 0}), "tileFogFull");
    EXPECT_EQ(fog->TintColor(), landscaper->fogColorOnReady);

    // Grid points are cells plus (1, 1): the block of points (2..4, 2..4) is cells (1..3, 1..3).
    IGameLandscaper::FogOfWarCounts counts;
    for (int y = 2; y <= 4; ++y) {
        for (int x = 2; x <= 4; ++x) counts[{x, y}] = 1;
    }
    landscaper->UpdateFogOfWar(counts);
    // The middle cell has visible cells all round it and so carries no tile, while the rim of the
    // visible block gets the edge tiles.
    EXPECT_EQ(TileAt(fog, {2, 2, 0}), "");
    EXPECT_EQ(TileAt(fog, {3, 2, 0}), "tileFogSide");
    // The side tile is drawn for fog above; here the fog lies to the right, so the tile is turned
    // by 270 degrees.
    EXPECT_EQ(fog->GetTransformMatrix({3, 2, 0}), L::Rotation270Matrix);
    EXPECT_EQ(TileAt(fog, {1, 1, 0}), "tileFogCornerIn");
    // Cell (0, 0) is point (1, 1), which has no count, so it keeps its full fog.
    EXPECT_EQ(TileAt(fog, {0, 0, 0}), "tileFogFull");

    // The revision moves when the tilemap is written to, so an equal value proves that no cell was
    // set again, not merely that the picture looks the same.
    const uint64_t revision = fog->Revision();
    landscaper->UpdateFogOfWar(counts);
    EXPECT_EQ(fog->Revision(), revision) << "unchanged counts redraw nothing";

    // The centre drops to 0: it returns to full fog and its neighbours see it.
    counts[{3, 3}] = 0;
    landscaper->UpdateFogOfWar(counts);
    EXPECT_EQ(TileAt(fog, {2, 2, 0}), "tileFogFull");
    // This cell's own count did not change. Its tile did, because the cell to its left is fog
    // again, so an update must redraw the neighbours of a changed point as well.
    EXPECT_EQ(TileAt(fog, {3, 2, 0}), "tileFogSideCorner");
    EXPECT_EQ(fog->GetTransformMatrix({3, 2, 0}), L::Rotation90Matrix);
    // The lists and marks used during an update are empty again at its end, so nothing carries
    // over into the next one.
    EXPECT_TRUE(landscaper->fogOfWarUpdateList.empty() && landscaper->fogOfWarUpdateSetOutside.empty());
    EXPECT_FALSE(landscaper->fogOfWarUpdateSet.Get({3, 3}) || landscaper->fogOfWarUpdateSet.Get({1, 1}));

    // A lone visible cell with fog on every side.
    IGameLandscaper::FogOfWarCounts lone;
    // Points seen earlier are passed with a count of 0, which returns them to full fog.
    for (const auto& entry : counts) lone[entry.first] = 0;
    lone[{1, 5}] = 2;
    landscaper->UpdateFogOfWar(lone);
    // Point (1, 5) is cell (0, 4), the stage's top left corner. The missing cells beyond the edge
    // count as fog.
    EXPECT_EQ(TileAt(fog, {0, 4, 0}), "tileFogCornerIn");
    EXPECT_EQ(fog->GetTransformMatrix({0, 4, 0}), Matrix4x4::Identity());
    EXPECT_EQ(TileAt(fog, {1, 1, 0}), "tileFogFull");

    // A second viewer changes the count but not what is seen; a point far off the stage is counted too.
    lone[{1, 5}] = 3;
    lone[{100, 100}] = 1;
    landscaper->UpdateFogOfWar(lone);
    // The count is stored as 3 even though the tile stays as it was: going from 2 to 3 viewers
    // does not change what is visible.
    EXPECT_EQ(landscaper->FogOfWarCount({1, 5}), 3);
    EXPECT_EQ(TileAt(fog, {0, 4, 0}), "tileFogCornerIn");
    EXPECT_EQ(landscaper->FogOfWarCount({100, 100}), 1);
    EXPECT_EQ(TileAt(fog, {99, 99, 0}), "tileFogCornerIn");
    // Point (100, 100) is cell (99, 99), and its neighbour gets full fog although the stage has no
    // ground there. The fog tilemap can therefore grow beyond the ground.
    EXPECT_EQ(TileAt(fog, {100, 100, 0}), "tileFogFull");

    // Covering the screen swaps the tint from the ready colour to the start colour.
    landscaper->OnScreenCovered();
    EXPECT_EQ(fog->TintColor(), landscaper->fogColorOnStart);
}

TEST_F(GameLandscaperTest, WithoutFogTheCountsDrawNothing) {
    ASSERT_NE(Place({"g"}), nullptr);
    // GenerateFogOfWar has not run, so there is no tilemap. The count is then dropped and not kept
    // for later, as the 0 below shows.
    landscaper->UpdateFogOfWar({{{1, 1}, 1}});
    landscaper->OnScreenCovered();
    EXPECT_EQ(landscaper->fogOfWar.Get(), nullptr);
    EXPECT_EQ(landscaper->FogOfWarCount({1, 1}), 0);
}

TEST_F(GameLandscaperTest, ReadyDressesTheStageAndCoversAFogOfWarBattleOnly) {
    // The pass without fog goes first: one landscaper serves both passes, so no fog from an
    // earlier pass can be there when its absence is checked.
    for (const bool fogOfWar : {false, true}) {
        // One row holds everything needed: a water cell for the mesh and a wall for the outline.
        GameStage* placed = Place({"g~g"}, {"w"});
        ASSERT_NE(placed, nullptr);
        placed->waterMaterial = std::make_shared<platform::Material>("n01_water");
        manager->IsFogOfWarStage = fogOfWar;
        // Ready is a routine that spans frames, so it has to be started and then stepped once
        // before its end can be checked.
        platform::RoutineHandle ready = landscaper->StartRoutine(landscaper->Ready(*manager, *placed));
        EXPECT_FALSE(ready.IsDone()) << "the dressing ends a frame after it is drawn";
        platform::Engine::Instance().Step(1.0f / 60.0f);
        EXPECT_TRUE(ready.IsDone());
        // The water is drawn by the landscaper's own object, with the mesh in its filter and the
        // stage's material on its renderer.
        const auto* renderer = landscaper->GetGameObject().GetComponent<platform::MeshRenderer>();
        const auto* filter = landscaper->GetGameObject().GetComponent<platform::MeshFilter>();
        ASSERT_TRUE(renderer != nullptr && filter != nullptr && filter->SharedMesh() != nullptr);
        EXPECT_EQ(renderer->SharedMaterial(), placed->waterMaterial);
        // Nothing lies above this water cell, yet it has its strip of 8 vertices, so an empty cell
        // counts as land.
        EXPECT_EQ(filter->SharedMesh()->Vertices().size(), 24u);
        EXPECT_NE(placed->GetTransform().Find("Field/Outline"), nullptr);
        EXPECT_EQ(landscaper->fogOfWar.Get() != nullptr, fogOfWar);
    }
}

TEST_F(GameLandscaperTest, AFogOfWarStageWithoutAGridSaysSo) {
    // A stage component alone, without a grid to hang the fog on.
    auto* bare = platform::GameObject::Create("Bare")->AddComponent<GameStage>();
    manager->IsFogOfWarStage = true;
    platform::LogCapture logs;
    // No step follows: the routine reaches the fog as soon as it is started, so the message is
    // already there.
    landscaper->StartRoutine(landscaper->Ready(*manager, *bare));
    EXPECT_TRUE(logs.Contains("[GameLandscaper] no grid for the fog"));
    EXPECT_EQ(landscaper->fogOfWar.Get(), nullptr);
}

} // namespace

// The bundled scene's landscaper and the planets' settings.
class GameLandscaperContentTest : public stagetest::StageTest {
protected:
    void TearDown() override {
        // The template registry is static, so entries made by one test would otherwise reach the
        // next.
        platform::Templates::Clear();
        StageTest::TearDown();
    }
};

TEST_F(GameLandscaperContentTest, TheBattleSceneNamesEveryTileAndBothTemplates) {
    const auto bytes = platform::Storage::ReadFile(platform::Storage::ApplicationDataPath() + "/scenes/Game.json");
    ASSERT_TRUE(bytes.has_value());
    const auto scene = nlohmann::ordered_json::parse(bytes->begin(), bytes->end());
    // Points into the parsed scene, which must outlive it. It stays null if the object or its
    // component is missing, and the assertion after the loop reports that.
    const nlohmann::ordered_json* params = nullptr;
    for (const auto& root : scene.at("objects")) {
        if (root.value("name", "") != "GameLandscaper") continue;
        for (const auto& component : root.at("components")) {
            if (component.value("class", "") == "GameLandscaper") params = &component;
        }
    }
    ASSERT_NE(params, nullptr);
    // Capturing starts before the parameters are read, so a single message from them fails the
    // test.
    platform::LogCapture logs;
    auto* landscaper = platform::GameObject::Create("GameLandscaper")->AddComponent<GameLandscaper>();
    landscaper->ReadParameters(*params);
    EXPECT_TRUE(logs.Lines().empty());
    for (const NamedField& named : kFields) {
        ASSERT_NE(landscaper->*named.field, nullptr) << named.name;
        // The asset's name must equal the field's, which catches two tiles swapped in the scene; a
        // check for null would not.
        EXPECT_EQ((landscaper->*named.field)->Name(), named.name);
    }
    for (const auto* made : {&landscaper->outlineTemplate, &landscaper->fogTemplate}) {
        // A template has to come out empty, or its own cells would show up among the generated
        // ones.
        const Tilemap* tilemap = made->Instantiate(nullptr);
        ASSERT_NE(tilemap, nullptr);
        EXPECT_EQ(tilemap->CellCount(), 0u);
    }
    // The fog is opaque until the start and partly clear afterwards.
    EXPECT_EQ(landscaper->fogColorOnReady.a, 1.0f);
    EXPECT_LT(landscaper->fogColorOnStart.a, 1.0f);
    for (const char* planet : {"n01", "n02"}) {
        EXPECT_GT(GameLandscaperSettings::FindOutlineSetting(planet).color.a, 0.0f) << planet;
        EXPECT_GT(GameLandscaperSettings::FindWaterSetting(planet).intensity, 0.0f) << planet;
    }
    EXPECT_EQ(GameLandscaperSettings::FindOutlineSetting("zz9").color, Color(0, 0, 0, 0));
}

TEST_F(GameLandscaperContentTest, BadParametersAreLoggedAndLeaveTheDefaults) {
    platform::LogCapture logs;
    auto* landscaper = platform::GameObject::Create("GameLandscaper")->AddComponent<GameLandscaper>();
    // Each key is read on its own: the text for shoreWidth is refused while upOffset beside it is
    // taken.
    landscaper->ReadParameters({{"shoreWidth", "wide"}, {"upOffset", 0.5}});
    // A colour with two components is refused as a whole, leaving the default black.
    landscaper->ReadParameters({{"fogColorOnReady", {1, 0}}});
    landscaper->ReadParameters({{"fogTemplate", "stage/landscaper/none"}, {"tiles", "stage/tiles/none"}});
    EXPECT_EQ(landscaper->shoreWidth, 0.27f);
    EXPECT_EQ(landscaper->upOffset, 0.5f) << "the good value beside a bad one is read";
    EXPECT_EQ(landscaper->fogColorOnReady, Color::Black());
    EXPECT_FALSE(landscaper->fogTemplate);
    EXPECT_EQ(landscaper->tileFogFull, nullptr);
    // Four values were bad: the width, the colour, the template and the tile set. At least one
    // message is expected for each.
    EXPECT_GE(logs.Lines().size(), 4u);
}

TEST_F(GameLandscaperContentTest, OneBadParameterKeepsTheOutlineTheFogAndTheTiles) {
    platform::LogCapture logs;
    auto* landscaper = platform::GameObject::Create("GameLandscaper")->AddComponent<GameLandscaper>();
    landscaper->ReadParameters({{"shoreWidth", "wide"}, {"fogColorOnStart", {1, 0}}, {"outlineTemplate", "stage/landscaper/outline"},
                                {"fogTemplate", "stage/landscaper/fog"}, {"tiles", "stage/tiles/landscaper"}});
    // One error each for the width and the two-component colour. The exact count also shows that
    // the three good keys after them load without complaint.
    EXPECT_EQ(logs.Count(platform::LogLevel::Error), 2);
    EXPECT_EQ(landscaper->shoreWidth, 0.27f);
    EXPECT_TRUE(landscaper->outlineTemplate);
    EXPECT_TRUE(landscaper->fogTemplate);
    EXPECT_NE(landscaper->tileFogFull, nullptr);
    EXPECT_NE(landscaper->tileOutlineFull, nullptr);
}

TEST_F(GameLandscaperContentTest, ATemplateWithoutATilemapLeavesNoCopyAndSaysWhy) {
    // The builder adds nothing, so the template makes an object without a tilemap.
    platform::Templates::Register("test/bare", [](platform::GameObject&) {});
    auto* landscaper = platform::GameObject::Create("GameLandscaper")->AddComponent<GameLandscaper>();
    landscaper->ReadParameters({{"fogTemplate", "test/bare"}});
    platform::GameObject* parent = platform::GameObject::Create("Grid");
    // Capturing starts after the parameters are read, so the single error counted below comes from
    // Instantiate.
    platform::LogCapture logs;
    EXPECT_EQ(landscaper->fogTemplate.Instantiate(&parent->GetTransform()), nullptr);
    // The copy is made before its tilemap can be looked for, so it has to be removed again, or
    // each failed attempt would leave an empty child under the grid.
    EXPECT_EQ(parent->GetTransform().ChildCount(), 0);
    EXPECT_EQ(logs.Count(platform::LogLevel::Error), 1);
    EXPECT_TRUE(logs.Contains("[GameLandscaper] test/bare: no tilemap on the template's root"));
}
