/*
 * Checks where the boss's summons, bombs and aimed strike come from and where they land. Boss
 * builds the whole rig: it configures the caster, readies it, then attaches the marker objects
 * that bombing and aiming read. Summoning and bombing spread over battle time and need Run, while
 * Aim and AimFire act at once and share the aim effect's position as the mark.
 */
#include "battle/casters/CasterFixture.h"

#include <cmath>

#include "battle/casters/B2StingrayCaster.h"
#include "battle/manager/HalfSizeCamera.h"
#include "platform/render/ParticleSystem.h"

// The B2 stingray's summon ring, carpet bombing and aimed strike.
class B2StingrayCasterTest : public CasterTest {
protected:
    void SetUp() override {
        CasterTest::SetUp();
        for (const char* id : {"bt_bx_b2_stingray_bombard", "bt_bx_b2_stingray_aim"}) RegisterBullet(id, 0.1f);
        RegisterBullet("bt_bx_b2_stingray_summon", 40.0f);
        attacker->Deactivate();
        Sweep();
    }
    Caster_B2Stingray* Boss(const std::string& params) {
        auto* boss = CasterUnit<Caster_B2Stingray>({6, -1}, {"a"}, MasterUnitType::Boss);
        boss->entity.Get()->ActorId = "bx_b2_stingray";
        boss->Configure(params);
        boss->OnReady();
        platform::Transform& root = boss->GetGameObject().GetTransform();
        const auto child = [&root](const char* name, platform::Vector3 at) {
            platform::GameObject* made = platform::GameObject::Create(name, &root);
            made->GetTransform().SetPosition(at);
            return &made->GetTransform();
        };
        // Start and End give the bombing line its x range, -8 to 8. Top and Bottom share y = 2, so
        // the y drawn between them has a single possible value and the tests can check it exactly.
        boss->bombardStart = child("Start", {-8, 0, 0});
        boss->bombardEnd = child("End", {8, 0, 0});
        boss->bombardTop = child("Top", {0, 2, 0});
        boss->bombardBottom = child("Bottom", {0, 2, 0});
        boss->aimFx = child("AimFx", {0, 0, 0})->GetGameObject().AddComponent<platform::ParticleSystem>();
        return boss;
    }
    std::vector<Shot> ShotsOf(const std::string& id) const {
        std::vector<Shot> shots = Shots();
        // Drops the shots of other attacks, so one test can look at bombs and strikes separately.
        std::erase_if(shots, [&id](const Shot& shot) { return !shot.id.starts_with(id); });
        return shots;
    }
};

TEST_F(B2StingrayCasterTest, TheLaunchRingIsThe24CellsThreeAwayFromTheCellAboveTheBoss) {
    auto* boss = Boss("{}");
    // The boss is placed at (6, -1), and its grid point is one cell higher.
    EXPECT_EQ(boss->gridPoint, OrvAsset::Point(6, 0));
    // The border of a 7 by 7 square: 49 cells less the inner 25 leaves 24.
    ASSERT_EQ(boss->points.size(), 24u);
    for (const OrvAsset::Point cell : boss->points) {
        // The larger of the two axis distances is exactly 3 on that border, corners included.
        EXPECT_EQ(std::max(std::abs(cell.x - 6), std::abs(cell.y)), 3);
    }
}

TEST_F(B2StingrayCasterTest, ASummonAbove24DropsOneStingrayPerLaunchCellOntoFreeCellsNearby) {
    // Asks for 30 but has only 24 launch cells, so 24 is the most that can come. At 0.125 seconds
    // apart they need about 3 seconds, within the 5 that are run.
    auto* boss = Boss(R"({"summonCount": 30, "summonPeriod": 0.125})");
    boss->Summon();
    Run(5.0f);
    EXPECT_TRUE(boss->targetPoints.empty());
    GameManager::EntityList monsters;
    manager->FindTargets(GameEntity::TeamType::Monster, monsters);
    int stingrays = 0;
    for (const auto& ref : monsters) {
        const GameEntity* unit = ref.Get();
        // The list holds every monster found, so other ids are skipped before counting.
        if (unit == nullptr || unit->Id != "mo_stingray") continue;
        ++stingrays;
        EXPECT_FALSE(unit->IsResourceEmpty) << "they give resource like any monster";
        EXPECT_LE(std::abs(unit->position.x - 6.0f), 8.6f);
        EXPECT_LE(std::abs(unit->position.y), 8.6f);
    }
    EXPECT_EQ(stingrays, 24);
}

