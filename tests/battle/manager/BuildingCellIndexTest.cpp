/*
 * Searches a started battle for the buildings of one team around a cell and checks both which ones
 * come back and in what order. Found runs the manager's search and turns its list into plain
 * pointers; Expected works out the answer separately from a list kept in activation order. The
 * hand-written cases spell out their results, while the last test changes buildings at random and
 * compares the two after each round.
 */
#include "battle/manager/EntityFixture.h"

#include <gmock/gmock.h>

#include <random>
#include <vector>

#include "platform/scene/GameObject.h"

// FindBuildings answers from the building cell index: these cases change the buildings behind its back
// (placed, moved, destroyed, dropped, reused, a restart) and compare with what a walk of the buildings in
// activation order finds.

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Team = GameEntity::TeamType;

namespace {

class BuildingCellIndexTest : public EntityTest {
protected:
    std::vector<GameBuilding*> Found(OrvAsset::Point at, int range, Team team) {
        // The search has to replace what list held: the second search of the first test expects
        // nothing, although the first one left three buildings there.
        manager->FindBuildings(at, range, team, list);
        std::vector<GameBuilding*> found;
        for (const platform::Ref<GameBuilding>& item : list) found.push_back(item.Get());
        return found;
    }
    // What a walk over the buildings in activation order keeps.
    static std::vector<GameBuilding*> Expected(const std::vector<TestBuilding*>& activated, OrvAsset::Point at,
                                               int range, Team team) {
        // Half the side of the searched square, rounded down: 3 gives 1, 9 gives 4, and 4 gives 2,
        // so it spans five cells just like 5. A negative range gives a negative half: for -1 it is
        // -((1 + 1) / 2) = -1, and no dx is both at least 1 and at most -1, so nothing matches.
        const int half = range >= 0 ? range / 2 : -((1 - range) / 2);
        std::vector<GameBuilding*> expected;
        for (TestBuilding* building : activated) {
            if (!building->IsValid || building->Team != team) continue;
            const int dx = building->gridPoint.x - at.x;
            const int dy = building->gridPoint.y - at.y;
            if (dx >= -half && dx <= half && dy >= -half && dy <= half) expected.push_back(building);
        }
        return expected;
    }
    // A dropped building activated again, as a pool hands it out: a new id, after every other one.
    static void Reuse(TestBuilding& building, Team team, platform::Vector2 at) {
        building.GetGameObject().SetActive(true);
        // Team and position are in place before Activate, which files the building under the team
        // it has at that moment.
        building.Team = team;
        building.GetTransform().SetPosition({at.x, at.y, 0.0f});
        building.Activate();
    }

    GameManager::RefList<GameBuilding> list;
};

} // namespace

TEST_F(BuildingCellIndexTest, BuildingsComeInActivationOrderWhateverTheirCells) {
    TestBuilding* right = Building(Team::Player, {1, 0});
    TestBuilding* left = Building(Team::Player, {-1, 0});
    TestBuilding* below = Building(Team::Player, {0, -1});
    Building(Team::Monster, {0, 0});
    EXPECT_THAT(Found({0, 0}, 3, Team::Player), ElementsAre(right, left, below));
    // Range 1 is the centre cell alone, where only the monster building stands so far.
    EXPECT_THAT(Found({0, 0}, 1, Team::Player), ElementsAre());
    TestBuilding* placed = Building(Team::Player, {0, 0});
    EXPECT_THAT(Found({0, 0}, 1, Team::Player), ElementsAre(placed)) << "a building placed after a search";
    EXPECT_THAT(Found({0, 0}, 3, Team::Player), ElementsAre(right, left, below, placed));
}

TEST_F(BuildingCellIndexTest, ABuildingThatChangedTeamIsFoundFromTheMapItEntered) {
    // Walks take the neutral map before the player's, so the converted building comes first.
    TestBuilding* player = Building(Team::Player, {0, 0});
    TestBuilding* converted = Building(Team::None, {1, 0});
    // Only the field changes. The building is not activated again, so it stays in the neutral map
    // while counting as the player's.
    converted->Team = Team::Player;
    EXPECT_THAT(Found({0, 0}, 3, Team::Player), ElementsAre(converted, player));
    EXPECT_THAT(Found({0, 0}, 3, Team::None), ElementsAre());
}

