/*
 * Drives casters that move or hide their own unit, calling their methods by hand and reading back
 * position, cast state and the IsTargetExcepted flag. A usual run places the unit, aims it through
 * behaviourTarget, calls Cast, then OnStartCast, and lets time pass with Run or RunCast. The aim
 * has to come before Cast, because the answer of Cast depends on where the target stands. The
 * burrowing casters also need a wall to pass under, so several tests ask once without it and once
 * with it.
 */
#include "battle/casters/CasterFixture.h"

#include "battle/casters/RelocateCasters.h"
#include "battle/casters/SalamanderCaster.h"
#include "battle/manager/IGameStage.h"
#include "platform/animation/AnimationEvents.h"

// The relocating casters and the burrowing path casters.
class RelocateCastersTest : public CasterTest {
protected:
    // Rounds a world position to its grid cell, so that tests can compare landings without minding
    // fractions.
    static OrvAsset::Point CellOf(const GameEntity& entity) {
        return IGameStage::GetGridPoint(entity.position.x, entity.position.y, 1);
    }
    // The larger of the two axis distances, so a diagonal neighbour counts as 1: from (0, 0) to
    // (3, 2) it is 3.
    static int SquareDistance(OrvAsset::Point a, OrvAsset::Point b) {
        return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
    }
    static void Aim(GameSkillCaster& caster, GameEntity& target) {
        caster.entity.Get()->behaviourTarget = GameEntity::BehaviourTargetInfo::Of(&target);
    }
    void PlayerAt(platform::Vector2 at) { player->GetTransform().SetPosition({at.x, at.y, 0}); }
    // A neutral wall across the whole stand-in ground at column x.
    void WallColumn(int x) {
        // Both ends are included, which makes 11 buildings.
        for (int y = -5; y <= 5; ++y) Building(GameEntity::TeamType::None, {static_cast<float>(x), static_cast<float>(y)});
    }
    static void Still(GameSkillCaster& caster) {
        GameEntity& self = *caster.entity.Get();
        // The change is made in baseProperty, so RecalculateProperty must follow for the unit to
        // lose its speed. A unit walking by itself would spoil the positions and times measured
        // here.
        self.baseProperty.move = 0;
        self.RecalculateProperty();
        caster.delay = 100.0f;
    }
    // Makes a caster whose clip "long" loops. The clip lasts 1 s but never finishes, so a cast
    // that ends must have been ended by the dive itself. The distance is a number of grid steps,
    // the speed is in cells per second.
    template <class T> T* DiveUnit(platform::Vector2 at, int distance, float moveSpeed) {
        auto* caster = CasterUnit<T>(at, {"long"}, MasterUnitType::Small,
                                     platform::AnimatorControllerLibrary::Parse(
                                         R"({"name": "long", "clips": {"idle": {"length": 1.0, "loop": true},
                                             "long": {"length": 1.0, "loop": true}}, "layers": [{"name": "Base Layer",
                                             "defaultState": "idle", "states": [{"name": "idle", "clip": "idle"},
                                             {"name": "long", "clip": "long"}]}]})",
                                         &error));
        caster->Configure("{\"distance\": " + std::to_string(distance) + "}");
        caster->moveSpeed = moveSpeed;
        Still(*caster);
        return caster;
    }
    // Runs the caster's frames itself (the unit's own step is not involved) until its cast ends.
    static float RunCast(GameSkillCaster& caster, float most) {
        // Time grows in steps of 0.05 s, so the result can pass the true end by about one frame.
        // The limit stops the loop for a cast that would not end.
        float time = 0.0f;
        while (caster.IsCasting() && time < most) {
            caster.OnProcess(0.05f);
            time += 0.05f;
        }
        return time;
    }
};

TEST_F(RelocateCastersTest, FoxLeapsOnceAtHalfItsHp) {
    auto* fox = CasterUnit<Caster_ArcticFox>({0, 0}, {"a"}, MasterUnitType::Small,
                                             platform::AnimatorControllerLibrary::Parse(
                                                 ControllerText({{Caster_ArcticFox::JUMP_STATE, "Jump"}}), &error));
    fox->delay = 100.0f;
    GameEntity& self = *fox->entity.Get();
    // Of 1000 HP this leaves 510, just above the half; the next 10 bring it to exactly 500, which
    // already counts.
    self.ModifyHp(-490, false);
    fox->Process(0.1f);
    EXPECT_FALSE(fox->isCasted) << "51 %";
    self.ModifyHp(-10, false);
    fox->Process(0.1f);
    EXPECT_TRUE(fox->isCasted) << "50 %";
    EXPECT_FALSE(fox->IsCasting()) << "played directly, outside the bag";
    EXPECT_EQ(fox->animator.Get()->CurrentStateName(), Caster_ArcticFox::JUMP_STATE);
    // Jump and OnFinishCast are called directly here. The unit can't be targeted between the two.
    fox->Jump();
    EXPECT_TRUE(self.IsTargetExcepted);
    fox->OnFinishCast();
    EXPECT_FALSE(self.IsTargetExcepted);
    // Up to 900 and down to 500 again, so the threshold is crossed a second time.
    self.ModifyHp(400, false);
    self.ModifyHp(-400, false);
    // Leaves the jump state first; otherwise the old jump could be taken for a new one.
    fox->animator.Get()->Play("idle", 0, 0.0f);
    fox->Process(0.1f);
    EXPECT_NE(fox->animator.Get()->CurrentStateName(), Caster_ArcticFox::JUMP_STATE) << "never again in that life";
}

