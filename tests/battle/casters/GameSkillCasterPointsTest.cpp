/*
 * Checks the building blocks that casters use to choose cells: adding squares, ground and stand
 * points to a list, removing parts of it again, finding the nearest wall and scaling values by
 * percent. The helpers append to or filter a list owned by the caller and never clear it, so the
 * tests clear it between steps. Order is checked along with content, because a pick by index
 * depends on it.
 */
#include "battle/casters/CasterFixture.h"

#include <gmock/gmock.h>

#include "battle/manager/IGameTester.h"

using ::testing::ElementsAre;
using Point = OrvAsset::Point;

namespace {
class BattleTester final : public IGameTester {};
} // namespace

class GameSkillCasterPointsTest : public CasterTest {
protected:
    void SetUp() override {
        CasterTest::SetUp();
        caster = CasterUnit({0.0f, 0.0f}, {"a"});
    }
    GameSkillCaster* caster = nullptr;
    GameSkillCaster::PointList points;
};

TEST_F(GameSkillCasterPointsTest, SquaresAreWalkedXOuterYInnerAndTheExceptsKeepOrder) {
    caster->AddNearPoint(points, {5, 5}, 1);
    EXPECT_THAT(points, ElementsAre(Point{4, 4}, Point{4, 5}, Point{4, 6}, Point{5, 4}, Point{5, 5}, Point{5, 6},
                                    Point{6, 4}, Point{6, 5}, Point{6, 6}));
    // Half-width 0 is the centre alone, and (5, 5) is already in the list, so 9 becomes 10.
    caster->AddNearPoint(points, {5, 5}, 0);
    EXPECT_EQ(points.size(), 10u) << "duplicates are kept";

    points.clear();
    // Half-width 3 gives 49 cells. Cutting to 2 leaves 25, and taking out the inner 3 x 3 leaves
    // 16.
    caster->AddNearPoint(points, {0, 0}, 3);
    GameSkillCaster::ExceptOuterPoints(points, {0, 0}, 2);
    EXPECT_EQ(points.size(), 25u) << "half-width 2 is kept whole";
    GameSkillCaster::ExceptInnerPoints(points, {0, 0}, 1);
    EXPECT_EQ(points.size(), 16u) << "the ring at distance 2";
    EXPECT_EQ(points.front(), (Point{-2, -2}));
    // The five cells of column -2 come first, so index 5 is the start of column -1.
    EXPECT_EQ(points[5], (Point{-1, -2})) << "order of the rest kept";
    const size_t capacity = points.capacity();
    GameSkillCaster::ExceptInnerPoints(points, {0, 0}, 2);
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(points.capacity(), capacity) << "removal in place";

    // A centre off the grid (an entity still landing stands at the lowest point) is near no point.
    caster->AddNearPoint(points, {0, 0}, 1);
    // Distances to a centre at the lowest point are huge, and a plain int difference could
    // overflow and make a cell look near.
    GameSkillCaster::ExceptInnerPoints(points, OrvAsset::Point::min, 2);
    GameSkillCaster::ExceptOuterPoints(points, OrvAsset::Point::min, 2);
    EXPECT_TRUE(points.empty()) << "all outside, none inside";
}

TEST_F(GameSkillCasterPointsTest, GroundAndStandPointsFollowTheStage) {
    caster->AddGroundPoints(points);
    EXPECT_EQ(points, manager->Stage.Get()->GroundPoints()) << "in the stage's order";
    points.clear();
    const Point occupied = points.empty() ? manager->Stage.Get()->GroundPoints()[3] : Point{};
    // Marks the cell as taken without placing a building, so the stand points lose exactly this
    // one.
    GameManagerTestAccess::Occupy(*manager, occupied);
    caster->AddStandPoints(points);
    EXPECT_EQ(points.size(), manager->Stage.Get()->GroundPoints().size() - 1);
    EXPECT_EQ(std::count(points.begin(), points.end(), occupied), 0);
    points.clear();
    // Half-width 0 asks for the occupied cell alone, so nothing may be added.
    caster->AddNearStandPoint(points, occupied, 0);
    EXPECT_TRUE(points.empty());
}

