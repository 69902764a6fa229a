/*
 * Checks casters whose unit leaves the field for a while and comes back elsewhere. A test builds
 * the unit with CasterUnit, passes parameters as JSON through Configure, and starts the move by a
 * cast or by calling the event method itself. The outcome is read from the entity: its position,
 * and IsTargetExcepted, which is set while the unit is away and cleared on arrival. The hare's
 * jump and the umbrella's dash need Run before they arrive, while the spider's ShowUp lands within
 * the call.
 */
#include "battle/casters/CasterFixture.h"

#include "battle/casters/JumpCasters.h"
#include "battle/manager/IGameStage.h"
#include "platform/animation/AnimationEvents.h"

// The jumping, burrowing and dashing casters.
class JumpCastersTest : public CasterTest {
protected:
    static OrvAsset::Point CellOf(const GameEntity& entity) {
        return IGameStage::GetGridPoint(entity.position.x, entity.position.y, 1);
    }
    // The larger of the two axis differences, so cells at an equal distance form a square ring:
    // (3, 1) and (3, 3) are both 3 away from (0, 0).
    static int SquareDistance(OrvAsset::Point a, OrvAsset::Point b) {
        return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
    }
    void Aim(GameSkillCaster& caster, GameEntity& target) {
        caster.entity.Get()->behaviourTarget = GameEntity::BehaviourTargetInfo::Of(&target);
    }
    void PlayerAt(platform::Vector2 at) { player->GetTransform().SetPosition({at.x, at.y, 0}); }
    // A controller whose state "long" loops without ending the cast.
    std::shared_ptr<const platform::AnimatorController> LongState() {
        auto machine = platform::AnimatorControllerLibrary::Parse(
            R"({"name": "long", "clips": {"idle": {"length": 1.0, "loop": true}, "long": {"length": 1.0, "loop": true}},
                "layers": [{"name": "Base Layer", "defaultState": "idle",
                            "states": [{"name": "idle", "clip": "idle"}, {"name": "long", "clip": "long"}]}]})",
            &error);
        // A gtest ASSERT cannot stand in a function that returns a value, so a failed parse is
        // recorded here and null still goes back to the caller.
        EXPECT_NE(machine, nullptr) << error;
        return machine;
    }
};

TEST_F(JumpCastersTest, EachClassAnswersItsEventsByName) {
    const struct {
        // Held as a function so that a caster is made in its own round of the loop; built with the
        // table, all four would stand on (0, 0) together.
        std::function<GameSkillCaster*()> make;
        std::vector<const char*> events;
    } cases[] = {
        {[this] { return CasterUnit<Caster_PolarHare>({0, 0}, {"a"}); }, {"Jump", "OnFinishCast"}},
        {[this] { return CasterUnit<Caster_Shackles>({0, 0}, {"a"}); }, {"Jump", "Slam"}},
        {[this] { return CasterUnit<Caster_P_Cactus>({0, 0}, {"a"}); }, {"Burrow", "ShowUp"}},
        {[this] { return CasterUnit<Caster_Spider>({0, 0}, {"a"}); }, {"Burrow", "ShowUp"}},
    };
    for (const auto& c : cases) {
        GameSkillCaster* caster = c.make();
        for (const char* event : c.events) {
            EXPECT_TRUE(platform::AnimationEvents::HasReceiver(caster->GetGameObject(), event)) << event;
        }
        caster->entity.Get()->Deactivate();
    }
}

TEST_F(JumpCastersTest, HareLandsTwoToFourCellsAwayNeverOnABuilding) {
    auto* hare = CasterUnit<Caster_PolarHare>({0, 0}, {"a"});
    hare->Configure(R"({"min": 2, "max": 4})");
    PlainUnit* near = Unit(GameEntity::TeamType::Player, {1.5f, 0});
    Aim(*hare, *near);
    EXPECT_FALSE(hare->Cast("a", nullptr)) << "a target nearer than min";
    // Unlike a target nearer than min, one beyond max does not stop the cast: this one is 6 away
    // with a max of 4.
    PlainUnit* far = Unit(GameEntity::TeamType::Player, {6, 0});
    Aim(*hare, *far);
    // Buildings on every cell of the ring at distance 3: never landed on.
    for (int i = -3; i <= 3; ++i) {
        for (const OrvAsset::Point cell : {OrvAsset::Point{i, 3}, {i, -3}, {3, i}, {-3, i}}) {
            Building(GameEntity::TeamType::Player, {static_cast<float>(cell.x), static_cast<float>(cell.y)});
        }
    }
    GameEntity& self = *hare->entity.Get();
    // With no move speed, walking cannot shift the unit while Run advances the battle, so a change
    // of position comes from the jump.
    self.baseProperty.move = 0;
    self.RecalculateProperty();
    hare->delay = 100.0f;
    for (int jump = 0; jump < 12; ++jump) {
        MoveTo(self, {0.2f, -0.1f});
        Aim(*hare, *far);
        ASSERT_TRUE(hare->Cast("a", nullptr));
        hare->Jump();
        EXPECT_TRUE(self.IsTargetExcepted);
        Run(1.125f);
        const OrvAsset::Point cell = CellOf(self);
        const int d = SquareDistance(cell, {0, 0});
        EXPECT_TRUE(d == 2 || d == 4) << cell.x << "," << cell.y;
        // The landing keeps the unit's offset from the centre of its cell: a jump from (0.2, -0.1)
        // onto cell (4, 1) ends at (4.2, 0.9).
        EXPECT_NEAR(self.position.x - static_cast<float>(cell.x), 0.2f, 1e-4f);
        EXPECT_NEAR(self.position.y - static_cast<float>(cell.y), -0.1f, 1e-4f);
        EXPECT_FALSE(self.IsTargetExcepted);
    }
}

