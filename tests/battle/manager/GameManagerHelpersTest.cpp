/*
 * Checks the manager's helper functions one by one, without running a battle. The fixture creates
 * a GameManager that is not started, and tests set the fields a helper reads, such as Stage,
 * PlayRange or MasterStage, before comparing what it returns. Helpers that draw random numbers run
 * with a fixed seed, so their results repeat.
 */
#include "battle/manager/BattleFixture.h"
#include "battle/entities/GameUnit.h"
#include "battle/manager/GameManagerTestAccess.h"

#include <gmock/gmock.h>

#include "platform/math/Random.h"

namespace {

// A manager that is not started, with a stand-in stage whose ground is given.
class HelpersTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        manager = platform::GameObject::Create("Manager")->AddComponent<GameManager>();
    }
    // The ground is {x, y, width, height} in cells: {0, 0, 4, 11} covers rows 0 to 10. Each call
    // creates another stage and makes it the manager's current one.
    StandInStage* UseStage(std::vector<int> ground) {
        StandInStageLayout layout;
        layout.ground = std::move(ground);
        auto* stage = platform::GameObject::Create("Stage")->AddComponent<StandInStage>();
        stage->Configure(layout);
        manager->Stage = stage;
        return stage;
    }
    GameManager* manager = nullptr;
};

} // namespace

TEST_F(HelpersTest, ARandomDirectionSplitsTheDrawIntoQuarters) {
    struct Case {
        float draw;
        DirectionType direction;
    };
    // Each quarter includes its lower end. A draw of 1.0 times four would give index 4, past the
    // four directions, so it has to stay on Right.
    for (const Case& c : {Case{0.0f, DirectionType::Up}, Case{0.2499f, DirectionType::Up}, Case{0.25f, DirectionType::Down},
                          Case{0.5f, DirectionType::Left}, Case{0.75f, DirectionType::Right},
                          Case{1.0f, DirectionType::Right}}) {
        EXPECT_EQ(GameManagerTestAccess::DirectionFromDraw(c.draw), c.direction) << c.draw;
    }
}

TEST_F(HelpersTest, RotationsAndBuffsFollowTheirFormulas) {
    // The ratio is a part of a full turn, counterclockwise when positive; RotationAngle below
    // takes degrees and keeps the length.
    const platform::Vector2 quarter = GameManager::RotationRatio({1.0f, 0.0f}, 0.25f);
    EXPECT_NEAR(quarter.x, 0.0f, 1e-6f);
    EXPECT_NEAR(quarter.y, 1.0f, 1e-6f);
    const platform::Vector2 back = GameManager::RotationAngle(platform::Vector2{0.0f, 2.0f}, -90);
    EXPECT_NEAR(back.x, 2.0f, 1e-6f);
    EXPECT_NEAR(back.y, 0.0f, 1e-6f);
    struct Case {
        float current, added, result;
    };
    // The added buff fills a part of what is missing to 1: 0.5 + 0.5 * (1 - 0.5) = 0.75, so a
    // value of 1 stays at 1.
    for (const Case& c : {Case{0.0f, 0.3f, 0.3f}, Case{1.0f, 0.3f, 1.0f}, Case{0.5f, 0.5f, 0.75f}}) {
        EXPECT_FLOAT_EQ(GameManager::BuffValue(c.current, c.added), c.result) << c.current << " " << c.added;
    }
}

TEST_F(HelpersTest, RandomPositionsStayInsideTheirRanges) {
    platform::Random::InitState(3);
    const platform::Vector3 centre{10.0f, -4.0f, 2.0f};
    for (int i = 0; i < 200; ++i) {
        const platform::Vector3 ring = GameManager::RandomPosition(centre, 1.0f, 2.0f);
        const float distance = platform::Vector2::Distance({ring.x, ring.y}, {centre.x, centre.y});
        ASSERT_TRUE(distance >= 1.0f - 1e-4f && distance <= 2.0f + 1e-4f) << distance;
        ASSERT_EQ(ring.z, centre.z);
        const platform::Vector3 box = GameManager::RandomPositionRect(centre, 1.0f, 2.0f, 3.0f, 4.0f);
        const float dx = std::abs(box.x - centre.x), dy = std::abs(box.y - centre.y);
        // The limits hold for each axis by itself, on either side of the centre.
        ASSERT_TRUE(dx >= 1.0f && dx <= 2.0f && dy >= 3.0f && dy <= 4.0f) << dx << " " << dy;
    }
}

