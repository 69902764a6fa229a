#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "GenerationFixture.h"
#include "battle/stage/generation/ObjectPlacement.h"
#include "platform/math/Rounding.h"

using namespace generationtest;
using OrvAsset::Point;
using Draw = GenerationRandom::Draw;
using Info = ObjectPlacement::Info;
using Type = ObjectPlacement::Type;

namespace {

Info MakeInfo(const char* id, Type type, float countMultiply = 1.0f, const char* replaceId = "") {
    Info info;
    info.id = id;
    info.replaceId = replaceId;
    info.type = type;
    info.countMultiply = countMultiply;
    return info;
}

GameStageGenerationAsset::ObjectGenerationSet Set(int count, std::vector<Info> infos) {
    GameStageGenerationAsset::ObjectGenerationSet set;
    set.count = {count, count};
    set.infos = std::move(infos);
    return set;
}

// A strip of ground three cells high between two empty rows: its rim cells are path candidates.
const std::vector<std::string_view> kStrip{"..............", "##############", "##############",
                                           "##############", ".............."};

int CountObjects(const GenerationRun& run, const std::string& id) {
    int count = 0;
    for (int x = 0; x < run.w; ++x) {
        for (int y = 0; y < run.h; ++y) {
            const auto& object = run.objectTiles(x, y);
            count += object && object->type == GameObjectTileType::Object && object->id == id;
        }
    }
    return count;
}

}  // namespace

TEST(ObjectPlacementTest, TheRingRunIsTheLongestStretchOfFreeCellsAroundACell) {
    struct Case {
        std::vector<std::string_view> rows;
        int run;
    };
    const Case cases[] = {
        {{"###", "###", "###"}, 8},
        {{"...", ".#.", "..."}, 0},
        // Left, left-up and up: a stretch that wraps around the ring's start.
        {{"##.", "##.", "..."}, 3},
        {{"#.#", "...", "#.#"}, 1},
        {{"##w", "#oO", "ppp"}, 6},
    };
    for (const Case& c : cases) {
        GenerationRun run = FieldRun(c.rows);
        EXPECT_EQ(ObjectPlacement(run).RingRun({1, 1}), c.run)
            << c.rows[0] << "/" << c.rows[1] << "/" << c.rows[2];
    }
}

// Rim cells of the strip reach across its length: path candidates. A cell in a pocket reaches little:
// a corner candidate. Cells near the portal and cells without a wall-like side are neither.
TEST(ObjectPlacementTest, CandidatesAreSortedByHowFarTheirGroundReaches) {
    GenerationRun run = FieldRun({"..........#..", "#############", "#############"}, {1, 1});
    ObjectPlacement placement(run);
    placement.FindCandidates();
    const auto contains = [](const std::vector<Point>& list, Point p) {
        return std::find(list.begin(), list.end(), p) != list.end();
    };
    EXPECT_TRUE(contains(run.onPathPoints, {8, 0}));
    EXPECT_TRUE(contains(run.onPathPoints, {8, 1}));
    EXPECT_TRUE(contains(run.onCornerPoints, {10, 2}));
    EXPECT_TRUE(contains(run.onCornerPoints, {12, 1}));
    EXPECT_FALSE(contains(run.onPathPoints, {3, 0}) || contains(run.onCornerPoints, {3, 0}));
    EXPECT_EQ(placement.mixedPoints.size(), run.onPathPoints.size() + run.onCornerPoints.size());
}