TEST_F(JumpCastersTest, TheFirstHurtCastsOnceThenTheCountdownRules) {
    auto* spider = CasterUnit<Caster_Spider>({0, 0}, {"a"});
    spider->Configure(R"({"distance": 3})");
    // The three Process calls add up to 0.3 s, far from the end of this countdown, so a cast here
    // can come from the hurt alone.
    spider->delay = 100.0f;
    spider->Process(0.1f);
    EXPECT_FALSE(spider->IsCasting()) << "unhurt";
    GameEntity& self = *spider->entity.Get();
    self.ModifyHp(-10, false);
    spider->Process(0.1f);
    EXPECT_TRUE(spider->IsCasting());
    EXPECT_TRUE(spider->isFirstCasted);
    spider->OnFinishCast();
    self.ModifyHp(-10, false);
    spider->Process(0.1f);
    EXPECT_FALSE(spider->IsCasting()) << "a second hit waits for the countdown";
    spider->Configure(R"({"distance": 3})");
    EXPECT_FALSE(spider->isFirstCasted) << "each life has its first cast";
}

TEST_F(JumpCastersTest, SpiderShowsUpNearTheFreeCellNearestThePlayer) {
    PlayerAt({9, 0});
    for (int round = 0; round < 10; ++round) {
        auto* spider = CasterUnit<Caster_Spider>({0, 0}, {"a"});
        spider->Configure(R"({"distance": 3})");
        spider->Burrow();
        EXPECT_TRUE(spider->entity.Get()->IsTargetExcepted);
        spider->ShowUp();
        const GameEntity& self = *spider->entity.Get();
        const OrvAsset::Point cell = CellOf(self);
        // Within distance 3, the free cell nearest the player at (9, 0) is (3, 0). The spider
        // comes up at most 2 cells from it, so x lies between 1 and 3 and the start cell is ruled
        // out.
        EXPECT_GE(cell.x, 1);
        EXPECT_LE(SquareDistance(cell, {3, 0}), 2) << "within 2 of the nearest free cell";
        EXPECT_LE(SquareDistance(cell, {0, 0}), 3);
        EXPECT_EQ(self.position, platform::Vector2(static_cast<float>(cell.x), static_cast<float>(cell.y)))
            << "centre to centre";
        EXPECT_FALSE(self.IsTargetExcepted);
        spider->entity.Get()->Deactivate();
    }
}

TEST_F(JumpCastersTest, UmbrellaDashesAtItsSpeedWhateverTheCurveLasts) {
    PlayerAt({9, 0});
    auto* umbrella = CasterUnit<Caster_Umbrella>({0, 0}, {"long"}, MasterUnitType::Small, LongState());
    umbrella->Configure(R"({"distance": 6})");
    // Much shorter than the dash: if the curve's length set the pace, the cast would be over long
    // before the 3 s expected below.
    umbrella->moveCurve.duration = 0.5f;
    // Only the cell 6 to the right is free beyond the start's reach of the player.
    PlainUnit* target = Unit(GameEntity::TeamType::Player, {8, 0});
    Aim(*umbrella, *target);
    // Fills a block of 6 x 9 cells except (6, 0), which fixes the landing cell and with it the
    // length of the dash.
    for (int y = -4; y <= 4; ++y) {
        for (int x = 2; x <= 7; ++x) {
            if (x == 6 && y == 0) continue;
            Building(GameEntity::TeamType::None, {static_cast<float>(x), static_cast<float>(y)});
        }
    }
    // The qualified name binds to the base class's Cast without arguments, past any overload or
    // override in the derived class.
    umbrella->GameSkillCaster::Cast();
    ASSERT_TRUE(umbrella->IsCasting());
    GameEntity& self = *umbrella->entity.Get();
    EXPECT_TRUE(self.IsTargetExcepted);
    Run(2.875f);
    EXPECT_TRUE(umbrella->IsCasting()) << "6 units at 2 take 3 s";
    EXPECT_LT(self.position.x, 6.0f);
    Run(0.25f);
    EXPECT_FALSE(umbrella->IsCasting());
    EXPECT_NEAR(self.position.x, 6.0f, 1e-4f);
    EXPECT_FALSE(self.IsTargetExcepted);
}

TEST_F(JumpCastersTest, AUnitThatDiesInTheAirIsNeitherMovedNorRestored) {
    auto* hare = CasterUnit<Caster_PolarHare>({0, 0}, {"a"});
    hare->Configure(R"({"min": 2, "max": 2})");
    GameEntity& self = *hare->entity.Get();
    hare->Jump();
    Run(0.25f);
    const platform::Vector2 at = self.position;
    // The hare test above sees a jump finished after 1.125 s, so 0.25 s is still in the air, and
    // the 1.5 s that follow go well past the usual landing.
    self.IsValid = false;
    Run(1.5f);
    EXPECT_EQ(self.position, at);
    EXPECT_TRUE(self.IsTargetExcepted) << "the restore is skipped";
}
