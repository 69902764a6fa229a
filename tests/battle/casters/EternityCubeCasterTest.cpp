/*
 * Tests the eternity cube boss: a flood that spreads buff areas over connected ground, a square
 * zone whose four corners must survive until it blasts, and shots that leave no-attack areas. Each
 * attack is started directly, and its result is read from the magics and bullets in the manager.
 * The flood and the zone run over time, so the checks depend on how long the frames ran and on
 * what was cleared when a run was cut short. Target picks and flood sizes rest on walls of player
 * buildings that divide the ground.
 */
#include "battle/casters/CasterFixture.h"

#include <set>

#include "battle/casters/EternityCubeCaster.h"
#include "battle/magics/AreaMagics.h"
#include "battle/manager/GridPointOrder.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/render/LineRenderer.h"

namespace {

// A zone corner: a monster-team map object that can be destroyed.
class ZoneCorner final : public GameMagic {
public:
    bool IsPermanent() const override { return true; }
};

} // namespace

// The eternity cube's install flood, closing zone and no-attack squares.
class EternityCubeCasterTest : public CasterTest {
protected:
    void SetUp() override {
        CasterTest::SetUp();
        for (const char* id : {"bt_bx_eternity_cube_install", "bt_bx_eternity_cube_zone", "bt_bx_eternity_cube_square"}) {
            RegisterBullet(id, 1000.0f);
        }
        // The classes matter here: the tests cast these areas to AreaBuffMagic and
        // AreaNoAttackMagic to read their values.
        RegisterMagic("mg_bx_eternity_cube_install", {{"class", "AreaBuffMagic"}, {"radius", 0.5}});
        RegisterMagic("mg_bx_eternity_cube_square", {{"class", "AreaNoAttackMagic"}, {"radius", 0.5}});
        // A class of the test's own, so that a corner can be killed like any other magic while the
        // zone is closing.
        GameTemplates::Register(GameTemplates::Kind::Magic, "mg_bx_eternity_cube_zone",
                                [](platform::GameObject& root) { root.AddComponent<ZoneCorner>()->idTag = "mg_bx_eternity_cube_zone"; });
        attacker->Deactivate();
        target->Deactivate();
        Sweep();
    }
    Caster_EternityCube* Boss(const std::string& params, platform::Vector2 at = {0, 0}) {
        auto* boss = CasterUnit<Caster_EternityCube>(at, {"a"}, MasterUnitType::Boss);
        // The line and the left-top marker are given before Configure, which makes the four zone
        // lines and hides the marker. They are children of the boss.
        platform::GameObject* line = platform::GameObject::Create("ZoneLine", &boss->GetTransform());
        boss->zoneLine = line->AddComponent<platform::LineRenderer>();
        boss->zoneLeftTop = platform::GameObject::Create("LT", &boss->GetTransform());
        boss->Configure(params);
        return boss;
    }
    // Keeps just live magics, in the order the manager finds them. The zone tests rely on that
    // order: corner 0 is left-top, 1 is to its right and 2 is below it.
    std::vector<GameMagic*> Magics(const std::string& id) const {
        GameManager::RefList<IGameMagic> found;
        manager->FindMagics(id, found);
        std::vector<GameMagic*> live;
        for (const auto& ref : found) {
            auto* magic = dynamic_cast<GameMagic*>(ref.Get());
            if (magic != nullptr && magic->IsValid && !magic->IsDead) live.push_back(magic);
        }
        return live;
    }
    // A wall of player buildings down column x splits the ground in two.
    void SplitAt(int x) {
        // Eleven buildings from -5 to 5 close the column over the whole height of the ground, so a
        // flood cannot pass around the ends.
        for (int y = -5; y <= 5; ++y) Building(GameEntity::TeamType::Player, {static_cast<float>(x), static_cast<float>(y)});
    }
};

