/*
 * Drives the beetle, gazelle and goat chargers by hand instead of playing their animations. A test
 * places targets and walls, starts a cast, calls Dash as the animation event would, then steps
 * Process until isDash drops. The stop and the blow fall in separate steps, so shots are counted
 * only after one more Process. The goat's Throw starts flights that outlast the call, and Run
 * moves the battle on to carry them to their landing or to the event that cuts them short.
 */
#include "battle/casters/CasterFixture.h"

#include "battle/casters/ChargeCasters.h"
#include "battle/manager/IGameStage.h"
#include "foundation/FakeShell.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/physics/Physics2D.h"

// The charging casters: their frame step, stop, blow, end and the goat's toss.
class ChargeCastersTest : public CasterTest {
protected:
    // At 60 frames a second a short wait can be counted in whole steps: 0.1 s is six of them.
    static constexpr float DT = 1.0f / 60.0f;
    void SetUp() override {
        CasterTest::SetUp();
        for (const char* id : {"bt_mo_beetle_slam", "bt_mo_gazelle_dash", "bt_mo_goat_dash"}) RegisterBullet(id, 0.1f);
    }
    // An obstacle of no entity on the wall layer.
    static void Wall(platform::Vector2 at) {
        // The collider reaches 0.4 from its centre, so a wall at x = 2 has its near edge at x =
        // 1.6. The sync at the end lets the next physics query find the wall where it was just
        // put.
        platform::GameObject* wall = platform::GameObject::Create("Wall");
        wall->SetLayer(kWallLayer);
        wall->GetTransform().SetPosition({at.x, at.y, 0});
        wall->AddComponent<platform::CircleCollider2D>(0.4f);
        platform::Physics2D::SyncTransforms();
    }
    // Frames of the caster's own step until the charge stops; the frame count, or -1.
    template <class T> static int ChargeUntilStop(T& caster, int most = 600) {
        // The count starts at zero: a charge that stops in its very first step returns 0, which is
        // why callers assert at least 0. The default limit of 600 steps is 10 s of charging.
        for (int frame = 0; frame < most; ++frame) {
            caster.Process(DT);
            if (!caster.isDash) return frame;
        }
        return -1;
    }
    size_t CountShots(const std::string& id) const {
        size_t n = 0;
        // Matching by prefix also counts a shot whose id carries something after the registered
        // id.
        for (const Shot& shot : Shots()) n += shot.id.starts_with(id) ? 1u : 0u;
        return n;
    }
};

TEST_F(ChargeCastersTest, EachClassAnswersDash) {
    GameSkillCaster* casters[] = {CasterUnit<Caster_Beetle>({0, 0}, {"a"}), CasterUnit<Caster_Gazelle>({0, 2}, {"a"}),
                                  CasterUnit<Caster_Goat>({0, -2}, {"a"})};
    for (GameSkillCaster* caster : casters) {
        EXPECT_TRUE(platform::AnimationEvents::HasReceiver(caster->GetGameObject(), "Dash"));
    }
}

TEST_F(ChargeCastersTest, BeetleWithNoDelayStillPausesAndSlamsOnTheNextFrame) {
    auto* beetle = CasterUnit<Caster_Beetle>({0, 0}, {"a"});
    beetle->Configure(R"({"attRatio": 150, "pen": 3, "range": 5})");
    beetle->dashDelay = 0.0f;
    EXPECT_FALSE(beetle->Cast("a", nullptr)) << "no player entity ahead";
    Building(GameEntity::TeamType::Player, {4, 0});
    // The wall stands between the beetle and the building at x = 4, so the charge ends at the
    // wall's near edge, 2 - 0.4 = 1.6, and not at its target.
    Wall({2, 0});
    beetle->GameSkillCaster::Cast();
    ASSERT_TRUE(beetle->IsCasting());
    beetle->Dash();
    ASSERT_GE(ChargeUntilStop(*beetle), 0);
    EXPECT_NEAR(beetle->entity.Get()->position.x, 1.6f, 1e-4f) << "placed at the hit";
    EXPECT_TRUE(beetle->fire);
    EXPECT_EQ(CountShots("bt_mo_beetle_slam"), 0u) << "the blow waits for the next frame";
    // Even with dashDelay at zero, the stopping step only raises fire; it takes this further step
    // to shoot.
    beetle->Process(DT);
    ASSERT_EQ(CountShots("bt_mo_beetle_slam"), 1u);
    EXPECT_EQ(Shots().front().att, 150);
    EXPECT_TRUE(beetle->IsCasting());
    // Starts at 1 because the step that struck the blow already belongs to the wait. The limit of
    // 100 keeps a cast that never ends from hanging the test.
    int frames = 1;
    while (beetle->IsCasting() && frames < 100) {
        beetle->Process(DT);
        ++frames;
    }
    EXPECT_EQ(frames, 6) << "0.1 s after the stop";
    EXPECT_EQ(beetle->target.Get(), nullptr);
    EXPECT_FLOAT_EQ(beetle->dashDelayTime, 0.0f);
}

