/*
 * Runs the pirate ships of a station stage from schedule to wreck. SetUp registers one small ship
 * layout under the path of each ship number, SetUpStation builds a station, hands it a wave
 * sequence and initialises it, and RunAt jumps the stage time and lets frames pass. The waves'
 * generation times decide when a ship comes and goes; docking opens a bridge, deck cells and a
 * monster exit, and the tower's shot, once it ends, closes them again. The tests read this state
 * from the stage's SpaceshipStage, so references into it end with that stage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameBullet.h"
#include "battle/entities/GameUnit.h"
#include "battle/manager/GameDebris.h"
#include "battle/manager/GameScene.h"
#include "battle/manager/IGamePlayer.h"
#include "battle/stage/GamePathFinding.h"
#include "battle/stage/GamePirateShip.h"
#include "battle/stage/GamePirateShipData.h"
#include "battle/stage/GamePlayerShip.h"
#include "battle/stage/GameStageLayouts.h"
#include "battle/stage/StageSetUpFixture.h"
#include "masterdata/MasterFixture.h"
#include "platform/device/Log.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/LayerMask.h"

// The pirate ships of a Spaceship stage: the schedule from the waves, the approach, docking, the shot
// and the side check.
namespace {

using Point = OrvAsset::Point;
using ShipInfo = GameStage::SpaceshipStageInfo::PirateShipInfo;

class ShipPlayer : public IGamePlayer {
public:
    GameBuilding* core = nullptr;
    GameBuilding* CoreEntity() const override { return core; }
    void OnActivateBuilding(GameBuilding&) override {}
    void OnDieBuilding(GameBuilding&) override {}
    void OnInvalidateBuilding(GameBuilding&) override {}
    void AddResource(int) override {}
    void AddBonusReward(const ElementInfo&) override {}
    float DebrisDuration() const override { return 0.0f; }
    bool IsLootDouble() const override { return false; }
};

// A station on the origin: 31 x 27 cells of space ('~', blocked) around a deck of grid points x -3..3,
// y -1..1 with one docking cell above, (0, 2), and one below, (0, -2); the station's ship with both towers.
constexpr const char* STATION_SCENE = R"({"children": [{"name": "PlayerShip", "components": [{"class": "GamePlayerShip"}], "children": [
      {"name": "TopTower", "position": [0, 2], "components": [{"class": "GamePlayerShipTower"}], "children": [{"name": "Charging", "active": false}]},
      {"name": "BottomTower", "position": [0, -2], "components": [{"class": "GamePlayerShipTower"}]}]}]})";

std::string StationText(const std::string& stage, const std::string& scene = STATION_SCENE, bool withDeck = true) {
    std::string rows = "[";
    // Rows are listed from the top, so y runs downwards from 12 to -14 and the last row lies on
    // the origin's y.
    for (int y = 12; y >= -14; --y) {
        std::string row;
        for (int x = -16; x <= 14; ++x) {
            // The deck is given in grid points, which are one higher than cells on both axes: the
            // docking point (0, 2) is cell (-1, 1).
            const int px = x + 1, py = y + 1;
            const bool deck = withDeck && ((px >= -3 && px <= 3 && py >= -1 && py <= 1) || (px == 0 && (py == 2 || py == -2)));
            row += deck ? 'g' : '~';
        }
        rows += std::string(y == 12 ? "" : ", ") + "\"" + row + "\"";
    }
    rows += "]";
    return R"({
  "tiles": {
    "ground": {"class": "StairsTile", "colliderType": "None", "m_SpriteMain": ["g0"]},
    "space": {"class": "StairsTile", "colliderType": "Grid", "m_SpriteMain": ["s0"]}
  },
  "grid": {"path": "Field", "position": [0.5, 0.5, 0]},
  "tilemaps": [
    {"path": "Field/Ground", "layer": "Ground", "blocks": [{"origin": [-16, -14], "legend": {"g": "ground", "~": "space"}, "rows": )" +
           rows + R"(}]},
    {"path": "Field/Floor"}
  ],
  "scene": )" + scene + R"(,
  "stage": )" + stage + "}";
}

// A ship of three rows: one cell at the bottom and at the top (its docking cells), and the exit between
// two deck cells in the middle; a hull cell on the right of the top row.
std::string ShipText(const std::string& controller = "") {
    // In grid points of its own the ship's bottom docking cell is (2, 1), the exit (2, 2) and the
    // top docking cell (2, 3); rows are written top first, and the hull covers the deck cell at
    // (3, 3).
    return R"({
  "tiles": {
    "deck": {"class": "StairsTile", "colliderType": "None", "m_SpriteMain": ["d0"]},
    "out": {"class": "StairsTile", "colliderType": "None", "m_Tag": "out", "m_NotBuildable": true, "m_SpriteMain": ["o0"]},
    "hull": {"class": "Tile", "colliderType": "Grid", "sprite": "h0"}
  },
  "grid": {"path": "Field", "position": [0.5, 0.5, 0]},
  "tilemaps": [
    {"path": "Field/Ground", "layer": "Ground", "blocks": [{"origin": [0, 0], "legend": {"g": "deck", "o": "out"},
                                                            "rows": [".gg", "gog", ".g."]}]},
    {"path": "Field/Wall", "layer": "Wall", "blocks": [{"origin": [0, 0], "legend": {"h": "hull"}, "rows": ["..h", "...", "..."]}]}
  ],
  "scene": {"components": [{"class": "GamePirateShip", "controller": ")" + controller + R"("}]},
  "stage": {"type": "Protection", "planetId": "n10"}
})";
}

// The battle's frame order for the stage: its step runs in an Update, before the animators.
class StageDriver : public platform::Component {
public:
    GameManager* manager = nullptr;
    GameStage* stage = nullptr;
    void Update() override {
        // The time moves before the step, so the stage acts on the time of the current frame.
        // DeltaTime carries the time scale, which makes both run faster together.
        manager->StageTime += platform::Time::DeltaTime();
        stage->Process(platform::Time::DeltaTime());
    }
};

GameMonsterGenerationClip Clip(int time, const std::string& location) {
    GameMonsterGenerationClip clip;
    clip.time = time;
    clip.id = "mo_crawler";
    clip.location = location;
    clip.count = 1;
    return clip;
}

class GameStagePirateShipsTest : public stagetest::StageSetUpTest {
protected:
    void SetUp() override {
        StageSetUpTest::SetUp();
        GamePlayerShip::RegisterComponents();
        GamePirateShip::RegisterComponent();
        // A quick flight, so that a few frames dock a ship.
        GamePirateShipData data;
        data.mainCurve.duration = 0.1f;
        GamePirateShipData::Install(data);
        UseShip("");
        // Whichever number the stage draws leads to the same ship, so the draw cannot change a
        // result.
        for (int number = 1; number < GameStage::SPACESHIP_STAGE_PIRATE_PREFAB_NUMBER_MAX; ++number) {
            platform::Templates::Register(GameStageLayouts::PirateShipPrefabPath("n10", number), [this](platform::GameObject& root) {
                // The layouts asked for in turn: the ones listed as missing build no ship.
                if (missing.contains(made++)) return;
                GameStageLayouts::Build(*shipLayout, root);
            });
        }
        GameTemplates::Register(GameTemplates::Kind::Bullet, "bt_player_ship",
                                [](platform::GameObject& root) { root.AddComponent<GameBullet>(); });
        MasterFixture::Load(R"({ Monster: [{ Id: "mo_crawler", Type: "Small", Generation: true }],
                                 NeutralBuilding: [{ Type: NormalWall, Hp: 10 }] })");
        GameTemplates::Register(GameTemplates::Kind::Building, "ne_normalwall",
                                [](platform::GameObject& root) { root.AddComponent<GameBuilding>(); }, 0);
        RegisterUnits({"mo_crawler"});
        player = platform::GameObject::Create("Player")->AddComponent<ShipPlayer>();
        player->core = platform::GameObject::Create("Core")->AddComponent<GameBuilding>();
        manager->Player = player;
        // A tower fires at a ship only while the battle is live, so IsLive has to be set for the
        // tests about the shot.
        manager->IsLand = manager->IsLive = true;
        manager->StageType = MasterStageType::Spaceship;
        // The waves are the test's: the stage step runs the ships only.
        manager->SetStageTimeStop(true);
    }
    void TearDown() override {
        // The flight data, the component classes and the templates are process-wide, and the ship
        // templates hold this fixture's pointer; they are dropped before the fixture goes.
        GamePirateShipData::ResetForTests();
        GameScene::ResetComponentsForTests();
        platform::Templates::Clear();
        StageSetUpTest::TearDown();
    }

    // The ships built from here on run the animator controller (none: no animator).
    void UseShip(const std::string& controller) {
        std::string error;
        shipLayout = GameStageLayouts::Parse(ShipText(controller), &error);
        ASSERT_NE(shipLayout, nullptr) << error;
    }
    GameStage* SetUpStation(std::vector<GameMonsterGenerationClip> clips, const std::string& scene = STATION_SCENE,
                            bool withDeck = true) {
        stage = stagetest::BuildStage(StationText(R"({"type": "Spaceship", "planetId": "n03", "timeLimit": 180})", scene, withDeck));
        if (stage == nullptr) return nullptr;
        manager->Stage = stage;
        auto waves = std::make_shared<GameMonsterSequence>(180.0f);
        waves->Clips() = std::move(clips);
        // The waves are handed over before Initialize, which derives the ships' times from them.
        stage->SetMonsterSequence(waves);
        stage->Initialize(*manager);
        return stage;
    }
    // Stage time t, then one stage step and a few frames for the flight and the bridge.
    void RunAt(float t, int frames = 12) {
        // The time is set, not advanced, so a test can leap from docking to the finish; flights
        // and bridges run on frames and do not follow such a leap.
        manager->StageTime = t;
        stage->Process(1.0f / 60.0f);
        Step(frames);
    }
    std::vector<ShipInfo>& Up() { return stage->SpaceshipStage.upsideInfos; }
    std::vector<ShipInfo>& Down() { return stage->SpaceshipStage.downsideInfos; }
    GamePlayerShipTower* Tower(bool top) { return stage->SpaceshipStage.playerShip->GetTower(top); }
    GameBullet* Shot() {
        GameBullet* found = nullptr;
        manager->ForEachBullet([&found](GameBullet& bullet) { found = &bullet; });
        return found;
    }

    std::shared_ptr<const GameStageLayouts::Layout> shipLayout;
    // Places in the order of asking, counted from 0 by made; a ship listed here keeps an empty
    // root, which the stage treats as having no layout.
    std::set<int> missing;
    int made = 0;
    ShipPlayer* player = nullptr;
};

TEST_F(GameStagePirateShipsTest, EachSidesRunOfGenerationsWithinTheGapComesOnOneShip) {
    // 40, 60 and 100 s upside with a gap of 30 and a stay of 20: two ships. The downside takes every
    // location but exactly "up".
    ASSERT_NE(SetUpStation({Clip(40, "up"), Clip(60, "up"), Clip(100, "up"), Clip(45, ""), Clip(50, "Up"), Clip(200, "down")}), nullptr);
    // 60 follows 40 by 20 s and joins its ship; 100 follows 60 by 40 s, more than the gap, and
    // starts the next. A ship with one generation stays 30 s, 100 to 130; a later one in the run
    // sets the finish to its own time plus 20, so 60 gives 80, and 50 gives 70 although 45 + 30
    // would be 75.
    ASSERT_EQ(Up().size(), 2u);
    EXPECT_EQ(Up()[0].startTime, 40.0f);
    EXPECT_EQ(Up()[0].finishTime, 80.0f);
    EXPECT_EQ(Up()[1].startTime, 100.0f);
    EXPECT_EQ(Up()[1].finishTime, 130.0f);
    ASSERT_EQ(Down().size(), 2u);
    EXPECT_EQ(Down()[0].startTime, 45.0f);
    EXPECT_EQ(Down()[0].finishTime, 70.0f) << "the last of its run plus the stay";
    EXPECT_EQ(Down()[1].startTime, 200.0f);
    for (const ShipInfo& info : Up()) {
        ASSERT_NE(info.stage.Get(), nullptr);
        EXPECT_FALSE(info.stage->GetGameObject().ActiveSelf()) << "a scheduled ship waits hidden";
        // These points are in the ship's own grid, while the upsideConnectionPoints checked below
        // are the station's; docking later joins the two.
        EXPECT_EQ(info.connectionPoints, (std::vector<Point>{{2, 1}})) << "an upside ship docks with its lowest row";
        EXPECT_TRUE(info.isUpside);
    }
    EXPECT_EQ(Down()[0].connectionPoints, (std::vector<Point>{{2, 3}})) << "the top row's hull cell stands out";
    EXPECT_EQ(stage->SpaceshipStage.upsideConnectionPoints, (std::vector<Point>{{0, 2}}));
    EXPECT_EQ(stage->SpaceshipStage.downsideConnectionPoints, (std::vector<Point>{{0, -2}}));
}

TEST_F(GameStagePirateShipsTest, ADrawnShipWithoutALayoutIsLeftOutWithItsWholeRun) {
    // The first ship asked for (upside, 40 s) has no layout; its run's later generation lengthens nothing.
    missing = {0};
    platform::LogCapture log;
    ASSERT_NE(SetUpStation({Clip(40, "up"), Clip(50, "down"), Clip(60, "up"), Clip(120, "up")}), nullptr);
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const platform::LogLine& line) { return line.message.find("No pirate ship layout") != std::string::npos; }),
              1);
    EXPECT_TRUE(log.Contains("[GameStage] No pirate ship layout(Ingame/Stage/Prefab/n10/n10_pirate_"));
    ASSERT_EQ(Up().size(), 1u);
    // 120 s comes 60 s after the last upside generation, so it opens a run of its own, and with
    // one generation it ends at 150.
    EXPECT_EQ(Up()[0].startTime, 120.0f);
    EXPECT_EQ(Up()[0].finishTime, 150.0f);
    ASSERT_EQ(Down().size(), 1u);

    // Its generations fall back: with no exit at all they are logged and dropped, with the downside
    // ship docked they leave through its exit.
    GameMonsterGenerationData generation;
    generation.location = "up";
    generation.id = "mo_crawler";
    stage->OnGenerate(generation);
    EXPECT_TRUE(log.Contains("[GameStage] No monster out location(up)."));
    EXPECT_TRUE(LiveUnits().empty());
    // The downside ship is due 0.1 + 0.5 s before 50, at 49.4, so at 49.5 it sets off and the
    // frames that follow dock it.
    RunAt(49.5f);
    ASSERT_EQ(stage->MonsterOutLocations().size(), 1u);
    // No exit is tagged up, so the one that exists is taken; the low y shows that the monster came
    // out below the station.
    stage->OnGenerate(generation);
    ASSERT_EQ(LiveUnits().size(), 1u);
    EXPECT_LT(LiveUnits()[0]->GetTransform().Position().y, -3.5f);
}

TEST_F(GameStagePirateShipsTest, TheApproachStartsItsFlightTimeAndHalfASecondBeforeTheFirstGeneration) {
    GamePirateShipData data;
    data.mainCurve.duration = 4.0f;
    // The flight data goes in before the station, so it is in force when the approach is timed: 40
    // - 4 - 0.5 = 35.5 s, hence nothing at 35.4.
    GamePirateShipData::Install(data);
    ASSERT_NE(SetUpStation({Clip(40, "up")}), nullptr);
    std::vector<std::string> appeared;
    const platform::Subscription listening = stage->onPirateShipAppear.Subscribe([&appeared](const ShipInfo& info) {
        appeared.push_back(info.isUpside ? "up" : "down");
    });
    RunAt(35.4f, 1);
    EXPECT_FALSE(Up()[0].isProcessing);
    EXPECT_EQ(stage->SpaceshipStage.upsideShipCount, 0);
    RunAt(35.5f, 1);
    EXPECT_TRUE(Up()[0].isProcessing);
    EXPECT_TRUE(Up()[0].stage->GetGameObject().ActiveSelf());
    EXPECT_EQ(stage->SpaceshipStage.upsideShipCount, 1);
    EXPECT_TRUE(Tower(true)->IsCharging());
    EXPECT_FALSE(Tower(false)->IsCharging());
    EXPECT_EQ(appeared, (std::vector<std::string>{"up"}));
    EXPECT_TRUE(stage->MonsterOutLocations().empty()) << "the exit opens with the bridge, after the flight";
}

TEST_F(GameStagePirateShipsTest, TheBridgeIsTheSidesOffsetRoundedHalfToEven) {
    struct Case {
        float offset;
        int bridge;
    };
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4, where rounding half up
    // would give 3 for the first.
    for (const Case c : {Case{2.5f, 2}, Case{3.5f, 4}}) {
        SCOPED_TRACE(c.offset);
        GamePirateShipData data;
        data.mainCurve.duration = 0.1f;
        data.upsideOffset = {0.0f, c.offset};
        GamePirateShipData::Install(data);
        ASSERT_NE(SetUpStation({Clip(40, "up")}), nullptr);
        RunAt(39.5f);
        const ShipInfo& ship = Up()[0];
        // The bridge from the docking cell (0, 2) up to the deck's lowest cell, then the deck: its middle
        // row with the exit and its top cell; the hull cell stays closed.
        for (int i = 1; i <= c.bridge; ++i) {
            const Point p{0, 2 + i};
            EXPECT_TRUE(ship.pathPoints.contains(p)) << p.ToString();
            EXPECT_TRUE(stage->IsGroundTile(p)) << p.ToString();
            // Bridge cells can be walked on but not built on; with a bridge of 2, (0, 3) is such a
            // cell and (0, 4) is already the deck's lowest.
            EXPECT_EQ(stage->IsBuildableTile(p), i == c.bridge) << "the last bridge cell is the deck's " << p.ToString();
        }
        const int deck = 2 + c.bridge;
        for (const Point p : {Point{-1, deck + 1}, Point{0, deck + 1}, Point{1, deck + 1}, Point{0, deck + 2}}) {
            EXPECT_TRUE(stage->IsBuildableTile(p)) << p.ToString();
        }
        EXPECT_FALSE(stage->IsGroundTile({1, deck + 2})) << "under the hull";
        // The bridge count includes the deck's lowest cell; the three middle cells and the one at
        // the top make the other 4, so there are 6 points for a bridge of 2 and 8 for one of 4.
        EXPECT_EQ(ship.pathPoints.size(), static_cast<size_t>(c.bridge + 4));
        ASSERT_EQ(ship.monsterOutLocationInfos.size(), 1u);
        const auto& exit = ship.monsterOutLocationInfos[0]->locationInfo;
        EXPECT_EQ(exit->point, (Point{0, deck + 1}));
        EXPECT_EQ(exit->tag, "up");
        EXPECT_EQ(stage->FindMonsterOutLocation("up"), ship.monsterOutLocationInfos[0]);
        EXPECT_TRUE(stage->MonsterOutPointSet.contains(exit->point));
        platform::Object::DestroyImmediate(&stage->GetGameObject());
    }
}

TEST_F(GameStagePirateShipsTest, TheTowersShotEndsTheShipClosesItsCellsAndClearsItsSideWithoutDebris) {
    ASSERT_NE(SetUpStation({Clip(40, "up")}), nullptr);
    std::vector<std::string> destroyed;
    const platform::Subscription listening = stage->onPirateShipDestroy.Subscribe([&destroyed](const ShipInfo& info) {
        destroyed.push_back(info.isUpside ? "up" : "down");
    });
    RunAt(39.5f);
    const ShipInfo& ship = Up()[0];
    // Copied, because the points are needed after the ship has closed its cells.
    const GameStage::PointSet opened = ship.pathPoints;
    GameBuilding* onDeck = stage->CreateBuilding(Point{0, 5}, MasterNeutralBuildingType::NormalWall, MasterWallExtraType::None);
    GameBuilding* onStation = stage->CreateBuilding(Point{2, 1}, MasterNeutralBuildingType::NormalWall, MasterWallExtraType::None);
    ASSERT_TRUE(onDeck != nullptr && onStation != nullptr);
    // The finish is 40 + 30 = 70 s, and the shot waits until the time is past it: none at 70.0,
    // one at 70.1, when the tower also stops charging.
    RunAt(70.0f, 1);
    EXPECT_TRUE(Tower(true)->IsCharging());
    EXPECT_EQ(Shot(), nullptr);
    RunAt(70.1f, 1);
    EXPECT_FALSE(Tower(true)->IsCharging());
    // The index moves on as the shot is fired, not when it lands, so the next ship can approach
    // while this one is still being shot at.
    EXPECT_EQ(stage->SpaceshipStage.upsideIndex, 1);
    GameBullet* shot = Shot();
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(destroyed.empty()) << "the ship goes with the shot";
    RunAt(70.2f, 1);
    EXPECT_EQ(Shot(), shot) << "fired once";

    // The manager is not running: the shot's own step carries its end.
    shot->Destroy();
    shot->Process(1.0f / 60.0f);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"up"}));
    // Landing takes back what docking gave: the cells, the exit by tag, its point and the ship
    // count.
    EXPECT_FALSE(ship.isProcessing);
    EXPECT_EQ(stage->SpaceshipStage.upsideShipCount, 0);
    EXPECT_TRUE(ship.ship->IsDestroying());
    for (const Point& p : opened) {
        EXPECT_FALSE(stage->IsGroundTile(p)) << p.ToString();
        EXPECT_FALSE(stage->IsBuildableTile(p)) << p.ToString();
    }
    EXPECT_EQ(stage->FindMonsterOutLocation("up"), nullptr);
    EXPECT_TRUE(stage->MonsterOutLocations().empty());
    EXPECT_TRUE(stage->MonsterOutPointSet.empty());
    // (0, 5) lies on the upside and (2, 1) on the station's deck: clearing a side stops short of
    // the station.
    EXPECT_TRUE(onDeck->IsDead);
    EXPECT_TRUE(onDeck->NoDebris()) << "a building on the ship's side leaves no debris";
    EXPECT_FALSE(onStation->IsDead);
}

TEST_F(GameStagePirateShipsTest, ABattleThatIsNotLiveKeepsItsDockedShip) {
    ASSERT_NE(SetUpStation({Clip(40, "up")}), nullptr);
    RunAt(39.5f);
    manager->IsLive = false;
    RunAt(71.0f, 1);
    // The side moves on at 71 s as usual, charging ended and index advanced, but no shot is fired;
    // since the shot's end is what takes a ship away, this one keeps its exit and its count.
    EXPECT_FALSE(Tower(true)->IsCharging());
    EXPECT_EQ(Shot(), nullptr);
    EXPECT_EQ(stage->SpaceshipStage.upsideIndex, 1);
    EXPECT_TRUE(Up()[0].isProcessing);
    EXPECT_EQ(stage->SpaceshipStage.upsideShipCount, 1);
    EXPECT_NE(stage->FindMonsterOutLocation("up"), nullptr);
    EXPECT_FALSE(Up()[0].ship->IsDestroying());
}

TEST_F(GameStagePirateShipsTest, ASideWithoutAShipIsClearedEveryHalfSecond) {
    ASSERT_NE(SetUpStation({Clip(40, "up")}), nullptr);
    RunAt(39.5f);
    const auto monsterAt = [this](Point point) {
        auto location = std::make_shared<GameStage::LocationInfo>();
        location->type = GameStage::LocationType::MonsterOut;
        location->point = point;
        GameUnit* made = nullptr;
        stage->CreateUnit(location, "mo_crawler", false, false, 0, [&made](GameUnit* unit) { made = unit; });
        return made;
    };
    GameUnit* up = monsterAt({0, 5});
    GameUnit* down = monsterAt({0, -5});
    GameUnit* station = monsterAt({0, 0});
    GameBuilding* wall = stage->CreateBuilding(Point{0, -4}, MasterNeutralBuildingType::NormalWall, MasterWallExtraType::None);
    ASSERT_TRUE(up != nullptr && down != nullptr && station != nullptr && wall != nullptr);
    // The steps before may have added to this clock, so it is put back to 0 to make the times
    // below exact.
    stage->SpaceshipStage.sideCheck = 0.0f;
    manager->StageTime = 39.5f;
    stage->Process(0.5f);
    EXPECT_FALSE(down->IsDead) << "not before more than half a second";
    // 0.5 s is not yet more than the half second; 0.51 s is, and the check then takes 0.5 off,
    // keeping 0.01 for the next round.
    stage->Process(0.01f);
    EXPECT_TRUE(down->IsDead);
    EXPECT_TRUE(wall->IsDead);
    EXPECT_TRUE(wall->NoDebris());
    EXPECT_FALSE(up->IsDead) << "the upside has its ship";
    EXPECT_FALSE(station->IsDead);
    EXPECT_NEAR(stage->SpaceshipStage.sideCheck, 0.01f, 1e-6f);
}

TEST_F(GameStagePirateShipsTest, TheStationsSpaceCellsAreClosedByCopiesOfTheAuthoredPathBlocker) {
    // The path finder comes first because the station copies its blocker while being set up;
    // without it no blockers are made.
    GamePathFinding* finding = UsePathFinder();
    ASSERT_NE(finding, nullptr);
    const platform::GameObject* original = finding->PathBlocker();
    ASSERT_NE(original, nullptr);
    EXPECT_FALSE(original->ActiveSelf()) << "a template, never in the physics world";
    ASSERT_NE(SetUpStation({}), nullptr);
    // Inside the range (the bounds less 11 and 7): the space next to the deck; the deck has none.
    EXPECT_FALSE(stage->SpaceshipStage.pathBlockers.contains({0, 0}));
    // Grid points reach x = 15, less 11 is 4, so (4, 0) is in the last column of the range and
    // also the first space cell beside the deck, which ends at 3.
    ASSERT_TRUE(stage->SpaceshipStage.pathBlockers.contains({4, 0}));
    const platform::GameObject* copy = stage->SpaceshipStage.pathBlockers.at({4, 0}).Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_EQ(copy->Layer(), platform::LayerMask::NameToLayer("PathBlock"));
    const auto* circle = copy->GetComponent<platform::CircleCollider2D>();
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(circle->IsTrigger()) << "it shapes the graphs without pushing anything";
    EXPECT_FLOAT_EQ(circle->Radius(), 0.45f);
}

TEST_F(GameStagePirateShipsTest, TheFirstWavesExitIsOpenBeforeItsGenerationAtEveryFrameRateAndSpeed) {
    // The bundled flight and bridge, driven as a battle does: the stage step first, then the frame's
    // routines and animators.
    GamePirateShipData::ResetForTests();
    UseShip("animation/pirate_ship");
    // At a high speed or a low frame rate a frame covers more stage time, so flight and bridge can
    // overshoot by more; the lead before the generation has to absorb that.
    for (const float scale : manager->TIME_SCALES) {
        for (const float fps : {60.0f, 30.0f}) {
            SCOPED_TRACE(std::to_string(scale) + " x at " + std::to_string(fps) + " fps");
            ASSERT_NE(SetUpStation({Clip(40, "up")}), nullptr);
            platform::Time::SetTimeScale(scale);
            const float dt = 1.0f / fps;
            manager->StageTime = 34.0f;
            auto* driver = platform::GameObject::Create("Driver")->AddComponent<StageDriver>();
            driver->manager = manager;
            driver->stage = stage;
            // Stops at the last frame before 40 s: the next one would reach the generation, so the
            // exit has to be there now.
            while (manager->StageTime + dt * scale < 40.0f) {
                Step(1, dt);
            }
            EXPECT_NE(stage->FindMonsterOutLocation("up"), nullptr) << "at " << manager->StageTime;
            // The time scale is global and goes back to 1 for the next set-up. The driver is
            // destroyed before the stage, whose raw pointer it holds.
            platform::Time::SetTimeScale(1.0f);
            platform::Object::DestroyImmediate(&driver->GetGameObject());
            platform::Object::DestroyImmediate(&stage->GetGameObject());
        }
    }
}

TEST_F(GameStagePirateShipsTest, AShipWhoseAnimatorLacksItsStatesDocksAndGoesAtOnce) {
    // This controller has neither a bridge nor a destroy state. Each missing state is logged, and
    // what would follow its clip happens without waiting for one.
    UseShip("animation/caster_alpaca");
    ASSERT_NE(SetUpStation({Clip(40, "up")}), nullptr);
    platform::LogCapture log;
    RunAt(39.5f);
    EXPECT_NE(stage->FindMonsterOutLocation("up"), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no animator state(bridge)"));
    RunAt(70.1f, 1);
    GameBullet* shot = Shot();
    ASSERT_NE(shot, nullptr);
    shot->Destroy();
    shot->Process(1.0f / 60.0f);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no animator state(destroy)"));
    Step(1);
    EXPECT_EQ(Up()[0].ship.Get(), nullptr) << "the ship has gone without its clip";
}

TEST_F(GameStagePirateShipsTest, AShipShotDownInFlightNeverDocks) {
    UseShip("animation/pirate_ship");
    GamePirateShipData data;
    data.mainCurve.duration = 0.5f;
    GamePirateShipData::Install(data);
    ASSERT_NE(SetUpStation({Clip(40, "up")}), nullptr);
    // 40 - 0.5 - 0.5 = 39 s is the start of the approach, and one frame leaves nearly the entire
    // flight ahead. The leap to 70.1 moves the stage time but not the flight, so the shot lands on
    // a ship still under way.
    RunAt(39.0f, 1);
    ASSERT_TRUE(Up()[0].isProcessing);
    RunAt(70.1f, 1);
    GameBullet* shot = Shot();
    ASSERT_NE(shot, nullptr);
    shot->Destroy();
    shot->Process(1.0f / 60.0f);
    // The flight ends during the destruction: no bridge, and the wreck still goes.
    Step(120);
    EXPECT_EQ(stage->FindMonsterOutLocation("up"), nullptr);
    EXPECT_TRUE(stage->MonsterOutLocations().empty());
    EXPECT_FALSE(stage->IsGroundTile({0, 3}));
    EXPECT_EQ(Up()[0].ship.Get(), nullptr);
}

TEST_F(GameStagePirateShipsTest, TheNextShipDockedBeforeTheShotLandsKeepsItsExitAndCells) {
    // One ship from 40 s (finish 70 s) and the next from 71 s: the next one docks while the first one's
    // shot is in the air, on the same cells.
    ASSERT_NE(SetUpStation({Clip(40, "up"), Clip(71, "up")}), nullptr);
    // 71 - 40 = 31 s is just over the gap of 30, which makes two ships out of the two generations.
    RunAt(39.5f);
    RunAt(70.1f, 1);
    GameBullet* shot = Shot();
    ASSERT_NE(shot, nullptr);
    // The second approach starts at 71 - 0.6 = 70.4 s, so at 70.5 this ship flies in and docks
    // with the first one's shot still out.
    RunAt(70.5f);
    const ShipInfo& next = Up()[1];
    ASSERT_EQ(next.monsterOutLocationInfos.size(), 1u);
    shot->Destroy();
    shot->Process(1.0f / 60.0f);
    EXPECT_FALSE(Up()[0].isProcessing);
    // Both exits carry the tag up and both ships opened the same cells. Ending the first must drop
    // its own exit and leave the cells and the exit point that the second still uses.
    EXPECT_EQ(stage->FindMonsterOutLocation("up"), next.monsterOutLocationInfos[0]);
    EXPECT_EQ(stage->MonsterOutLocations().size(), 1u);
    EXPECT_TRUE(stage->MonsterOutPointSet.contains(next.monsterOutLocationInfos[0]->locationInfo->point));
    ASSERT_FALSE(next.pathPoints.empty());
    for (const Point& p : next.pathPoints) EXPECT_TRUE(stage->IsGroundTile(p)) << p.ToString();
}

TEST_F(GameStagePirateShipsTest, StationContentErrorsAreLoggedOnceEach) {
    struct Case {
        const char* name;
        std::string scene;
        bool withDeck;
        std::vector<std::string> errors;
    };
    // No path finder is set up here, so the missing path blocker is reported in each case. Without
    // a player ship its towers are not reported as well.
    const std::vector<Case> cases = {
        {"complete", STATION_SCENE, true, {"[GameStage] No path blocker"}},
        {"no player ship", R"({"children": []})", true, {"[GameStage] No path blocker", "[GameStage] No player ship in"}},
        {"no towers", R"({"children": [{"name": "PlayerShip", "components": [{"class": "GamePlayerShip"}]}]})", true,
         {"[GameStage] No path blocker", "(TopTower)", "(BottomTower)"}},
        {"no deck", STATION_SCENE, false,
         {"[GameStage] No path blocker", "No upside connection point", "No downside connection point"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::LogCapture log;
        ASSERT_NE(SetUpStation({}, c.scene, c.withDeck), nullptr);
        // The exact count together with the search for each text shows that none is logged twice
        // and nothing else is logged as an error.
        EXPECT_EQ(log.Count(platform::LogLevel::Error), static_cast<int>(c.errors.size()));
        for (const std::string& error : c.errors) EXPECT_TRUE(log.Contains(platform::LogLevel::Error, error)) << error;
        EXPECT_TRUE(stage->SpaceshipStage.pathBlockers.empty()) << "no bare blockers";
        platform::Object::DestroyImmediate(&stage->GetGameObject());
    }
}

} // namespace