// A total of 7 over two infos: the first in shuffled order draws its share from [0, 6], the last takes the
// rest; each share is scaled by its factor and rounded half to even.
TEST(ObjectPlacementTest, ASetsTotalIsSharedOutAmongItsInfos) {
    const std::string whole = kFlatObject;
    const std::string half = kBlockingObject;
    for (int seed = 0; seed < 60; ++seed) {
        GenerationRun run = FieldRun(kStrip);
        run.rand = GenerationRandom(seed);
        run.asset.objectSetList = {Set(
            7, {MakeInfo(kFlatObject, Type::OnPath, 1.0f), MakeInfo(kBlockingObject, Type::OnPath, 0.5f)})};
        std::vector<Draw> trace;
        run.rand.SetTrace(&trace);
        ObjectPlacement placement(run);
        placement.BuildObjectList();
        const int a = placement.objectCountMap[whole];
        const int b = placement.objectCountMap[half];
        bool matches = false;
        for (int n = 0; n <= 6; ++n) {
            // Either info may come first after the shuffle.
            if (a == n && b == platform::RoundHalfToEven(0.5f * static_cast<float>(7 - n))) matches = true;
            if (b == platform::RoundHalfToEven(0.5f * static_cast<float>(n)) && a == 7 - n) matches = true;
        }
        EXPECT_TRUE(matches) << a << " and " << b;
        EXPECT_EQ(placement.objectList.size(), static_cast<std::size_t>(a + b));
        // The count, the shuffle of two, the first share, then the list's shuffle.
        ASSERT_GE(trace.size(), 3u);
        EXPECT_EQ(trace[0], (Draw{Draw::Kind::Range, 7, 8}));
        EXPECT_EQ(trace[1], (Draw{Draw::Kind::Below, 0, 2}));
        EXPECT_EQ(trace[2], (Draw{Draw::Kind::Range, 0, 7}));
        EXPECT_EQ(trace.size(), 3u + (a + b > 1 ? static_cast<std::size_t>(a + b - 1) : 0u));
    }
}

// Kept as drawn: a total of 0 gives the first info a share from [-1, 0], and the last one what is left.
TEST(ObjectPlacementTest, ASetTotalOfZeroMayLendTheLastInfoOne) {
    std::set<std::pair<int, int>> outcomes;
    for (int seed = 0; seed < 40; ++seed) {
        GenerationRun run = FieldRun(kStrip);
        run.rand = GenerationRandom(seed);
        run.asset.objectSetList = {
            Set(0, {MakeInfo(kFlatObject, Type::OnPath), MakeInfo(kBlockingObject, Type::OnPath)})};
        ObjectPlacement placement(run);
        placement.BuildObjectList();
        const int flat = placement.objectCountMap[kFlatObject];
        const int blocking = placement.objectCountMap[kBlockingObject];
        outcomes.insert({std::min(flat, blocking), std::max(flat, blocking)});
        EXPECT_EQ(placement.objectList.size(), static_cast<std::size_t>(std::max(flat, blocking)));
    }
    EXPECT_EQ(outcomes, (std::set<std::pair<int, int>>{{0, 0}, {-1, 1}}));
}

TEST(ObjectPlacementTest, AnInfoWithoutAFieldObjectRecordIsLeftOutAndNeverAReplacement) {
    GenerationRun run = FieldRun(kStrip);
    run.asset.objectSetList = {
        Set(2, {MakeInfo("mg_no_such_object", Type::OnPath)}),
        Set(1, {MakeInfo("mg_warning_sign", Type::TowardPath, 1.0f, "mg_no_such_object")})};
    ObjectPlacement placement(run);
    placement.BuildObjectList();
    EXPECT_EQ(placement.infoMap.count("mg_no_such_object"), 0u);
    ASSERT_EQ(placement.objectList.size(), 1u);
    EXPECT_EQ(placement.objectList[0].id, "mg_warning_sign");
    placement.PlaceFirstPass();
    EXPECT_EQ(CountObjects(run, "mg_no_such_object"), 0);
    EXPECT_EQ(CountObjects(run, "mg_warning_sign"), 0);
}

// The toward entry stands in as its replacement in the first pass, using up the replacement's count, and
// is placed once more under its own id, facing along a line, in the second.
TEST(ObjectPlacementTest, ATowardEntryWithAKnownReplacementIsPlacedTwice) {
    for (int seed = 0; seed < 10; ++seed) {
        GenerationRun run = FieldRun(kStrip);
        run.rand = GenerationRandom(seed);
        run.asset.objectSetList = {
            Set(2, {MakeInfo(kFlatObject, Type::OnPath)}),
            Set(1, {MakeInfo("mg_warning_sign", Type::TowardPath, 1.0f, kFlatObject)})};
        run.PlaceObjects();
        EXPECT_EQ(CountObjects(run, kFlatObject), 2) << "seed " << seed;
        ASSERT_EQ(CountObjects(run, "mg_warning_sign"), 1) << "seed " << seed;
        for (int x = 0; x < run.w; ++x) {
            for (int y = 0; y < run.h; ++y) {
                const auto& object = run.objectTiles(x, y);
                if (!object) continue;
                EXPECT_EQ(object->direction != DirectionType::None, object->id == "mg_warning_sign");
            }
        }
    }
}