TEST_F(ChargeCastersTest, GazelleWithNoDelayKeepsCastingUntilItsAnimationEnds) {
    auto* gazelle = CasterUnit<Caster_Gazelle>({0, 0}, {"a"});
    gazelle->Configure(R"({"attRatio": 100, "pen": 0, "range": 5})");
    gazelle->dashDelay = 0.0f;
    // Marks the opening charge as already used, so that this cast is the one the test starts
    // itself.
    gazelle->isFirstCasted = true;
    Unit(GameEntity::TeamType::Monster, {3.5f, 0});
    ASSERT_TRUE(gazelle->Cast("a", nullptr)) << "any team ahead will do";
    gazelle->OnStartCast();
    Wall({2, 0});
    gazelle->Dash();
    ASSERT_GE(ChargeUntilStop(*gazelle), 0);
    gazelle->Process(DT);
    EXPECT_EQ(CountShots("bt_mo_gazelle_dash"), 1u);
    // These 120 frames are 2 s, twenty times the wait that ends the beetle's cast. The gazelle is
    // still casting after them and stops at OnFinishCast.
    for (int i = 0; i < 120; ++i) gazelle->Process(DT);
    EXPECT_TRUE(gazelle->IsCasting());
    gazelle->OnFinishCast();
    EXPECT_FALSE(gazelle->IsCasting());
}

TEST_F(ChargeCastersTest, GazelleChargesAtOnceOnlyInItsObjectsFirstLife) {
    auto* gazelle = CasterUnit<Caster_Gazelle>({0, 0}, {"a"});
    gazelle->Configure(R"({"range": 5})");
    // One frame cannot run down 100 s, so a cast in the next step can only be the opening charge.
    // The second half sets the same countdown again, and there the same step must not cast.
    gazelle->delay = 100.0f;
    Unit(GameEntity::TeamType::Player, {3, 0});
    gazelle->Process(DT);
    EXPECT_TRUE(gazelle->IsCasting()) << "first able frame, whatever the countdown";
    gazelle->OnFinishCast();
    gazelle->Configure(R"({"range": 5})");
    gazelle->delay = 100.0f;
    gazelle->Process(DT);
    EXPECT_FALSE(gazelle->IsCasting()) << "the flag outlives Configure: the next life waits";
}

TEST_F(ChargeCastersTest, AFrameUnableToCastEndsACharge) {
    auto* beetle = CasterUnit<Caster_Beetle>({0, 0}, {"a"});
    beetle->Configure(R"({"range": 5})");
    Building(GameEntity::TeamType::Player, {4, 0});
    beetle->GameSkillCaster::Cast();
    beetle->Dash();
    beetle->Process(DT);
    // Proves that the charge was running, so that its end below comes from the paused frame and
    // not from a Dash that never started.
    ASSERT_TRUE(beetle->isDash);
    manager->IsPaused = true;
    beetle->Process(DT);
    manager->IsPaused = false;
    EXPECT_FALSE(beetle->IsCasting());
    EXPECT_FALSE(beetle->isDash) << "the beetle drops its charge";
    EXPECT_EQ(beetle->target.Get(), nullptr);
}

