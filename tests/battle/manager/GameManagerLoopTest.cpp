/*
 * Drives a landed battle frame by frame and checks the clocks, slow motion, time-over notices,
 * phases, tick callbacks, speed buttons and the peace achievement. The fixture launches a battle,
 * marks it landed by hand and enables it, so that stepping the engine runs the manager. Tests then
 * either step whole frames of 1/60 s or call ProcessSystem with a chosen time to reach the tick
 * logic alone. Many set a clock just short of a limit, so a few frames carry it across. Results
 * are read from the manager's state and from the journal, which is emptied after the launch.
 */
#include "battle/manager/BattleFixture.h"
#include "battle/manager/GameManagerTestAccess.h"

#include <gmock/gmock.h>

#include <memory>

#include "battle/manager/IGameStage.h"
#include "platform/scene/Time.h"
#include "playerdata/AchievementType.h"

using ::testing::ElementsAre;

namespace {

// A battle that has landed, with its frame steps on: the engine drives it.
class FrameLoopTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        manager = LaunchBattle(StageSetting("n01", 2));
        ASSERT_NE(manager, nullptr);
        // Sets the state directly instead of running a landing, so no landing frames are counted
        // and the stage clocks start from zero.
        manager->IsLand = true;
        manager->SetEnabled(true);
        // The launch itself wrote entries; dropping them lets tests compare the complete list of
        // calls that follow.
        journal.clear();
    }
    GameManager* manager = nullptr;
};

} // namespace

TEST_F(FrameLoopTest, TheClocksRunWhileLandedAndFreezeWhilePaused) {
    Step(60);
    EXPECT_NEAR(manager->StageTime, 1.0f, 1e-4f);
    // The three clocks receive the same increments from the same start, so they must match
    // exactly, without a tolerance.
    EXPECT_EQ(manager->StageTime, manager->PhaseTime);
    EXPECT_EQ(manager->StageTime, manager->LiveTime);
    EXPECT_NEAR(manager->PlayTime, 1.0f, 0.05f);

    manager->Pause();
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
    const float play = manager->PlayTime, stage = manager->StageTime;
    // A full second is passed in directly, so the clocks must hold because of the pause itself and
    // not merely because the engine's scaled frame time is zero.
    manager->Process(1.0f); // the engine still calls the step
    Step(60);
    EXPECT_EQ(manager->PlayTime, play);
    EXPECT_EQ(manager->StageTime, stage);
    manager->Resume();
    // Six frames of 1/60 s are 0.1 s. A clock that had gone on counting in the pause would jump
    // further than that.
    Step(6);
    EXPECT_NEAR(manager->StageTime, stage + 0.1f, 1e-4f);
    EXPECT_THAT(Calls("camera.On"), ElementsAre("camera.OnPause", "camera.OnResume"));
    EXPECT_THAT(Calls("effector.On"), ElementsAre("effector.OnPause", "effector.OnResume"));
}

TEST_F(FrameLoopTest, TheStageClocksStandStillWhileStoppedOrWithTheCoreLost) {
    manager->SetStageTimeStop(true);
    Step(30);
    EXPECT_EQ(manager->StageTime, 0.0f);
    // The stop holds the stage clock but not the play clock, which tells this state apart from a
    // pause.
    EXPECT_GT(manager->PlayTime, 0.0f);
    manager->SetStageTimeStop(false);
    manager->IsLand = false;
    Step(30);
    EXPECT_EQ(manager->StageTime, 0.0f) << "not landed";
}

TEST_F(FrameLoopTest, SlowMotionFallsWithinAFrameAndRisesAt2Point4PerSecond) {
    manager->SetSlow(true);
    Step(1);
    EXPECT_FLOAT_EQ(GameManagerTestAccess::TimeScale(*manager), GameManager::SLOW_TIME);
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), GameManager::SLOW_TIME);
    manager->SetSlow(false);
    // The rise starts at 1 - 0.92 = 0.08 and gains 2.4 / 60 = 0.04 a frame. After 22 frames it
    // stands at 0.96, still below 1; the 23rd frame reaches 1, and the 24th leaves room for
    // rounding and shows that the value stops there.
    Step(22); // 0.92 / 2.4 s is 23 frames of 1/60 s
    EXPECT_LT(GameManagerTestAccess::TimeScale(*manager), 1.0f);
    Step(2);
    EXPECT_FLOAT_EQ(GameManagerTestAccess::TimeScale(*manager), 1.0f);
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.0f);
}

