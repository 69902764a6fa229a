/*
 * Checks the tilemap cell by cell: which sprite, collider, colour and matrix a cell answers, how
 * bounds and look-ups follow changes, and how cells map to world positions. The fixture puts a
 * tilemap under an object with a grid, and the tests place shared tile objects in it and read the
 * results back. A cell's answer combines its tile, the values set on the cell itself, the flags
 * that lock those values and, for stairs tiles, the cells above and below. Most tests therefore
 * change one of these and look again.
 */
#include "platform/tilemap/Tilemap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/tilemap/Grid.h"
#include "platform/tilemap/ObjectTile.h"
#include "platform/tilemap/StairsTile.h"
#include "platform/tilemap/Tile.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

class TilemapTest : public testsupport::EngineTest {
protected:
    // The base SetUp runs first, before objects are created. The tilemap hangs below the grid's
    // object because it finds its layout grid by looking upwards.
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* field = GameObject::Create("Field");
        grid = field->AddComponent<Grid>();
        tilemap = GameObject::Create("Ground", &field->GetTransform())->AddComponent<Tilemap>();
    }

    // Makes a new tile on every call, and stacking goes by tile object: two results of this
    // function don't continue each other's column. The middle, top and bottom have different
    // colliders (None, Grid, Sprite), so a test can tell which part a cell took.
    static std::shared_ptr<StairsTile> Stairs(std::string name = "stairs") {
        auto tile = std::make_shared<StairsTile>(std::move(name));
        tile->colliderType = TileColliderType::None;
        tile->m_SpriteTop = {"top"};
        tile->m_SpriteMain = {"main0", "main1", "main2"};
        tile->m_SpriteBottom = {"bottom"};
        tile->m_TopColliderType = TileColliderType::Grid;
        tile->m_BottomColliderType = TileColliderType::Sprite;
        return tile;
    }

    Grid* grid = nullptr;
    Tilemap* tilemap = nullptr;
};

TEST_F(TilemapTest, StairsTileFollowsTheCellsAboveAndBelow) {
    auto stairs = Stairs();
    tilemap->SetTile({0, 0, 0}, stairs);
    EXPECT_EQ(tilemap->GetSprite({0, 0, 0}), "top");  // nothing above: the stack ends here
    EXPECT_EQ(tilemap->GetColliderType({0, 0, 0}), TileColliderType::Grid);

    tilemap->SetTile({0, 1, 0}, stairs);
    // The same tile object is placed three times, making one column from y 0 to 2. Placing a
    // stairs tile also refreshes its neighbours, so the cells below change without being set
    // again.
    tilemap->SetTile({0, 2, 0}, stairs);
    EXPECT_EQ(tilemap->GetSprite({0, 2, 0}), "top");
    EXPECT_EQ(tilemap->GetSprite({0, 1, 0}), "main1");  // |0 + 1| % 3
    EXPECT_EQ(tilemap->GetColliderType({0, 1, 0}), TileColliderType::None);
    EXPECT_EQ(tilemap->GetSprite({0, 0, 0}), "bottom");  // refreshed when the column grew above it
    EXPECT_EQ(tilemap->GetColliderType({0, 0, 0}), TileColliderType::Sprite);

    // Setting null empties the cell, and the refresh of its neighbours must still happen although
    // the tile is gone.
    tilemap->SetTile({0, 2, 0}, nullptr);
    EXPECT_EQ(tilemap->GetSprite({0, 1, 0}), "top");  // refreshed when the top was taken away

    // A different tile above breaks the stack, unless only an empty cell may.
    auto clamped = Stairs("clamped");
    clamped->m_ClampOnlyIfEmpty = true;
    auto other = std::make_shared<Tile>("other");  // a plain tile refreshes no neighbour: placed first
    tilemap->SetTile({5, 1, 0}, other);
    tilemap->SetTile({6, 1, 0}, other);
    tilemap->SetTile({5, 0, 0}, Stairs());
    tilemap->SetTile({6, 0, 0}, clamped);
    // By default any other tile above ends the stack, so this cell is a top even though the cell
    // over it is filled.
    EXPECT_EQ(tilemap->GetSprite({5, 0, 0}), "top");
    EXPECT_EQ(tilemap->GetSprite({6, 0, 0}), "bottom");  // not top: the cell above is not empty

    // Which main sprite a cell shows goes by |x + y|, negative cells too.
    auto plain = Stairs("plain");
    // With no top or bottom sprites a lone cell falls back to the main list. For (-3, 1) the sum
    // is -2, and its absolute value 2 modulo 3 picks main2; without the absolute value the index
    // would be negative.
    plain->m_SpriteTop.clear();
    plain->m_SpriteBottom.clear();
    tilemap->SetTile({-3, 1, 0}, plain);
    EXPECT_EQ(tilemap->GetSprite({-3, 1, 0}), "main2");
}