TEST_F(RelocateCastersTest, CactusHidesAtItsThreshold) {
    auto* cactus = CasterUnit<Caster_Cactus>({0, 0}, {"a"});
    cactus->Configure(R"({"hpRatio": 30})");
    cactus->delay = 100.0f;
    GameEntity& self = *cactus->entity.Get();
    // With hpRatio 30, 310 of 1000 HP is still too much and 300 is enough. Unlike the fox, the
    // cactus is already untargetable after Process, with no further call.
    self.ModifyHp(-690, false);
    cactus->Process(0.1f);
    EXPECT_FALSE(cactus->isCasted);
    self.ModifyHp(-10, false);
    cactus->Process(0.1f);
    EXPECT_TRUE(cactus->isCasted);
    EXPECT_TRUE(self.IsTargetExcepted);
    cactus->OnFinishCast();
    EXPECT_FALSE(self.IsTargetExcepted);
}

TEST_F(RelocateCastersTest, ElfFireGlidesOnlyAtAFarTarget) {
    // The player stands well outside the cells checked below.
    PlayerAt({9, 0});
    auto* elf = CasterUnit<Caster_ElfFire>({0, 0}, {"a"});
    elf->Configure(R"({"distance": 3})");
    Still(*elf);
    PlainUnit* near = Unit(GameEntity::TeamType::Player, {2, 0});
    Aim(*elf, *near);
    // The target is 2 away, less than the distance of 3, so the cast is refused. The one at 5 is
    // accepted.
    EXPECT_FALSE(elf->Cast("a", nullptr));
    PlainUnit* far = Unit(GameEntity::TeamType::Player, {5, 0});
    // The landing is checked against a range and not one cell, so the glide is repeated from the
    // same start.
    for (int round = 0; round < 8; ++round) {
        MoveTo(*elf->entity.Get(), {0, 0});
        Aim(*elf, *far);
        ASSERT_TRUE(elf->Cast("a", nullptr));
        elf->OnStartCast();
        Run(2.5f);
        const OrvAsset::Point cell = CellOf(*elf->entity.Get());
        // The point 3 cells towards the target is (3, 0). Together the two limits leave x from 1
        // to 4 and y from -2 to 2.
        EXPECT_LE(SquareDistance(cell, {3, 0}), 2);
        EXPECT_LE(SquareDistance(cell, {0, 0}), 4);
        EXPECT_FALSE(elf->IsCasting()) << "the glide ends the cast";
        EXPECT_FALSE(elf->entity.Get()->IsTargetExcepted);
    }
}

TEST_F(RelocateCastersTest, GhostReappearsNearBothItsCellAndThePointTowardsItsTarget) {
    auto* ghost = CasterUnit<Caster_Ghost>({0, 0}, {"a"});
    ghost->Configure(R"({"distance": 4})");
    PlainUnit* target = Unit(GameEntity::TeamType::Player, {1.2f, 0});
    int lowest = 10;
    // The final check wants the leftmost column to be reached, not just never passed, so it needs
    // many rounds to turn up.
    for (int round = 0; round < 40; ++round) {
        MoveTo(*ghost->entity.Get(), {0, 0});
        Aim(*ghost, *target);
        ghost->Hide();
        EXPECT_TRUE(ghost->entity.Get()->IsTargetExcepted);
        ghost->ShowUp();
        lowest = std::min(lowest, CellOf(*ghost->entity.Get()).x);
        EXPECT_FALSE(ghost->entity.Get()->IsTargetExcepted);
    }
    EXPECT_EQ(lowest, -2) << "f = 2: within 4 of (2, 0), never 3 to the left";
}

TEST_F(RelocateCastersTest, CatFlowsThroughAOneCellWallOnly) {
    auto* cat = DiveUnit<Caster_LiquidCat>({-2, 0}, 6, 4.0f);
    PlainUnit* target = Unit(GameEntity::TeamType::Player, {6, 0});
    Aim(*cat, *target);
    EXPECT_FALSE(cat->Cast("long", nullptr)) << "nothing to pass under within 6 steps";
    // The wall fills x = 0, leaving -1 as the last free column before it and 1 as the first
    // beyond.
    WallColumn(0);
    ASSERT_TRUE(cat->Cast("long", nullptr));
    cat->OnStartCast();
    EXPECT_TRUE(cat->entity.Get()->IsTargetExcepted);
    RunCast(*cat, 20.0f);
    EXPECT_FALSE(cat->IsCasting());
    EXPECT_GT(cat->entity.Get()->position.x, 0.5f) << "out on the far side";
    EXPECT_FALSE(cat->entity.Get()->IsTargetExcepted);
}