TEST_F(HelpersTest, AUnitIsCreatedOnAFreeCellsCentreOrAtACornerBesideAnOccupiedOne) {
    UseStage({0, 0, 5, 5});
    // Cells are centred on whole coordinates, so 2.2 goes to 2 and 2.9 to 3.
    const platform::Vector3 free = manager->AdjustUnitCreationPosition(platform::Vector3{2.2f, 2.9f, 0.0f});
    EXPECT_EQ(free, platform::Vector3(2.0f, 3.0f, 0.0f));
    GameManagerTestAccess::Occupy(*manager, {2, 3});
    platform::Random::InitState(5);
    // The draw picks the corner, so the absolute values accept all four; both axes must move by
    // the offset.
    for (int i = 0; i < 20; ++i) {
        const platform::Vector3 beside = manager->AdjustUnitCreationPosition(OrvAsset::Point{2, 3});
        EXPECT_FLOAT_EQ(std::abs(beside.x - 2.0f), GameManager::BUILDING_SIDE_OFFSET);
        EXPECT_FLOAT_EQ(std::abs(beside.y - 3.0f), GameManager::BUILDING_SIDE_OFFSET);
    }
    EXPECT_FALSE(manager->CanStandAt({9, 9})) << "no ground there";
}

TEST_F(HelpersTest, TheStageRowsAreTheGroundRowsLessTheMargin) {
    struct Case {
        std::vector<int> ground;
        int margin;
        OrvAsset::MinMaxInt rows;
    };
    // Rows end at y + height - 1, so 11 rows from 0 end at 10, and margin 1 leaves 1 to 9. For row
    // 5 alone the margin puts the ends at 6 and 4, and the expected range is 4 to 6.
    for (const Case& c : {Case{{0, 0, 4, 11}, 1, {1, 9}}, Case{{0, 5, 4, 1}, 1, {4, 6}}, Case{{0, 0, 4, 11}, 0, {0, 10}}}) {
        UseStage(c.ground);
        EXPECT_EQ(manager->GetStageYRange(c.margin), c.rows) << c.ground[1] << "+" << c.ground[3];
    }
    UseStage({0, 0, 0, 0});
    // A min above max marks an empty range, so a loop from min to max does not run. A missing
    // stage gives the same.
    const OrvAsset::MinMaxInt none = manager->GetStageYRange(1);
    EXPECT_GT(none.min, none.max) << "no ground gives an empty range";
    manager->Stage = nullptr;
    EXPECT_GT(manager->GetStageYRange(0).min, manager->GetStageYRange(0).max);
}

TEST_F(HelpersTest, AnEntitysRowsAreItsFieldRowsWithinTheStage) {
    UseStage({0, 0, 4, 11});
    // The rect's far edge counts as a row, 2 + 5 = 7, while ground of that height would end at 6.
    EXPECT_EQ(manager->GetStageYRange(platform::Rect(0.0f, 2.0f, 1.0f, 5.0f), 0), OrvAsset::MinMaxInt(2, 7));
    // Each end is limited by itself: the rect starts at 12 and the stage ends at 10, which leaves
    // an empty range.
    const OrvAsset::MinMaxInt outside = manager->GetStageYRange(platform::Rect(0.0f, 12.0f, 1.0f, 2.0f), 0);
    EXPECT_EQ(outside.min, 12);
    EXPECT_EQ(outside.max, 10);
    auto* caster = platform::GameObject::Create("caster")->AddComponent<GameUnit>();
    caster->SetFieldRect(platform::Rect(0.0f, 2.0f, 1.0f, 5.0f));
    EXPECT_EQ(manager->GetStageYRange(caster, 0), OrvAsset::MinMaxInt(2, 7));
    EXPECT_EQ(manager->GetStageYRange(nullptr, 1), OrvAsset::MinMaxInt(1, 9)) << "without an entity, the stage's";
}