TEST_F(TilemapTest, AnimatedStairsTilePlaysItsListAtDoubleSpeed) {
    auto water = Stairs("water_down");
    // With the end lists cleared, lone cells use the main list, which is the one that gets
    // animated.
    water->m_SpriteTop.clear();
    water->m_SpriteBottom.clear();
    water->m_IsAnimated = true;
    const struct {
        Vector3Int cell;
        float start;
    } cases[] = {{{0, 0, 0}, 0.0f}, {{1, 1, 0}, 1.0f}, {{1, 0, 0}, 0.0f}, {{-4, 2, 0}, 1.0f}};
    for (const auto& c : cases) tilemap->SetTile(c.cell, water);
    for (const auto& c : cases) {
        TileAnimationData animation;
        ASSERT_TRUE(tilemap->GetTileAnimationData(c.cell, animation));
        EXPECT_EQ(animation.animatedSprites, water->m_SpriteMain);
        EXPECT_FLOAT_EQ(animation.animationSpeed, 2.0f);
        EXPECT_FLOAT_EQ(animation.animationStartTime, c.start) << c.cell.x << "," << c.cell.y;
    }
    // A plain tile has no animation, which the call reports by returning false.
    tilemap->SetTile({9, 9, 0}, std::make_shared<Tile>("still"));
    TileAnimationData none;
    EXPECT_FALSE(tilemap->GetTileAnimationData({9, 9, 0}, none));
}

TEST_F(TilemapTest, CellValuesStayThroughRefreshesUnlessLocked) {
    auto tile = std::make_shared<Tile>("deco");
    tile->color = Color(0.5f, 0.5f, 0.5f, 1.0f);
    tile->colliderType = TileColliderType::Grid;  // flags: LockColor, as every plain tile by default
    const Vector3Int cell{2, 3, -1};
    tilemap->SetTile(cell, tile);

    tilemap->SetColor(cell, Color(1, 0, 0, 1));
    EXPECT_EQ(tilemap->GetColor(cell), tile->color);  // locked by the tile

    // The lock must go before the colour is set: the attempt above, made under the lock, had no
    // effect.
    tilemap->RemoveTileFlags(cell, TileFlags::LockColor);
    tilemap->SetColor(cell, Color(1, 0, 0, 1));
    tilemap->SetColliderType(cell, TileColliderType::None);
    tilemap->SetTransformMatrix(cell, Matrix4x4::RotateZ(90));
    // Both refreshes ask the tile for its data again, which must not overwrite what was set on the
    // cell itself.
    tilemap->RefreshTile(cell);
    tilemap->RefreshAllTiles();
    EXPECT_EQ(tilemap->GetColor(cell), Color(1, 0, 0, 1));
    EXPECT_EQ(tilemap->GetColliderType(cell), TileColliderType::None);
    EXPECT_FLOAT_EQ(tilemap->GetTransformMatrix(cell).RotationZDegrees(), 90.0f);

    tilemap->AddTileFlags(cell, TileFlags::LockTransform);
    EXPECT_TRUE(tilemap->GetTransformMatrix(cell).IsIdentity());  // the tile's again while locked

    auto other = std::make_shared<Tile>("other");
    tilemap->SetTile(cell, other);  // a new tile: the cell's own values are gone
    EXPECT_EQ(tilemap->GetColor(cell), Color::White());
    EXPECT_EQ(tilemap->GetColliderType(cell), TileColliderType::Sprite);
    // The flags start afresh too: the lock removed from this cell earlier is back with the new
    // tile.
    EXPECT_EQ(tilemap->GetTileFlags(cell), TileFlags::LockColor);

    // Empty cells answer defaults and ignore what is set on them.
    tilemap->SetColliderType({40, 40, 0}, TileColliderType::Grid);
    // An empty cell answers None, unlike a cell with a default tile, which answers Sprite.
    EXPECT_EQ(tilemap->GetColliderType({40, 40, 0}), TileColliderType::None);
    EXPECT_FALSE(tilemap->HasTile({40, 40, 0}));
}