TEST_F(RelocateCastersTest, ADiveNeverLastsMoreThanTenSecondsOfCasting) {
    // At 0.05 cells per second, 10 s cover half a cell, far too little to get past the wall. The
    // time limit must end the dive.
    auto* cat = DiveUnit<Caster_LiquidCat>({-2, 0}, 6, 0.05f);
    PlainUnit* target = Unit(GameEntity::TeamType::Player, {6, 0});
    WallColumn(0);
    // The second round shows that the time used by the first cast is not carried over.
    for (int round = 0; round < 2; ++round) {
        Aim(*cat, *target);
        ASSERT_TRUE(cat->Cast("long", nullptr));
        cat->OnStartCast();
        const float lasted = RunCast(*cat, 30.0f);
        // The tolerance is a little over one frame of 0.05 s.
        EXPECT_NEAR(lasted, 10.0f, 0.06f) << "each cast has its full 10 s";
        EXPECT_FALSE(cat->entity.Get()->IsTargetExcepted);
    }
}

TEST_F(RelocateCastersTest, SalamanderPassesUnderAWallToOneOrTwoCellsBeyond) {
    auto* salamander = DiveUnit<Caster_Salamander>({-2, 0}, 4, 1.0f);
    PlainUnit* target = Unit(GameEntity::TeamType::Player, {6, 0});
    Aim(*salamander, *target);
    EXPECT_FALSE(salamander->Cast("long", nullptr)) << "no wall within 4 steps";
    WallColumn(0);
    for (int round = 0; round < 6; ++round) {
        MoveTo(*salamander->entity.Get(), {-2, 0});
        Aim(*salamander, *target);
        ASSERT_TRUE(salamander->Cast("long", nullptr));
        // The path is stored backwards: the front is the exit and the back is the cell the unit
        // starts from. From x = -2, column 1 is 3 steps away and column 2 is 4, the most that is
        // allowed.
        const OrvAsset::Point end = salamander->path.front().point;
        EXPECT_TRUE(end.x == 1 || end.x == 2) << end.x;
        EXPECT_EQ(salamander->path.back().point, OrvAsset::Point(-2, 0)) << "its own cell last";
        // The starting cell is in the path but costs no step: 5 entries are 4 steps, about 4 s at
        // speed 1.
        const float steps = static_cast<float>(salamander->path.size() - 1);
        salamander->OnStartCast();
        const float lasted = RunCast(*salamander, 20.0f);
        EXPECT_EQ(CellOf(*salamander->entity.Get()), end);
        EXPECT_GE(lasted, steps) << "a step a second";
        EXPECT_LE(lasted, steps + 0.3f);
        EXPECT_FALSE(salamander->entity.Get()->IsTargetExcepted);
    }
}

TEST_F(RelocateCastersTest, ANearTargetRefusesTheDive) {
    auto* salamander = DiveUnit<Caster_Salamander>({-2, 0}, 4, 1.0f);
    WallColumn(0);
    // The target is about 1.6 away, under the limit of 2. The wall offers the same route as in the
    // test before, so nearness is what refuses the cast.
    PlainUnit* target = Unit(GameEntity::TeamType::Player, {-0.5f, 0.5f});
    Aim(*salamander, *target);
    EXPECT_FALSE(salamander->Cast("long", nullptr)) << "closer than 4 x 0.5";
}

TEST_F(RelocateCastersTest, OnAnOccupiedCellARouteStillNeedsAFreeCellBeforeTheWall) {
    auto* salamander = DiveUnit<Caster_Salamander>({-1, 0}, 2, 1.0f);
    Building(GameEntity::TeamType::Player, {-1, 0}, 1, 1, "bd_test", true);
    WallColumn(0);
    // The target is 7 cells away, so the refusal can't come from nearness.
    PlainUnit* target = Unit(GameEntity::TeamType::Player, {6, 0});
    Aim(*salamander, *target);
    // From under the blueprint, two steps reach only the wall and one cell past it, with no free cell
    // before the wall on the way.
    EXPECT_FALSE(salamander->Cast("long", nullptr));
}

TEST_F(RelocateCastersTest, TheSearchLooksAtEachCellOnce) {
    for (const int d : {1, 2, 3, 4}) {
        auto* salamander = DiveUnit<Caster_Salamander>({0, 0}, d, 1.0f);
        salamander->SearchPath();
        // Cells within d straight steps form a diamond of 1 + 4 + 8 + ... + 4d cells: 5 for d = 1,
        // 13 for d = 2, 41 for d = 4. A higher count would mean that cells were looked at twice.
        EXPECT_EQ(salamander->Search().LookedAt(), 2 * d * (d + 1) + 1) << d;
        salamander->entity.Get()->Deactivate();
    }
}