TEST_F(EternityCubeCasterTest, AnswersItsThreeAttacksAndMakesItsFourLinesOnce) {
    auto* boss = Boss("{}");
    for (const char* event : {"FireInstallBullet", "Zone", "FireSquare"}) {
        EXPECT_TRUE(platform::AnimationEvents::HasReceiver(boss->GetGameObject(), event)) << event;
    }
    ASSERT_EQ(boss->zoneLines.size(), 4u);
    EXPECT_EQ(boss->zoneLines[0].Get(), boss->zoneLineLeftTop.Get());
    EXPECT_EQ(boss->zoneLines[3].Get(), boss->zoneLineRightBottom.Get());
    // A boss object can be configured again, and the lines made the first time have to be kept
    // instead of gaining four more.
    boss->Configure("{}");
    EXPECT_EQ(boss->zoneLines.size(), 4u);
    EXPECT_FALSE(boss->zoneLeftTop.Get()->ActiveSelf());
}

TEST_F(EternityCubeCasterTest, TheHalfSideNeverGoesBelowZero) {
    // The half side is (size - 1) / 2 in whole numbers: 5 gives 2 and 4 gives 1. For -3 this would
    // be -2, which is raised to 0.
    const struct {
        int size, half;
    } cases[] = {{5, 2}, {4, 1}, {2, 0}, {1, 0}, {0, 0}, {-3, 0}};
    auto* boss = Boss("{}");
    for (const auto& c : cases) {
        boss->Configure(R"({"zoneSize": )" + std::to_string(c.size) + "}");
        EXPECT_EQ(boss->HalfSide(), c.half) << c.size;
    }
}

TEST_F(EternityCubeCasterTest, AZoneClosesAndBlastsItsCentreUnlessACornerDies) {
    manager->PlayRange = platform::Rect(-10, -5, 20, 10);
    Building(GameEntity::TeamType::Player, {0, 0});
    auto* boss = Boss(R"({"zoneSize": 5, "zoneTime": 1, "zoneDmg": 70, "zoneStun": 2})", {-8, 0});
    boss->Zone();
    std::vector<GameMagic*> corners = Magics("mg_bx_eternity_cube_zone");
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_FLOAT_EQ(corners[1]->position.x - corners[0]->position.x, 4.0f) << "the corners stand 4 apart";
    EXPECT_FLOAT_EQ(corners[0]->position.y - corners[2]->position.y, 4.0f);
    // Half of the 4 between the corners, to the right of the left-top one and down from it.
    const platform::Vector2 centre{corners[0]->position.x + 2.0f, corners[0]->position.y - 2.0f};
    EXPECT_LE(std::abs(centre.x), 1.0f);
    EXPECT_EQ(corners[0]->Team, GameEntity::TeamType::Monster);
    EXPECT_TRUE(boss->zoneLeftTop.Get()->ActiveSelf());
    Run(0.5f);
    const platform::Vector3 halfway = boss->zoneLeftTop.Get()->GetTransform().Position();
    // The marker travels the 4 cells of the left side during the 1 s zone time, so at 0.5 s it is
    // level with the centre. The tolerance covers the step of a frame.
    EXPECT_NEAR(halfway.y, centre.y, 0.2f) << "the left-top marker halfway down the left side";
    // 1.125 s in total, just past the zone time, so the blast bullet is looked for shortly after
    // it was fired.
    Run(0.625f);
    bool blast = false;
    for (const Shot& shot : Shots()) {
        if (shot.id.rfind("bt_bx_eternity_cube_zone", 0) != 0) continue;
        blast = true;
        EXPECT_EQ(shot.targetPosition, centre);
        EXPECT_EQ(shot.att, 70);
        EXPECT_EQ(shot.bullet->Attack().pen, 999);
    }
    EXPECT_TRUE(blast);
    EXPECT_TRUE(Magics("mg_bx_eternity_cube_zone").empty()) << "the corners go with the blast";
    EXPECT_FALSE(boss->zoneLeftTop.Get()->ActiveSelf());
    EXPECT_FALSE(boss->zoneLineLeftTop.Get()->GetGameObject().ActiveSelf());

    Run(0.25f);
    boss->Zone();
    corners = Magics("mg_bx_eternity_cube_zone");
    ASSERT_EQ(corners.size(), 4u);
    Run(0.25f);
    // The left-bottom corner dies a quarter of the way through the zone time.
    corners[2]->Die(false);
    Run(0.25f);
    EXPECT_TRUE(Magics("mg_bx_eternity_cube_zone").empty()) << "one corner down takes the others";
    // Runs beyond the moment the zone would have closed, so a blast that was merely delayed would
    // be noticed.
    Run(1.0f);
    for (const Shot& shot : Shots()) EXPECT_NE(shot.id.rfind("bt_bx_eternity_cube_zone", 0), 0u) << "no blast";
}