TEST_F(FrameLoopTest, SlowMotionIsNotTakenOnceTheBattleIsFinished) {
    // With a result set, the request to slow down is ignored, so the flag stays false.
    manager->OnGameFinished(GameResultType::Failed);
    manager->SetSlow(true);
    EXPECT_FALSE(manager->IsSlow);
}

TEST_F(FrameLoopTest, TheFrameInWhichTimeRunsOutTellsEverySystemOnce) {
    GameManagerTestAccess::AddMonster(*manager, 1); // keeps the battle from ending
    // 0.05 s is three frames, so the limit is crossed early in the ten steps. The remaining frames
    // would each add a notice if the crossing were not remembered.
    manager->StageTime = static_cast<float>(manager->Stage->timeLimit) - 0.05f;
    Step(10);
    EXPECT_THAT(Calls("camera.OnStageTimeOver"), ElementsAre("camera.OnStageTimeOver"));
    EXPECT_EQ(Calls("ui.OnStageTimeOver").size(), 1u);
    EXPECT_EQ(Calls("effector.OnStageTimeOver").size(), 1u);
    EXPECT_EQ(manager->ResultType(), GameResultType::None);
}

TEST_F(FrameLoopTest, ThePhaseModesTellTheSystemsAgainWhenAPhaseBringsTheClockBack) {
    manager->GameMode = MasterGameModeType::Endless;
    manager->IsPhaseMode = true;
    const float limit = static_cast<float>(manager->Stage->timeLimit);
    // The phase clock is compared here. The gap of 0.01 s is shorter than a frame of 1/60 s, so
    // the first step already crosses the limit.
    manager->PhaseTime = limit - 0.01f;
    Step(2);
    // The stage starts the next phase during its step, as its wave sequence reaches the limit.
    auto* stage = static_cast<StandInStage*>(manager->Stage.Get());
    stage->onProcess = [this, stage](float) {
        stage->onProcess = nullptr;
        manager->StartNextPhase();
    };
    Step(2);
    EXPECT_EQ(manager->PhaseIndex, 1);
    // One notice comes from the first crossing and one after the phase has set the clock back, so
    // the memory of having told the systems does not last beyond a phase.
    EXPECT_EQ(Calls("camera.OnStageTimeOver").size(), 2u);
    EXPECT_EQ(Calls("camera.OnStartNextPhase").size(), 1u);
}

TEST_F(FrameLoopTest, AStrongholdPhaseGetsWavesBuiltForItsIndexFromTheSeedPlusTheIndex) {
    manager->GameMode = MasterGameModeType::StrongholdDefense;
    auto* stage = static_cast<StandInStage*>(manager->Stage.Get());
    IGameMonsterSequence* before = stage->GetMonsterSequence(MasterDifficultyType::Normal);
    manager->StartNextPhase();
    manager->StartNextPhase();
    ASSERT_EQ(generator->phaseBuilds.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(generator->phaseBuilds[i].first.phase, i + 1);
        // The recorded pair is the setting and the seed used. With a setting seed of s, phase 1
        // builds from s + 1 and phase 2 from s + 2, so phases differ but a battle can be repeated.
        EXPECT_EQ(generator->phaseBuilds[i].second, generator->phaseBuilds[i].first.seed + i + 1);
    }
    EXPECT_NE(stage->GetMonsterSequence(MasterDifficultyType::Normal), before);
    // Endless is a phase mode too, but it builds no waves, so the count stays at two.
    manager->GameMode = MasterGameModeType::Endless;
    manager->StartNextPhase();
    EXPECT_EQ(generator->phaseBuilds.size(), 2u);
}

TEST_F(FrameLoopTest, TheTickDropsTheTimeLeftOverInsteadOfCarryingIt) {
    int ticks = 0;
    manager->RegisterTickEvent(this, [&ticks] {
        ++ticks;
        return true;
    });
    // This local type hides the fixture's Step function inside the test, so no frames can be
    // stepped by that name here.
    struct Step {
        float dt;
        int ticks;
        float left;
    };
    // The timer counts down and is reset to 0.5 when it runs out. The first step ticks at once;
    // 0.45 leaves 0.05; 0.3 then overshoots by 0.25 but the timer restarts at 0.5, not 0.25; 0.5
    // lands exactly on zero and ticks again.
    for (const Step& step : {Step{0.3f, 1, 0.5f}, Step{0.45f, 1, 0.05f}, Step{0.3f, 2, 0.5f}, Step{0.5f, 3, 0.5f}}) {
        GameManagerTestAccess::ProcessSystem(*manager, step.dt);
        EXPECT_EQ(ticks, step.ticks);
        EXPECT_FLOAT_EQ(GameManagerTestAccess::TickTime(*manager), step.left);
    }
}