TEST_F(TilemapTest, AClearedCellHoldsNoTileAndPassesNothingToTheNextCellSet) {
    auto painted = std::make_shared<Tile>("painted");
    const Vector3Int first{1, 1, 0};
    tilemap->SetTile(first, painted);
    tilemap->RemoveTileFlags(first, TileFlags::LockColor);
    tilemap->SetColor(first, Color(1, 0, 0, 1));
    tilemap->SetColliderType(first, TileColliderType::None);
    // The weak pointer watches the tile without keeping it alive. Once the local pointer is reset,
    // it expires only if the cleared cell has let go of its share as well.
    const std::weak_ptr<Tile> held = painted;
    tilemap->SetTile(first, nullptr);
    painted.reset();
    EXPECT_TRUE(held.expired());
    EXPECT_EQ(tilemap->CellCount(), 0u);

    auto plain = std::make_shared<Tile>("plain");
    const Vector3Int second{5, -2, 0};
    // A different cell is set right after the clearing, so any colour, collider or flags left over
    // from the first one would show up here.
    tilemap->SetTile(second, plain);
    EXPECT_EQ(tilemap->GetTile(second), plain.get());
    EXPECT_FALSE(tilemap->HasTile(first));
    EXPECT_EQ(tilemap->GetColor(second), Color::White());
    EXPECT_EQ(tilemap->GetColliderType(second), TileColliderType::Sprite);
    EXPECT_EQ(tilemap->GetTileFlags(second), TileFlags::LockColor);
    EXPECT_EQ(tilemap->UsedCells(), std::vector<Vector3Int>{second});
}

TEST_F(TilemapTest, CellBoundsHoldExactlyTheTilesAndCellsAreWalkedInOrder) {
    EXPECT_EQ(tilemap->CellBounds(), BoundsInt{});
    auto tile = std::make_shared<Tile>("t");
    for (Vector3Int cell :
         {Vector3Int{3, -2, 0}, Vector3Int{-1, 4, 0}, Vector3Int{0, 0, -1}, Vector3Int{2, 4, 0}}) {
        tilemap->SetTile(cell, tile);
    }
    const BoundsInt bounds = tilemap->CellBounds();
    // The tiles span x -1 to 3, y -2 to 4 and z -1 to 0, so the sizes are 5, 7 and 2. No single
    // tile sits at the lowest corner.
    EXPECT_EQ(bounds.position, (Vector3Int{-1, -2, -1}));
    EXPECT_EQ(bounds.size, (Vector3Int{5, 7, 2}));
    // The order goes by z, then y, then x, whatever the order of placing: (-1, 4, 0) comes before
    // (2, 4, 0).
    EXPECT_EQ(tilemap->UsedCells(), (std::vector<Vector3Int>{{0, 0, -1}, {3, -2, 0}, {-1, 4, 0}, {2, 4, 0}}));

    int visited = 0;
    Vector3Int first, last;
    bounds.ForEachPosition([&](Vector3Int p) {
        if (visited++ == 0) first = p;
        last = p;
    });
    EXPECT_EQ(visited, 5 * 7 * 2);
    EXPECT_EQ(first, (Vector3Int{-1, -2, -1}));
    // The end of the bounds is exclusive, so the last position is position plus size minus one on
    // each axis: -1 + 5 - 1 = 3 for x.
    EXPECT_EQ(last, (Vector3Int{3, 4, 0}));

    tilemap->SetTile({-1, 4, 0}, nullptr);
    tilemap->SetTile({0, 0, -1}, nullptr);
    // Bounds shrink when edge tiles are taken away. What is left is (3, -2, 0) and (2, 4, 0),
    // hence x 2 to 3 and a single z level.
    EXPECT_EQ(tilemap->CellBounds().position, (Vector3Int{2, -2, 0}));
    EXPECT_EQ(tilemap->CellBounds().size, (Vector3Int{2, 7, 1}));

    grid->SetCellSize({2.0f, 0.5f, 0.0f});
    const Bounds local = tilemap->LocalBounds();
    // Local bounds are cell bounds times cell size: x from 2 * 2 to 4 * 2, y from -2 * 0.5 to 5 *
    // 0.5. The zero size on z makes them flat.
    EXPECT_EQ(local.Min(), (Vector3{4.0f, -1.0f, 0.0f}));
    EXPECT_EQ(local.Max(), (Vector3{8.0f, 2.5f, 0.0f}));
}

