#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "GenerationFixture.h"
#include "battle/stage/generation/GameStageGenerator.h"

using namespace generationtest;

TEST(LandscapeAfterProcessTest, SolidAreasGetAFaceAndWaterKeepsAwayFromTheBackground) {
    struct Case {
        std::vector<std::string_view> before;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        // A one-cell gap between two solid cells fills with water.
        {{"#", ".", "#"}, {"#", "~", "#"}},
        // Below a lower edge: a face.
        {{"#", "."}, {"#", "v"}},
        // A face turns the water above it and beside it into wall.
        {{"~#", ".."}, {"w#", "vv"}},
        {{"##", "~."}, {"##", "wv"}},
        // Water beside the background, with no solid cell above that background.
        {{"~.."}, {"w.."}},
        // None and GroundDown tiles count as background; Pit and Wall as solid.
        {{"pw", "nv"}, {"pw", "vv"}},
        // Water between solid cells stays.
        {{"www", "w~w", "www"}, {"www", "w~w", "www"}},
    };
    for (const Case& c : cases) {
        LandscapeTileGrid grid = Landscape(c.before);
        GameStageGenerator::LandscapeAfterProcess(grid, grid.Width(), grid.Height());
        EXPECT_EQ(Picture(grid), c.after);
    }
}

// A face is walked on: one that would meet ground or another face only at a corner, both cells between
// them closed, stays background.
TEST(LandscapeAfterProcessTest, NoFaceMeetsWalkableGroundOnlyAtACorner) {
    struct Case {
        std::vector<std::string_view> before;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        // Under a wall, beside a wall, the ground diagonally above.
        {{"w#", ".w"}, {"w#", "nw"}},
        // Joined by a side to the face under the ground, its corner is harmless.
        {{"w#", ".."}, {"w#", "vv"}},
        // Two faces diagonal to each other under two walls: the first is left out, the second then meets
        // nothing.
        {{"w.", ".w", ".."}, {"w.", "nw", ".v"}},
        // The face is the only side-link between the ground above it and the ground to its left: it stays.
        {{"w#w", "#.w", "w.#"}, {"w#w", "#vw", "w.#"}},
    };
    for (const Case& c : cases) {
        LandscapeTileGrid grid = Landscape(c.before);
        GameStageGenerator::LandscapeAfterProcess(grid, grid.Width(), grid.Height());
        EXPECT_EQ(Picture(grid), c.after) << c.before[0] << "/" << c.before[1];
    }
}

// With the objects at hand, a neutral wall or a blocking object closes its ground cell; a flat object
// does not.
TEST(LandscapeAfterProcessTest, ObjectsThatBlockTheirCellAreNotWalkedOn) {
    struct Case {
        std::vector<std::string_view> before;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        // Beside the face only a walled cell: the ground diagonally above meets it at a corner alone.
        {{"w#", ".W"}, {"w#", "nW"}},
        {{"w#", ".O"}, {"w#", "nO"}},
        {{"w#", ".o"}, {"w#", "vo"}},
        // A walled corner is no corner to meet.
        {{"wW", ".w"}, {"wW", "vw"}},
    };
    for (const Case& c : cases) {
        GenerationRun run = FieldRun(c.before);
        GameStageGenerator::LandscapeAfterProcess(run.landscapeTiles, run.objectTiles, run.w, run.h);
        EXPECT_EQ(FieldPicture(run), c.after) << c.before[0] << "/" << c.before[1];
    }
    // Without the objects the walled cell counts as ground.
    GenerationRun run = FieldRun({"w#", ".W"});
    GameStageGenerator::LandscapeAfterProcess(run.landscapeTiles, run.w, run.h);
    EXPECT_EQ(FieldPicture(run), Rows({"w#", "vW"}));
}

TEST(LandscapeAfterProcessTest, NewFacesTakeTheirOwnCellAsPosition) {
    LandscapeTileGrid grid = Landscape({"#", "."});
    GameStageGenerator::LandscapeAfterProcess(grid, 1, 2);
    ASSERT_TRUE(grid(0, 0));
    EXPECT_EQ(grid(0, 0)->position, OrvAsset::Point(0, 0));
}