TEST_F(B2StingrayCasterTest, BombsFallAtEvenFractionsOfTheLineFromAboveTheScreen) {
    const struct {
        int count;
        std::vector<float> xs;
    } cases[] = {{5, {-8, -4, 0, 4, 8}}, {2, {-8, 8}}, {1, {-8}}, {0, {}}};
    // Bomb i falls at i / (count - 1) of the way from -8 to 8: with five, the step is 16 / 4 = 4;
    // with two, both ends are hit. A single bomb has no step and falls at the start, and a count
    // of zero drops none.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        auto* boss = Boss(R"({"bombardCount": )" + std::to_string(c.count) +
                          R"(, "bombardPeriod": 0.125, "bombardNoise": 0, "bombardAtt": 60, "bombardPen": 5})");
        // Shots from earlier cases may still be listed, so only those added after this point are
        // compared.
        const std::vector<Shot> before = Shots();
        boss->Bombard();
        // Five bombs at 0.125 second intervals are all out within this one second.
        Run(1.0f);
        const std::vector<Shot> bombs = NewShots(before);
        ASSERT_EQ(bombs.size(), c.xs.size());
        for (size_t i = 0; i < bombs.size(); ++i) {
            EXPECT_FLOAT_EQ(bombs[i].targetPosition.x, c.xs[i]);
            EXPECT_FLOAT_EQ(bombs[i].targetPosition.y, 2.0f) << "one drawn y";
            const GameAttackInfo& record = bombs[i].bullet->Attack();
            // The target line is y = 2, so ten above it is 12.
            EXPECT_GE(record.position.y, 12.0f) << "from 10 above at least";
            EXPECT_EQ(record.att, 60);
            EXPECT_EQ(record.actorId, "bx_b2_stingray");
        }
        boss->entity.Get()->Deactivate();
        Sweep();
    }
}

// Bombs and the strike start from the line above the view that the camera system's half size gives, also
// while a close-up has shrunk the live size.
TEST_F(B2StingrayCasterTest, BombsAndTheStrikeStartAboveTheViewsHalfSize) {
    HalfSizeCamera::Install(*manager, &manager->GetTransform());
    auto* boss = Boss(R"({"bombardCount": 2, "bombardPeriod": 0.125, "bombardNoise": 0})");
    boss->Bombard();
    Run(1.0f);
    boss->AimFire();
    const std::vector<Shot> bombs = ShotsOf("bt_bx_b2_stingray_bombard");
    const std::vector<Shot> strikes = ShotsOf("bt_bx_b2_stingray_aim");
    ASSERT_EQ(bombs.size(), 2u);
    ASSERT_EQ(strikes.size(), 1u);
    for (const Shot& shot : {bombs[0], bombs[1], strikes[0]}) {
        // Equal x at start and target means that bombs and strike alike fall straight down.
        EXPECT_FLOAT_EQ(shot.bullet->Attack().position.x, shot.targetPosition.x);
        EXPECT_FLOAT_EQ(shot.bullet->Attack().position.y, HalfSizeCamera::TOP_LINE) << shot.id;
    }
}

TEST_F(B2StingrayCasterTest, TheAimMarksTheSturdiestEntityFirstFoundAndTheStrikeLandsOnTheMark) {
    auto* boss = Boss(R"({"aimAtt": 90, "aimPen": 6})");
    player->core = Building(GameEntity::TeamType::Player, {0, 0});
    // The core is by far the sturdiest, so a mark anywhere else shows that it is passed over.
    player->core.Get()->property.hp = 100000;
    TestBuilding* first = Building(GameEntity::TeamType::Player, {-4, 2});
    TestBuilding* tie = Building(GameEntity::TeamType::Player, {-4, -2});
    // Sturdiness counts hp and shield together: 500 + 100 and 400 + 200 both make 600, so the
    // order in which they are found decides.
    first->property.hp = 500;
    first->property.shield = 100;
    tie->property.hp = 400;
    tie->property.shield = 200;
    boss->Aim();
    EXPECT_EQ(boss->aimFx.Get()->GetTransform().Position().x, -4.0f);
    EXPECT_EQ(boss->aimFx.Get()->GetTransform().Position().y, 2.0f) << "the first of equals, never the core";
    // Moved after the mark is set, so a strike that followed the entity would land at (-8, 3)
    // instead.
    MoveTo(*first, {-8, 3});
    boss->AimFire();
    const std::vector<Shot> strikes = ShotsOf("bt_bx_b2_stingray_aim");
    ASSERT_EQ(strikes.size(), 1u);
    EXPECT_EQ(strikes[0].targetPosition, platform::Vector2(-4, 2)) << "where the mark was put";
    EXPECT_EQ(strikes[0].bullet->Attack().att, 90);
    EXPECT_EQ(strikes[0].bullet->Attack().attType, MasterAttackType::Energy);

    // With both gone and the fixture's unit removed in SetUp, the core is the only player entity
    // left to mark.
    first->Deactivate();
    tie->Deactivate();
    Sweep();
    boss->Aim();
    EXPECT_EQ(boss->aimFx.Get()->GetTransform().Position().x, 0.0f) << "the core when nothing else is left";
}
