/*
 * Gives drones a mode and a target, steps them by hand and follows them from idle through moving
 * to working and back. Idle and travelling drones are counted per grid cell in a static map that
 * all drones share, so the fixture takes a snapshot of it and several tests compare against that.
 * Work is observed on the target: its hp, its interacting drone or its count of completed steps.
 * Frames of zero length are used to change state without doing any work.
 */
#include "battle/entities/PlayerFixture.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/entities/IGameMagic.h"

namespace {

using Team = GameEntity::TeamType;
using Mode = GameDrone::ModeType;
using State = GameDrone::StateType;

class DroneTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // Taken before a test adds drones, so it shows the map as it must look once they are
        // cleaned up. It serves for comparison and is not written back.
        savedMap = GameDrone::PositionMap;
        gamePlayer->DroneSpeed = 4.0f;
        gamePlayer->DroneAccel = 8.0f;
    }
    void TearDown() override {
        // The cell map is static and outlives the test, so the drones take back their counts
        // before the base fixture goes down. The list may hold empty references, which are
        // skipped.
        for (const platform::Ref<GameDrone>& drone : gamePlayer->Drones) {
            if (drone) drone->CleanUp();
        }
        PlayerTest::TearDown();
    }
    // A damaged building on the drone's spot, worked on from the next frame.
    TestBuilding* DamagedUnder(GameDrone& drone, int hp, int hpMax) {
        // Built at the drone's own position, so there is no way to travel and two frames are
        // enough to start the work. The maximum is set in both the current and the base properties
        // to keep them in agreement.
        TestBuilding* building = Building(Team::Player, drone.Position());
        building->property.hpMax = building->baseProperty.hpMax = hpMax;
        building->property.hp = hp;
        return building;
    }

    std::map<OrvAsset::Point, int, GridPointOrder> savedMap;
};

TEST_F(DroneTest, ADroneWithinOneStepOfItsTargetSnapsOntoItAndWorksInTheSameFrame) {
    GameDrone* drone = AddDrone({0.0f, 0.0f});
    drone->workingDistance = 0.0f;  // only the snap starts the work
    TestBuilding* target = Building(Team::Player, {3.0f, 0.0f}, 1, 1, "bd_basic_cannon", true);
    drone->SetMode(Mode::Build, false, target);
    int frames = 0;
    // The limit of 600 frames, 10 seconds, ends the loop if the drone never arrives.
    while (drone->State() != State::Working && frames < 600) {
        drone->Process(1.0f / 60.0f);
        ++frames;
    }
    ASSERT_EQ(drone->State(), State::Working);
    // Compared exactly and not within a tolerance: the snap puts the drone on the target's
    // position itself, where a mere approach would leave a small remainder.
    EXPECT_EQ(drone->Position().x, 3.0f);
    EXPECT_EQ(drone->Position().y, 0.0f);
    EXPECT_EQ(target->interactingDrone.Get(), drone);
}

TEST_F(DroneTest, RepairAppliesWholeHpAndCarriesTheRest) {
    GameDrone* drone = AddDrone({2.0f, 0.0f});
    TestBuilding* building = DamagedUnder(*drone, 50, 100);
    // 0.4 hp per one-second frame adds up to 0.4, 0.8 and 1.2. The third frame gives 1 hp and
    // keeps 0.2, then 0.6 and 1.0 follow, so the fifth frame gives the next hp and nothing is left
    // over.
    gamePlayer->RepairSpeedPerSecond = 0.4f;
    gamePlayer->RepairSpeedRatio = 0.0f;
    drone->SetMode(Mode::Repair, true, building);
    drone->Process(0.0f);  // Moving
    drone->Process(0.0f);  // on the spot: Working
    ASSERT_EQ(drone->State(), State::Working);
    std::vector<int> hp;
    for (int frame = 0; frame < 5; ++frame) {
        drone->Process(1.0f);
        hp.push_back(building->Hp());
    }
    EXPECT_EQ(hp, (std::vector<int>{50, 50, 51, 51, 52}));
    EXPECT_NEAR(drone->RepairSlice(), 0.0f, 1e-5f);
}

