/*
 * Signals traps that summon magics and a trap that sends out a wave, and checks what they create
 * and when they end. A summoning trap keeps references to the drones it made and ends them when
 * its duration runs out or when it is deactivated itself. The quake starts from its grid point and
 * aims bullets step by step towards the edges of the play range. It stays invoked until the last
 * front has left the range.
 */
#include "battle/magics/TriggerFixture.h"

#include "battle/magics/EscortMagics.h"
#include "battle/magics/TriggerQuakeSummonMagics.h"
#include "battle/manager/IGameStage.h"

#include <algorithm>

namespace {

class TriggerSummonMagicTest : public TriggerTest {
protected:
    void SetUp() override {
        TriggerTest::SetUp();
        // Lives until its summon ends it.
        RegisterMagic("mg_summoned_drone", {{"class", "DroneMagic"}, {"radius", 0.3}, {"bulletId", "bt_test"},
                                            {"duration", Param("mg_trap_ten")}});
    }
    // Count and duration are parameter ids, not values. Team 1 is what makes the drones belong to
    // Team::Player although the trap itself has no team.
    TriggerSummonMagic* Summon(const std::string& id, const char* count, const char* duration) {
        RegisterMagic(id, {{"class", "TriggerSummonMagic"}, {"isPermanent", true}, {"magicId", "mg_summoned_drone"},
                           {"team", 1}, {"count", Param(count)}, {"duration", Param(duration)}});
        return Create<TriggerSummonMagic>(id, Team::None, {0.0f, 0.0f});
    }
};

TEST_F(TriggerSummonMagicTest, ACountOfNoneSummonsOneAndThreeDronesSpreadEvenly) {
    TriggerSummonMagic* one = Summon("mg_summon_one", "", "mg_trap_summon_duration");
    one->OnSignal();
    EXPECT_EQ(one->SummonMagics().size(), 1u);
    TriggerSummonMagic* three = Summon("mg_summon_three", "mg_trap_summon_count", "mg_trap_summon_duration");
    // Set before the signal, because the drones are created within OnSignal and take over the id
    // there.
    three->ActorId = "summoner";
    three->OnSignal();
    ASSERT_EQ(three->SummonMagics().size(), 3u);
    std::vector<float> offsets;
    for (const auto& kept : three->SummonMagics()) {
        auto* drone = dynamic_cast<DroneMagic*>(kept.Get());
        ASSERT_NE(drone, nullptr);
        offsets.push_back(drone->RotationOffset);
        EXPECT_EQ(drone->ActorId, "summoner");
        EXPECT_EQ(drone->Team, Team::Player);
    }
    // Each drone's offset is its index divided by the count, as in 0/3, 1/3 and 2/3 of a turn. The
    // floats are compared exactly, so the order of the drones matters as well.
    EXPECT_EQ(offsets, (std::vector<float>{0.0f, 1.0f / 3.0f, 2.0f / 3.0f}));
}

TEST_F(TriggerSummonMagicTest, ARunningSummonIgnoresASignalAndEndsItsMagicsAfterItsDuration) {
    TriggerSummonMagic* summon = Summon("mg_summon_timed", "mg_trap_summon_count", "mg_trap_summon_duration");
    summon->OnSignal();
    summon->OnSignal();
    EXPECT_EQ(summon->SummonMagics().size(), 3u) << "the second signal does nothing";
    // The pointers are copied out first, so the drones can still be checked after the finish,
    // whatever the trap then does with its own list.
    std::vector<GameMagic*> drones;
    for (const auto& kept : summon->SummonMagics()) drones.push_back(kept.Get());
    // The two checks stand at 4.875 and 5.125 seconds, one frame either side of five seconds, when
    // the summon ends.
    Run(4.875f);
    for (GameMagic* drone : drones) EXPECT_TRUE(drone->IsValid);
    Run(0.25f);
    EXPECT_FALSE(summon->isSummon);
    EXPECT_FALSE(summon->use.isInvoked) << "armed again";
    for (GameMagic* drone : drones) EXPECT_FALSE(drone->IsValid);
}

// The trap still refers to an object that the pool has meanwhile given to someone else. Finishing
// must notice that this is a new use and leave it alone.
TEST_F(TriggerSummonMagicTest, ARecycledMagicSurvivesTheFinish) {
    TriggerSummonMagic* summon = Summon("mg_summon_recycled", "", "mg_trap_summon_duration");
    summon->OnSignal();
    GameMagic* drone = summon->SummonMagics().front().Get();
    ASSERT_NE(drone, nullptr);
    drone->Deactivate();
    Step(1, FRAME);
    GameMagic* reused = Create("mg_summoned_drone", Team::Player, {3.0f, 0.0f});
    ASSERT_EQ(reused, drone) << "the pool hands the copy out again";
    // Plenty of time of its own, so the drone could only go because of the finish.
    reused->RemainTime = 30.0f;
    summon->FinishSummon();
    Step(2, FRAME);
    EXPECT_TRUE(reused->IsValid) << "its new use is not ended";
}

TEST_F(TriggerSummonMagicTest, ASummonWithoutADurationLastsUntilTheTrapGoes) {
    TriggerSummonMagic* summon = Summon("mg_summon_endless", "", "");
    summon->OnSignal();
    GameMagic* drone = summon->SummonMagics().front().Get();
    // Twice as long as the timed summon lasts, which shows that nothing ends this one by time.
    Run(10.0f);
    EXPECT_TRUE(summon->isSummon);
    EXPECT_TRUE(drone->IsValid);
    summon->Deactivate();
    // The trap's own state ends within Deactivate, while the drone is given two frames to go.
    EXPECT_FALSE(summon->isSummon);
    Step(2, FRAME);
    EXPECT_FALSE(drone->IsValid) << "the invalidation ends the summon";
}

class TriggerQuakeMagicTest : public TriggerTest {};

// The start lies close to the right edge, so the front going right runs out early while the others
// go on.
TEST_F(TriggerQuakeMagicTest, TheWaveLeavesTheRangeSideBySide) {
    const platform::Rect range = manager->PlayRange;
    const IGameStage* stage = manager->Stage.Get();
    ASSERT_NE(stage, nullptr);
    // Three cells from the right edge.
    const OrvAsset::Point start{static_cast<int>(range.XMax()) - 3, static_cast<int>(range.YMin() + range.height * 0.5f)};
    RegisterMagic("mg_quake", {{"class", "TriggerQuakeMagic"}, {"isPermanent", true}, {"bulletId", "bt_test"}, {"period", 0.25},
                               {"firePositions", {{0, 0}}}});
    auto* quake = Create<TriggerQuakeMagic>("mg_quake", Team::None, {static_cast<float>(start.x), static_cast<float>(start.y)});
    ASSERT_NE(quake, nullptr);
    // The counts below are taken from this cell, so the trap must have settled on exactly the same
    // one.
    ASSERT_EQ(quake->gridPoint, start);
    int groundRight = 0;
    // Bullets are aimed at ground tiles only, so the expected number is that of the ground cells
    // among the three on the right.
    for (int step = 1; step <= 3; ++step) groundRight += stage->IsGroundTile({start.x + step, start.y}) ? 1 : 0;
    // The longest of the four ways to an edge decides when the last front is gone.
    const int steps = static_cast<int>(std::max({range.XMax() - static_cast<float>(start.x), static_cast<float>(start.x) - range.XMin(),
                                                 range.YMax() - static_cast<float>(start.y), static_cast<float>(start.y) - range.YMin()}));
    quake->OnSignal();
    // Stops one frame before the period after the longest way ends. With 10 steps that is 11
    // periods of 0.25 less 0.125, or 2.625 seconds, and the two frames stepped later cross the
    // 2.75.
    const std::vector<Fired> fired = RunAndRecord(0.25f * static_cast<float>(steps + 1) - 0.125f);
    int right = 0;
    // The half cell keeps shots aimed at the start's own column out of the count.
    for (const Fired& f : fired) right += f.targetPosition.x > static_cast<float>(start.x) + 0.5f ? 1 : 0;
    EXPECT_EQ(right, groundRight) << "three steps to the right, on ground only";
    EXPECT_TRUE(quake->use.isInvoked) << "the other fronts go on";
    Step(2, FRAME);
    EXPECT_FALSE(quake->use.isInvoked) << "one period after every front left the range";
}

} // namespace
