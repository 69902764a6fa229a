/*
 * Runs the boss's attacks by calling their event methods directly and reads what they leave
 * behind: shots, effects on buildings, signals to stumps and the caster's own target lists. Most
 * tests first take the fixture's attacker out and Sweep, so that the building they place is what
 * the boss finds. Shots are compared with a snapshot taken before the attack where several cases
 * share one battle. The lists targets and targetPoints are working storage of an attack and must
 * be empty again once it is over.
 */
#include "battle/casters/CasterFixture.h"

#include "battle/casters/KingIbexCaster.h"
#include "battle/entities/GameIconEffect.h"
#include "battle/manager/HalfSizeCamera.h"
#include "platform/animation/AnimationEvents.h"

namespace {

// Counts the signals and still hands them on to GameMagic, so the magic reacts as usual while a
// test can tell how often an earthquake reached it.
class StumpMagic final : public GameMagic {
public:
    int signals = 0;
    void OnSignal() override {
        ++signals;
        GameMagic::OnSignal();
    }
};

}  // namespace

// The king ibex's boomerang, earthquake with its missile rain, rock walls and fusion.
class KingIbexCasterTest : public CasterTest {
protected:
    void SetUp() override {
        CasterTest::SetUp();
        // The second argument is the bullet's speed: at 0.1 boomerangs and missiles hardly move
        // during a test, while the rock below gets 100.
        for (const char* id : {"bt_bx_king_ibex_boomerang", "bt_bx_king_ibex_missile"})
            RegisterBullet(id, 0.1f);
        RegisterBullet("bt_bx_king_ibex_rock", 100.0f);
        GameTemplates::Register(GameTemplates::Kind::Magic, "mg_stump",
                                [](platform::GameObject& root) { root.AddComponent<StumpMagic>(); });
    }
    Caster_KingIbex* Boss(const std::string& params) {
        auto* boss = CasterUnit<Caster_KingIbex>({-8, 0}, {"a"}, MasterUnitType::Boss);
        boss->Configure(params);
        return boss;
    }
    size_t Count(const std::string& id) const {
        size_t n = 0;
        for (const Shot& shot : Shots()) n += shot.id.starts_with(id) ? 1u : 0u;
        return n;
    }
};

TEST_F(KingIbexCasterTest, AnswersItsFourAttacks) {
    auto* boss = Boss("{}");
    for (const char* event : {"FireBoomerang", "Earthquake", "FireRock", "FusionMonster"}) {
        EXPECT_TRUE(platform::AnimationEvents::HasReceiver(boss->GetGameObject(), event)) << event;
    }
}

TEST_F(KingIbexCasterTest, ASecondEarthquakeSetsTheNoAttackTimeBack) {
    attacker->Deactivate();
    Sweep();
    TestBuilding* tower = Building(GameEntity::TeamType::Player, {3, 0});
    auto* stump = manager->CreateMagic<StumpMagic>(GameEntity::TeamType::None, {0, 3, 0}, "mg_stump");
    ASSERT_NE(stump, nullptr);
    // Templates registered by the tests leave the id tag empty, so it is set by hand. The long
    // RemainTime keeps the stump alive through both quakes.
    stump->idTag = "mg_stump";
    stump->RemainTime = 1000.0f;
    auto* boss = Boss(R"({"quakeDuration": 5})");
    boss->Earthquake();
    EXPECT_EQ(stump->signals, 1);
    Run(2.0f);
    const auto* quiet = EffectOf<NoAttackEffect>(*tower, "ef_no_attack");
    ASSERT_NE(quiet, nullptr);
    EXPECT_NEAR(quiet->remainTime, 3.0f, 0.2f);
    // About 3 s are left of the first quake's 5. The second quake brings that down to its own 2 s,
    // so the times are not added and the longer one does not win.
    boss->Configure(R"({"quakeDuration": 2})");
    boss->Earthquake();
    EXPECT_FLOAT_EQ(EffectOf<NoAttackEffect>(*tower, "ef_no_attack")->remainTime, 2.0f) << "set, not raised";
    EXPECT_EQ(stump->signals, 2);
    EXPECT_TRUE(boss->targets.empty());
}