TEST_F(HelpersTest, PositionsAreClampedIntoThePlayRange) {
    // Spans -10 to 10 and -5 to 5; the margin of 1 narrows this to -9 to 9 and -4 to 4.
    manager->PlayRange = platform::Rect(-10.0f, -5.0f, 20.0f, 10.0f);
    EXPECT_EQ(manager->ClampPosition({-20.0f, 9.0f, 1.0f}, 1.0f), platform::Vector3(-9.0f, 4.0f, 1.0f));
    EXPECT_EQ(manager->ClampPosition({3.0f, -2.0f, 0.0f}, 1.0f), platform::Vector3(3.0f, -2.0f, 0.0f));
}

TEST_F(HelpersTest, TheBeginnerGuideKeyComesFromTheStageElseTheMasterStage) {
    EXPECT_EQ(manager->GetBeginnerGuideElementId(), "");
    manager->MasterStage = StageSetting("n01", 4).masterStage;
    EXPECT_EQ(manager->GetBeginnerGuideElementId(), "guide_n01_04");
    StandInStage* stage = UseStage({0, 0, 1, 1});
    // MasterStage still holds n01 stage 4, so the key shows that the stage wins. The number is
    // padded to two digits, with an s before it on a special stage.
    stage->planetId = "n02";
    stage->stageNumber = 2;
    stage->isSpecial = true;
    EXPECT_EQ(manager->GetBeginnerGuideElementId(), "guide_n02_s02");
}

TEST_F(HelpersTest, TheDebugFilterReadsTheWhiteListFirstThenTeamKindAndBlackList) {
    using F = GameManager::DebugFilterType;
    GameManager::DebugFilter filter{F::All, {"mo_a"}, {"mo_a", "mo_b"}};
    const GameDebugTarget monster{true, "mo_a", 2, MasterEntityType::Unit};
    EXPECT_TRUE(filter.Check(monster)) << "listed in both lists";
    struct Case {
        const char* name;
        F type;
        GameDebugTarget target;
        bool pass;
    };
    // The missing entity and type none cases use the white-listed mo_a and still fail, so neither
    // is rescued by that list. A name outside both lists needs the flag of its team (0 neutral, 1
    // player, 2 monster) and that of its kind.
    const Case cases[] = {
        {"black listed", F::All, {true, "mo_b", 2, MasterEntityType::Unit}, false},
        {"missing entity", F::All, {false, "mo_a", 2, MasterEntityType::Unit}, false},
        {"type none", F::None, {true, "mo_a", 2, MasterEntityType::Unit}, false},
        {"monster without its team flag", F::Player | F::Unit, {true, "mo_c", 2, MasterEntityType::Unit}, false},
        {"player building", F::Player | F::Building, {true, "bd_x", 1, MasterEntityType::Building}, true},
        {"neutral magic without magic flag", F::Neutral | F::Unit, {true, "mg_x", 0, MasterEntityType::Magic}, false},
    };
    for (const Case& c : cases) {
        filter.type = c.type;
        EXPECT_EQ(filter.Check(c.target), c.pass) << c.name;
    }
    filter.type = F::Hit | F::Unit;
    EXPECT_TRUE(filter.Check(F::Hit));
    // Hit is set but Bullet is not, and a partial match does not pass.
    EXPECT_FALSE(filter.Check(F::Hit | F::Bullet)) << "every bit of the kind";
    GameManager::DebugSettingsData settings;
    EXPECT_TRUE(settings.Check(F::Bullet)) << "no filter passes everything";
    EXPECT_EQ(settings.ToString(), "Player: False, Battle: False, BattleFilter: ");
    EXPECT_EQ((GameManager::GizmoSettingsData{true, false}.ToString()), "AiPath: True, Behaviour: False");
}
