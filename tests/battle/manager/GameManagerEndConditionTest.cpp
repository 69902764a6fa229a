#include "battle/manager/BattleFixture.h"
#include "battle/manager/GameManagerTestAccess.h"

#include <gmock/gmock.h>

#include "battle/manager/IGameStage.h"

using ::testing::ElementsAre;

namespace {

using Mode = MasterGameModeType;
using Type = MasterStageType;
using Result = GameResultType;

// Every test begins with a running battle on stage 2 of n01 and its time limit at hand. The cast
// to StandInStage relies on the fixture providing that class as the stage. If the launch fails,
// the assertion stops SetUp and googletest skips the test body.
class EndConditionTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        manager = LaunchBattle(StageSetting("n01", 2));
        ASSERT_NE(manager, nullptr);
        stage = static_cast<StandInStage*>(manager->Stage.Get());
        limit = static_cast<float>(stage->timeLimit);
    }
    // One pass of the end-condition step, with nothing else of the frame.
    void Check(float dt = 0.0f) { GameManagerTestAccess::ProcessSystem(*manager, dt); }

    GameManager* manager = nullptr;
    StandInStage* stage = nullptr;
    float limit = 0.0f;
};

// One row of the table: the state written before a single pass and the result it must give. A
// result of None means the battle has to go on.
struct Situation {
    const char* name;
    Mode mode;
    Type type;
    bool coreLost;
    bool timeOver;
    bool monsterLeft;
    bool missionComplete;
    Result result;
};

} // namespace

// The game mode is decided before the stage type: a search stage with its mission not done fails
// in a standard game but succeeds in an expedition.
TEST_F(EndConditionTest, TheEndConditionFollowsTheGameModeAndTheStageType) {
    // In stages with a mission, time over with the mission undone fails at once, even with a
    // monster left, while a finished mission still waits for the field to be empty. Trojan horse
    // differs: its finished mission wins before time is over and with a monster left, but a lost
    // core still beats it. In the endless and stronghold modes, losing the core is the normal end
    // and counts as a success, and running out of time ends nothing. Without a stage type, not
    // even a lost core ends a standard game.
    const Situation table[] = {
        {"protection core lost", Mode::Standard, Type::Protection, true, false, true, true, Result::Failed},
        {"protection cleared", Mode::Standard, Type::Protection, false, true, false, true, Result::Succeeded},
        {"protection monster left", Mode::Standard, Type::Protection, false, true, true, true, Result::None},
        {"protection running", Mode::Standard, Type::Protection, false, false, false, true, Result::None},
        {"transformation", Mode::Challenge, Type::Transformation, false, true, false, false, Result::Succeeded},
        {"spaceship core lost", Mode::None, Type::Spaceship, true, true, false, true, Result::Failed},
        {"search done", Mode::Standard, Type::Search, false, true, false, true, Result::Succeeded},
        {"search done, monster left", Mode::Standard, Type::Search, false, true, true, true, Result::None},
        {"search not done", Mode::Standard, Type::Search, false, true, false, false, Result::Failed},
        {"search running", Mode::Standard, Type::Search, false, false, false, false, Result::None},
        {"destruction core lost", Mode::Standard, Type::Destruction, true, false, true, false, Result::Failed},
        {"altar not done", Mode::Challenge, Type::Altar, false, true, true, false, Result::Failed},
        {"repair done", Mode::Standard, Type::Repair, false, true, false, true, Result::Succeeded},
        {"construction done", Mode::Standard, Type::Construction, false, true, false, true, Result::Succeeded},
        {"restoration done", Mode::Standard, Type::Restoration, false, true, false, true, Result::Succeeded},
        {"purify not done", Mode::Standard, Type::Purify, false, true, false, false, Result::Failed},
        {"extermination not done", Mode::Standard, Type::Extermination, false, true, true, false, Result::Failed},
        {"landmark cleared", Mode::Standard, Type::Landmark, false, true, false, true, Result::Succeeded},
        {"landmark boss core lost", Mode::Standard, Type::LandmarkBoss, true, false, true, true, Result::Failed},
        {"no stage type", Mode::Standard, Type::None, true, true, false, true, Result::None},
        {"expedition on a search stage", Mode::Expedition, Type::Search, false, true, false, false, Result::Succeeded},
        {"deep expedition core lost", Mode::DeepExpedition, Type::Boss, true, false, true, true, Result::Failed},
        {"deep expedition monster left", Mode::DeepExpedition, Type::Protection, false, true, true, true, Result::None},
        {"trojan horse done", Mode::TrojanHorse, Type::Protection, false, false, true, true, Result::Succeeded},
        {"trojan horse out of time", Mode::TrojanHorse, Type::Protection, false, true, false, false, Result::Failed},
        {"trojan horse core lost", Mode::TrojanHorse, Type::Protection, true, false, false, true, Result::Failed},
        {"endless core lost", Mode::Endless, Type::Protection, true, false, true, false, Result::Succeeded},
        {"endless out of time", Mode::Endless, Type::Protection, false, true, false, true, Result::None},
        {"stronghold core lost", Mode::StrongholdDefense, Type::Search, true, true, true, false, Result::Succeeded},
    };
    for (const Situation& s : table) {
        // The row before may have ended the battle, and a finished battle is not checked again.
        manager->IsFinished = false;
        manager->GameMode = s.mode;
        // These two modes run in phases, so the flag has to agree with the mode, as the step may
        // read either.
        manager->IsPhaseMode = s.mode == Mode::Endless || s.mode == Mode::StrongholdDefense;
        manager->StageType = s.type;
        manager->IsLive = !s.coreLost;
        // Both clocks get the same value, so the row means the same whether its mode reads the
        // stage's or the phase's time. "Not over" is one second short of the limit, and Check's
        // default step of 0 keeps it there.
        manager->StageTime = manager->PhaseTime = s.timeOver ? limit : limit - 1.0f;
        GameManagerTestAccess::ClearMonsters(*manager);
        if (s.monsterLeft) GameManagerTestAccess::AddMonster(*manager, 1);
        stage->missionCompleted = s.missionComplete;
        // Emptied for each row, so the camera calls checked below belong to this pass alone.
        journal.clear();
        Check();
        EXPECT_EQ(manager->IsFinished, s.result != Result::None) << s.name;
        if (s.result != Result::None) {
            EXPECT_EQ(manager->ResultType(), s.result) << s.name;
            // The camera hears of the end twice, first before it and then at it, each time with
            // the same result number.
            EXPECT_THAT(Calls("camera.OnGame"),
                        ElementsAre("camera.OnGamePreFinished " + std::to_string(static_cast<int>(s.result)),
                                    "camera.OnGameFinished " + std::to_string(static_cast<int>(s.result))))
                << s.name;
        }
    }
}