TEST_F(KingIbexCasterTest, TheMissileRainFallsOnBuildingBlocksOnePerPeriod) {
    attacker->Deactivate();
    Sweep();
    // Missiles fall on the 3 x 3 cells around the building, 9 in all, so 12 missiles use up the
    // list and take 3 more from a second filling. The last one leaves at 11 x 0.25 = 2.75 s,
    // inside the 4 s watched below.
    const struct {
        const char* params;
        bool withBuilding;
        size_t missiles;
    } cases[] = {
        {R"({"missileCount": 0, "missilePeriod": 0.5})", true, 0},
        {R"({"missileCount": 3, "missilePeriod": 0.5, "missileAtt": 11})", false, 0},
        {R"({"missileCount": 3, "missilePeriod": 0.5, "missileAtt": 11})", true, 3},
        {R"({"missileCount": 12, "missilePeriod": 0.25, "missileAtt": 11})", true, 12},  // refilled once
    };
    for (const auto& c : cases) {
        TestBuilding* building = c.withBuilding ? Building(GameEntity::TeamType::Player, {3, 0}) : nullptr;
        auto* boss = Boss(c.params);
        // Earlier cases have fired too, so the count starts from what is already there.
        const std::vector<Shot> before = Shots();
        boss->Earthquake();
        size_t missiles = 0;
        for (const Shot& shot : NewShots(before)) {
            ++missiles;
            EXPECT_EQ(shot.att, 11);
            EXPECT_LE(std::abs(shot.targetPosition.x - 3.0f), 1.0f);
            EXPECT_LE(std::abs(shot.targetPosition.y), 1.0f);
        }
        EXPECT_EQ(missiles, c.missiles > 0 ? 1u : 0u) << "the first at once: " << c.params;
        missiles += FiredWhile("bt_bx_king_ibex_missile", 4.0f);
        EXPECT_EQ(missiles, c.missiles) << c.params;
        if (building != nullptr) building->Deactivate();
        boss->entity.Get()->Deactivate();
        Sweep();
    }
}

// A missile starts straight above its cell, on the line above the view that the camera system's half size
// gives (not its live size).
TEST_F(KingIbexCasterTest, AMissileStartsAboveTheViewsHalfSize) {
    attacker->Deactivate();
    Sweep();
    HalfSizeCamera::Install(*manager, &manager->GetTransform());
    Building(GameEntity::TeamType::Player, {3, 0});
    auto* boss = Boss(R"({"missileCount": 1, "missilePeriod": 0.5})");
    const std::vector<Shot> before = Shots();
    boss->Earthquake();
    const std::vector<Shot> missiles = NewShots(before);
    ASSERT_EQ(missiles.size(), 1u);
    EXPECT_FLOAT_EQ(missiles[0].bullet->Attack().position.x, missiles[0].targetPosition.x);
    EXPECT_FLOAT_EQ(missiles[0].bullet->Attack().position.y, HalfSizeCamera::TOP_LINE);
}

TEST_F(KingIbexCasterTest, TheBoomerangAndTheRockNeedATarget) {
    attacker->Deactivate();
    Sweep();
    auto* boss = Boss(R"({"booAtt": 30, "rockAtt": 40})");
    // Nothing is left to aim at here, and both attacks must then return without firing.
    boss->FireBoomerang();
    boss->FireRock();
    EXPECT_TRUE(Shots().empty());
    TestBuilding* tower = Building(GameEntity::TeamType::Player, {3, 0});
    boss->FireBoomerang();
    ASSERT_EQ(Count("bt_bx_king_ibex_boomerang"), 1u);
    EXPECT_EQ(Shots()[0].target, tower);
    EXPECT_EQ(Shots()[0].att, 30);
}

TEST_F(KingIbexCasterTest, TheRockKeepsAtMostRockSubCountFreeCellsAroundItsImpact) {
    attacker->Deactivate();
    Sweep();
    // Covers no cells at all, fewer than are free, and more than there are.
    for (const int sub : {0, 3, 500}) {
        TestBuilding* tower = Building(GameEntity::TeamType::Player, {3, 0});
        auto* boss = Boss(R"({"rockSubCount": )" + std::to_string(sub) + "}");
        GameSkillCaster::PointList free;
        // Builds the expected set: stand points within 4 of the impact, less the cells that cannot
        // be built on. Its order counts as well, since the case of 500 compares whole lists.
        boss->AddNearStandPoint(free, {3, 0}, 4);
        std::erase_if(free, [this](OrvAsset::Point cell) { return !manager->CanBuildAt(cell); });
        ASSERT_FALSE(free.empty());
        // The rock ends on the tower's cell.
        GameBullet* rock = manager->FireBullet("bt_bx_king_ibex_rock", boss->NoAttackRecord(1),
                                               platform::Vector2{3, 0}, true);
        ASSERT_NE(rock, nullptr);
        // The rock is placed at its end point and the handler called by hand, so no flight has to
        // be waited for.
        rock->GetTransform().SetPosition({3, 0, 0});
        boss->OnDestroyRock(*rock);
        if (sub >= static_cast<int>(free.size())) {
            EXPECT_EQ(boss->targetPoints, free) << "every free cell, in grid order";
        } else {
            EXPECT_EQ(boss->targetPoints.size(), static_cast<size_t>(sub));
            // Which cells are kept when some must be left out is not settled, so they are checked
            // for membership and not for order.
            for (const OrvAsset::Point cell : boss->targetPoints) {
                EXPECT_NE(std::find(free.begin(), free.end(), cell), free.end());
            }
        }
        boss->OnFinishCast();
        EXPECT_TRUE(boss->targetPoints.empty());
        tower->Deactivate();
        boss->entity.Get()->Deactivate();
        Sweep();
    }
}

TEST_F(KingIbexCasterTest, NoGroupThatCanFuseDoesNothing) {
    auto* boss = Boss("{}");
    // The fixture's target would otherwise still be in the battle when the boss looks for monsters
    // to fuse.
    target->Deactivate();
    Sweep();
    boss->FusionMonster();
    EXPECT_TRUE(boss->targets.empty());
}