// Far cells would make a neighbour or the bounds' end overflow an int: they are refused.
TEST_F(TilemapTest, CellsBeyondTheCellRangeAreRefused) {
    auto stairs = Stairs();
    for (Vector3Int cell : {Vector3Int{Tilemap::kMaxCell + 1, 0, 0}, Vector3Int{0, INT_MAX, 0},
                            Vector3Int{0, INT_MIN, 0}, Vector3Int{0, 0, -Tilemap::kMaxCell - 1}}) {
        tilemap->SetTile(cell, stairs);
        EXPECT_FALSE(tilemap->HasTile(cell));
    }
    EXPECT_EQ(tilemap->CellCount(), 0u);

    // The limit itself is still allowed, on both sides.
    tilemap->SetTile({Tilemap::kMaxCell, Tilemap::kMaxCell, 0}, stairs);
    tilemap->SetTile({-Tilemap::kMaxCell, -Tilemap::kMaxCell, 0}, stairs);
    const BoundsInt bounds = tilemap->CellBounds();
    EXPECT_EQ(bounds.position, (Vector3Int{-Tilemap::kMaxCell, -Tilemap::kMaxCell, 0}));
    // The exclusive end lies one past the last cell, so kMaxCell + 1 has to fit an int, as does
    // the full size checked next.
    EXPECT_EQ(bounds.xMax(), Tilemap::kMaxCell + 1);
    EXPECT_EQ(bounds.size.y, 2 * Tilemap::kMaxCell + 1);
    // The stairs tile asks for the cell above, which lies outside the range and must count as
    // empty, making this cell a top.
    EXPECT_EQ(tilemap->GetSprite({Tilemap::kMaxCell, Tilemap::kMaxCell, 0}), "top");
}