// IsFinalMonsterLive has no value until the stage has been asked for its final monster, and it
// then remembers that one came. Without that memory, the empty field at time over would look like
// a win in the first pass.
TEST_F(EndConditionTest, ABossStageIsWonOnlyOnceItsFinalMonsterCameAndWasBeaten) {
    manager->StageType = Type::Boss;
    manager->StageTime = limit;
    // The layout is a copy, so the change has no effect until it is handed back with Configure.
    StandInStageLayout layout = stage->Layout();
    layout.finalMonster = true;
    stage->Configure(layout);
    Check();
    EXPECT_FALSE(manager->IsFinished) << "the final monster is asked for first";
    EXPECT_EQ(manager->IsFinalMonsterLive, std::optional<bool>(true));
    GameManagerTestAccess::AddMonster(*manager, 7); // the final monster
    Check();
    EXPECT_FALSE(manager->IsFinished);
    GameManagerTestAccess::ClearMonsters(*manager);
    Check();
    EXPECT_EQ(manager->ResultType(), Result::Succeeded);

    // Played again, the stage asks for its final monster anew.
    manager->Restart();
    // A restart needs several frames, so the test steps until the new battle is active. A value
    // kept from the last game would let the stage be won without its final monster.
    ASSERT_TRUE(StepUntil([] { return GameManager::IsActivate; }));
    EXPECT_FALSE(manager->IsFinalMonsterLive.has_value());
}

// The default layout has no final monster, so a single pass at the limit is enough and the memory
// of one stays without a value.
TEST_F(EndConditionTest, ABossStageWithoutFinalMonsterIsWonAtTimeOver) {
    manager->StageType = Type::Boss;
    manager->StageTime = limit;
    Check();
    EXPECT_EQ(manager->ResultType(), Result::Succeeded);
    EXPECT_FALSE(manager->IsFinalMonsterLive.has_value());
}