TEST_F(DroneTest, RepairingTheCoreUsesTheRocketRepairFactor) {
    struct Case {
        bool core;
        int hp;
    };
    // 10 hp per second; the bundled factor is 0.5.
    for (const Case& c : {Case{false, 60}, Case{true, 55}}) {
        SCOPED_TRACE(c.core ? "core" : "building");
        GameDrone* drone = AddDrone({2.0f, 0.0f});
        TestBuilding* building = c.core ? core : DamagedUnder(*drone, 50, 100);
        if (c.core) {
            // The core is not built under the drone as the other building is, so the drone is
            // moved to it instead.
            drone->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
            core->property.hpMax = core->baseProperty.hpMax = 100;
            core->property.hp = 50;
        }
        gamePlayer->RepairSpeedPerSecond = 10.0f;
        drone->SetMode(Mode::Repair, true, building);
        drone->Process(0.0f);
        drone->Process(0.0f);
        drone->Process(1.0f);
        EXPECT_EQ(building->Hp(), c.hp);
        // Takes the drone off its target before the next case adds another one.
        drone->SetMode(Mode::None, false, nullptr);
    }
}

TEST_F(DroneTest, ARepairDisabledBuildingSendsTheDroneBack) {
    GameDrone* drone = AddDrone({2.0f, 0.0f});
    TestBuilding* building = DamagedUnder(*drone, 50, 100);
    gamePlayer->RepairSpeedPerSecond = 10.0f;
    drone->SetMode(Mode::Repair, true, building);
    drone->Process(0.0f);
    drone->Process(0.0f);
    // Set while the drone is already working, so the block has to be noticed during the work and
    // not just when the order is given. The building must also forget its drone.
    building->property.isRepairDisabled = true;
    drone->Process(0.1f);
    EXPECT_EQ(drone->Mode(), Mode::None);
    EXPECT_EQ(drone->State(), State::Idle);
    EXPECT_EQ(building->interactingDrone.Get(), nullptr);
}

// A map object that counts its steps and completes after a given number of each.
class CountingMagic final : public IGameMagic {
public:
    int repairs = 0;
    int searches = 0;
    int needed = 2;
    // Repair is complete on the second call and search on the third. The uneven counts show
    // whether a finished step is left alone while the other one goes on.
    void OnRepair(float) override { IsRepaired = ++repairs >= needed; }
    void OnSearch(float) override { IsSearched = ++searches >= needed + 1; }
};

TEST_F(DroneTest, InteractionRunsEveryAcceptedStepUntilEachIsComplete) {
    GameDrone* drone = AddDrone({2.0f, 0.0f});
    platform::GameObject* object = platform::GameObject::Create("magic", &manager->GetTransform());
    auto* magic = object->AddComponent<CountingMagic>();
    magic->Initialize(*manager);
    magic->Configure(Team::None);
    object->GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    magic->Activate();
    magic->position = {2.0f, 0.0f};
    magic->IsInteractable = true;
    // The modes are bit flags, and both are set so that one frame runs a repair step and a search
    // step.
    magic->interactionMode = static_cast<int>(IGameMagic::InteractionModeType::Repair) |
                             static_cast<int>(IGameMagic::InteractionModeType::Search);
    drone->SetMode(Mode::Interaction, true, magic);
    drone->Process(0.0f);
    drone->Process(0.0f);
    ASSERT_EQ(drone->State(), State::Working);
    // The first two frames run both steps and finish the repair. The third runs the search alone,
    // which gives 2 repairs and 3 searches.
    for (int frame = 0; frame < 3; ++frame) drone->Process(0.1f);
    EXPECT_EQ(magic->repairs, 2);
    EXPECT_EQ(magic->searches, 3);
    // Completing the last step does not end the mode in the same frame; the drone leaves on the
    // next one, when it finds nothing to do.
    EXPECT_EQ(drone->Mode(), Mode::Interaction);
    drone->Process(0.1f);  // nothing left to do
    EXPECT_EQ(drone->Mode(), Mode::None);
}