// Between the two halves only a one-cell corridor at (3, 1) is open: a blocking object there would cut
// the right half off from the start, a flat one does not.
TEST(ObjectPlacementTest, ABlockingObjectIsRefusedInACorridorAndAFlatOneIsNot) {
    struct Case {
        const char* id;
        bool placed;
    };
    for (const Case& c : {Case{kBlockingObject, false}, Case{kFlatObject, true}}) {
        GenerationRun run = FieldRun({"###.###", "##p####", "###.###"}, {100, 100}, {0, 0});
        ObjectPlacement placement(run);
        placement.objectCountMap[c.id] = 1;
        const bool haveCollider = placement.Collider(c.id).value_or(false);
        EXPECT_EQ(placement.CreateObject({3, 1}, c.id, DirectionType::None, haveCollider), c.placed) << c.id;
        // A cell in the open half stays open with any object; a pit beside it is part of the route.
        placement.objectCountMap[c.id] = 1;
        EXPECT_TRUE(placement.CreateObject({1, 2}, c.id, DirectionType::None, haveCollider)) << c.id;
        EXPECT_EQ(placement.objectCountMap[c.id], 0);
        EXPECT_FALSE(placement.CreateObject({5, 2}, c.id, DirectionType::None, haveCollider))
            << "count used up";
        EXPECT_TRUE(run.scratch.searchPoints.Empty());
    }
}

// In a one-cell-wide column every candidate's longest run points up; after an object faces up from one of
// them, no candidate above it is left.
TEST(ObjectPlacementTest, NoTowardCandidateRemainsBeyondAnObjectInItsFacing) {
    for (int seed = 0; seed < 10; ++seed) {
        std::vector<std::string_view> column(12, ".#.");
        GenerationRun run = FieldRun(column);
        run.rand = GenerationRandom(seed);
        ObjectPlacement placement(run);
        for (int y = 0; y < 4; ++y) placement.CheckPoint({1, y}, nullptr);
        ASSERT_EQ(placement.towardPoints.size(), 4u);
        placement.objectList = {MakeInfo("mg_warning_sign", Type::TowardPath)};
        placement.objectCountMap["mg_warning_sign"] = 1;
        placement.PlaceTowardObjects();
        int placedAt = -1;
        for (int y = 0; y < run.h; ++y) {
            if (run.objectTiles(1, y)) placedAt = y;
        }
        ASSERT_GE(placedAt, 0);
        EXPECT_EQ(run.objectTiles(1, placedAt)->direction, DirectionType::Up);
        for (const auto& candidate : placement.towardPoints) EXPECT_LT(candidate.point.y, placedAt);
    }
}

TEST(ObjectPlacementTest, StraightRunsStopAtWallsNeutralWallsAndBlockingObjects) {
    GenerationRun run = FieldRun({"######", "#w####", "W#o~#O", "#p####", "#v####", "#.####"});
    ObjectPlacement placement(run);
    placement.CheckPoint({1, 3}, nullptr);
    ASSERT_EQ(placement.towardPoints.size(), 1u);
    const auto& info = placement.towardPoints[0];
    EXPECT_EQ(info.up, 0);
    EXPECT_EQ(info.left, 0);
    // A flat object, water and ground pass; a blocking object stops the run.
    EXPECT_EQ(info.right, 3);
    // A pit, a face and an empty cell pass; the map's edge stops it.
    EXPECT_EQ(info.down, 3);
    EXPECT_EQ(info.max, 3);
    EXPECT_EQ(info.weight, 9.0f);
    // A cell whose longest run is below 3 is no candidate.
    placement.CheckPoint({0, 4}, nullptr);
    EXPECT_EQ(placement.towardPoints.size(), 1u);
}

TEST(ObjectPlacementTest, WithoutObjectSetsNothingIsPlacedOrDrawn) {
    GenerationRun run = FieldRun(kStrip);
    run.onCornerPoints = {{1, 1}};
    std::vector<Draw> trace;
    run.rand.SetTrace(&trace);
    run.PlaceObjects();
    EXPECT_TRUE(run.onPathPoints.empty());
    EXPECT_TRUE(run.onCornerPoints.empty());
    EXPECT_TRUE(trace.empty());
}