// Runs one long step through a row of monsters, then follows the thrown ones to where they land.
TEST_F(ChargeCastersTest, GoatTossesEverySmallMonsterItRunsThroughOnce) {
    RegisterEffect<StunEffect>("ef_stun");
    auto* goat = CasterUnit<Caster_Goat>({0, 0}, {"a"}, MasterUnitType::Large);
    goat->Configure(R"({"range": 3, "throwRange": 2})");
    goat->flyTime = 0.5f;
    PlainUnit* smalls[] = {Unit(GameEntity::TeamType::Monster, {1.9f, 0.1f}), Unit(GameEntity::TeamType::Monster, {2.2f, 0.2f}),
                           Unit(GameEntity::TeamType::Monster, {2.45f, -0.1f})};
    // Met from where the step ends: one step of 1.25 and the reach ahead of it.
    PlainUnit* large = Unit(GameEntity::TeamType::Monster, {2.0f, 0}, MasterUnitType::Large);
    platform::Physics2D::SyncTransforms();
    ASSERT_TRUE(goat->Cast("a", nullptr));
    goat->OnStartCast();
    // Fixes the charge along x, through the row of monsters, whatever direction the cast worked
    // out.
    goat->direction = {1, 0};
    goat->Dash();
    // A single step of 0.125 s covers 1.25, so all three small monsters, from x = 1.9 to 2.45, are
    // met by the reach ahead of the goat and not by its body.
    goat->Process(0.125f);
    EXPECT_EQ(goat->throwSet.size(), 3u);
    EXPECT_FALSE(goat->throwSet.contains(large->EntityId)) << "only small and herd monsters";
    EXPECT_EQ(shell->sounds.size(), 3u);
    StunEffect* stun = smalls[0]->FindEffect<StunEffect>("ef_stun");
    ASSERT_NE(stun, nullptr);
    EXPECT_FLOAT_EQ(stun->remainTime, 2.0f);
    // Lowered so that a second throw would show: had it stunned again, the time would be back at
    // 2. The id kept in throwSet makes the repeated call do nothing.
    stun->remainTime = 0.5f;
    goat->Throw(*smalls[0]);
    EXPECT_FLOAT_EQ(stun->remainTime, 0.5f) << "not twice in one charge";

    // Each lands within two cells of where it stood, at the same place within the cell.
    std::vector<std::pair<OrvAsset::Point, platform::Vector2>> from;
    // Splits each position into its cell and the offset from it. A throw moves a monster by whole
    // cells, so one that starts at x = 1.9 and flies two cells to the right lands at 3.9 with its
    // offset unchanged.
    for (PlainUnit* small : smalls) {
        const OrvAsset::Point cell = IGameStage::GetGridPoint(small->position.x, small->position.y, 1);
        from.emplace_back(cell, small->position - platform::Vector2{static_cast<float>(cell.x), static_cast<float>(cell.y)});
    }
    // The flights must finish without their thrower. Run then gives them 1 s, twice the flyTime of
    // 0.5.
    goat->entity.Get()->Deactivate();
    Run(1.0f);
    for (size_t i = 0; i < 3; ++i) {
        const GameEntity& landed = *smalls[i];
        const OrvAsset::Point cell = IGameStage::GetGridPoint(landed.position.x, landed.position.y, 1);
        // The larger of the two axis distances is compared with throwRange, so a diagonal throw of
        // two cells each way is still in range.
        EXPECT_LE(std::max(std::abs(cell.x - from[i].first.x), std::abs(cell.y - from[i].first.y)), 2);
        EXPECT_NEAR(landed.position.x - static_cast<float>(cell.x), from[i].second.x, 1e-4f);
        EXPECT_NEAR(landed.position.y - static_cast<float>(cell.y), from[i].second.y, 1e-4f);
        // A unit that has both colliders must end with its own collider enabled; one that lacks
        // either passes.
        EXPECT_TRUE(landed.targetCollider.Get() == nullptr || landed.collider.Get() == nullptr ||
                    landed.collider.Get()->Enabled());
    }
}

TEST_F(ChargeCastersTest, AFlightStopsWhenItsMonsterIsHandedOutAgain) {
    auto* goat = CasterUnit<Caster_Goat>({0, 0}, {"a"});
    goat->Configure(R"({"range": 3, "throwRange": 1})");
    PlainUnit* small = Unit(GameEntity::TeamType::Monster, {1, 0});
    goat->Throw(*small);
    Run(0.25f);
    // A pooled object keeps its address when it is used again but gets a new EntityId, so the id
    // is what tells the flight that its monster is gone.
    const int first = small->EntityId;
    small->Deactivate();
    small->Activate();
    ASSERT_NE(small->EntityId, first);
    MoveTo(*small, {-3, -3});
    Run(1.0f);
    EXPECT_EQ(small->position, platform::Vector2(-3, -3)) << "the reused object is not moved on";
}

TEST_F(ChargeCastersTest, AFlightStopsWhenTheBattleCloses) {
    auto* goat = CasterUnit<Caster_Goat>({0, 0}, {"a"});
    goat->Configure(R"({"range": 3, "throwRange": 1})");
    // With a flight of 1 s, closing after 0.25 s catches the monster in mid-air, and the Run that
    // follows would be long enough to finish the flight.
    goat->flyTime = 1.0f;
    PlainUnit* small = Unit(GameEntity::TeamType::Monster, {1, 0});
    goat->Throw(*small);
    Run(0.25f);
    manager->IsSystemClosed = true;
    const platform::Vector2 at = small->position;
    Run(1.0f);
    manager->IsSystemClosed = false;
    EXPECT_EQ(small->position, at);
}