TEST_F(DroneTest, IdleDronesCircleTheirCellAloneOnTheSmallRadiusAndSharedHalfATurnApart) {
    GameDrone* first = AddDrone({0.0f, 0.0f});
    first->idleLerpSpeed = 10.0f;  // one 0.1 s step reaches the idle point
    first->Process(0.1f);          // registers on (0, 0)
    first->Process(0.1f);
    EXPECT_NEAR(first->Position().Magnitude(), 0.2f, 1e-4f);

    GameDrone* second = AddDrone({0.0f, 0.0f});
    second->idleLerpSpeed = 10.0f;
    // Put back on the centre so that both drones start the shared circle from the same place.
    first->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    second->Process(0.1f);
    ASSERT_EQ(GameDrone::PositionMap[OrvAsset::Point(0, 0)], 2);
    // Called directly once both drones are registered, so both see a count of 2 and use the wider
    // radius of 0.5 instead of 0.2.
    first->IdleRotation(0.1f);
    second->IdleRotation(0.1f);
    EXPECT_NEAR(first->Position().Magnitude(), 0.5f, 1e-4f);
    EXPECT_NEAR(second->Position().Magnitude(), 0.5f, 1e-4f);
    // Half a turn apart: opposite points of the circle.
    EXPECT_NEAR((first->Position() + second->Position()).Magnitude(), 0.0f, 1e-4f);
}

TEST_F(DroneTest, ACleanedUpDroneLeavesTheCellMapAsItFoundIt) {
    GameDrone::PositionMap[OrvAsset::Point(4, 0)] = 1;  // another drone's cell on the way
    // Taken again so that the snapshot includes the entry added by hand.
    savedMap = GameDrone::PositionMap;
    GameDrone* drone = AddDrone({0.0f, 0.0f});
    TestBuilding* target = Building(Team::Player, {6.0f, 0.0f}, 1, 1, "bd_basic_cannon", true);
    drone->SetMode(Mode::Build, false, target);
    std::set<int> crossed;
    for (int frame = 0; frame < 600 && drone->State() != State::Working; ++frame) {
        drone->Process(1.0f / 60.0f);
        // The grid position is read only while it is set.
        if (drone->IsGridPositionSet()) crossed.insert(drone->GridPosition().x);
        int registered = 0;
        for (const auto& [cell, count] : GameDrone::PositionMap) registered += count;
        // One count is the entry added by hand and the other is the drone's own. A drone that
        // entered a new cell without leaving the old one would push the sum to 3.
        ASSERT_LE(registered, 2);  // the drone counts on one cell at a time
    }
    EXPECT_GE(crossed.size(), 4u);
    drone->CleanUp();
    // The drone may have raised the count at (4, 0) to 2 on its way, so leaving that cell must
    // lower it to 1 and keep the entry.
    EXPECT_EQ(GameDrone::PositionMap, savedMap);
    // No drone owns this entry, so no clean-up removes it, and the static map would carry it into
    // later tests.
    GameDrone::PositionMap.erase(OrvAsset::Point(4, 0));
}

TEST_F(DroneTest, ADroneWhoseTargetDiesOnTheWayWorksOnceThenReturnsToNone) {
    GameDrone* drone = AddDrone({0.0f, 0.0f});
    TestBuilding* target = Building(Team::Player, {6.0f, 0.0f}, 1, 1, "bd_basic_cannon", true);
    drone->SetMode(Mode::Build, false, target);
    drone->Process(0.1f);
    drone->Process(0.1f);
    ASSERT_EQ(drone->State(), State::Moving);
    // The target dies in mid-flight. The next frame still switches to Working, and the frame after
    // that finds the target dead, clears it and returns the drone to idle.
    target->IsDead = true;
    drone->Process(0.1f);
    EXPECT_EQ(drone->State(), State::Working);
    drone->Process(0.1f);
    EXPECT_EQ(drone->Mode(), Mode::None);
    EXPECT_EQ(drone->State(), State::Idle);
    EXPECT_EQ(drone->Target(), nullptr);
}

TEST_F(DroneTest, ThePlayersCleanUpDestroysItsDronesAndUndoesTheirCells) {
    // One frame is enough for an idle drone to register on its cell.
    AddDrone({1.0f, 0.0f})->Process(0.1f);
    AddDrone({2.0f, 0.0f})->Process(0.1f);
    // Makes sure there is something to undo; with no cells registered the final comparison would
    // pass by itself.
    ASSERT_NE(GameDrone::PositionMap, savedMap);
    gamePlayer->CleanUp();
    EXPECT_TRUE(gamePlayer->Drones.empty());
    EXPECT_EQ(GameDrone::PositionMap, savedMap);
}

} // namespace