TEST_F(EternityCubeCasterTest, AZoneCentreIsMovedIntoThePlayRangeTheLowerBoundWinning) {
    // The centre is kept between the lower bound plus 2 and the upper bound minus 2. For -10..10
    // that gives -8..8, so a building at x 10 ends at 8. For 0..1 the limits are 2 and -1, which
    // cross, and the lower one is used.
    const struct {
        platform::Rect range;
        platform::Vector2 building;
        float x, y;
    } cases[] = {
        {platform::Rect(-10, -5, 20, 10), {10, 5}, 8, 3},   // pulled in by the half side
        {platform::Rect(-10, -5, 20, 10), {-10, -5}, -8, -3},
        {platform::Rect(-1.5f, -1.5f, 3, 3), {1, 1}, 0, 0}, // -1.5 and 1.5 go to -2 and 2
        {platform::Rect(0, 0, 1, 1), {-4, -4}, 2, 2},         // narrower than the zone: the lower bound
    };
    for (const auto& c : cases) {
        manager->PlayRange = c.range;
        TestBuilding* building = Building(GameEntity::TeamType::Player, c.building);
        auto* boss = Boss(R"({"zoneSize": 5, "zoneTime": 5})", {-8, 0});
        boss->targetPoints.clear();
        boss->Zone();
        const std::vector<GameMagic*> corners = Magics("mg_bx_eternity_cube_zone");
        ASSERT_EQ(corners.size(), 4u);
        const platform::Vector2 centre{corners[0]->position.x + 2.0f, corners[0]->position.y - 2.0f};
        EXPECT_EQ(centre, platform::Vector2(c.x, c.y));
        // The 5 s zone is still open, so boss, corners and building are removed by hand. Corners
        // left over would break the count of 4 in the next case.
        boss->entity.Get()->Deactivate();
        for (GameMagic* corner : corners) corner->Die(true);
        building->Deactivate();
        Sweep();
        Run(0.125f);
    }
}

TEST_F(EternityCubeCasterTest, TheZoneBlastStunsForTheLongerTimeWithoutAnActor) {
    auto* boss = Boss(R"({"zoneStun": 2})");
    PlainUnit* victim = Unit(GameEntity::TeamType::Player, {3, 0});
    // Fired without an attack record, just to have a bullet to hand to OnHitZone.
    boss->Fire("bt_bx_eternity_cube_zone", boss->NoAttackRecord(), platform::Vector2{3, 0});
    GameBullet* bullet = const_cast<GameBullet*>(Shots().back().bullet);
    boss->OnHitZone(*bullet, *victim);
    StunEffect* stun = EffectOf<StunEffect>(*victim, "ef_stun");
    ASSERT_NE(stun, nullptr);
    EXPECT_FLOAT_EQ(stun->remainTime, 2.0f);
    // Longer than the boss's 2 s, so the second hit must leave it alone instead of setting it back
    // to 2.
    stun->remainTime = 5.0f;
    boss->OnHitZone(*bullet, *victim);
    EXPECT_FLOAT_EQ(stun->remainTime, 5.0f);
}

TEST_F(EternityCubeCasterTest, TheInstallShotPicksTheSecondOrThirdCellOnlyOnStrictlyLargerGroundThanTheFirst) {
    SplitAt(5); // 15 columns on the left, 5 on the right
    auto* boss = Boss("{}");
    // The ground has 11 rows: 15 columns give 165 cells on the left and 5 columns give 55 on the
    // right.
    const auto side = [](OrvAsset::Point cell) { return cell.x < 5 ? 165 : 55; };
    for (int round = 0; round < 8; ++round) {
        boss->FireInstallBullet();
        ASSERT_GE(boss->targetPoints.size(), 3u);
        const std::vector<OrvAsset::Point> first(boss->targetPoints.begin(), boss->targetPoints.begin() + 3);
        OrvAsset::Point expected = first[0];
        // Both later cells are compared with the first, not with each other. If the first is on
        // the right and the other two on the left, the third is taken; on equal ground the first
        // stays.
        if (side(first[1]) > side(first[0])) expected = first[1];
        if (side(first[2]) > side(first[0])) expected = first[2];
        const std::vector<Shot> shots = Shots();
        ASSERT_FALSE(shots.empty());
        EXPECT_EQ(shots.back().targetPosition, platform::Vector2(static_cast<float>(expected.x), static_cast<float>(expected.y)));
        // The shots land only when the frames run: no flood changes the ground meanwhile.
        boss->OnFinishCast();
    }
}

