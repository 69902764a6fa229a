/*
 * Checks where StageProps places decoration on a stage, and which random draws it makes on the
 * way. A test paints small ground and wall tilemaps from text pictures, which also fills the view,
 * then runs Pick with a floor list and a ground list and compares the placements returned. Floor
 * entries stand on wall rock, ground entries on open ground. Entries are worked through in list
 * order and reserve their cells, so an earlier one can leave a later one without room. View fields
 * that Paint does not set keep their values from one Pick to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/stage/generation/GenerationRandom.h"
#include "battle/stage/generation/GenerationResources.h"
#include "battle/stage/generation/StageProps.h"
#include "platform/scene/GameObject.h"
#include "platform/tilemap/ObjectTile.h"
#include "platform/tilemap/StairsTile.h"
#include "support/EngineTest.h"

using OrvAsset::Point;
using PropType = GameStagePropAsset::PropType;
using Draw = GenerationRandom::Draw;
using Target = PropPlacement::Target;

namespace {

// The collider is what separates open ground from solid: the fixture uses None for ground one can
// walk on and Grid for pits and rock. The name also serves as the tile's only sprite.
std::shared_ptr<platform::StairsTile> Stairs(const char* name, platform::TileColliderType collider) {
    auto tile = std::make_shared<platform::StairsTile>(name);
    tile->colliderType = collider;
    tile->m_SpriteMain = {name};
    return tile;
}

// With the default 1 x 1 area and probability 1, each suitable cell is an area of its own and is
// certain to be filled, so many tests below can name exact cells whatever the seed. Size, height
// and offset keep the asset's defaults unless the test changes them.
GameStagePropAsset::PropData Prop(PropType type, const char* name, platform::Vector2Int area = {1, 1},
                                  float probability = 1.0f) {
    GameStagePropAsset::PropData prop;
    prop.type = type;
    prop.name = name;
    prop.placeArea = area;
    prop.probability = probability;
    return prop;
}

// A set hides two placements on one cell and drops z, so tests that care about the number also
// check the size of the placement list.
std::set<std::pair<int, int>> CellsOf(const std::vector<PropPlacement>& placements) {
    std::set<std::pair<int, int>> cells;
    for (const PropPlacement& placement : placements) cells.insert({placement.cell.x, placement.cell.y});
    return cells;
}

// A stage's ground and wall tilemaps painted from pictures (first row the top one, row 0 at the bottom).
// Ground: 'g' open ground, 'n' ground one cannot build on, 'k' ground that does not stack, 'c' ground
// with a collider. Wall: 'r' rock, 's' rock that does not stack, 'o' an object tile.
class StagePropsTest : public testsupport::EngineTest {
protected:
    // Creates a fresh pair of tilemaps on each call and points the view at them, so a test may
    // repaint in a loop without traces of the last picture. It sets only the tilemaps and the cell
    // bounds; portals, positions and heights in the view are left as they were.
    void Paint(const std::vector<std::string_view>& groundRows,
               const std::vector<std::string_view>& wallRows) {
        auto* root = platform::GameObject::Create("Stage");
        ground =
            platform::GameObject::Create("Ground", &root->GetTransform())->AddComponent<platform::Tilemap>();
        wall = platform::GameObject::Create("Wall", &root->GetTransform())->AddComponent<platform::Tilemap>();
        auto open = Stairs("land", platform::TileColliderType::None);
        auto notBuildable = Stairs("rough", platform::TileColliderType::None);
        notBuildable->m_NotBuildable = true;
        auto noStack = Stairs("flat", platform::TileColliderType::None);
        noStack->m_NoStack = true;
        auto solid = Stairs("pit", platform::TileColliderType::Grid);
        auto rock = Stairs("rock", platform::TileColliderType::Grid);
        auto thinRock = Stairs("ledge", platform::TileColliderType::Grid);
        thinRock->m_NoStack = true;
        auto object = std::make_shared<platform::ObjectTile>("crate");
        object->m_Item.id = "mg_boulder";
        const auto paint = [](platform::Tilemap* tilemap, const std::vector<std::string_view>& rows,
                              auto tileOf) {
            const int height = static_cast<int>(rows.size());
            for (int row = 0; row < height; ++row) {
                for (int x = 0; x < static_cast<int>(rows[static_cast<std::size_t>(row)].size()); ++x) {
                    // A character without a tile, such as '.', yields null and leaves its cell
                    // empty. Rows are flipped on the way: in a picture of three rows, row 0 lands
                    // at y = 2 and row 2 at y = 0.
                    if (auto tile = tileOf(rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)]))
                        tilemap->SetTile({x, height - 1 - row, 0}, tile);
                }
            }
        };
        // The return type is spelled out because the branches return different pointer types and
        // nullptr, from which the compiler could not deduce one.
        paint(ground, groundRows, [&](char c) -> std::shared_ptr<const platform::TileBase> {
            switch (c) {
            case 'g': return open;
            case 'n': return notBuildable;
            case 'k': return noStack;
            case 'c': return solid;
            default: return nullptr;
            }
        });
        paint(wall, wallRows, [&](char c) -> std::shared_ptr<const platform::TileBase> {
            switch (c) {
            case 'r': return rock;
            case 's': return thinRock;
            case 'o': return object;
            default: return nullptr;
            }
        });
        view.ground = ground;
        view.wall = wall;
        // The bounds cover the larger of the two pictures on each axis, so a test can leave one of
        // them out. Both are painted from y = 0 upwards, which keeps them aligned at the bottom
        // when their heights differ.
        const int height = static_cast<int>(std::max(groundRows.size(), wallRows.size()));
        std::size_t width = 0;
        for (const auto* rows : {&groundRows, &wallRows}) {
            for (std::string_view row : *rows) width = std::max(width, row.size());
        }
        view.cellBounds = {{0, 0, 0}, {static_cast<int>(width), height, 1}};
    }

    // Wraps the two lists in assets, floor first and ground second, and runs the picker with a new
    // generator. The same view, lists and seed therefore repeat the same draws. When `trace` is
    // given, it receives these draws in order.
    std::vector<PropPlacement> Pick(std::vector<GameStagePropAsset::PropData> floorProps,
                                    std::vector<GameStagePropAsset::PropData> groundProps, int seed,
                                    std::vector<Draw>* trace = nullptr) {
        auto floor = std::make_shared<GameStagePropAsset>();
        floor->props = std::move(floorProps);
        auto groundAsset = std::make_shared<GameStagePropAsset>();
        groundAsset->props = std::move(groundProps);
        GenerationRandom rand(seed);
        rand.SetTrace(trace);
        return StageProps::Pick(view, true, resources, {floor, groundAsset}, &rand);
    }

    // These are the lookups that entry names are matched against. A prop is found by the end of
    // its template's path: "01" finds rock_01, while "99" matches neither template.
    void SetUp() override {
        EngineTest::SetUp();
        resources.decoTiles = {std::make_shared<platform::Tile>("deco_a")};
        resources.decoPrefabs = {"Ingame/Stage/Deco/grass_a"};
        resources.propPrefabs = {"Ingame/Stage/Prop/rock_01", "Ingame/Stage/Prop/spire_02"};
    }

    // The tilemaps belong to their game objects; these pointers follow the latest Paint and are
    // null before the first one.
    platform::Tilemap* ground = nullptr;
    platform::Tilemap* wall = nullptr;
    PropStageView view;
    GameStageResourceAsset resources;
};

}  // namespace

// Areas of 3 x 3 cells start at an offset drawn from [-1, 2] on each axis; each area draws one double,
// and one index when it has a candidate. Probability 1 places in every area, 0 in none.
TEST_F(StagePropsTest, EveryAreaDrawsItsChanceAndAPickOfItsCandidates) {
    // Six by six cells of rock give each area a candidate wherever the grid starts, so with
    // probability 1 the number of picks must equal the number of areas.
    Paint({}, std::vector<std::string_view>(6, "rrrrrr"));
    for (float probability : {1.0f, 0.0f}) {
        std::vector<Draw> trace;
        auto placements = Pick({Prop(PropType::Tile, "deco_a", {3, 3}, probability)}, {}, 7, &trace);
        ASSERT_GE(trace.size(), 2u);
        // The upper bound is exclusive, so the arguments -1 and 3 draw from -1 to 2. The two
        // offsets come first, one per axis, before the areas are visited.
        EXPECT_EQ(trace[0], (Draw{Draw::Kind::Range, -1, 3}));
        EXPECT_EQ(trace[1], (Draw{Draw::Kind::Range, -1, 3}));
        std::size_t areas = 0, picks = 0;
        for (std::size_t i = 2; i < trace.size(); ++i) {
            if (trace[i].kind == Draw::Kind::Double) {
                ++areas;
            } else {
                EXPECT_EQ(trace[i].kind, Draw::Kind::Below);
                // The index must follow directly on its own area's double. Changing this order
                // would change which prop a given seed puts where.
                EXPECT_EQ(trace[i - 1].kind, Draw::Kind::Double);
                ++picks;
            }
        }
        // Four is the smallest count: with an offset of 2, the areas on an axis of six cells start
        // at 2 and 5, which makes two per axis.
        EXPECT_GE(areas, 4u);
        // At probability 0 the doubles are still drawn, but no index follows, so the chance is
        // decided before a candidate is picked.
        EXPECT_EQ(picks, probability > 0.0f ? areas : 0u);
        EXPECT_EQ(placements.size(), picks);
        for (const PropPlacement& placement : placements) {
            EXPECT_EQ(placement.target, Target::FloorTilemap);
            EXPECT_EQ(placement.tile, resources.decoTiles[0]);
        }
    }
}

// Only (0, 1) has two rock cells side by side; once the wide prop stands there, neither of its cells
// is free for the next entry.
TEST_F(StagePropsTest, AWideFloorPropNeedsAndTakesTwoCellsOfOneRow) {
    Paint({}, {"....", "rr.r", "...."});
    bool placedWide = false;
    // The areas start at a drawn offset, so whether the wide prop gets its place depends on the
    // seed. Thirty seeds are tried, and at least one must place it for the check to mean
    // something.
    for (int seed = 0; seed < 30; ++seed) {
        auto wide = Prop(PropType::Tile, "deco_a", {4, 1});
        wide.size = {2, 1};
        const auto placements = Pick({wide, Prop(PropType::Tile, "deco_a", {4, 1})}, {}, seed);
        std::set<std::pair<int, int>> narrow;
        bool wideHere = false;
        for (std::size_t i = 0; i < placements.size(); ++i) {
            const std::pair<int, int> cell{placements[i].cell.x, placements[i].cell.y};
            // A first placement at (0, 1) is counted as the wide prop, whose entry stands first in
            // the list; the remaining placements are collected as narrow ones.
            if (i == 0 && cell == std::pair{0, 1}) {
                wideHere = true;
                continue;
            }
            narrow.insert(cell);
        }
        if (wideHere) {
            placedWide = true;
            // The placement names only its left cell, but the prop covers (1, 1) too, so both must
            // be missing from the narrow ones.
            EXPECT_EQ(narrow.count({0, 1}) + narrow.count({1, 1}), 0u) << "seed " << seed;
        }
        // Only the three rock cells of the middle row may be used; the gap at x = 2 stays empty
        // for each seed.
        for (const auto& cell : narrow)
            EXPECT_TRUE(cell == std::pair(0, 1) || cell == std::pair(1, 1) || cell == std::pair(3, 1));
    }
    EXPECT_TRUE(placedWide);
}

// The prop is two cells high, so a base at (1, 1) also needs (1, 2), the middle of the top row, to
// be clear. Open ground or an object tile there blocks it, but ground with a collider does not.
// The base itself must be rock that stacks, and an object tile on the wall layer does not count as
// rock.
TEST_F(StagePropsTest, AFloorBaseNeedsStackableRockAndClearRowsAbove) {
    struct Case {
        const char* what;
        std::vector<std::string_view> ground;
        std::vector<std::string_view> wall;
        bool placed;
    };
    const Case cases[] = {
        {"rock with nothing above", {"...", "...", "..."}, {"...", ".r.", "..."}, true},
        {"rock that does not stack", {"...", "...", "..."}, {"...", ".s.", "..."}, false},
        {"an object tile", {"...", "...", "..."}, {"...", ".o.", "..."}, false},
        {"open ground above", {".g.", "...", "..."}, {"...", ".r.", "..."}, false},
        {"ground with a collider above", {".c.", "...", "..."}, {"...", ".r.", "..."}, true},
        {"an object tile above", {"...", "...", "..."}, {".o.", ".r.", "..."}, false},
    };
    for (const Case& c : cases) {
        Paint(c.ground, c.wall);
        auto tall = Prop(PropType::Tile, "deco_a");
        tall.height = 2;
        const auto placements = Pick({tall}, {}, 3);
        // Compares two booleans, so it fails both when the cell is missing although expected and
        // when it is filled although it should not be.
        EXPECT_EQ(CellsOf(placements) == (std::set<std::pair<int, int>>{{1, 1}}), c.placed) << c.what;
        EXPECT_EQ(placements.size(), c.placed ? 1u : 0u) << c.what;
    }
}

// The floor pass puts prop templates under the prop parent and grass under the floor tilemap, at the
// footprint's centre shifted by the entry's offset; names found in no lookup place nothing.
TEST_F(StagePropsTest, FloorPlacementsTakeTheirTemplatesAndWorldPoints) {
    Paint({}, {".....", "..rr.", "....."});
    view.stagePosition = {10.0f, 20.0f, 0.0f};
    view.floorLocalY = 0.5f;
    view.propParentZ = -2.0f;
    auto rockProp = Prop(PropType::Prop, "01");
    rockProp.size = {2, 1};
    rockProp.offset = {0.25f, 0.5f};
    // "99" comes first with 1 x 1 areas and takes both rock cells, (2, 1) and (3, 1), although it
    // has no template to place. The two-cell rock after it finds no room, which leaves the list
    // empty.
    const auto props = Pick({Prop(PropType::Prop, "99"), rockProp}, {}, 1);
    EXPECT_TRUE(props.empty()) << "the unknown name still reserves its cell";

    const auto placed = Pick({rockProp}, {}, 1);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].target, Target::PropParent);
    EXPECT_EQ(placed[0].templatePath, "Ingame/Stage/Prop/rock_01");
    EXPECT_EQ(placed[0].cell, platform::Vector3Int(2, 1, 0));
    // x comes to 10 + 0.5 + 3 + 0.25 = 13.75 and y to 20 + 0.5 + 2 + 0.5 = 23, the last term of
    // each being the entry's offset. z is the prop parent's value, not one derived from the cell.
    EXPECT_EQ(placed[0].position,
              platform::Vector3(10.0f + 0.5f + 3.0f + 0.25f, 20.0f + 0.5f + 2.0f + 0.5f, -2.0f));

    const auto grass = Pick({Prop(PropType::Grass, "grass_a")}, {}, 1);
    // One grass for each of the two rock cells, as each is an area of its own.
    ASSERT_EQ(grass.size(), 2u);
    EXPECT_EQ(grass[0].target, Target::FloorNode);
    EXPECT_EQ(grass[0].templatePath, "Ingame/Stage/Deco/grass_a");
    EXPECT_EQ(grass[0].position.z, StageProps::Z_POSITION_GRASS_ON_FLOOR);
}

// Ground props go on buildable open ground, never within the 3 x 3 cells around a portal (whose point is
// its cell + (1, 1)); decoration tiles go on the decoration layer.
TEST_F(StagePropsTest, GroundPropsKeepThePortalsCellsClear) {
    Paint(std::vector<std::string_view>(7, "ggggggg"), {});
    // Point (4, 4) means the portal's cell is (3, 3), so the cells from 2 to 4 on both axes have
    // to stay clear.
    view.monsterOutPoints = {{4, 4}};
    view.stagePosition = {1.0f, 2.0f, 0.0f};
    const auto placements = Pick({}, {Prop(PropType::Grass, "grass_a")}, 5);
    const auto cells = CellsOf(placements);
    EXPECT_FALSE(cells.count({2, 2})) << "one cell left of and below the portal";
    for (int x = 2; x <= 4; ++x) {
        for (int y = 2; y <= 4; ++y) EXPECT_FALSE(cells.count({x, y}));
    }
    // (1, 1) and (5, 5) touch the corners of the cleared square from outside. Finding them filled
    // shows that the square is no larger than 3 x 3.
    EXPECT_TRUE(cells.count({1, 1}));
    EXPECT_TRUE(cells.count({5, 5}));
    for (const PropPlacement& placement : placements) {
        EXPECT_EQ(placement.target, Target::GroundNode);
        // World positions also lie one past the cell: with the stage at (1, 2), cell (1, 1) is
        // placed at (3, 4).
        EXPECT_EQ(placement.position, platform::Vector3(1.0f + static_cast<float>(placement.cell.x + 1),
                                                        2.0f + static_cast<float>(placement.cell.y + 1),
                                                        StageProps::Z_POSITION_GRASS_ON_GROUND));
    }

    const auto tiles = Pick({}, {Prop(PropType::Tile, "deco_a")}, 5);
    ASSERT_FALSE(tiles.empty());
    for (const PropPlacement& placement : tiles) {
        EXPECT_EQ(placement.target, Target::GroundTilemap);
        // For a tile the layer is carried in the cell's z rather than in a world position, so the
        // cell can be used as it stands to set the tile.
        EXPECT_EQ(placement.cell.z, StageProps::Z_POSITION_DECO);
    }
}

TEST_F(StagePropsTest, GroundNeedsBuildableStackingGroundWithoutRockAndAPropOnlyReservesIt) {
    // Of the five ground cells, x = 2 cannot be built on, x = 3 does not stack, x = 4 has a
    // collider and x = 5 is covered by rock on the wall layer. Only (1, 1) is left.
    Paint({".......", ".gnkcg.", "......."}, {".......", ".....r.", "......."});
    const auto open = CellsOf(Pick({}, {Prop(PropType::Tile, "deco_a")}, 2));
    EXPECT_EQ(open, (std::set<std::pair<int, int>>{{1, 1}}));
    // A ground entry of type Prop places nothing but takes its cells from the entries after it.
    EXPECT_TRUE(Pick({}, {Prop(PropType::Prop, "01"), Prop(PropType::Tile, "deco_a")}, 2).empty());
}

TEST_F(StagePropsTest, AMissingPropAssetPlacesNothing) {
    Paint({}, {"rrr", "rrr", "rrr"});
    auto floor = std::make_shared<GameStagePropAsset>();
    floor->props = {Prop(PropType::Tile, "deco_a")};
    GenerationRandom rand(1);
    // The floor entry alone would have nine rock cells to use, yet a null ground asset stops both
    // passes, so an asset pair counts only when it is complete.
    EXPECT_TRUE(StageProps::Pick(view, true, resources, {floor, nullptr}, &rand).empty());
    // With the flag false the picker is given no generator and still places props, so this path
    // must not touch the null pointer.
    EXPECT_FALSE(StageProps::Pick(view, false, resources, {floor, floor}, nullptr).empty());
}

// A stage painted with a bundled planet's own land and wall tiles gets every kind of its props.
TEST_F(StagePropsTest, TheBundledAssetsDressAStagePaintedWithTheirTiles) {
    for (const char* planet : {"n01", "n02"}) {
        auto resource = GenerationResources::Current().LoadResourceAsset(
            std::string(GenerationResources::kResourceAssetPath) + planet);
        const auto assets = StageProps::Load(planet);
        ASSERT_TRUE(resource && assets);
        // Used here only for two empty tilemaps. It sets the bounds to zero size, so the real
        // bounds must be assigned after it.
        Paint({}, {});
        for (int x = 0; x < 30; ++x) {
            for (int y = 0; y < 20; ++y) {
                // The lower ten rows become ground and the upper ten rock, which gives both the
                // floor and the ground entries a wide field of candidates.
                if (y < 10)
                    ground->SetTile({x, y, 0}, resource->landTiles[0]);
                else
                    wall->SetTile({x, y, 0}, resource->wallTiles[0]);
            }
        }
        view.cellBounds = {{0, 0, 0}, {30, 20, 1}};
        GenerationRandom rand(11);
        std::set<Target> targets;
        for (const PropPlacement& placement : StageProps::Pick(view, true, *resource, *assets, &rand))
            targets.insert(placement.target);
        // Comparing whole sets asks for each of the five targets at least once. The seed is fixed,
        // so the outcome changes only with the assets or with the order of draws.
        EXPECT_EQ(targets, (std::set<Target>{Target::PropParent, Target::FloorNode, Target::FloorTilemap,
                                             Target::GroundNode, Target::GroundTilemap}))
            << planet;
    }
}