// A map looked up far more often than it changes answers from its cells by place: every change after that
// is seen, and a map whose bounds are far larger than its cells keeps answering from its hash map.
TEST_F(TilemapTest, ManyLookUpsAnswerAsFewAndEveryLaterChangeIsSeen) {
    auto tile = std::make_shared<Tile>("t");
    std::vector<Vector3Int> held;
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 10; ++x) {
            // Skipping every third diagonal leaves holes inside the bounds, so a look-up that
            // tested only the bounds would be caught.
            if ((x + y) % 3 == 0) continue;
            // Even rows go to z -1 and odd rows to z 0, so the two levels hold different cells.
            held.push_back({x, y, y % 2 - 1});
            tilemap->SetTile(held.back(), tile);
        }
    }
    // Compares the map with the plain list over a box reaching past the tiles on every side, and
    // returns the number of wrong answers. The three rounds ask about 1980 cells, twice each, to
    // make look-ups far outnumber changes. It captures by reference, so each call sees the list as
    // it stands then.
    const auto answersAsHeld = [&] {
        int wrong = 0;
        for (int round = 0; round < 3; ++round) {
            for (int z = -2; z <= 1; ++z) {
                for (int y = -2; y < 9; ++y) {
                    for (int x = -2; x < 13; ++x) {
                        const Vector3Int cell{x, y, z};
                        const bool expected = std::find(held.begin(), held.end(), cell) != held.end();
                        wrong += tilemap->HasTile(cell) != expected;
                        wrong += (tilemap->GetTile(cell) == tile.get()) != expected;
                    }
                }
            }
        }
        return wrong;
    };
    EXPECT_EQ(answersAsHeld(), 0);
    // Extreme coordinates must give null; working out a place by plain int subtraction could
    // overflow here.
    EXPECT_EQ(tilemap->GetTile({INT_MIN, INT_MAX, 0}), nullptr);

    // This cell still lies inside the box that answersAsHeld walks, so both the tile and the empty
    // cells around it are checked.
    held.push_back({11, 8, 1});  // beyond the bounds the places were made for
    tilemap->SetTile(held.back(), tile);
    EXPECT_EQ(answersAsHeld(), 0);
    tilemap->SetTile(held.front(), nullptr);
    held.erase(held.begin());
    EXPECT_EQ(answersAsHeld(), 0);
    tilemap->ClearAllTiles();
    held.clear();
    EXPECT_EQ(answersAsHeld(), 0);

    // Three tiles at the ends of the range span enormous bounds, for which a slot per cell would
    // take far too much memory.
    held = {{-Tilemap::kMaxCell, 0, 0}, {Tilemap::kMaxCell, Tilemap::kMaxCell, 0}, {0, 0, -Tilemap::kMaxCell}};
    for (const Vector3Int& cell : held) tilemap->SetTile(cell, tile);
    EXPECT_EQ(answersAsHeld(), 0);
    for (const Vector3Int& cell : held) EXPECT_TRUE(tilemap->HasTile(cell));
}

