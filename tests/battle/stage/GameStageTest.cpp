/*
 * Checks how a stage turns positions, layout data and timelines into the answers a battle asks
 * for. The GameStageGridTest cases use static conversions and plain structs and need no scene,
 * while the StageTest cases build a stage from SMALL_LAYOUT and stop at once if that gives null.
 * Tilemaps and authored locations are there straight after the build, but RefreshTilemaps sorts
 * the ground into its point sets, so a test that reads those sets refreshes first or fills them by
 * hand. Points lie one cell up and right of tilemap cells, which is why one spot appears under two
 * pairs of numbers.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "battle/manager/StageWaves.h"
#include "battle/stage/GameStage.h"
#include "battle/stage/GameStageLayouts.h"
#include "battle/stage/StageFixture.h"
#include "platform/device/Log.h"
#include "platform/timeline/TimelinePlayer.h"
#include "platform/tilemap/Grid.h"
#include "platform/tilemap/Tilemap.h"

using stagetest::StageTest;
using Point = OrvAsset::Point;
using Type = GameStage::LocationType;

TEST(GameStageGridTest, PositionsMapToTheLowestLeftPointOfTheirFootprint) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float x, y;
        int size;
        Point expected;
    };
    // Ties round to the even number: 2.5 gives 2, -2.5 gives -2 and 3.5 gives 4. A footprint of
    // size n moves back by (n - 1) / 2 before rounding, so at size 2 the same 3.5 becomes 3.0 and
    // gives 3, and at size 5 a 6.0 gives 4. What no 32-bit integer can hold, namely NaN, the
    // infinities and 3e9, comes out as INT32_MIN whatever its sign.
    const Case cases[] = {
        {2.5f, -2.5f, 1, {2, -2}}, {3.5f, 3.5f, 1, {4, 4}},   {3.5f, 3.5f, 2, {3, 3}},
        {3.5f, 3.5f, 0, {4, 4}},   {6.0f, 6.0f, 5, {4, 4}},   {nan, 1.0f, 1, {INT32_MIN, 1}},
        {inf, -inf, 1, {INT32_MIN, INT32_MIN}}, {3e9f, -3e9f, 1, {INT32_MIN, INT32_MIN}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y) + " size " + std::to_string(c.size));
        EXPECT_EQ(GameStage::GetGridPoint(c.x, c.y, c.size), c.expected);
    }
    // The two conversions undo each other: a point is its cell plus (1, 1), so (-3, 4) becomes
    // (-2, 5) and comes back with z at 0.
    EXPECT_EQ(GameStage::LocalPositionToPoint(-3, 4), (Point{-2, 5}));
    EXPECT_EQ(GameStage::PointToLocalPosition({-2, 5}), (platform::Vector3Int{-3, 4, 0}));
}

TEST(GameStageGridTest, TheLocationTableCoversEveryInteger) {
    struct Case {
        int type;
        int size;
        platform::Color color;
    };
    const platform::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    const platform::Color yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    const Case cases[] = {
        {0, 1, grey},   {10, 1, {1, 0, 0, 1}}, {11, 5, {1, 0, 1, 1}}, {90, 1, {0, 1, 0, 1}}, {91, 1, {0, 1, 1, 1}},
        {100, 1, yellow}, {101, 2, yellow}, {110, 1, yellow}, {120, 2, yellow}, {121, 1, grey},
        {130, 2, yellow}, {140, 3, yellow}, {900, 1, yellow}, {901, 2, yellow}, {902, 3, yellow},
        {905, 1, grey},   {910, 1, yellow}, {911, 2, yellow}, {912, 3, yellow}, {-7, 1, grey},
    };
    // A cast lets arbitrary numbers in, so both lookups need an answer for them: -7, 121 and 905
    // come out with size 1 and grey, just as 0 does.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(GameStage::GetLocationSize(static_cast<Type>(c.type)), c.size);
        EXPECT_EQ(GameStage::GetLocationColor(static_cast<Type>(c.type)), c.color);
    }
    EXPECT_EQ(GameStage::LocationTypeNamed("TagObject2x2"), Type::TagObject2x2);
    // Names have to match in case too: this one finds nothing although Type::MonsterOut exists,
    // and the caller gets an empty optional instead of some default type.
    EXPECT_EQ(GameStage::LocationTypeNamed("monsterout"), std::nullopt);
}

TEST(GameStageGridTest, LocationsAreEqualByTheirPointAlone) {
    GameStage::LocationInfo portal;
    portal.type = Type::MonsterOut;
    portal.point = {4, 7};
    portal.tag = "north";
    GameStage::LocationInfo boss;
    boss.type = Type::MonsterBoss;
    boss.point = {4, 7};
    GameStage::LocationInfo elsewhere = portal;
    // The same two numbers swapped, so a comparison that ignores which is x and which is y would
    // fail here.
    elsewhere.point = {7, 4};

    EXPECT_TRUE(portal == boss);
    EXPECT_TRUE(portal.Equals(&boss));
    // Equal values need equal hashes, or a hashed container would look for them in different
    // buckets. The hash must therefore leave out type and tag just as equality does.
    EXPECT_EQ(portal.GetHashCode(), boss.GetHashCode());
    EXPECT_TRUE(portal.Equals(&portal));
    EXPECT_FALSE(portal.Equals(nullptr));
    EXPECT_FALSE(portal == elsewhere);
}

TEST_F(StageTest, ALocationsPositionIsTheCentreOfItsFootprint) {
    GameStage* stage = stagetest::BuildStage(stagetest::SMALL_LAYOUT);
    ASSERT_NE(stage, nullptr);
    GameStage::LocationInfo boss;
    boss.type = Type::MonsterBoss;
    boss.point = {10, 20};
    // The point is the footprint's lowest left cell, so the centre lies (size - 1) / 2 further on
    // each axis: size 5 adds 2, and (10, 20) gives (12, 22).
    EXPECT_EQ(stage->GetPosition(boss), (platform::Vector2{12.0f, 22.0f}));
    boss.type = Type::Organ;
    stage->GetTransform().SetPosition({1.0f, -2.0f, 0.0f});
    // The stage's own position is added on top. An Organ shifts the centre by 1, as a size of 3
    // does, so x is 10 + 1 + 1 = 12 and y is 20 + 1 - 2 = 19.
    EXPECT_EQ(stage->GetPosition(boss), (platform::Vector2{12.0f, 19.0f}));
    // The manager asks by the plain number its entities keep.
    const IGameStage& seen = *stage;
    EXPECT_EQ(seen.GetLocationSize(static_cast<int>(Type::MonsterBoss)), 5);
    EXPECT_EQ(seen.GetLocationSize(905), 1);
}

TEST_F(StageTest, TheLayoutGivesTheStageItsSettingsTilemapsAndBounds) {
    GameStage* stage = stagetest::BuildStage(stagetest::SMALL_LAYOUT);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->type, MasterStageType::Protection);
    EXPECT_EQ(stage->planetId, "n01");
    EXPECT_EQ(stage->timeLimit, 120);
    EXPECT_EQ(stage->stageNumber, 1) << "absent settings keep their defaults";
    EXPECT_EQ(stage->groundDecoRatio, 25);
    // Fatal on a mismatch, because the lines below index up to element 2.
    ASSERT_EQ(stage->locationInfos.size(), 3u);
    EXPECT_EQ(stage->locationInfos[0]->tag, "east");
    EXPECT_EQ(stage->locationInfos[2]->type, Type::MonsterBoss);

    ASSERT_NE(stage->GroundTilemap(), nullptr);
    ASSERT_NE(stage->BackgroundTilemap(), nullptr);
    ASSERT_NE(stage->WallTilemap(), nullptr);
    ASSERT_NE(stage->FloorTilemap(), nullptr);
    ASSERT_NE(stage->Grid(), nullptr);
    EXPECT_EQ(stage->AllTilemaps().size(), 4u);
    EXPECT_EQ(stage->BlockedTilemaps().size(), 2u);
    EXPECT_EQ(stage->WallTilemap()->GetGameObject().Layer(), 9);
    EXPECT_EQ(stage->GroundTilemap()->GetGameObject().Layer(), 8);

    // The border grows the ground's 6 x 4 cells to 8 x 6; the grid stands half a cell up and right.
    const platform::Rect bounds = stage->Bounds();
    // The lowest cell is -1 on both axes, and with the grid's half cell it starts at -1 + 0.5 =
    // -0.5. That shift moves the rectangle's corner and leaves its size alone.
    EXPECT_EQ(bounds, (platform::Rect{-0.5f, -0.5f, 8.0f, 6.0f}));
    const platform::BoundsInt cells = stage->CellBounds();
    EXPECT_EQ(cells.position, (platform::Vector3Int{-1, -1, 0}));
    EXPECT_EQ(cells.size.x, 8);
    EXPECT_EQ(cells.size.y, 6);
}

TEST_F(StageTest, RefreshTilemapsSortsTheGroundIntoItsPointSets) {
    GameStage* stage = stagetest::BuildStage(stagetest::SMALL_LAYOUT);
    ASSERT_NE(stage, nullptr);
    stage->RefreshTilemaps();

    // Points are cells plus (1, 1).
    EXPECT_FALSE(stage->IsGroundTile({1, 4})) << "the ledge's top cell takes its top collider";
    EXPECT_TRUE(stage->IsGroundTile({1, 3})) << "below it the ledge goes on with its own";
    EXPECT_EQ(stage->GroundTilemap()->GetSprite({0, 3, 0}), "ledge_top");
    EXPECT_EQ(stage->GroundTilemap()->GetSprite({0, 2, 0}), "ledge");
    EXPECT_TRUE(stage->IsWaterTile({2, 3}));
    EXPECT_TRUE(stage->IsWaterTile({3, 3}));
    EXPECT_FALSE(stage->IsWaterTile({5, 3})) << "a pit is not water";
    EXPECT_FALSE(stage->IsGroundTile({5, 3}));
    // Ground and buildable are separate answers: a rock keeps its point in the ground set but
    // takes it out of the buildable one.
    EXPECT_TRUE(stage->IsGroundTile({4, 2}));
    EXPECT_FALSE(stage->IsBuildableTile({4, 2})) << "rock";
    EXPECT_TRUE(stage->IsBuildableTile({1, 1}));
    EXPECT_FALSE(stage->IsGroundTile({6, 1})) << "under a wall";
    EXPECT_FALSE(stage->IsGroundTile({6, 2}));
    EXPECT_FALSE(stage->IsGroundTile({3, 4})) << "an empty cell";
    EXPECT_EQ(stage->GroundPoints().size(), 16u);
    EXPECT_EQ(stage->GroundPoints().front(), (Point{1, 1})) << "found row by row from the bottom";
    // The list keeps the order in which points were found and the set serves lookups. Equal sizes
    // show that the two are filled together, without duplicates in the list.
    EXPECT_EQ(stage->GroundPointSet.size(), stage->GroundPoints().size());

    // Put in by hand so that the refresh has something to clear. Code that needs landing points
    // after a refresh has to fill this set again.
    stage->LandingPointSet.insert({1, 1});
    stage->RefreshTilemaps();
    EXPECT_EQ(stage->GroundPoints().size(), 16u) << "a second refresh adds nothing twice";
    EXPECT_TRUE(stage->LandingPointSet.empty()) << "the landing points start over";
}

TEST_F(StageTest, TileTestsAnswerFromThePointSetsAndTheAuthoredLocations) {
    GameStage* stage = stagetest::BuildStage(stagetest::SMALL_LAYOUT);
    ASSERT_NE(stage, nullptr);
    // Assigned directly, with no refresh, so the answers follow from these two sets alone. They
    // stay apart: (2, 2) is a mission landing point and still no landing tile.
    stage->LandingPointSet = {{1, 1}};
    stage->LandingMissionPointSet = {{2, 2}};
    EXPECT_TRUE(stage->IsLandingTile({1, 1}));
    EXPECT_FALSE(stage->IsLandingTile({2, 2}));
    EXPECT_TRUE(stage->IsLandingMissionTile({2, 2}));

    // Portals are found among the authored locations, by type as well as by point, and this needs
    // no call to Initialize.
    EXPECT_TRUE(stage->IsMonsterOutTile({6, 4}));
    EXPECT_FALSE(stage->IsMonsterOutTile({2, 1})) << "the boss spot is no portal";
    EXPECT_FALSE(stage->IsMonsterOutTile({6, 5}));

    EXPECT_TRUE(stage->IsCanBuildBridgeTile({2, 3})) << "water";
    EXPECT_TRUE(stage->IsCanBuildBridgeTile({5, 3})) << "a pit";
    EXPECT_FALSE(stage->IsCanBuildBridgeTile({1, 1})) << "ground";
    EXPECT_FALSE(stage->IsCanBuildBridgeTile({3, 4})) << "no tile";
    // Cell (1, 2) is the water at point (2, 3). The override changes the collider of this one
    // cell, and the bridge test must not be moved by it.
    stage->GroundTilemap()->SetColliderType({1, 2, 0}, platform::TileColliderType::None);
    EXPECT_TRUE(stage->IsCanBuildBridgeTile({2, 3})) << "the tile's own collider counts, not the cell's";

    EXPECT_FALSE(stage->IsFinalMonsterExist());
    stage->finalMonsters = {"mo_brute"};
    EXPECT_TRUE(stage->IsFinalMonsterExist());
    EXPECT_TRUE(stage->GetStageMagicData().empty());
    EXPECT_TRUE(stage->GetShowIconMagics().empty());
}

TEST_F(StageTest, EachDifficultySlotLoadsItsSequenceOnce) {
    GameStage* stage = stagetest::BuildStage(stagetest::SMALL_LAYOUT);
    ASSERT_NE(stage, nullptr);
    std::string error;
    std::shared_ptr<const platform::TimelineAsset> timeline = platform::TimelineAsset::Parse(R"({"tracks": [
        {"name": "A", "kind": "MonsterGenTrack", "clips": [
          {"start": 10, "duration": 10, "kind": "MonsterGenClip", "fields": {"id": "mo_crawler", "count": 4}}]}]})",
                                                                                        &error);
    ASSERT_NE(timeline, nullptr) << error;
    // Added before the first GetMonsterSequence, because a slot reads the timeline when it is
    // first asked for and keeps the result.
    stage->GetGameObject().AddComponent<platform::TimelinePlayer>()->SetAsset(timeline);

    GameMonsterSequence* normal = stage->GetMonsterSequence(MasterDifficultyType::Normal);
    GameMonsterSequence* easy = stage->GetMonsterSequence(MasterDifficultyType::Easy);
    // Normal and Hard share one sequence and Easy has its own, so the pointers are compared, not
    // the contents. Asking Easy twice must give the same object, or the timeline would be read
    // again.
    EXPECT_EQ(stage->GetMonsterSequence(MasterDifficultyType::Hard), normal);
    EXPECT_NE(easy, normal);
    EXPECT_EQ(stage->GetMonsterSequence(MasterDifficultyType::Easy), easy);
    ASSERT_EQ(normal->Clips().size(), 1u);
    // The length is the layout's time limit of 120 seconds, not the end of the last clip at 10 +
    // 10 = 20.
    EXPECT_FLOAT_EQ(normal->Duration(), 120.0f);

    auto generated = std::make_shared<GameMonsterSequence>(60.0f);
    // A sequence set from outside takes the place of the loaded ones for Easy and Hard alike. The
    // pointers fetched above are not read after this, since the stage need not keep what they
    // point to.
    stage->SetMonsterSequence(generated);
    EXPECT_EQ(stage->GetMonsterSequence(MasterDifficultyType::Easy), generated.get());
    EXPECT_EQ(stage->GetMonsterSequence(MasterDifficultyType::Hard), generated.get());
    EXPECT_EQ(stage->CurrentMonsterSequence(), generated.get());
}

TEST_F(StageTest, AStageWithoutTimelineHasAnEmptySequenceOfItsTimeLimit) {
    GameStage* stage = stagetest::BuildStage(stagetest::SMALL_LAYOUT);
    ASSERT_NE(stage, nullptr);
    GameMonsterSequence* sequence = stage->GetMonsterSequence(MasterDifficultyType::Normal);
    // Without a player the stage still hands out a sequence object, so a caller can read Clips and
    // Duration without a null check.
    ASSERT_NE(sequence, nullptr);
    EXPECT_TRUE(sequence->Clips().empty());
    EXPECT_FLOAT_EQ(sequence->Duration(), 120.0f);
}

TEST_F(StageTest, OnlyATimelineItsLayoutNamesMustBeReadAndHoldWaves) {
    std::string error;
    const std::shared_ptr<const platform::TimelineAsset> waves = platform::TimelineAsset::Parse(R"({"tracks": [
        {"name": "A", "kind": "MonsterGenTrack", "clips": [
          {"start": 10, "duration": 10, "kind": "MonsterGenClip", "fields": {"id": "mo_crawler", "count": 4}}]}]})",
                                                                                                 &error);
    ASSERT_NE(waves, nullptr) << error;
    // An empty JSON object parses into a real timeline without tracks, which is a different case
    // from the null asset that stands for a failed read.
    const std::shared_ptr<const platform::TimelineAsset> none = platform::TimelineAsset::Parse("{}", &error);
    ASSERT_NE(none, nullptr) << error;
    struct Case {
        const char* name;
        std::string key; // empty: set directly, as no layout names it
        std::shared_ptr<const platform::TimelineAsset> asset;
        std::string problem;
    };
    // The key decides whether a null asset is a problem. With a key, the layout asked for a
    // timeline that is not there, and the message names it; without one, the stage just has no
    // waves of its own and the answer stays empty.
    const Case cases[] = {
        {"a timeline with waves", "stage/timeline/t", waves, ""},
        {"a timeline that could not be read", "stage/timeline/t", nullptr, "its timeline 'stage/timeline/t' cannot be read"},
        {"a timeline without a wave", "stage/timeline/t", none, "its timeline 'stage/timeline/t' holds no wave"},
        {"none named by the layout", "", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameStage* stage = stagetest::BuildStage(stagetest::SMALL_LAYOUT);
        ASSERT_NE(stage, nullptr);
        // Asked before the player exists. The second call on the same stage must still see the
        // timeline added in between, so this first answer must not stick.
        EXPECT_EQ(UnplayableWaves(*stage, MasterDifficultyType::Normal), "") << "a layout without a timeline";
        auto* player = stage->GetGameObject().AddComponent<platform::TimelinePlayer>();
        if (c.key.empty()) {
            player->SetAsset(c.asset);
        } else {
            player->SetAsset(c.key, c.asset);
        }
        EXPECT_EQ(UnplayableWaves(*stage, MasterDifficultyType::Normal), c.problem);
    }
}
