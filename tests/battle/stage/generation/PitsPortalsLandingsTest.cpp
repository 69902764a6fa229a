#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "GenerationFixture.h"

using namespace generationtest;
using OrvAsset::Point;
using Draw = GenerationRandom::Draw;

namespace {

using Cells = std::set<std::pair<int, int>>;

Cells CellsOf(const GenerationRun& run, GameObjectTileType type) {
    Cells cells;
    for (int x = 0; x < run.w; ++x) {
        for (int y = 0; y < run.h; ++y) {
            if (run.objectTiles(x, y) && run.objectTiles(x, y)->type == type) cells.insert({x, y});
        }
    }
    return cells;
}

Cells LandscapeOf(const GenerationRun& run, GameLandscapeTileType type) {
    Cells cells;
    for (int x = 0; x < run.w; ++x) {
        for (int y = 0; y < run.h; ++y) {
            if (IsLandscape(run.landscapeTiles, {x, y}, type)) cells.insert({x, y});
        }
    }
    return cells;
}

Cells Square(int xMin, int yMin, int xMax, int yMax) {
    Cells cells;
    for (int x = xMin; x <= xMax; ++x) {
        for (int y = yMin; y <= yMax; ++y) cells.insert({x, y});
    }
    return cells;
}

// Whether the cells a monster walks on hang together by their sides, as the path grid joins them.
bool WalkableInOnePiece(const GenerationRun& run) {
    Cells walkable;
    for (int x = 0; x < run.w; ++x) {
        for (int y = 0; y < run.h; ++y) {
            if (run.IsWalkableCell({x, y})) walkable.insert({x, y});
        }
    }
    if (walkable.empty()) return true;
    Cells reached;
    std::vector<std::pair<int, int>> stack{*walkable.begin()};
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        if (!walkable.count({x, y}) || !reached.insert({x, y}).second) continue;
        stack.insert(stack.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    return reached == walkable;
}

// A square of rock, so that what a portal opens shows.
GenerationRun Rock(int size) {
    const std::string row(static_cast<std::size_t>(size), 'w');
    return FieldRun(std::vector<std::string_view>(static_cast<std::size_t>(size), row));
}

}  // namespace

// 100 open cells: a product of 1 digs nothing, one of 5 digs 4 pits, one weighted double each.
TEST(PitsPortalsLandingsTest, OpenSpaceGetsOnePitFewerThanTheRoundedShare) {
    struct Case {
        float share;
        int pits;
    };
    for (const Case& c : {Case{0.01f, 0}, Case{0.05f, 4}}) {
        GenerationRun run = FieldRun(std::vector<std::string_view>(10, "##########"));
        run.asset.pitOnSpace = {c.share, c.share};
        std::vector<Draw> trace;
        run.rand.SetTrace(&trace);
        run.DigOpenSpacePits();
        EXPECT_EQ(LandscapeOf(run, GameLandscapeTileType::Pit).size(), static_cast<std::size_t>(c.pits));
        EXPECT_EQ(trace, std::vector<Draw>(static_cast<std::size_t>(1 + c.pits), Draw{}));
    }
}

// The centre of each 3 x 3 field as a pit: refused when its walkable sides would be joined, if at all,
// only beyond its ring, since the path grid never steps diagonally past a blocked side.
TEST(PitsPortalsLandingsTest, APitIsRefusedWhereItWouldPartTheWalkableSidesAroundIt) {
    struct Case {
        std::vector<std::string_view> rows;
        bool parts;
    };
    const Case cases[] = {
        {{"###", "###", "###"}, false},
        // A one-wide corridor, straight and bent, and its dead end.
        {{"w#w", "w#w", "w#w"}, true},
        {{"w#w", "w##", "www"}, true},
        {{"w#w", "w#w", "www"}, false},
        // A bend whose inner corner is open keeps its two sides joined through the corner.
        {{"w##", "w##", "www"}, false},
        // Sides joined round the far side of the ring.
        {{"##w", "##w", "##w"}, false},
        // Pits and blocking objects close the ring; diagonals alone join nothing.
        {{"#p#", "###", "#O#"}, true},
        {{"#w#", "w#w", "#w#"}, false},
        // The face below a ground edge and a flat object are walked on, so they are sides to keep.
        {{"wvw", "o#w", "www"}, true},
    };
    for (const Case& c : cases) {
        const GenerationRun run = FieldRun(c.rows);
        EXPECT_EQ(run.DiggingPartsGround({1, 1}), c.parts)
            << c.rows[0] << "/" << c.rows[1] << "/" << c.rows[2];
    }
    // Off the map is closed: a one-wide column along the edge.
    EXPECT_TRUE(FieldRun({"#", "#", "#"}).DiggingPartsGround({0, 1}));
}

// The faces on the bottom row join nothing: the rock of the canvas below turns them into water when the
// stage is assembled. One row higher they are walked on.
TEST(PitsPortalsLandingsTest, FacesOnTheBottomRowNeverJoinTheSidesOfAPit) {
    EXPECT_TRUE(FieldRun({"www", "###", "vvv"}).DiggingPartsGround({1, 1}));
    EXPECT_FALSE(FieldRun({"www", "###", "vvv", "www"}).DiggingPartsGround({1, 2}));
}

// Many pits in a narrow strip: those that would part the ground are left undug, and every pit still
// takes its one draw, so what is drawn afterwards stays as it was.
TEST(PitsPortalsLandingsTest, OpenSpacePitsNeverPartTheGround) {
    int refused = 0;
    for (int seed = 0; seed < 20; ++seed) {
        GenerationRun run = FieldRun(std::vector<std::string_view>(3, "##########"));
        run.rand = GenerationRandom(seed);
        run.asset.pitOnSpace = {0.5f, 0.5f};
        std::vector<Draw> trace;
        run.rand.SetTrace(&trace);
        run.DigOpenSpacePits();
        EXPECT_EQ(trace.size(), 15u) << seed;
        EXPECT_TRUE(WalkableInOnePiece(run)) << seed;
        refused += 14 - static_cast<int>(LandscapeOf(run, GameLandscapeTileType::Pit).size());
    }
    EXPECT_GT(refused, 0);
}

// The bend of a one-wide corridor is left undug; its dead end, with one side only, is dug.
TEST(PitsPortalsLandingsTest, ACornerPitNeverCutsACorridor) {
    GenerationRun run = FieldRun({"w#w", "w##", "www"});
    run.onCornerPoints = {{1, 1}, {2, 1}};
    run.asset.pitOnCorner = {1.0f, 1.0f};
    run.DigCornerPits();
    EXPECT_EQ(LandscapeOf(run, GameLandscapeTileType::Pit), (Cells{{2, 1}}));
}

// A ring of ground round the room, rock beyond: its pits never cut a ring cell off the room, and a cell
// refused gives its place to the next one, so the ring still gets its half. (Taking the first eight
// shuffled cells, refusals left some of these rings short.)
TEST(PitsPortalsLandingsTest, APortalsRingPitsNeverCutACellOff) {
    for (int seed = 0; seed < 20; ++seed) {
        GenerationRun run = Rock(13);
        run.rand = GenerationRandom(seed);
        run.param.makePortalNearSpace = true;
        run.asset.roomSizeNoise = {0, 0};
        std::vector<Draw> trace;
        run.rand.SetTrace(&trace);
        run.MonsterPortalProcess({6, 6});
        EXPECT_TRUE(WalkableInOnePiece(run)) << seed;
        EXPECT_EQ(LandscapeOf(run, GameLandscapeTileType::Pit).size(), 8u) << seed;
        // The room draw and one shuffle of the 16 ring cells: passing a cell over draws nothing.
        EXPECT_EQ(trace.size(), 1u + 15u) << seed;
    }
}

// A corridor comes down onto the room through the face below its last ground cell. The room's ground
// under the face would leave it between two solid cells, which the stage assembly fills with water: it
// becomes ground instead, and the corridor stays joined once the landscape is finished again.
TEST(PitsPortalsLandingsTest, AFaceRightAboveAPortalsRoomBecomesGround) {
    for (int seed = 0; seed < 10; ++seed) {
        GenerationRun run = Rock(13);
        for (int y = 9; y < 13; ++y)
            run.landscapeTiles(6, y) = GameLandscapeTileData({6, y}, GameLandscapeTileType::Ground);
        run.landscapeTiles(6, 8) = GameLandscapeTileData({6, 8}, GameLandscapeTileType::GroundDown);
        run.landscapeTiles(6, 7) = GameLandscapeTileData({6, 7}, GameLandscapeTileType::None);
        run.rand = GenerationRandom(seed);
        run.asset.roomSizeNoise = {0, 0};
        run.MonsterPortalProcess({6, 6});
        EXPECT_TRUE(IsGround(run.landscapeTiles, {6, 8})) << seed;
        GameStageGenerator::LandscapeAfterProcess(run.landscapeTiles, run.objectTiles, run.w, run.h);
        EXPECT_TRUE(WalkableInOnePiece(run)) << seed;
        EXPECT_TRUE(IsGround(run.landscapeTiles, {6, 12})) << seed;
    }
}

// A share above 1 makes every corner cell a pit, and no more; a corner holding an object stays.
TEST(PitsPortalsLandingsTest, CornerPitsAreClampedToTheCornerList) {
    for (float share : {0.5f, 2.0f}) {
        GenerationRun run = FieldRun({"#####", "#o###"});
        run.onCornerPoints = {{0, 1}, {1, 0}, {4, 1}, {4, 0}};
        run.asset.pitOnCorner = {share, share};
        run.DigCornerPits();
        const Cells expected = share > 1.0f ? Cells{{0, 1}, {4, 1}, {4, 0}} : Cells{{0, 1}};
        EXPECT_EQ(LandscapeOf(run, GameLandscapeTileType::Pit), expected) << share;
    }
}

// Chunks of 6 cells in a row of four; the first portal stands on chunk 1.
TEST(PitsPortalsLandingsTest, FurtherPortalsTakeTheEndChunkThenTheFirstChunksWithoutOne) {
    struct Case {
        int count;
        bool randomPortal;
        Cells portals;
        std::vector<Point> portalChunks;
    };
    const Case cases[] = {
        {1, false, {{9, 3}}, {{1, 0}}},
        {2, false, {{9, 3}, {21, 3}}, {{1, 0}, {3, 0}}},
        {3, true, {{9, 3}, {3, 3}, {15, 3}}, {{1, 0}, {0, 0}, {2, 0}}},
        // More portals than chunks: the rest are left out.
        {6, true, {{9, 3}, {3, 3}, {15, 3}, {21, 3}}, {{1, 0}, {0, 0}, {2, 0}, {3, 0}}},
    };
    for (const Case& c : cases) {
        GenerationRun run = FieldRun(std::vector<std::string_view>(7, "########################"));
        run.cx = 4;
        run.cy = 1;
        run.chunkCenters = Grid2D<Point>(4, 1);
        for (int x = 0; x < 4; ++x) run.chunkCenters(x, 0) = {3 + 6 * x, 3};
        run.chunkPoints = {{1, 0}, {0, 0}, {2, 0}, {3, 0}};
        run.endChunkPoint = {3, 0};
        run.param.randomPortal = c.randomPortal;
        run.portalPoint = {9, 3};
        run.monsterPortalPositions.Add({1, 0});
        run.asset.monsterPortalCount = {c.count, c.count};
        run.asset.roomSizeNoise = {0, 0};
        run.PlaceMonsterPortals();
        EXPECT_EQ(CellsOf(run, GameObjectTileType::MonsterPortal), c.portals) << c.count;
        EXPECT_EQ(run.monsterPortalPositions.ToList(), c.portalChunks) << c.count;
    }
}

// A draw of 3 or less gives a 3 x 3 room; 4 a 4 x 4 one grown towards the lower left or the upper right.
TEST(PitsPortalsLandingsTest, APortalsRoomGrowsWithItsDraw) {
    const Cells threeByThree = Square(5, 5, 7, 7);
    const Cells lowerLeft = Square(4, 4, 7, 7);
    const Cells upperRight = Square(5, 5, 8, 8);
    std::set<int> seen;
    for (int seed = 0; seed < 40; ++seed) {
        GenerationRun run = Rock(13);
        run.rand = GenerationRandom(seed);
        run.asset.roomSizeNoise = {2, 2};
        run.MonsterPortalProcess({6, 6});
        Cells open = LandscapeOf(run, GameLandscapeTileType::Ground);
        const Cells pits = LandscapeOf(run, GameLandscapeTileType::Pit);
        open.insert(pits.begin(), pits.end());
        if (open == threeByThree)
            seen.insert(3);
        else if (open == lowerLeft)
            seen.insert(-4);
        else if (open == upperRight)
            seen.insert(4);
        else
            ADD_FAILURE() << "seed " << seed << ": a room of " << open.size() << " cells";
        EXPECT_EQ(CellsOf(run, GameObjectTileType::MonsterPortal), (Cells{{6, 6}}));
    }
    EXPECT_EQ(seen, (std::set<int>{3, -4, 4}));
}

// Near open space: the whole ring is ground without objects, and half of its 16 cells become pits (a cell
// where a pit would cut the ground gives its place to the next one).
TEST(PitsPortalsLandingsTest, AnOpenRingGetsExactlyEightPits) {
    GenerationRun run = Rock(13);
    run.objectTiles(4, 5) = GameObjectTileData({4, 5}, GameObjectTileType::NeutralWall);
    run.param.makePortalNearSpace = true;
    run.asset.roomSizeNoise = {0, 0};
    run.MonsterPortalProcess({6, 6});
    const Cells ring = [] {
        Cells cells = Square(4, 4, 8, 8);
        for (const auto& inner : Square(5, 5, 7, 7)) cells.erase(inner);
        return cells;
    }();
    const Cells pits = LandscapeOf(run, GameLandscapeTileType::Pit);
    EXPECT_EQ(pits.size(), 8u);
    for (const auto& pit : pits) EXPECT_TRUE(ring.count(pit));
    EXPECT_EQ(LandscapeOf(run, GameLandscapeTileType::Ground).size(), 9u + 8u);
    EXPECT_EQ(CellsOf(run, GameObjectTileType::NeutralWall), Cells{});
}

// Every side cell of the ring holds a wall: three of them are opened, and with the four open corners half of
// the seven free ring cells become pits.
TEST(PitsPortalsLandingsTest, AClosedRingIsOpenedOnThreeSides) {
    GenerationRun run = FieldRun(std::vector<std::string_view>(13, "#############"));
    for (int i = 5; i <= 7; ++i) {
        for (Point cell : {Point{i, 4}, Point{i, 8}, Point{4, i}, Point{8, i}})
            run.objectTiles[cell] = GameObjectTileData(cell, GameObjectTileType::NeutralWall);
    }
    run.asset.roomSizeNoise = {0, 0};
    run.MonsterPortalProcess({6, 6});
    EXPECT_EQ(CellsOf(run, GameObjectTileType::NeutralWall).size(), 9u);
    EXPECT_EQ(LandscapeOf(run, GameLandscapeTileType::Pit).size(), 3u);
}

TEST(PitsPortalsLandingsTest, LandingPointsNeedTwoFreeSidesThenOneThenNone) {
    struct Case {
        std::vector<std::string_view> rows;
        Cells landings;
    };
    const Case cases[] = {
        {{"###"}, {{1, 0}}},
        {{"##..#"}, {{0, 0}, {1, 0}}},
        // A pit is a free side but no landing point itself.
        {{"#p#"}, {{0, 0}, {2, 0}}},
        {{"#.#.o"}, {{0, 0}, {2, 0}}},
    };
    for (const Case& c : cases) {
        GenerationRun run = FieldRun(c.rows);
        run.PlaceLandingPoints();
        EXPECT_EQ(CellsOf(run, GameObjectTileType::Landing), c.landings) << c.rows[0];
        EXPECT_EQ(run.landingPoints.size(), c.landings.size());
    }
}