TEST_F(GameSkillCasterPointsTest, ABattleTestUsesTheInsideOfTheField) {
    auto* tester = manager->GetGameObject().AddComponent<BattleTester>();
    tester->testMode = IGameTester::TestModeType::BATTLE_TEST;
    GameManagerTestAccess::SetTester(*manager, tester);
    caster->entity.Get()->SetFieldRect({-2.0f, -2.0f, 4.0f, 3.0f}); // grid -2..2 by -2..1
    caster->AddGroundPoints(points);
    // The border cells of the field are left out: x runs from -1 to 1 and y from -1 to 0, which
    // makes 6.
    EXPECT_THAT(points, ElementsAre(Point{-1, -1}, Point{-1, 0}, Point{0, -1}, Point{0, 0}, Point{1, -1}, Point{1, 0}));
    GameManagerTestAccess::SetTester(*manager, nullptr);
}

TEST_F(GameSkillCasterPointsTest, BuildingPointsBlockByTeamAndState) {
    Building(GameEntity::TeamType::None, {1.0f, 0.0f});
    Building(GameEntity::TeamType::Player, {2.0f, 0.0f});
    // Placed like the others but marked as still being built, which is what keeps its cell open.
    Building(GameEntity::TeamType::Player, {3.0f, 0.0f}, 1, 1, "bd_test", true)->IsBuilding = true;
    Building(GameEntity::TeamType::Monster, {4.0f, 0.0f});
    // The fifth cell has no building and shows that a free cell is kept.
    for (int x = 1; x <= 5; ++x) points.push_back({x, 0});
    caster->ExceptBuildingPoints(points);
    EXPECT_THAT(points, ElementsAre(Point{3, 0}, Point{4, 0}, Point{5, 0}))
        << "neutral and complete player buildings block; a site and a monster building do not";
}

TEST_F(GameSkillCasterPointsTest, TheNearestWallsWithinNineCells) {
    const auto wall = [this](int x, int y) {
        TestBuilding* made = Building(GameEntity::TeamType::None, {static_cast<float>(x), static_cast<float>(y)});
        made->neutralBuildingType = MasterNeutralBuildingType::NormalWall;
        return made;
    };
    EXPECT_EQ(caster->GetNearWallTarget(caster->entity.Get()), nullptr);
    TestBuilding* far = wall(9, 0);
    EXPECT_EQ(caster->GetNearWallTarget(caster->entity.Get()), far) << "ring 9";
    TestBuilding* near = wall(1, 1);
    // Asked five times, so that a choice that varies between calls would show up. The diagonal (1,
    // 1) counts as ring 1.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(caster->GetNearWallTarget(caster->entity.Get()), near) << "ring 1 first";
    // Both nearer walls go first, so that the one at 10 is the sole candidate.
    near->Deactivate();
    far->Deactivate();
    wall(10, 0);
    EXPECT_EQ(caster->GetNearWallTarget(caster->entity.Get()), nullptr) << "none at 10";
}

TEST_F(GameSkillCasterPointsTest, ScaledValuesRoundHalfToEven) {
    // 150 percent of 41 is 61.5, which goes up to the even 62, while 10 percent of 125 is 12.5 and
    // goes down to 12.
    EXPECT_EQ(GameSkillCaster::Scaled(41, 150), 62);
    EXPECT_EQ(GameSkillCaster::Scaled(125, 10), 12);
    EXPECT_EQ(GameSkillCaster::Scaled(100, 0), 0);
    // The fixture's caster has an attack of 100 and a maximum of 1000 hit points, so 150 percent
    // and 15 percent both come to 150.
    EXPECT_EQ(caster->ScaledAttack(150), 150);
    EXPECT_EQ(caster->ScaledHpMax(15), 150);
}