TEST_F(FrameLoopTest, TickCallbacksRunEachTickUntilTheyReturnFalseAndMayChangeTheMapMeanwhile) {
    std::vector<std::string> calls;
    // The addresses of these variables serve as the owner keys, so they must differ and live as
    // long as the registrations are used.
    int a = 0, b = 0, c = 0, d = 0;
    manager->RegisterTickEvent(&a, [&] {
        calls.push_back("a");
        // Registered during a tick: first called at the next one.
        manager->RegisterTickEvent(&c, [&] {
            calls.push_back("c");
            return true;
        });
        // True on the first call and false on the second, so a runs in two ticks and is then
        // dropped. By then it has registered c twice, and the second registration replaces the
        // first.
        return ++a < 2;
    });
    manager->RegisterTickEvent(&b, [&] {
        calls.push_back("b");
        ++b;
        manager->UnregisterTickEvent(&d);
        return true;
    });
    manager->RegisterTickEvent(&d, [&] {
        calls.push_back("d");
        ++d;
        return true;
    });
    manager->RegisterTickEvent(&calls, nullptr);
    // Tick 1 runs a, b and d; tick 2 runs a, b and c; tick 3 runs b and c. The owners run in the
    // order of their registration.
    for (int tick = 0; tick < 3; ++tick) GameManagerTestAccess::ProcessSystem(*manager, GameManager::EVENT_TICK_TIME);
    // d was in the tick's snapshot when b removed it, so it ran that once.
    EXPECT_THAT(calls, ElementsAre("a", "b", "d", "a", "b", "c", "b", "c"));
    EXPECT_FALSE(manager->UnregisterTickEvent(&a)) << "gone after returning false";
    EXPECT_FALSE(manager->UnregisterTickEvent(&calls)) << "a null callback is dropped";
}

TEST_F(FrameLoopTest, ARemovedTickCallbackIsLetGoAndTheNextOneRegisteredNeverStandsInForIt) {
    std::vector<std::string> calls;
    int b = 0, d = 0, e = 0;
    // The use count shows who still holds the captures: 1 is this test alone, 2 means that a
    // stored callback holds a copy as well.
    const auto state = std::make_shared<int>(0);
    manager->RegisterTickEvent(&b, [&] {
        calls.push_back("b");
        // Removed and followed by a new one within the tick: the snapshot still runs the removed one.
        if (manager->UnregisterTickEvent(&d)) {
            manager->RegisterTickEvent(&e, [&calls] {
                calls.push_back("e");
                return true;
            });
        }
        return true;
    });
    manager->RegisterTickEvent(&d, [&calls, state] {
        calls.push_back("d");
        return true;
    });
    // Tick 1 runs b, then d from the snapshot. Tick 2 runs b, finds no d to remove, and runs e,
    // which was not called early in the place that d gave up.
    for (int tick = 0; tick < 2; ++tick) GameManagerTestAccess::ProcessSystem(*manager, GameManager::EVENT_TICK_TIME);
    EXPECT_THAT(calls, ElementsAre("b", "d", "b", "e"));
    EXPECT_EQ(state.use_count(), 1) << "the removed callback's captures are gone after the tick";
    manager->RegisterTickEvent(&d, [state] { return true; });
    EXPECT_EQ(state.use_count(), 2);
    EXPECT_TRUE(manager->UnregisterTickEvent(&d));
    EXPECT_EQ(state.use_count(), 1) << "removed between ticks: let go at once";
}

TEST_F(FrameLoopTest, ACallbackEndingAfterItsOwnerRegisteredAgainLeavesTheNewRegistration) {
    int owner = 0;
    std::vector<std::string> calls;
    manager->RegisterTickEvent(&owner, [&] {
        calls.push_back("old");
        manager->RegisterTickEvent(&owner, [&calls] {
            calls.push_back("new");
            return true;
        });
        // False ends the registration that returned it. Removing by owner key alone would also
        // delete the one just made under the same key, and "new" would never run.
        return false;
    });
    for (int tick = 0; tick < 3; ++tick) GameManagerTestAccess::ProcessSystem(*manager, GameManager::EVENT_TICK_TIME);
    EXPECT_THAT(calls, ElementsAre("old", "new", "new"));
}