TEST_F(BuildingCellIndexTest, AMovedBuildingIsFoundAtItsNewCellOnly) {
    TestBuilding* building = Building(Team::Player, {0, 0});
    EXPECT_THAT(Found({0, 0}, 1, Team::Player), ElementsAre(building));
    // The new cell is asked first: the old one's entry is not met on the way there.
    MoveTo(*building, {5, 3});
    EXPECT_THAT(Found({5, 3}, 1, Team::Player), ElementsAre(building));
    EXPECT_THAT(Found({0, 0}, 1, Team::Player), ElementsAre());
    // A building without a collider occupies no cell, yet its move still counts.
    building->SetCollider(false, true);
    EXPECT_THAT(Found({5, 3}, 1, Team::Player), ElementsAre(building));
    MoveTo(*building, {-4, 2});
    EXPECT_THAT(Found({-4, 2}, 1, Team::Player), ElementsAre(building));
    EXPECT_THAT(Found({5, 3}, 1, Team::Player), ElementsAre());
}

TEST_F(BuildingCellIndexTest, DestroyedInvalidatedAndReusedBuildingsAreSeenAtOnce) {
    TestBuilding* a = Building(Team::Player, {0, 0});
    TestBuilding* b = Building(Team::Player, {1, 1});
    TestBuilding* c = Building(Team::Monster, {0, 1});
    EXPECT_THAT(Found({0, 0}, 3, Team::Player), ElementsAre(a, b));

    // No Deactivate or sweep comes first, so the search itself has to notice that the object is
    // gone.
    platform::Object::DestroyImmediate(&a->GetGameObject());
    EXPECT_THAT(Found({0, 0}, 3, Team::Player), ElementsAre(b)) << "destroyed while registered";

    c->Deactivate();
    EXPECT_THAT(Found({0, 0}, 3, Team::Monster), ElementsAre()) << "invalidated, not yet dropped";
    Sweep();
    EXPECT_THAT(Found({0, 0}, 3, Team::Monster), ElementsAre());

    // Reuse needs a building that is invalid and swept, which c already is. c is then activated
    // first, so it precedes b although b was built earlier.
    b->Deactivate();
    Sweep();
    Reuse(*c, Team::Player, {-1, 0});
    Reuse(*b, Team::Player, {1, 0});
    EXPECT_THAT(Found({0, 0}, 3, Team::Player), ElementsAre(c, b)) << "in the order of their new activations";
    EXPECT_THAT(Found({0, 0}, 3, Team::Monster), ElementsAre());
}

TEST_F(BuildingCellIndexTest, ARestartForgetsTheBattlesBuildings) {
    Building(Team::Player, {0, 0});
    EXPECT_EQ(Found({0, 0}, 1, Team::Player).size(), 1u);
    // The same manager carries on, and the next building takes the same cell, so a leftover entry
    // would show up beside it.
    manager->Restart();
    ASSERT_TRUE(StepUntil([] { return GameManager::IsActivate; }));
    EXPECT_THAT(Found({0, 0}, 1, Team::Player), ElementsAre());
    TestBuilding* next = Building(Team::Player, {0, 0});
    EXPECT_THAT(Found({0, 0}, 1, Team::Player), ElementsAre(next));
}

TEST_F(BuildingCellIndexTest, RandomPlacementsMovesAndDropsMatchAWalkOfTheBuildings) {
    // The fixed seed repeats the engine's sequence on each run, though how a distribution maps it
    // to values is up to the standard library.
    std::mt19937 random(7);
    const auto between = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const Team teams[] = {Team::None, Team::Player, Team::Monster};
    std::vector<TestBuilding*> activated;
    for (int i = 0; i < 40; ++i) {
        const platform::Vector2 at(static_cast<float>(between(-10, 10)), static_cast<float>(between(-5, 5)));
        activated.push_back(Building(teams[between(0, 2)], at));
    }
    for (int round = 0; round < 60; ++round) {
        TestBuilding* building = activated[static_cast<size_t>(between(0, static_cast<int>(activated.size()) - 1))];
        switch (between(0, 3)) {
        case 0:
            if (building->IsValid) MoveTo(*building, {static_cast<float>(between(-10, 10)), static_cast<float>(between(-5, 5))});
            break;
        case 1:
            if (building->IsValid) building->Deactivate();
            break;
        case 2:
            Sweep();
            break;
        default:
            // An invalid building keeps its id until it is dropped, so a round that picks one not
            // yet swept changes nothing.
            if (!building->IsValid && building->EntityId < 0) {
                // Moving it to the back keeps the list in activation order, which Expected relies
                // on: A, B, C with B reused becomes A, C, B.
                std::erase(activated, building);
                Reuse(*building, teams[between(0, 2)], {static_cast<float>(between(-10, 10)), 0.0f});
                activated.push_back(building);
            }
            break;
        }
        const OrvAsset::Point at(between(-10, 10), between(-5, 5));
        // Takes in the empty square of -1, the single cell of 0 and 1, and squares up to nine
        // cells wide.
        const int range = between(-1, 9);
        for (Team team : teams) {
            ASSERT_THAT(Found(at, range, team), ElementsAreArray(Expected(activated, at, range, team)))
                << "round " << round << " at " << at.x << ", " << at.y << " range " << range;
        }
    }
}