TEST_F(EternityCubeCasterTest, AFloodBuffsItsConnectedGroundOnceRingByRingAndAReusedCubeForgetsAStoppedOne) {
    SplitAt(5);
    auto* boss = Boss(R"({"installMove": 30, "installRecover": 4, "installDuration": 3})");
    boss->installGap = 0.125f;
    // The routine is started on a cell right of the wall, without the shot that would normally
    // land there.
    boss->StartRoutine(boss->InstallRoutine({8, 0}));
    EXPECT_EQ(Magics("mg_bx_eternity_cube_install").size(), 1u) << "the landing cell at once";
    Run(0.25f);
    EXPECT_GT(Magics("mg_bx_eternity_cube_install").size(), 1u) << "then its rings";
    Run(1.5f);
    const std::vector<GameMagic*> areas = Magics("mg_bx_eternity_cube_install");
    // Columns 6 to 10 times 11 rows. The set of cells below has the same size, which shows that no
    // cell was buffed twice.
    EXPECT_EQ(areas.size(), 55u) << "every cell right of the wall, once";
    std::set<OrvAsset::Point, GridPointOrder> cells;
    for (GameMagic* area : areas) {
        cells.insert(IGameStage::GetGridPoint(area->position.x, area->position.y, 1));
        auto* buff = dynamic_cast<AreaBuffMagic*>(area);
        ASSERT_NE(buff, nullptr);
        EXPECT_EQ(buff->buffMoveValue, 30);
        EXPECT_EQ(buff->recoverValue, 4);
        // The buff's duration is its own value, 1 s, and does not follow the installDuration of 3.
        EXPECT_FLOAT_EQ(buff->duration, 1.0f);
        EXPECT_EQ(buff->Team, GameEntity::TeamType::Monster);
    }
    EXPECT_EQ(cells.size(), 55u);
    EXPECT_TRUE(boss->installPointSet.empty()) << "emptied at its end";

    boss->StartRoutine(boss->InstallRoutine({-8, 0}));
    Run(0.25f);
    // Stops the flood on the larger side before it is done, so its own clearing at the end is not
    // reached and the visited cells remain.
    boss->GetGameObject().SetActive(false);
    EXPECT_FALSE(boss->installPointSet.empty());
    boss->GetGameObject().SetActive(true);
    // Configure has to drop them. Otherwise the next flood would take those cells as visited and
    // leave gaps.
    boss->Configure(R"({"installDuration": 3})");
    EXPECT_TRUE(boss->installPointSet.empty());
    EXPECT_TRUE(boss->installPoints.empty());
    EXPECT_TRUE(boss->installNextPoints.empty());
}

TEST_F(EternityCubeCasterTest, SquaresLeaveNoAttackAreasOnTheirCell) {
    Building(GameEntity::TeamType::Player, {4, 2});
    auto* boss = Boss(R"({"squareDuration": 3})");
    boss->FireSquare();
    Run(0.25f);
    const std::vector<GameMagic*> squares = Magics("mg_bx_eternity_cube_square");
    ASSERT_EQ(squares.size(), 1u);
    auto* area = dynamic_cast<AreaNoAttackMagic*>(squares[0]);
    ASSERT_NE(area, nullptr);
    // 3 s less the 0.25 s already run leaves about 2.75, inside the tolerance.
    EXPECT_NEAR(area->RemainTime, 3.0f, 0.3f);
    EXPECT_LE(std::abs(area->position.x - 4.0f), 1.0f);
    EXPECT_LE(std::abs(area->position.y - 2.0f), 1.0f);
    EXPECT_EQ(area->ActorId, "mo_caster");
    // The cast has not been finished, so the index still counts the one square fired.
    EXPECT_EQ(boss->fireIndex, 1);
}