// With a limit of 300 the borders lie at 100 and 200, and a phase changes only once the clock is
// past its border: 100.0 is still phase 0, 100.5 is phase 1.
TEST_F(EndConditionTest, ALandmarkStageChangesPhasesAtItsThirds) {
    manager->StageType = Type::Landmark;
    manager->Landmarks.resize(3);
    GameManagerTestAccess::AddMonster(*manager, 1);
    ASSERT_EQ(stage->timeLimit, 300);
    struct Step {
        float stageTime;
        int phase;
    };
    for (const Step& step : {Step{99.0f, 0}, Step{100.0f, 0}, Step{100.5f, 1}, Step{150.0f, 1}, Step{200.5f, 2},
                             Step{299.0f, 2}}) {
        manager->StageTime = step.stageTime;
        Check();
        EXPECT_EQ(manager->PhaseIndex, step.phase) << step.stageTime;
    }
    // Six passes but two changes: a pass that stays within a phase must not announce it again.
    EXPECT_EQ(Calls("camera.OnStartNextPhase").size(), 2u);
    EXPECT_FALSE(manager->IsFinished);
}

// Once the mission is done, the remaining time is skipped through instead of waited for. The magic
// that goes with it is activated in the first such pass and not in the second.
TEST_F(EndConditionTest, AnExterminationStageWithItsMissionDoneRunsItsClockFast) {
    manager->StageType = Type::Extermination;
    stage->missionCompleted = true;
    GameManagerTestAccess::AddMonster(*manager, 1);
    Check(0.1f);
    EXPECT_TRUE(stage->ExterminationStage.isAccelerated);
    EXPECT_EQ(stage->nonRepeatableMagicActivations, 1);
    // With dt 0.1, 20 × 0.1 = 2 is cut to 1, and 9 × 0.1 = 0.9 is added, which makes 1.9.
    EXPECT_FLOAT_EQ(manager->StageTime, 1.9f) << "min(20 dt, 1) while more than 30 s remain, then 9 dt";
    Check(0.1f);
    EXPECT_EQ(stage->nonRepeatableMagicActivations, 1);
    // With 25 s left the larger jump no longer applies, so the pass adds just 9 × 0.1 = 0.9.
    manager->StageTime = limit - 25.0f;
    Check(0.1f);
    EXPECT_FLOAT_EQ(manager->StageTime, limit - 25.0f + 0.9f);
    EXPECT_FALSE(manager->IsFinished);
    // 0.5 s remain and the pass adds 0.9, so the clock crosses the limit and the same pass ends
    // the battle. The test has not taken its monster away, yet the result is a success.
    manager->StageTime = limit - 0.5f;
    Check(0.1f);
    EXPECT_EQ(manager->ResultType(), Result::Succeeded) << "time over with the mission done";
}

// The second phase has a full time limit of its own, counted from secondPhaseTime, so the stage's
// ordinary limit does not end the battle once that phase is ready.
TEST_F(EndConditionTest, ASpaceBossStageEndsByItsSecondPhase) {
    manager->StageType = Type::SpaceBoss;
    // A reference into the stage, so everything written through it, the reset to {} further down
    // included, changes what the next pass reads.
    IGameStage::SpaceBossStageData& boss = stage->SpaceBossStage;
    stage->missionCompleted = false;
    manager->StageTime = limit;
    boss.isSecondPhaseReady = true;
    Check();
    EXPECT_FALSE(manager->IsFinished) << "ready but not begun";
    boss.isSecondPhase = true;
    // The clock stands at the limit, and the phase began at 100, so 100 s of it are still left.
    boss.secondPhaseTime = 100.0f;
    Check();
    EXPECT_FALSE(manager->IsFinished) << "within the second phase's time";
    // Half a second past the second phase's own limit. From here on the mission flag alone decides
    // between Failed and Succeeded.
    manager->StageTime = 100.0f + limit + 0.5f;
    Check();
    EXPECT_EQ(manager->ResultType(), Result::Failed);

    manager->IsFinished = false;
    stage->missionCompleted = true;
    Check();
    EXPECT_EQ(manager->ResultType(), Result::Succeeded);

    manager->IsFinished = false;
    // Back to neither ready nor begun. The mission flag is still true from the step before, so the
    // failure shows that it does not help before the second phase.
    boss = {};
    manager->StageTime = limit;
    Check();
    EXPECT_EQ(manager->ResultType(), Result::Failed) << "out of time before the second phase";
}

// The core stays lost, so the second pass meets the same condition again; only the finished state
// keeps the camera from being told twice.
TEST_F(EndConditionTest, ABattleEndsOnce) {
    manager->IsLive = false;
    Check();
    Check();
    EXPECT_EQ(Calls("camera.OnGameFinished").size(), 1u);
}