TEST_F(TilemapTest, CellsConvertToWorldThroughGridTilemapAndAnchor) {
    grid->GetTransform().SetPosition({10.0f, 20.0f, 0.0f});
    tilemap->GetTransform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    // Grid position, tilemap offset and cell add up: 10 + 2, 20 - 3 and the tilemap's own z of 1.
    // The centre then adds the anchor, 0.5 on x and y until it is changed below.
    EXPECT_EQ(tilemap->CellToWorld({2, -3, 0}), (Vector3{12.0f, 17.0f, 1.0f}));
    EXPECT_EQ(tilemap->GetCellCenterWorld({2, -3, 0}), (Vector3{12.5f, 17.5f, 1.0f}));
    tilemap->SetTileAnchor({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(tilemap->GetCellCenterWorld({2, -3, 0}), (Vector3{12.0f, 17.0f, 1.0f}));

    // Positions round down, not towards zero: 16.99 lies 3.01 below the grid's origin and falls in
    // row -4, and 9.5 falls in column -1. The last case shows that a world z of 5 still gives
    // level 0.
    const struct {
        Vector3 world;
        Vector3Int cell;
    } cases[] = {{{12.0f, 17.0f, 0.0f}, {2, -3, 0}},
                 {{11.99f, 16.99f, 0.0f}, {1, -4, 0}},
                 {{9.5f, 20.5f, 0.0f}, {-1, 0, 0}},
                 {{10.0f, 20.0f, 5.0f}, {0, 0, 0}}};
    for (const auto& c : cases) {
        EXPECT_EQ(tilemap->WorldToCell(c.world), c.cell) << c.world.x << "," << c.world.y;
        EXPECT_EQ(grid->WorldToCell(c.world), c.cell);
    }
}

TEST_F(TilemapTest, QuarterTurnsAndMirrorsAreExact) {
    const Matrix4x4 rotate90 = Matrix4x4::RotateZ(90);
    const Matrix4x4 flipX = Matrix4x4::Scale({-1, 1, 1});
    const Matrix4x4 flipXRotate90 = flipX * rotate90;  // turn, then mirror
    EXPECT_EQ(rotate90.MultiplyPoint3x4({1, 0, 0}), (Vector3{0, 1, 0}));
    // The right-hand matrix acts first: (0, 1, 0) turns to (-1, 0, 0) and the mirror makes it (1,
    // 0, 0). In the other order the result would be (-1, 0, 0).
    EXPECT_EQ(flipXRotate90.MultiplyPoint3x4({0, 1, 0}), (Vector3{1, 0, 0}));
    EXPECT_EQ(Matrix4x4::RotateZ(-90), Matrix4x4::RotateZ(270));
    EXPECT_EQ(Matrix4x4::RotateZ(180) * Matrix4x4::RotateZ(180), Matrix4x4::Identity());
    for (float degrees : {0.0f, 90.0f, 180.0f, 270.0f, 45.0f, -90.0f, 450.0f}) {
        // Brings the angle into the range from 0 up to 360. A single fmod keeps the sign, so -90
        // needs the added turn to become 270, and 450 comes out as 90.
        const float expected = std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
        EXPECT_NEAR(Matrix4x4::TRS({3, 4, 0}, degrees, {1, 1, 1}).RotationZDegrees(), expected, 1e-4f)
            << degrees;
    }
}

TEST_F(TilemapTest, ObjectTileShowsItsPreviewByCell) {
    auto tile = std::make_shared<ObjectTile>("turret");
    tile->m_Item.id = "mg_defense_turret";
    tile->m_Item.preview = {"a", "b"};
    tilemap->SetTile({3, 0, 0}, tile);
    tilemap->SetTile({-2, 0, 0}, tile);
    // Two previews are shared out by cell: x 3 takes the second and x -2 the first, so negative
    // cells also land inside the list.
    EXPECT_EQ(tilemap->GetSprite({3, 0, 0}), "b");
    EXPECT_EQ(tilemap->GetSprite({-2, 0, 0}), "a");
    EXPECT_EQ(tilemap->GetTile<ObjectTile>({3, 0, 0})->m_Item.id, "mg_defense_turret");
    // The typed GetTile gives null when the tile is of another class, even though the cell is
    // filled.
    EXPECT_EQ(tilemap->GetTile<StairsTile>({3, 0, 0}), nullptr);
}

}  // namespace

namespace {

// The layout grid is kept between cell tests; it must follow every change of what lies above the tilemap.
TEST_F(TilemapTest, TheLayoutGridFollowsGridsAddedDestroyedAndAMoveUnderAnotherParent) {
    grid->SetCellSize({2, 2, 0});
    EXPECT_EQ(tilemap->LayoutGrid(), grid);
    // With cells 2 wide, 3 / 2 = 1.5 rounds down to 1. Each look-up like this also leaves a grid
    // in use, which the next change has to replace.
    EXPECT_EQ(tilemap->WorldToCell({3, 3, 0}), Vector3Int(1, 1, 0));

    // A grid on the tilemap's own object comes before one on its parent, so the same point now
    // falls in cell 3 / 0.5 = 6.
    Grid* own = tilemap->GetGameObject().AddComponent<Grid>();
    own->SetCellSize({0.5f, 0.5f, 0});
    EXPECT_EQ(tilemap->LayoutGrid(), own);
    EXPECT_EQ(tilemap->WorldToCell({3, 3, 0}), Vector3Int(6, 6, 0));
    // Destroying at once matters: the next line must already find the parent's grid again and not
    // the destroyed one.
    Object::DestroyImmediate(own);
    EXPECT_EQ(tilemap->LayoutGrid(), grid);

    GameObject* other = GameObject::Create("Other");
    Grid* otherGrid = other->AddComponent<Grid>();
    otherGrid->SetCellSize({3, 3, 0});
    tilemap->GetTransform().SetParent(&other->GetTransform());
    EXPECT_EQ(tilemap->LayoutGrid(), otherGrid);
    EXPECT_EQ(tilemap->WorldToCell({3, 3, 0}), Vector3Int(1, 1, 0));
    tilemap->GetTransform().SetParent(nullptr);
    EXPECT_EQ(tilemap->LayoutGrid(), nullptr);
    // With no grid above it, the tilemap falls back to cells one unit wide.
    EXPECT_EQ(tilemap->WorldToCell({3, 3, 0}), Vector3Int(3, 3, 0));
}

}  // namespace
