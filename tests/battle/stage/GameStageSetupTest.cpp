/*
 * Runs the stage set-up end to end on small hand-drawn maps and checks the resulting tile sets,
 * landing points, portals, bosses, walls, devices, magics and grass. A test describes its map in a
 * Layout: ground and wall drawings, top row first, plus the stage's JSON. SetUpStage takes that
 * map through the set-up in one call, while Build leaves the stage uninitialized so that a test
 * can add waves, grass or occupied cells before it calls Initialize itself. Results are read
 * through the fixture's shared stage, manager, ui and camera, and a test with several cases calls
 * TearDown and SetUp per case to start from fresh ones. Tilemap cells count from 0 and grid points
 * from 1, so grid point (2, 1) is cell (1, 0, 0).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/entities/GameBuilding.h"
#include "battle/magics/GameFieldMagic.h"
#include "battle/magics/StageObjectMagics.h"
#include "battle/stage/GameMapDressing.h"
#include "battle/stage/StageMissionMagics.h"
#include "battle/stage/StageResources.h"
#include "battle/stage/StageSetUpFixture.h"
#include "platform/device/Log.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/tilemap/Tilemap.h"
#include "shell/widgets/WavySprite.h"

namespace {

using stagetest::Layout;
using Point = OrvAsset::Point;
using PointList = std::vector<Point>;

// Copies the points in the set's own iteration order and sorts nothing itself. Expected lists must
// therefore already be in that order, or be put into it with GridPointOrder, before they are
// compared.
PointList Sorted(const GameStage::PointSet& set) { return {set.begin(), set.end()}; }

// The sequence has to be handed to the stage between Build and Initialize, because Initialize
// derives the first monster time, the portal countdown and the cave totals from it.
std::shared_ptr<GameMonsterSequence> Waves(float duration, std::vector<GameMonsterGenerationClip> clips) {
    auto sequence = std::make_shared<GameMonsterSequence>(duration);
    sequence->Clips() = std::move(clips);
    return sequence;
}

// An empty location ties the wave to no named portal or cave. A non-empty one is matched against a
// location's tag or, for a cave placed as a tag object, against its magic id.
GameMonsterGenerationClip Clip(int time, const std::string& id, const std::string& location = "", int count = 1) {
    GameMonsterGenerationClip clip;
    clip.time = time;
    clip.id = id;
    clip.location = location;
    clip.count = count;
    return clip;
}

class GameStageSetupTest : public stagetest::StageSetUpTest {};

TEST_F(GameStageSetupTest, GroundUnderATwoHighWallColumnGoesUnlessAPitIsBelow) {
    // Column 0: a two-high wall; 1: a two-high wall over a pit; 2: a one-high wall; 3: a three-high wall
    // over a pit, which goes first and so no longer keeps the ground above it.
    Layout layout;
    // The first string is the top row, so "gpgp" is row y = 0 and puts the pits at (1, 0) and (3,
    // 0).
    layout.ground = {"gggg", "gggg", "gpgp"};
    layout.wall = {".w.w", "ww.w", "w.ww"};
    ASSERT_NE(SetUpStage(layout), nullptr);
    const platform::Tilemap* ground = stage->GroundTilemap();
    // Collected row by row from the bottom and left to right, which fixes the order of the
    // expected list. In column 3 the pit cell (3, 0) goes first; with no pit left below it, (3, 1)
    // goes as well. In column 1 the pit at (1, 0) has no wall on it, stays, and so keeps (1, 1).
    PointList removed;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            if (!ground->HasTile({x, y, 0})) removed.push_back({x, y});
        }
    }
    EXPECT_EQ(removed, (PointList{{0, 0}, {3, 0}, {3, 1}}));
}

TEST_F(GameStageSetupTest, HardLandingPointsAreReachableFromAPortalAndKeepClearOfIt) {
    // Left of the water column the portal's side, right of it ground no monster reaches; a rock at (3, 1).
    const std::vector<std::string> ground = {"ggg~ggg", "ggg~ggg", "ggg~ggg", "ggg~ggg", "ggr~ggg"};
    // Enclosed: the portal at (7, 5) has water below and left of it.
    const std::vector<std::string> enclosed = {"ggg~g~g", "ggg~gg~", "ggg~ggg", "ggg~ggg", "ggr~ggg"};
    // Each authored point tests a different rule. With the portal at (1, 5), (2, 5) falls in its 3
    // x 3 block, (5, 1) lies across the water, and (1, 1) is plain reachable ground. The mission
    // point (2, 2) shows whether the authored mission set survives.
    const auto stageWith = [](const std::string& type, Point portal) {
        return R"({"type": ")" + type + R"(", "planetId": "n01", "timeLimit": 120, "locationInfos": [
            {"type": "MonsterOut", "point": [)" + std::to_string(portal.x) + ", " + std::to_string(portal.y) + R"(]},
            {"type": "Landing", "point": [1, 1]}, {"type": "Landing", "point": [5, 1]},
            {"type": "Landing", "point": [2, 5]}, {"type": "LandingMission", "point": [2, 2]}]})";
    };
    // The left side has 3 x 5 = 15 cells. The rock at (3, 1) takes one away, and the portal's
    // block around (1, 5) takes (1, 4), (2, 4), (1, 5) and (2, 5), which leaves these 10.
    const PointList reachable = {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}, {3, 4}, {3, 5}};
    struct Case {
        const char* name;
        std::vector<std::string> ground;
        std::string type;
        Point portal;
        MasterDifficultyType difficulty;
        PointList landing;
        PointList mission;
        bool warned;
    };
    // Reachability counts only on Hard: the Normal case keeps (5, 1) although water cuts it off
    // from the portal. In the enclosed case (2, 5) comes back because the portal now stands at (7,
    // 5), far from it. Both Hard cases that look for reachable cells end with an empty mission
    // set, even when the authored landing points return.
    const std::vector<Case> cases = {
        {"Hard: every reachable buildable cell, none next to the portal", ground, "Protection", {1, 5},
         MasterDifficultyType::Hard, reachable, {}, false},
        {"Normal: the authored points, less the portal's 3 x 3", ground, "Protection", {1, 5},
         MasterDifficultyType::Normal, {{1, 1}, {5, 1}}, {{2, 2}}, false},
        {"a landmark stage keeps its points on Hard", ground, "Landmark", {1, 5}, MasterDifficultyType::Hard,
         {{1, 1}, {5, 1}}, {{2, 2}}, false},
        {"nothing reachable: the authored points come back, with a warning", enclosed, "Protection", {7, 5},
         MasterDifficultyType::Hard, {{1, 1}, {2, 5}, {5, 1}}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already run SetUp once, so the first pass undoes that one. The
        // framework's own TearDown after the test then matches the last SetUp made here.
        TearDown();
        SetUp();
        // Created after SetUp and once per case, so the warning count covers only this case's
        // stage.
        platform::LogCapture log;
        manager->Difficulty = c.difficulty;
        Layout layout;
        layout.ground = c.ground;
        layout.stage = stageWith(c.type, c.portal);
        ASSERT_NE(SetUpStage(layout), nullptr);
        PointList landing = Sorted(stage->LandingPointSet);
        PointList expected = c.landing;
        // The cases list their points in a readable order, so they are brought into the set's
        // order first. The mission lists hold at most one point and need no sorting.
        std::sort(expected.begin(), expected.end(), GridPointOrder());
        EXPECT_EQ(landing, expected);
        EXPECT_EQ(Sorted(stage->LandingMissionPointSet), c.mission);
        EXPECT_EQ(log.Count(platform::LogLevel::Warning), c.warned ? 1 : 0);
    }
}

TEST_F(GameStageSetupTest, APortalStartsClosedUntilTheFirstWaveWithAHiddenGaugeExceptInTutorials) {
    for (const bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial ? "tutorial" : "normal stage");
        TearDown();
        SetUp();
        manager->IsTutorialStage = tutorial;
        Layout layout;
        layout.ground = {"ggg", "ggg"};
        layout.stage = R"({"type": "Protection", "planetId": "n01", "timeLimit": 120,
                           "locationInfos": [{"type": "MonsterOut", "point": [2, 2], "tag": "east"}]})";
        // Build is used instead of SetUpStage because the waves must be in place before Initialize
        // works out the countdown.
        ASSERT_NE(Build(layout), nullptr);
        // The clips name no location, yet the portal tagged "east" still takes its countdown from
        // the earliest one: 25 seconds, not 50.
        stage->SetMonsterSequence(Waves(120.0f, {Clip(25, "mo_small"), Clip(50, "mo_small")}));
        stage->Initialize(*manager);
        EXPECT_EQ(stage->FirstMonsterTime, 25.0f);
        ASSERT_EQ(stage->MonsterOutLocations().size(), 1u);
        const auto& out = *stage->MonsterOutLocations()[0];
        // The remaining time and the full duration both start at 25, so the countdown is full. The
        // gauge gets the same pair in its single refresh further down.
        EXPECT_EQ(out.remainTime, 25.0f);
        EXPECT_EQ(out.duration, 25.0f);
        EXPECT_EQ(Sorted(stage->MonsterOutPointSet), (PointList{{2, 2}}));
        EXPECT_EQ(stage->FindMonsterOutLocation("east"), stage->MonsterOutLocations()[0]);
        if (tutorial) {
            EXPECT_TRUE(ui->gauges.empty());
            EXPECT_EQ(out.timeGauge.Get(), nullptr);
            // A tutorial portal has its countdown but no gauge, so the checks below would have
            // nothing to look at.
            continue;
        }
        ASSERT_EQ(ui->gauges.size(), 1u);
        const stagetest::RecordingGauge* gauge = ui->gauges[0].Get();
        EXPECT_EQ(out.timeGauge.Get(), gauge);
        EXPECT_EQ(gauge->refreshes, (std::vector<std::pair<float, float>>{{25.0f, 25.0f}}));
        EXPECT_FALSE(gauge->Shown()) << "shown when play starts";
        // The gauge exists and is filled from Initialize on; only the start of play makes it
        // visible. A caller that skips this step leaves it hidden.
        stage->OnStartPlay();
        EXPECT_TRUE(gauge->Shown());
    }
}

TEST_F(GameStageSetupTest, TheBossAreaIsClearedByItsSizeAndTheBossWaitsHiddenAtItsOffset) {
    struct Case {
        const char* name;
        std::string planet;
        int fieldSize;
        // Both ends are inclusive and count from the boss point (5, 5) on each axis. From -1 to 5
        // covers grid 4 to 10, a block of 7 x 7; from -2 to 7 covers 3 to 12, a block of 10 x 10.
        int from, to; // offsets of the cleared block; from > to: nothing cleared
        platform::Vector2 offset;
    };
    // A field size of 0 in the stage JSON selects the default block, so it does not mean an empty
    // one. For n10 the pair 1 and 0 can match no offset, which makes the loop below expect ground
    // everywhere.
    const std::vector<Case> cases = {
        {"default block -1 to 5", "n01", 0, -1, 5, {0.0f, -1.0f}},
        {"customBossFieldSize 7: -2 to 7", "n01", 7, -2, 7, {0.0f, -1.0f}},
        {"n05 sits lower", "n05", 0, -1, 5, {0.0f, -1.5f}},
        {"n10 keeps its ground and has no offset", "n10", 0, 1, 0, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        MasterFixture::Load(R"({ Monster: [{ Id: "mo_boss_test", Type: Boss }] })");
        RegisterUnits({"mo_boss_test"});
        // The mark is made from a template, so one has to be registered before the set-up. An
        // empty builder is enough, since only the mark's existence and position are checked.
        GameTemplates::Register(GameTemplates::Kind::GameSystem, "ingame_boss_mark", [](platform::GameObject&) {});
        manager->PlayContents = MasterPlayContentsType::Main;
        Layout layout;
        layout.ground.assign(14, std::string(14, 'g'));
        layout.stage = R"({"type": "Boss", "planetId": ")" + c.planet + R"(", "timeLimit": 120, "bossMonsterId": "mo_boss_test",
            "customBossFieldSize": )" + std::to_string(c.fieldSize) + R"(, "locationInfos": [{"type": "MonsterBoss", "point": [5, 5]}]})";
        ASSERT_NE(SetUpStage(layout), nullptr);
        for (int x = 1; x <= 14; ++x) {
            for (int y = 1; y <= 14; ++y) {
                // Cells outside the block are checked too, so clearing too much fails just like
                // clearing too little. A cleared cell must lose both its ground and its buildable
                // state.
                const bool cleared = x - 5 >= c.from && x - 5 <= c.to && y - 5 >= c.from && y - 5 <= c.to;
                EXPECT_EQ(stage->IsGroundTile({x, y}), !cleared) << x << ", " << y;
                EXPECT_EQ(stage->IsBuildableTile({x, y}), !cleared) << x << ", " << y;
            }
        }
        GameEntity* boss = stage->Boss.Get();
        ASSERT_NE(boss, nullptr);
        EXPECT_FALSE(boss->GetGameObject().ActiveSelf()) << "hidden until shown";
        EXPECT_EQ(boss->LocationInfo, stage->locationInfos[0]);
        EXPECT_TRUE(boss->IsLookLeft) << "right of the middle: it faces left";
        const platform::Vector3 at = boss->GetTransform().Position();
        // The boss stands 2 cells up and right of its point, (5, 5) giving (7, 7), and is then
        // moved by the planet's offset: n05 puts it at (7, 5.5). The comparison leaves room for a
        // small deviation, whereas the mark must sit at exactly (7, 7) and ignores the offset.
        EXPECT_NEAR(at.x, 7.0f + c.offset.x, 0.11f);
        EXPECT_NEAR(at.y, 7.0f + c.offset.y, 0.11f);
        ASSERT_NE(stage->BossMark(), nullptr) << "a Boss stage's mark";
        EXPECT_EQ(stage->BossMark()->GetTransform().Position(), (platform::Vector3{7.0f, 7.0f, 0.0f}));
    }
}

TEST_F(GameStageSetupTest, NoBossIsMadeWithoutPlayContentsOrInTheEndlessMode) {
    for (const bool endless : {false, true}) {
        TearDown();
        SetUp();
        MasterFixture::Load(R"({ Monster: [{ Id: "mo_boss_test", Type: Boss }] })");
        RegisterUnits({"mo_boss_test"});
        // All three templates are registered in both passes, so a missing mark can only come from
        // the game mode and not from a missing template.
        for (const char* mark : {"ingame_boss_mark", "ingame_endless_mark", "ingame_boss_after_mo_boss_test"}) {
            GameTemplates::Register(GameTemplates::Kind::GameSystem, mark, [](platform::GameObject&) {});
        }
        // Each pass has a single reason for the missing boss. The endless pass sets Main, with
        // which a normal Boss stage does get its boss, so there only the mode can prevent it.
        manager->PlayContents = endless ? MasterPlayContentsType::Main : MasterPlayContentsType::None;
        if (endless) manager->GameMode = MasterGameModeType::Endless;
        Layout layout;
        layout.ground = {"gggggg", "gggggg"};
        layout.stage = R"({"type": "Boss", "planetId": "n01", "bossMonsterId": "mo_boss_test",
                           "locationInfos": [{"type": "MonsterBoss", "point": [1, 1]}]})";
        ASSERT_NE(SetUpStage(layout), nullptr);
        EXPECT_EQ(stage->Boss.Get(), nullptr);
        EXPECT_EQ(stage->BossMark() == nullptr, endless) << "the Endless mode has its own marks";
        EXPECT_EQ(stage->EndlessMark() != nullptr, endless);
        EXPECT_EQ(stage->EndlessBossAfter() != nullptr, endless);
    }
}

TEST_F(GameStageSetupTest, WallObjectsBecomeWallsLandmarksAndMagicsAndLeaveTheTilemap) {
    MasterFixture::Load(R"({ NeutralBuilding: [{ Type: NormalWall, Hp: 10 }] })");
    GameTemplates::Register(GameTemplates::Kind::Building, "ne_normalwall",
                            [](platform::GameObject& root) { root.AddComponent<GameBuilding>(); }, 0);
    // Starts at a value the set-up is not expected to pass, so a SetSubType call that never
    // happens shows up as -1 instead of 2.
    int subType = -1;
    GameTemplates::Register(GameTemplates::Kind::Magic, "mg_defense_turret", [&subType](platform::GameObject& root) {
        // Writes the sub type through a pointer to the test's local variable, so the value can be
        // read without finding the turret again. The variable must outlive the stage set-up that
        // makes the turret.
        struct Turret : stagetest::SignalledMagic {
            int* seen = nullptr;
            void SetSubType(int value) override { *seen = value; }
        };
        auto* turret = root.AddComponent<Turret>();
        turret->idTag = "mg_defense_turret";
        turret->seen = &subType;
    });
    Layout layout;
    layout.ground = {"gggg"};
    // Two wall objects, a turret object and a free cell. The landing points cover both walls and
    // the free cell, so only (4, 1) may survive, and the extra data at (2, 1) must reach the
    // second wall alone.
    layout.wall = {"nnt."};
    layout.stage = R"({"type": "Repair", "planetId": "n01",
        "locationInfos": [{"type": "Landing", "point": [1, 1]}, {"type": "Landing", "point": [2, 1]}, {"type": "Landing", "point": [4, 1]}],
        "tileExtraDataList": [{"point": [2, 1], "wallExtraType": "Gold"}]})";
    ASSERT_NE(SetUpStage(layout), nullptr);
    std::vector<std::pair<Point, MasterWallExtraType>> walls;
    manager->ForEachEntity([&walls](GameEntity& entity) {
        if (entity.NeutralBuildingType() == MasterNeutralBuildingType::NormalWall) {
            walls.emplace_back(GameStage::GetGridPoint(entity.position.x, entity.position.y, 1), entity.WallExtraType());
        }
    });
    // Also fixes the order in which the walls join the manager, left to right, because the list is
    // filled in entity order and not sorted.
    EXPECT_EQ(walls, (std::vector<std::pair<Point, MasterWallExtraType>>{{{1, 1}, MasterWallExtraType::None},
                                                                          {{2, 1}, MasterWallExtraType::Gold}}));
    EXPECT_EQ(Sorted(stage->WallPointSet), (PointList{{1, 1}, {2, 1}}));
    EXPECT_EQ(Sorted(stage->LandingPointSet), (PointList{{4, 1}})) << "no landing on a wall";
    EXPECT_EQ(subType, 2);
    ASSERT_EQ(stage->RepairStage.magics.size(), 1u);
    // Only the turret counts for the repair mission; the two walls leave both of its counters at
    // 1.
    EXPECT_EQ(stage->RepairStage.magics[0]->gridPoint, (Point{3, 1}));
    EXPECT_EQ(stage->RepairStage.totalCount, 1);
    EXPECT_EQ(stage->RepairStage.remainCount, 1);
    EXPECT_EQ(stage->WallTilemap()->CellCount(), 0u) << "every object tile is used up";
}

TEST_F(GameStageSetupTest, TheSetUpRunsTheSequenceOfItsDifficultySlot) {
    Layout layout;
    layout.ground = {"gg"};
    for (const MasterDifficultyType difficulty : {MasterDifficultyType::Easy, MasterDifficultyType::Hard}) {
        SCOPED_TRACE(static_cast<int>(difficulty));
        TearDown();
        SetUp();
        manager->Difficulty = difficulty;
        ASSERT_NE(SetUpStage(layout), nullptr);
        // Compares against the slot of the same difficulty, so a set-up that used one fixed slot
        // would fail in at least one of the two passes.
        EXPECT_EQ(stage->CurrentMonsterSequence(), stage->GetMonsterSequence(difficulty));
        EXPECT_EQ(stage->FirstMonsterTime, 0.0f) << "an empty sequence starts at once";
        EXPECT_EQ(stage->OriginalTimeLimit, 120.0f);
    }
    TearDown();
    SetUp();
    // Turning the sequence off is not the same as leaving it empty: an empty one gives a first
    // monster time of 0, a disabled one gives 9999.
    layout.stage = R"({"type": "Protection", "planetId": "n01", "disableMonsterSequence": true})";
    ASSERT_NE(SetUpStage(layout), nullptr);
    EXPECT_EQ(stage->FirstMonsterTime, 9999.0f);
}

TEST_F(GameStageSetupTest, TheRestrictionChallengeTakesTheDevicesOffTheMap) {
    // Leaves the finished stage in the fixture for the checks in the loop below and returns only
    // the number of errors logged. Both runs use the same map and differ solely in whether the
    // wall tile can be read.
    const auto run = [this](bool withTile) {
        TearDown();
        SetUp();
        MasterFixture::Load(R"({ FieldObject: [{ Id: "mg_device_test", Type: Device }, { Id: "mg_mine_obj", Type: Danger }] })");
        // This device sets no item id and is recognised by its own id, while the mine and the
        // second device are looked up in the master data through their item ids.
        RegisterMagicOf<GameMagic>("mg_device_test", [](GameMagic& magic) {
            magic.isTileMagic = true;
            magic.collider = magic.GetGameObject().AddComponent<platform::CircleCollider2D>(0.4f);
        });
        RegisterMagicOf<GameMagic>("mg_mine_test", [](GameMagic& magic) { magic.itemId = "mg_mine_obj"; });
        // A facing of the device: a template of its own that names the device by its item id.
        RegisterMagicOf<GameMagic>("mg_device_test_l", [](GameMagic& magic) {
            magic.itemId = "mg_device_test";
            magic.isTileMagic = true;
            magic.collider = magic.GetGameObject().AddComponent<platform::CircleCollider2D>(0.4f);
        });
        MasterChallengeMode none;
        // The container of modes has to be created before Add goes through it.
        manager->ChallengeData.modes.emplace();
        manager->ChallengeData.modes->Add(MasterChallengeType::Restriction, none);
        const auto tile = std::make_shared<platform::ObjectTile>("rock_wall");
        StageResources::InstallWallTileReader([withTile, tile](const std::string& path) -> StageResources::TilePtr {
            return withTile && path == "Ingame/Stage/Data/Resource/stage_resource_n01" ? tile : nullptr;
        });
        Layout layout;
        layout.ground = {"ggggg"};
        layout.wall = {"....."};
        layout.stage = R"({"type": "Protection", "planetId": "n01",
            "locationInfos": [{"type": "Landing", "point": [1, 1]}, {"type": "LandingMission", "point": [4, 1]},
                              {"type": "TagObject1x1", "point": [2, 1], "tag": "mg_device_test"},
                              {"type": "TagObject1x1", "point": [3, 1], "tag": "mg_mine_test"},
                              {"type": "TagObject1x1", "point": [5, 1], "tag": "mg_device_test_l"}]})";
        platform::LogCapture log;
        // A lambda that returns a value cannot use the ASSERT macros, which return without one.
        // EXPECT also lets the run go on to the next line, so the reader is uninstalled even when
        // the set-up fails.
        EXPECT_NE(SetUpStage(layout), nullptr);
        StageResources::InstallWallTileReader(nullptr);
        return log.Count(platform::LogLevel::Error);
    };
    for (const bool withTile : {true, false}) {
        SCOPED_TRACE(withTile ? "with the resource asset" : "without it");
        const int errors = run(withTile);
        // Two devices are taken off the map, yet a missing tile is reported once for the stage and
        // not once per device.
        EXPECT_EQ(errors, withTile ? 0 : 1);
        // The landing point (1, 1) is dropped although its cell is free ground: the mission point
        // (4, 1) replaces the authored landing set.
        EXPECT_EQ(Sorted(stage->LandingPointSet), (PointList{{4, 1}})) << "only the mission's landing points";
        EXPECT_FALSE(stage->IsGroundTile({2, 1}));
        EXPECT_FALSE(stage->IsBuildableTile({2, 1}));
        EXPECT_EQ(std::count(stage->GroundPoints().begin(), stage->GroundPoints().end(), Point{2, 1}), 0);
        EXPECT_TRUE(stage->IsGroundTile({3, 1})) << "not a device";
        EXPECT_FALSE(stage->IsGroundTile({5, 1})) << "a device by its item id";
        const platform::Tilemap* wall = stage->WallTilemap();
        // Without the resource there may be no wall tilemap, or one without the tile; both count
        // as not walled. The ground is taken away in either case, as the checks above show.
        EXPECT_EQ(wall != nullptr && wall->HasTile({1, 0, 0}), withTile) << "the device's cell is walled";
        EXPECT_EQ(wall != nullptr && wall->HasTile({4, 0, 0}), withTile) << "the facing's cell is walled";
        GameManager::RefList<IGameMagic> magics;
        manager->FindAllMagics(magics);
        std::vector<std::string> live;
        for (const auto& magic : magics) {
            // The list may still hold entries that are empty or no longer valid, so the removed
            // devices are filtered out here before the comparison.
            if (magic && magic->IsValid) live.push_back(magic->idTag);
        }
        EXPECT_EQ(live, (std::vector<std::string>{"mg_mine_test"}));
    }
}

TEST_F(GameStageSetupTest, TheRestrictionChallengeWithoutLandingMissionPointsKeepsTheLandingPoints) {
    MasterChallengeMode none;
    manager->ChallengeData.modes.emplace();
    manager->ChallengeData.modes->Add(MasterChallengeType::Restriction, none);
    Layout layout;
    layout.ground = {"gggg"};
    layout.stage = R"({"type": "Protection", "planetId": "n01",
        "locationInfos": [{"type": "Landing", "point": [1, 1]}, {"type": "Landing", "point": [3, 1]}]})";
    platform::LogCapture log;
    ASSERT_NE(SetUpStage(layout), nullptr);
    EXPECT_EQ(Sorted(stage->LandingPointSet), (PointList{{1, 1}, {3, 1}})) << "the battle can still start";
    // Keeping the authored points is a fallback, and it must be reported exactly once.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
}

TEST_F(GameStageSetupTest, ASpaceshipStationDocksOnItsOuterRowsAndBlocksItsEdgeCells) {
    // 25 x 17 cells: the range for path blockers is the bounds less 11 and 7 on each side, so only the
    // water cells at x = 11 to 13, y = 7 to 9 lie inside it; the water at (2, 8) lies outside.
    Layout layout;
    layout.ground.assign(17, std::string(25, 'g'));
    for (int y = 7; y <= 9; ++y) {
        // Rows are stored top first, so cell row y is string 16 - y of the 17: y = 7 is string 9
        // and y = 9 is string 7.
        std::string& row = layout.ground[static_cast<size_t>(16 - y)];
        for (int x = 11; x <= 13; ++x) row[static_cast<size_t>(x)] = '~';
    }
    layout.ground[16 - 8][2] = '~';
    layout.stage = R"({"type": "Spaceship", "planetId": "n10"})";
    ASSERT_NE(UsePathFinder(), nullptr);
    ASSERT_NE(Build(layout), nullptr);
    // An occupied top-row cell cannot be a connection point.
    GameManagerTestAccess::Occupy(*manager, {5, 17});
    stage->Initialize(*manager);
    // The top row y = 17 gives 24 points, its 25 cells less the occupied one, and the bottom row y
    // = 1 gives all 25.
    PointList top, bottom;
    for (int x = 1; x <= 25; ++x) {
        if (x != 5) top.push_back({x, 17});
        bottom.push_back({x, 1});
    }
    EXPECT_EQ(stage->SpaceshipStage.upsideConnectionPoints, top);
    EXPECT_EQ(stage->SpaceshipStage.downsideConnectionPoints, bottom);
    PointList blocked;
    for (const auto& [point, blocker] : stage->SpaceshipStage.pathBlockers) {
        blocked.push_back(point);
        ASSERT_NE(blocker.Get(), nullptr);
        EXPECT_TRUE(blocker->ActiveSelf());
        EXPECT_EQ(blocker->GetTransform().Position(), (platform::Vector3{static_cast<float>(point.x), static_cast<float>(point.y), 0.0f}));
    }
    PointList expected;
    // The water cells x = 11 to 13 and y = 7 to 9 become grid points one higher on both axes. The
    // water at cell (2, 8), grid point (3, 9), must be absent.
    for (int y = 8; y <= 10; ++y) {
        for (int x = 12; x <= 14; ++x) expected.push_back({x, y});
    }
    std::sort(expected.begin(), expected.end(), GridPointOrder());
    EXPECT_EQ(blocked, expected);
    // The first call hides the blocker and turns the former water cell into buildable ground; the
    // second takes both states back. The last check makes sure that the list of ground points
    // follows as well, not just the per-cell lookup.
    stage->SetPathBlocker({12, 8}, false, true);
    EXPECT_FALSE(stage->SpaceshipStage.pathBlockers.at({12, 8})->ActiveSelf());
    EXPECT_TRUE(stage->IsGroundTile({12, 8}));
    EXPECT_TRUE(stage->IsBuildableTile({12, 8}));
    stage->SetPathBlocker({12, 8}, true, false);
    EXPECT_FALSE(stage->IsGroundTile({12, 8}));
    EXPECT_FALSE(stage->IsBuildableTile({12, 8}));
    EXPECT_EQ(std::count(stage->GroundPoints().begin(), stage->GroundPoints().end(), Point{12, 8}), 0);
}

TEST_F(GameStageSetupTest, LedPlatesAndTheStageMagicsOfLocationsAreMade) {
    // The recovery amount is stored as text and must reach each plate as the number 7. The
    // property row links the stage's "s01_sunny" to the field magic made further down.
    MasterFixture::Load(R"({ Parameter: [{ Id: "mg_led_plate_recover", Value: "7" }],
                             StageProperty: [{ Id: "s01_sunny", Magic: "mg_sun_test" }] })");
    std::vector<std::string> made;
    for (const char* id : {"mg_led_plate_a", "mg_led_plate_b"}) {
        // The bundled plates are switches.
        RegisterMagicOf<ActivationMagic>(id, [&made](ActivationMagic& plate) { made.push_back(plate.idTag); });
    }
    RegisterMagicOf<TurretMagic>("mg_magic_crystal");
    RegisterMagicOf<MonsterCaveMagic>("mg_monster_cave");
    RegisterMagicOf<GameFieldMagic>("mg_sun_test");
    Layout layout;
    // An LED column of two at x = 0 (the lower one is "b": LED above it) and one alone at x = 2.
    layout.ground = {"Lgg", "LgL"};
    layout.stage = R"({"type": "Restoration", "planetId": "n01", "property": "s01_sunny", "locationInfos": [
        {"type": "MagicCrystal", "point": [2, 2]}, {"type": "MonsterCave", "point": [2, 1], "tag": "north"}]})";
    ASSERT_NE(SetUpStage(layout), nullptr);
    std::vector<std::pair<std::string, Point>> plates;
    manager->ForEachEntity([&plates](GameEntity& entity) {
        if (auto* plate = dynamic_cast<ActivationMagic*>(&entity)) {
            EXPECT_EQ(plate->HpRecover(), 7);
            plates.emplace_back(plate->idTag, GameStage::GetGridPoint(plate->position.x, plate->position.y, 1));
        }
    });
    // Entity order again, unsorted: the bottom row from left to right, then the top row. The plate
    // at (1, 1) has another LED above it and is "b"; those at (3, 1) and (1, 2) have none and are
    // "a".
    EXPECT_EQ(plates, (std::vector<std::pair<std::string, Point>>{
                          {"mg_led_plate_b", {1, 1}}, {"mg_led_plate_a", {3, 1}}, {"mg_led_plate_a", {1, 2}}}));
    ASSERT_EQ(stage->RestorationStage.crystals.size(), 1u);
    EXPECT_EQ(stage->RestorationStage.crystals[0]->gridPoint, (Point{2, 2}));
    EXPECT_EQ(stage->RestorationStage.totalCount, 1);
    // The cave is recorded and counted even though the stage's type is Restoration and no wave
    // belongs to it.
    ASSERT_EQ(stage->ExterminationStage.caves.size(), 1u);
    EXPECT_TRUE(stage->ExterminationStage.caves[0]->IsEmpty()) << "no wave names the north cave";
    EXPECT_EQ(stage->ExterminationStage.remainCount, 1);
    ASSERT_EQ(camera->filters.size(), 1u) << "the stage property's field magic turns its filter on";
    EXPECT_TRUE(camera->filters[0].second);
    EXPECT_EQ(camera->filters[0].first->idTag, "mg_sun_test");
}

TEST_F(GameStageSetupTest, ATagObjectCaveTakesTheWavesTaggedWithItsIdAndCountsForTheMission) {
    RegisterMagicOf<MonsterCaveMagic>("mg_monster_cave");
    RegisterMagicOf<MonsterCaveMagic>("mg_cave_signal_test");
    RegisterMagicOf<ActivationMagic>("mg_switch_test");
    Layout layout;
    layout.ground = {"ggg"};
    layout.stage = R"({"type": "Extermination", "planetId": "n01", "locationInfos": [
        {"type": "MonsterCave", "point": [1, 1], "tag": "west"},
        {"type": "TagObject1x1", "point": [2, 1], "tag": "mg_cave_signal_test"},
        {"type": "TagObject1x1", "point": [3, 1], "tag": "mg_switch_test"}]})";
    ASSERT_NE(Build(layout), nullptr);
    // The counts 2, 3 and 4 differ so that a wave given to the wrong place changes a total. The
    // third wave names the switch, which still must not turn it into a cave.
    stage->SetMonsterSequence(Waves(120.0f, {Clip(10, "mo_small", "west", 2), Clip(20, "mo_small", "mg_cave_signal_test", 3),
                                             Clip(30, "mo_small", "mg_switch_test", 4)}));
    stage->Initialize(*manager);
    const auto& caves = stage->ExterminationStage.caves;
    ASSERT_EQ(caves.size(), 2u) << "the switch is no cave";
    EXPECT_EQ(caves[0]->idTag, "mg_monster_cave");
    EXPECT_EQ(caves[0]->totalCount, 2);
    EXPECT_EQ(caves[1]->idTag, "mg_cave_signal_test");
    EXPECT_EQ(caves[1]->totalCount, 3);
    // Counts caves, not monsters: the two caves hold 2 + 3 = 5 monsters between them.
    EXPECT_EQ(stage->ExterminationStage.totalCount, 2);
    EXPECT_EQ(stage->ExterminationStage.remainCount, 2);
}

TEST_F(GameStageSetupTest, CleanUpHidesTheGaugesAndDropsTheMarks) {
    // Without play contents the stage makes its mark but no boss, so this test needs no monster
    // data.
    manager->PlayContents = MasterPlayContentsType::None;
    Layout layout;
    layout.ground = {"ggg"};
    layout.stage = R"({"type": "Boss", "planetId": "n01",
                       "locationInfos": [{"type": "MonsterOut", "point": [1, 1]}, {"type": "MonsterBoss", "point": [2, 1]}]})";
    GameTemplates::Register(GameTemplates::Kind::GameSystem, "ingame_boss_mark", [](platform::GameObject&) {});
    ASSERT_NE(Build(layout), nullptr);
    stage->SetMonsterSequence(Waves(120.0f, {Clip(30, "mo_small")}));
    stage->Initialize(*manager);
    // Gauges start hidden, so play has to begin first; otherwise the check after CleanUp would
    // pass without CleanUp doing anything.
    stage->OnStartPlay();
    ASSERT_EQ(ui->gauges.size(), 1u);
    ASSERT_NE(stage->BossMark(), nullptr);
    stage->CleanUp();
    EXPECT_FALSE(ui->gauges[0]->Shown());
    EXPECT_EQ(stage->BossMark(), nullptr);
}

TEST_F(GameStageSetupTest, GroundGrassTakesTheGroundMaterialAndTheLowSpecOptionHidesAllDressing) {
    // Must run before the helper below, which adds the grass component by its name.
    GameGrass::RegisterComponents();
    Layout layout;
    layout.ground = {"ggg"};
    ASSERT_NE(Build(layout), nullptr);
    const auto grassUnder = [](platform::Transform& parent, const char* name) {
        platform::GameObject* object = platform::GameObject::Create(name, &parent);
        const nlohmann::ordered_json params = {{"texture", "grass"}, {"textureSize", {62, 31}}};
        EXPECT_TRUE(GameScene::AddComponent(*object, "GameGrass", params));
        GameGrass* grass = object->GetComponent<GameGrass>();
        // A sorting order other than 0 makes the reset visible: ground grass must drop to 0 while
        // floor grass keeps its 3.
        grass->WavySprite()->SetOrderInLayer(3);
        return grass;
    };
    // The parent decides the treatment: this one hangs directly under the stage, the other under
    // Field/Floor. Both have to exist before Initialize, which assigns the ground material.
    GameGrass* onGround = grassUnder(stage->GetTransform(), "GroundGrass");
    GameGrass* onFloor = grassUnder(*stage->GetTransform().Find("Field/Floor"), "FloorGrass");
    stage->Initialize(*manager);

    EXPECT_EQ(onGround->WavySprite()->mat, GrassOnGroundMaterial());
    EXPECT_EQ(onGround->WavySprite()->OrderInLayer(), 0);
    EXPECT_NE(onFloor->WavySprite()->mat, GrassOnGroundMaterial()) << "floor grass keeps its material";
    EXPECT_EQ(onFloor->WavySprite()->OrderInLayer(), 3);
    EXPECT_TRUE(onGround->GetGameObject().ActiveSelf());

    manager->IsLowSpecModeOn = true;
    // Changing the option alone is not enough; the stage applies it when it is refreshed. Both
    // kinds of grass are hidden together with the Prop object, and a second refresh with the
    // option off brings the grass back.
    stage->RefreshLowSpecMode();
    EXPECT_FALSE(onGround->GetGameObject().ActiveSelf());
    EXPECT_FALSE(onFloor->GetGameObject().ActiveSelf());
    EXPECT_FALSE(stage->GetTransform().Find("Prop")->GetGameObject().ActiveSelf());
    manager->IsLowSpecModeOn = false;
    stage->RefreshLowSpecMode();
    EXPECT_TRUE(onGround->GetGameObject().ActiveSelf());
    EXPECT_TRUE(onFloor->GetGameObject().ActiveSelf());
}

} // namespace
