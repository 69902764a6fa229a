/*
 * Drives GenerationRun, which builds a stage's data in slices, and the GameStageGenerator routine
 * that spreads those slices over frames. A run is advanced until it reports Finished or Failed,
 * and TakeData then hands over the result, or null after a failure. The first tests step runs
 * directly and look into their fields and random draws; the routine tests need the shell, which
 * steps the frames, and check that the callback comes exactly once. Several tests register a
 * FakeGenerationResources to supply an asset of their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "GenerationFixture.h"
#include "battle/stage/generation/GameStageGenerator.h"
#include "foundation/FakeShell.h"
#include "platform/device/Log.h"

using namespace generationtest;
using OrvAsset::Point;
using Draw = GenerationRandom::Draw;
using Progress = GenerationRun::Progress;

namespace {

// A 2 x 2 grid on which no pair of chunk paths is accepted before the length window has grown for 256
// rebuilds: End beside Start allows one walk only (both paths the same), End across the diagonal none.
GameStageGenerationAsset Stubborn() {
    GameStageGenerationAsset asset;
    asset.chunkCount = {2, 2};
    asset.chunkSize = 5;
    // A walk on four chunks without repeats has 2 or 4 chunks to a neighbour and 3 across the
    // diagonal. Asking for exactly 4 thus leaves one walk or none, which makes the rebuild loop
    // run long enough to be tested.
    asset.chunkPathLength = {4, 4};
    return asset;
}

std::unique_ptr<GameStageData> Generate(const GameStageGenerationParam& param) {
    // The run is local, so the data has to be taken out of it before it goes. A run that does not
    // finish gives null.
    GenerationRun run(param);
    if (RunToEnd(run) != Progress::Finished) return nullptr;
    return run.TakeData();
}

}  // namespace

TEST(GenerationDriverTest, TheSameSeedGivesTheSameField) {
    for (const char* planet : {"n01", "n02"}) {
        auto first = Generate(Param(planet, 42));
        auto second = Generate(Param(planet, 42));
        auto other = Generate(Param(planet, 43));
        ASSERT_TRUE(first && second && other);
        EXPECT_EQ(first->landscapeTiles, second->landscapeTiles);
        EXPECT_EQ(first->objectTiles, second->objectTiles);
        EXPECT_EQ(first->debugData.chunkPath, second->debugData.chunkPath);
        // A third field from the next seed shows that the seed matters; a generator that ignored
        // it would pass the equality checks above.
        EXPECT_NE(GridHash(*first), GridHash(*other));
        EXPECT_EQ(first->planetId, planet);
        EXPECT_EQ(first->stageTime, 300);
        EXPECT_EQ(first->difficulty, 2);
        EXPECT_EQ(first->stageType, MasterStageType::Protection);
    }
}

// The order of draws is part of what a seed means: a change here must be deliberate.
TEST(GenerationDriverTest, BundledAssetsGiveTheirPinnedFields) {
    struct Case {
        const char* planet;
        int seed;
        uint64_t hash;
    };
    // The seeds include a negative one and the largest int, so the whole int range must stay
    // usable as seeds.
    const Case cases[] = {
        {"n01", 1, 3574314996491499054ull},   {"n01", 2, 16541943568446236177ull},
        {"n01", -7, 1127850152114139022ull}, {"n02", 1, 5724329577323638727ull},
        {"n02", 2, 2244380404574098141ull},   {"n02", 2147483647, 13502980323474585568ull},
    };
    for (const Case& c : cases) {
        auto data = Generate(Param(c.planet, c.seed));
        ASSERT_TRUE(data);
        EXPECT_EQ(GridHash(*data), c.hash) << c.planet << " seed " << c.seed;
    }
}

TEST(GenerationDriverTest, TheChunkGridHasAtLeastTwoByTwoChunksOfThreeCells) {
    FakeGenerationResources resources;
    GameStageGenerationAsset asset;
    // Both values lie below the minimum. They are raised to 2 x 2 chunks of 3 cells, which makes a
    // field of 2 * 3 = 6 cells on each side.
    asset.chunkCount = {1, 1};
    asset.chunkSize = 2;
    resources.Add("t", asset);
    GenerationRun run(Param("t", 3));
    ASSERT_EQ(RunToEnd(run), Progress::Finished);
    EXPECT_EQ(run.cx, 2);
    EXPECT_EQ(run.cy, 2);
    EXPECT_EQ(run.chunkSize, 3);
    auto data = run.TakeData();
    EXPECT_EQ(data->Width(), 6);
    EXPECT_EQ(data->Height(), 6);
    // The debug data must carry the raised size and not the authored 2, so that it fits the grids.
    EXPECT_EQ(data->debugData.chunkSize, 3);
}

// After the shuffle of the chunk list and the whole noise, an even chunk size draws two doubles for the
// centre offset; an odd one goes straight to the first chunk's noise.
TEST(GenerationDriverTest, AnEvenChunkSizeDrawsTheCentreOffset) {
    for (int size : {4, 5}) {
        FakeGenerationResources resources;
        GameStageGenerationAsset asset;
        // Six chunks, which the shuffle below turns into five draws: Below 6, 5, 4, 3 and 2.
        asset.chunkCount = {3, 2};
        asset.chunkSize = size;
        asset.chunkNoiseWhole = {0, 1};
        asset.chunkNoiseEach = {-1, 1};
        resources.Add("t", asset);
        GenerationRun run(Param("t", 3));
        std::vector<Draw> trace;
        // The trace has to be attached before the first Advance, or the opening draws would be
        // missing and all indexes below would be off.
        run.rand.SetTrace(&trace);
        run.Advance();
        // Guards the fixed indexes below, the highest of which is 8.
        ASSERT_GT(trace.size(), 10u);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(trace[i], (Draw{Draw::Kind::Below, 0, 6 - i}));
        EXPECT_EQ(trace[5], (Draw{Draw::Kind::Range, 0, 2}));
        // Indexes 0 to 4 are the shuffle and 5 is the whole noise. An odd size has its first chunk
        // noise at 6; an even size puts the two offset doubles at 6 and 7, which moves the noise
        // to 8.
        const size_t first = size % 2 == 0 ? 8 : 6;
        if (size % 2 == 0) {
            EXPECT_EQ(trace[6].kind, Draw::Kind::Double);
            EXPECT_EQ(trace[7].kind, Draw::Kind::Double);
        }
        EXPECT_EQ(trace[first], (Draw{Draw::Kind::Range, -1, 2})) << "size " << size;
    }
}

TEST(GenerationDriverTest, ChunkPathPairsAreAcceptedByLengthOverlapAndUnion) {
    using Path = std::optional<std::vector<Point>>;
    // The three paths share their ends. The long path and the detour also share {1, 1} and {2, 1},
    // so they overlap in four of five chunks and still count as different.
    const Path shortPath = std::vector<Point>{{0, 0}, {1, 0}, {2, 0}};
    const Path longPath = std::vector<Point>{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}};
    const Path detour = std::vector<Point>{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 0}};
    struct Case {
        Path main, extra;
        int unionMax;
        bool accepted;
        std::vector<Point> chunkPoints;
    };
    // A marker that no path contains. Finding it afterwards proves that the check left the chunk
    // list alone.
    const std::vector<Point> untouched{{9, 9}};
    // The long path has 5 chunks and the detour adds only {1, 0}, so their union is 6: a limit of
    // 6 accepts the pair and 5 refuses it. The union lists the main path first and then what the
    // extra path adds.
    const Case cases[] = {
        // A pair with a path of 3 chunks passes without the overlap and union tests.
        {shortPath, longPath, 0, true, untouched},
        {std::nullopt, longPath, 99, false, untouched},
        // The same path twice overlaps wholly.
        {longPath, longPath, 99, false, untouched},
        // Different paths pass when their union is short enough; the union becomes the chunk list.
        {longPath, detour, 6, true, {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}, {1, 0}}},
        {longPath, detour, 5, false, {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}, {1, 0}}},
    };
    for (const Case& c : cases) {
        GenerationRun run(Param("t", 1));
        run.chunkPoints = untouched;
        run.unionPathLengthMax = c.unionMax;
        EXPECT_EQ(run.ChunkPathsAccepted(c.main, c.extra), c.accepted);
        // The list is also compared for refused pairs. In the last case it already holds the union
        // although the pair was refused, so callers must go by the returned value and not by the
        // list.
        EXPECT_EQ(run.chunkPoints, c.chunkPoints);
    }
}

TEST(GenerationDriverTest, ModeAdditionsChangeOnlyTheRunsCopy) {
    struct Case {
        MasterGameModeType mode;
        OrvAsset::MinMaxFloat neutralWallAdd;
        OrvAsset::MinMaxInt monsterPortalCount;
    };
    // The deep expedition values are written as float sums, so they are rounded just as an
    // addition in the run would be and can be compared exactly. Portal counts add per end: {1, 1}
    // plus {1, 3} gives {2, 4}.
    const Case cases[] = {
        {MasterGameModeType::Expedition, {0.2f, 0.3f}, {1, 1}},
        {MasterGameModeType::DeepExpedition, {0.2f + 0.1f, 0.3f + 0.15f}, {1, 1}},
        {MasterGameModeType::StrongholdDefense, {0.2f, 0.3f}, {3, 3}},
        {MasterGameModeType::TrojanHorse, {0.2f, 0.3f}, {2, 4}},
    };
    for (const Case& c : cases) {
        FakeGenerationResources resources;
        auto setting = std::make_shared<GameStageGenerationContentsSettingAsset>();
        setting->deepExpeditionSetting.neutralWallAdd = {0.1f, 0.15f};
        setting->strongholdDefenseSetting.monsterPortalAdd = {2, 2};
        setting->trojanHorseSetting.monsterPortalAdd = {1, 3};
        resources.contentsSetting = setting;
        GameStageGenerationAsset asset;
        asset.neutralWallAdd = {0.2f, 0.3f};
        asset.monsterPortalCount = {1, 1};
        // Keeps hold of the shared asset that the runs load, to check at the end that it has not
        // changed.
        auto loaded = resources.Add("t", asset);
        GameStageGenerationParam param = Param("t", 1);
        param.gameMode = c.mode;
        // The second run would show doubled additions if the first had written into the shared
        // asset instead of its own copy.
        for (int runs = 0; runs < 2; ++runs) {
            GenerationRun run(param);
            // A false result goes with success here: the asset is loaded and its additions are
            // made, as the next checks show.
            EXPECT_FALSE(run.LoadAsset());
            EXPECT_EQ(run.asset.neutralWallAdd, c.neutralWallAdd);
            EXPECT_EQ(run.asset.monsterPortalCount, c.monsterPortalCount);
        }
        EXPECT_EQ(loaded->neutralWallAdd, OrvAsset::MinMaxFloat(0.2f, 0.3f));
        EXPECT_EQ(loaded->monsterPortalCount, OrvAsset::MinMaxInt(1, 1));
    }
}

TEST(GenerationDriverTest, WithoutThePortalChoiceTheFirstPortalStandsOnThePathsFirstChunk) {
    for (int seed = 0; seed < 20; ++seed) {
        GenerationRun run(Param("n01", seed));
        // Up to the pause after the tile paths, before the field is recentred.
        do {
            ASSERT_EQ(run.Advance(), Progress::Paused);
        } while (run.chunkPath.empty());
        // Portal and chunk centres still share one coordinate system at this pause. After the
        // recentring this comparison need no longer hold.
        EXPECT_EQ(run.portalPoint, run.chunkCenters[run.chunkPath.front()]);
        EXPECT_EQ(run.monsterPortalPositions.ToList(), std::vector<Point>{run.chunkPath.front()});
        // Cells without an object are empty, so the cell is tested before its type is read.
        ASSERT_TRUE(run.objectTiles[run.portalPoint]);
        EXPECT_EQ(run.objectTiles[run.portalPoint]->type, GameObjectTileType::MonsterPortal);
    }
}

TEST(GenerationDriverTest, PathsThatNeverFitFailTheRunAtTheRebuildCap) {
    FakeGenerationResources resources;
    resources.Add("t", Stubborn());
    GenerationRun run(Param("t", 9));
    // A cap of 30 lies far below the 256 rebuilds after which the length window grows, so this run
    // cannot succeed.
    run.maxPathRebuilds = 30;
    platform::LogCapture log;
    EXPECT_EQ(RunToEnd(run), Progress::Failed);
    EXPECT_EQ(run.pathRecreate, 30);
    // One pause after every tenth rebuild.
    EXPECT_EQ(run.Pauses(), 3);
    EXPECT_FALSE(run.TakeData());
    EXPECT_TRUE(log.Contains("the chunk paths did not fit after 30 rebuilds"));
    // Failure is final: advancing again reports it once more and does not restart the run.
    EXPECT_EQ(run.Advance(), Progress::Failed);

    // With the real cap the same asset gets through once the window has grown.
    GenerationRun patient(Param("t", 9));
    EXPECT_EQ(RunToEnd(patient), Progress::Finished);
    // The lower bound shows that success came from the grown window and not from an early lucky
    // pair; the upper one shows that the cap was not reached.
    EXPECT_GE(patient.pathRecreate, 256);
    EXPECT_LT(patient.pathRecreate, GenerationRun::kMaxPathRebuilds);
}

// The shell gives the generator's routine a host and lets a test step its frames. The last test of
// the routine uses plain TEST in order to go without one.
class GenerationRoutineTest : public testsupport::ShellTest {};

TEST_F(GenerationRoutineTest, TheRunCallsBackOnceWithTheDataAfterItsPauses) {
    // A run stepped by hand supplies the expected hash and the number of pauses that the routine
    // is measured against.
    GenerationRun direct(Param("n01", 5));
    ASSERT_EQ(RunToEnd(direct), Progress::Finished);
    const uint64_t expected = GridHash(*direct.TakeData());

    // Two runs at once: each keeps its own state and scratch.
    std::vector<std::unique_ptr<GameStageData>> first, second;
    GameStageGenerator::GenerateData(Param("n01", 5), [&](auto data) { first.push_back(std::move(data)); });
    GameStageGenerator::GenerateData(Param("n01", 5), [&](auto data) { second.push_back(std::move(data)); });
    // The data must not arrive within the GenerateData call itself, as this run has pauses to wait
    // through.
    EXPECT_TRUE(first.empty());
    int frames = 0;
    while (first.empty() && frames < 100) {
        Step();
        ++frames;
    }
    // Each pause costs exactly one frame, so a routine that skipped or added a wait would show
    // here.
    EXPECT_EQ(frames, direct.Pauses());
    // Further frames let a repeated callback appear before the sizes are checked, and leave the
    // second run time to end.
    Step(5);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    ASSERT_TRUE(first[0] && second[0]);
    EXPECT_EQ(GridHash(*first[0]), expected);
    EXPECT_EQ(GridHash(*second[0]), expected);
}

TEST_F(GenerationRoutineTest, APlanetWithoutAnAssetCallsBackOnceWithNone) {
    platform::LogCapture log;
    int calls = 0;
    bool gotData = false;
    GameStageGenerator::GenerateData(Param("zz", 5), [&](auto data) {
        ++calls;
        gotData = data != nullptr;
    });
    // Checked before any step: with no asset the callback comes from within the call. The same
    // count after five frames shows that it is not repeated.
    EXPECT_EQ(calls, 1);
    Step(5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(gotData);
    EXPECT_TRUE(log.Contains(
        "[Resource] Failed to load resource(Ingame/Stage/Data/Generation/stage_generation_zz)."));
    EXPECT_TRUE(log.Contains("no generation asset for the planet"));
}

TEST_F(GenerationRoutineTest, AModeWithoutItsContentsSettingCallsBackWithNone) {
    FakeGenerationResources resources;
    // The asset exists, but no contents setting is given. The mode set below needs one for its
    // portal addition, so the run must fail and not go on without it.
    resources.Add("t", GameStageGenerationAsset{});
    GameStageGenerationParam param = Param("t", 5);
    param.gameMode = MasterGameModeType::TrojanHorse;
    int calls = 0;
    GameStageGenerator::GenerateData(param, [&](auto data) {
        ++calls;
        EXPECT_FALSE(data);
    });
    Step(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(GenerationRoutineTest, ARunWithoutACallbackStillCompletes) {
    // A null callback must not be called. The test passes if the frames run through without a
    // crash, so there is nothing further to compare.
    GameStageGenerator::GenerateData(Param("n02", 5), nullptr);
    Step(20);
    SUCCEED();
}

TEST(GenerationRoutineWithoutShellTest, WithoutAHostTheCallerStillHearsOfIt) {
    platform::LogCapture log;
    int calls = 0;
    GameStageGenerator::GenerateData(Param("n01", 5), [&](auto data) {
        ++calls;
        EXPECT_FALSE(data);
    });
    // Without a host no frame will ever step, so the callback has to come within the call, with
    // null. A caller waiting for it would otherwise wait forever.
    EXPECT_EQ(calls, 1);
}