TEST_F(FrameLoopTest, ATickCallbackKeepsItsOwnStateFromTickToTick) {
    // The callback counts in its own captured state, as a closure does: each tick must call the
    // registered callback itself, not a fresh copy of it.
    manager->RegisterTickEvent(this, [calls = 0]() mutable { return ++calls < 3; });
    int ticks = 0;
    // The bound of ten ends the loop if the callback is never dropped. A fresh copy at each tick
    // would count 1 every time, stay below 3 and run on forever.
    while (ticks < 10 && GameManagerTestAccess::HasTickEvent(*manager, this)) {
        GameManagerTestAccess::ProcessSystem(*manager, GameManager::EVENT_TICK_TIME);
        ++ticks;
    }
    EXPECT_EQ(ticks, 3) << "dropped when its third call returns false";
}

TEST_F(FrameLoopTest, RegisteringATickCallbackTwiceKeepsOnlyTheSecond) {
    std::vector<int> calls;
    // The return value tells whether an earlier registration was replaced: false for the first,
    // true for the second.
    EXPECT_FALSE(manager->RegisterTickEvent(this, [&calls] {
        calls.push_back(1);
        return true;
    }));
    EXPECT_TRUE(manager->RegisterTickEvent(this, [&calls] {
        calls.push_back(2);
        return true;
    }));
    GameManagerTestAccess::ProcessSystem(*manager, 0.5f);
    EXPECT_THAT(calls, ElementsAre(2));
}

TEST_F(FrameLoopTest, TheSpeedButtonsCycleOrClampAndTellTheSystems) {
    struct Case {
        const char* name;
        int from;
        std::function<void(GameManager&)> press;
        int to;
    };
    // The index runs from 0 to 3. With false a press wraps round the ends, with true it stops
    // there: slower from 0 gives 3 or 0, faster from 3 gives 0 or 3.
    const Case cases[] = {
        {"slower wraps", 0, [](GameManager& m) { m.SlowerTime(false); }, 3},
        {"slower clamps", 0, [](GameManager& m) { m.SlowerTime(true); }, 0},
        {"faster wraps", 3, [](GameManager& m) { m.FasterTime(false); }, 0},
        {"faster clamps", 3, [](GameManager& m) { m.FasterTime(true); }, 3},
        {"faster", 1, [](GameManager& m) { m.FasterTime(true); }, 2},
        {"change wraps", 3, [](GameManager& m) { m.ChangeTime(); }, 0},
        {"reset", 2, [](GameManager& m) { m.ResetTime(); }, 0},
    };
    for (const Case& c : cases) {
        manager->TimeIndex = c.from;
        journal.clear();
        c.press(*manager);
        EXPECT_EQ(manager->TimeIndex, c.to) << c.name;
        EXPECT_FLOAT_EQ(platform::Time::TimeScale(), manager->TIME_SCALES[c.to]) << c.name;
        EXPECT_FLOAT_EQ(manager->GetGameTimeScale(), manager->TIME_SCALES[c.to]) << c.name;
        // The systems are told once per press even when a clamped press leaves the index where it
        // was.
        EXPECT_THAT(Calls("camera."), ElementsAre("camera.OnChangeSpeed")) << c.name;
    }
}

TEST_F(FrameLoopTest, APeacefulTwoMinutesUnlocksThePeaceAchievementOnce) {
    auto service = std::make_unique<RecordingGameService>();
    // Ownership moves to the services on the next line, so this plain pointer is what the test
    // reads through; it holds while that service stays installed.
    RecordingGameService* gameService = service.get();
    PlayerDataServices::SetGameService(std::move(service));
    GameManagerTestAccess::AddMonster(*manager, 1);
    // Three frames bring the clock to 119.95 s, still short of two minutes, and six more to 120.05
    // s. The further 60 frames would reveal a second unlock.
    manager->StageTime = 119.9f;
    Step(3);
    EXPECT_TRUE(gameService->unlocked.empty());
    Step(6);
    Step(60);
    EXPECT_THAT(gameService->unlocked, ElementsAre(AchievementType::ac_peace));
    EXPECT_TRUE(GameManagerTestAccess::PeaceChecked(*manager));
}

TEST_F(FrameLoopTest, AKillBeforeTwoMinutesKeepsThePeaceAchievement) {
    auto service = std::make_unique<RecordingGameService>();
    RecordingGameService* gameService = service.get();
    PlayerDataServices::SetGameService(std::move(service));
    GameManagerTestAccess::AddMonster(*manager, 1);
    // A single kill is enough to lose the achievement, although the clock is already past 120 s.
    manager->KillHerdUnitCount = 1;
    manager->StageTime = 130.0f;
    Step(5);
    EXPECT_TRUE(gameService->unlocked.empty());
}
